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
  // How many bytes the whole source holds, from its start, where it can tell; 0 where not.
  // Only a hint: a long line gets memory for what it says is left, and grows if more comes.
  virtual std::uint64_t Groesse() { return 0; }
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
  std::uint64_t given_ = 0;  // bytes the source has given so far
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
};

}  // namespace trelbin
