// Tests of TTextReader: the line rules, whatever the size of the pieces the bytes come in.
#include "numberlist/TextReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemorySource.h"
#include "numberlist/InOutError.h"

namespace trelbin {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// `size` is what the source says it holds, 0 for nothing.
Lines ReadAll(const std::string& bytes, std::size_t piece, std::size_t chunk, std::uint64_t size = 0) {
  test::TMemorySource source(bytes, piece);
  source.SayItsSize(size);
  TTextReader reader(source, chunk);
  Lines lines;
  while (!reader.Eof()) lines.push_back(reader.ReadLine());
  return lines;
}

struct TRegel {
  const char* name;
  std::string bytes;
  Lines lines;
};

TEST(TextReader, FollowsTheLineRulesInPiecesOfAnySize) {
  const TRegel regeln[] = {
      {"empty file", "", {}},
      {"last line without line end", "a", {"a"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"mixed line ends", "a\r\nb\nc", {"a", "b", "c"}},
      {"single CR LF", "\r\n", {""}},
      {"single LF", "\n", {""}},
      {"empty last line", "a\r\n\r\n", {"a", ""}},
      {"empty middle line", "a\n\nb", {"a", "", "b"}},
      {"lone CR dropped", "a\rb", {"ab"}},
      {"CRs before CR LF dropped", "a\r\r\r\nb", {"a", "b"}},
      {"CR at the end", "a\r", {"a"}},
      {"lone CR after the last line end", "a\n\r", {"a", ""}},
      {"Ctrl-Z ends the line and the data", "ab\x1a" "cd\nef\n", {"ab"}},
      {"Ctrl-Z at the start of a line", "a\n\x1a" "b\n", {"a"}},
      {"Ctrl-Z first", "\x1a" "a\n", {}},
      {"NUL kept", "a\0b\n\0\n"s, {"a\0b"s, "\0"s}},
      {"bytes above 127 kept", "\xe4\xf6\xfc\xc3\xa4\n", {"\xe4\xf6\xfc\xc3\xa4"}},
      {"blanks kept", " 1 \t\n", {" 1 \t"}},
  };
  for (const auto& regel : regeln) {
    for (std::size_t size : {1, 2, 3, 7, 4096}) {
      SCOPED_TRACE(std::string(regel.name) + ", pieces of " + std::to_string(size));
      EXPECT_EQ(ReadAll(regel.bytes, size, size), regel.lines) << "chunk";
      EXPECT_EQ(ReadAll(regel.bytes, size, 4096), regel.lines) << "short reads";
      EXPECT_EQ(ReadAll(regel.bytes, size, size, regel.bytes.size()), regel.lines) << "size known";
      EXPECT_EQ(ReadAll(regel.bytes, size, size, regel.bytes.size() / 2), regel.lines) << "size said too small";
      EXPECT_EQ(ReadAll(regel.bytes, size, size, 3 * regel.bytes.size() + 5), regel.lines) << "size said too large";
    }
  }
}

TEST(TextReader, KeepsLinesLongerThanAnyChunk) {
  const std::string line(100'000, '7');
  const std::string bytes = line + "\r\n" + std::string(50'000, '8') + "\rX\r\n" + line;
  const Lines lines{line, std::string(50'000, '8') + "X", line};
  EXPECT_EQ(ReadAll(bytes, 1000, 64), lines);
  EXPECT_EQ(ReadAll(bytes, 1000, 64, bytes.size()), lines);
  EXPECT_EQ(ReadAll(bytes, 1000, 64, 1000), lines);
}

// Lines of many megabytes take memory the source's size tells of, given by the system ahead
// of the copy, and give back what they did not fill: no byte of any line may be lost to that,
// whether the size is true, too small (a file that grew) or far too large.
TEST(TextReader, HugeLinesKeepEveryByteWhateverTheSizeSaid) {
  std::string first(40u << 20, '\0'), second((5u << 20) + 3, '\0');
  for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<char>('1' + i % 7 + (i >> 20) % 2);
  for (std::size_t i = 0; i < second.size(); ++i) second[i] = static_cast<char>('0' + i % 10);
  const std::string bytes = first + "\r\n" + second + "\n7";
  const Lines lines{first, second, "7"};
  for (const std::uint64_t size : {std::uint64_t{0}, std::uint64_t{bytes.size()}, std::uint64_t{first.size() / 3},
                                   std::uint64_t{bytes.size()} + (100u << 20)}) {
    SCOPED_TRACE("size said " + std::to_string(size));
    const Lines got = ReadAll(bytes, TTextReader::StandardChunk, TTextReader::StandardChunk, size);
    ASSERT_EQ(got.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(got[i] == lines[i]) << "line " << i + 1 << " differs";
  }
}

TEST(TextReader, SkipLineMovesPastALineWithoutKeepingIt) {
  test::TMemorySource source("first\r\nsecond\r\nthird", 3);
  TTextReader reader(source, 4);
  reader.SkipLine();
  EXPECT_EQ(reader.ReadLine(), "second");
  reader.SkipLine();
  EXPECT_TRUE(reader.Eof());
}

TEST(TextReader, NothingBehindCtrlZIsRead) {
  test::TMemorySource source(std::string("1\x1a") + std::string(10'000, 'x'), 4);
  TTextReader reader(source, 4);
  EXPECT_EQ(reader.ReadLine(), "1");
  EXPECT_TRUE(reader.Eof());
  EXPECT_EQ(source.Position(), 4u);
}

TEST(TextReader, PassesOnTheSourcesError) {
  test::TMemorySource source("123\n456\n", 2);
  source.FailAt(5, ioerror::Lesefehler);
  TTextReader reader(source, 2);
  EXPECT_EQ(reader.ReadLine(), "123");
  try {
    reader.ReadLine();
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode(), 30);
    EXPECT_STREQ(e.what(), "E/A-Fehler 30");
  }
}

// Pieces of 0 bytes cannot be read: the reader takes pieces of one byte instead, and reads
// the same lines as with any other size.
TEST(TextReader, PiecesOfZeroBytesReadAsOfOne) {
  const std::string bytes = "0401234567\r\n\r\n12\r34\n5\x1a" "6\n";
  for (const std::uint64_t size : {std::uint64_t{0}, std::uint64_t{bytes.size()}})
    EXPECT_EQ(ReadAll(bytes, 4096, 0, size), (Lines{"0401234567", "", "1234", "5"})) << "size told: " << size;
  test::TMemorySource source(bytes);
  TTextReader reader(source, 0);
  EXPECT_EQ(reader.ReadLine(), "0401234567");
  EXPECT_EQ(source.Position(), 12u) << "one byte a read";
}

}  // namespace
}  // namespace trelbin
