// TMemorySource: a byte source over a string, handing out small pieces and failing on demand.
#pragma once

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "numberlist/InOutError.h"
#include "numberlist/TextReader.h"

namespace trelbin::test {

class TMemorySource : public TByteSource {
 public:
  explicit TMemorySource(std::string bytes, std::size_t piece = std::numeric_limits<std::size_t>::max())
      : bytes_(std::move(bytes)), piece_(piece) {}

  // Tells the reader its size, as a regular file does; or, as a file that grew or shrank
  // since it was opened, any other.
  void SayItsSize(std::uint64_t size) { size_ = size; }
  std::uint64_t Groesse() override { return size_; }

  // The read that would go past `offset` fails with `code` instead.
  void FailAt(std::size_t offset, int code) { failAt_ = offset, code_ = code; }

  std::size_t Read(char* buffer, std::size_t max) override {
    const std::size_t n = std::min({max, piece_, bytes_.size() - pos_});
    if (pos_ + n > failAt_ || (n == 0 && failAt_ == pos_)) throw EInOutError(code_);
    std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    return n;
  }

  std::size_t Position() const { return pos_; }

 private:
  std::string bytes_;
  std::size_t piece_;
  std::size_t pos_ = 0;
  std::uint64_t size_ = 0;
  std::size_t failAt_ = std::numeric_limits<std::size_t>::max();
  int code_ = 0;
};

}  // namespace trelbin::test
