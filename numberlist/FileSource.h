// TFileSource: a regular file opened for reading only, shared-locked while open.
#pragma once

#include <filesystem>

#include "numberlist/TextReader.h"

namespace trelbin {

class TFileSource : public TByteSource {
 public:
  // Opens without ever blocking; anything but a regular file is refused (code 5), and
  // a file that another program holds locked for writing gives code 32.
  explicit TFileSource(const std::filesystem::path& name);
  ~TFileSource() override;
  TFileSource(const TFileSource&) = delete;
  TFileSource& operator=(const TFileSource&) = delete;

  std::size_t Read(char* buffer, std::size_t max) override;
  // The size the file had when it was opened.
  std::uint64_t Groesse() override { return groesse_; }
  void Close();

 private:
  int fd_ = -1;
  std::uint64_t groesse_ = 0;
};

}  // namespace trelbin
