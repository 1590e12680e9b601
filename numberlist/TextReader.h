// TTextReader: reads a number list file line by line from any byte source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace trelbin {

// Where the reader's bytes come from. Read fills at most `max` bytes and returns how
// many it gave, 0 at the end; a failure throws EInOutError.
class TByteSource {
 public:
  virtual ~TByteSource() = default;
  virtual std::size_t Read(char* buffer, std::size_t max) = 0;
  // Goes back to an earlier offset from the start, where the source can; false where not.
  virtual bool Rewind(std::uint64_t /*offset*/) { return false; }
};

// The file's rules: a line ends at LF (a CR in front of it is part of the line end);
// a CR anywhere else is dropped; Ctrl-Z (26) ends the data; every other byte, NUL
// included, is kept; lines have no length limit; a final line end starts no entry.
class TTextReader {
 public:
  static constexpr std::size_t StandardChunk = 256 * 1024;

  explicit TTextReader(TByteSource& source, std::size_t chunkSize = StandardChunk);

  // True when no byte of data is left.
  bool Eof();
  // The next line's text, its line end consumed.
  std::string ReadLine();
  // Moves past the next line without keeping it.
  void SkipLine();

 private:
  template <typename Sink>
  void Line(Sink&& sink);
  bool Fill();

  TByteSource& source_;
  std::vector<char> buffer_;
  std::uint64_t bufferOffset_ = 0;  // of buffer_[0] in the source
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
};

}  // namespace trelbin
