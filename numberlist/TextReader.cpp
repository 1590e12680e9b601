// TTextReader: chunked reading with the number list file's line rules.
#include "numberlist/TextReader.h"

#include <cstring>

#include "numberlist/InOutError.h"

namespace trelbin {
namespace {
constexpr char LF = '\n';
constexpr char CR = '\r';
constexpr char CtrlZ = 26;
}  // namespace

TTextReader::TTextReader(TByteSource& source, std::size_t chunkSize)
    : source_(source), buffer_(chunkSize == 0 ? 1 : chunkSize) {}

bool TTextReader::Fill() {
  bufferOffset_ += end_;
  pos_ = end_ = 0;
  if (ended_) return false;
  const std::size_t got = source_.Read(buffer_.data(), buffer_.size());
  if (got == 0) {
    ended_ = true;
    return false;
  }
  end_ = got;
  // Ctrl-Z ends the data: nothing behind it is ever read.
  if (const void* z = std::memchr(buffer_.data(), CtrlZ, got)) {
    end_ = static_cast<std::size_t>(static_cast<const char*>(z) - buffer_.data());
    ended_ = true;
  }
  return end_ > 0;
}

bool TTextReader::Eof() { return pos_ == end_ && !Fill(); }

template <typename Sink>
void TTextReader::Line(Sink&& sink) {
  // CRs are dropped wherever they stand, so a CR LF split between two chunks needs no care.
  while (pos_ < end_ || Fill()) {
    const char* from = buffer_.data() + pos_;
    const char* stop = buffer_.data() + end_;
    const char* lf = static_cast<const char*>(std::memchr(from, LF, static_cast<std::size_t>(stop - from)));
    const char* last = lf ? lf : stop;
    while (from < last) {
      const char* cr = static_cast<const char*>(std::memchr(from, CR, static_cast<std::size_t>(last - from)));
      const char* piece = cr ? cr : last;
      sink(from, static_cast<std::size_t>(piece - from));
      from = cr ? cr + 1 : last;
    }
    pos_ = static_cast<std::size_t>((lf ? lf + 1 : stop) - buffer_.data());
    if (lf) return;
  }
}

std::string TTextReader::ReadLine() {
  std::string line;
  const auto append = [&line](const char* p, std::size_t n) { line.append(p, n); };
  const bool complete = ended_ || std::memchr(buffer_.data() + pos_, LF, end_ - pos_) != nullptr;
  const std::uint64_t start = bufferOffset_ + pos_;
  if (complete || !source_.Rewind(start)) {
    Line(append);
    return line;
  }
  // A long line is measured first and then read again into memory of exactly its size:
  // a second read of the file costs less than growing the text, and holds no spare copy.
  const auto restart = [this, start] {
    pos_ = end_ = 0;
    bufferOffset_ = start;
    ended_ = false;
  };
  restart();
  std::size_t length = 0;
  Line([&length](const char*, std::size_t n) { length += n; });
  if (!source_.Rewind(start)) throw EInOutError(ioerror::Lesefehler);
  restart();
  line.reserve(length);
  Line(append);
  return line;
}

void TTextReader::SkipLine() {
  Line([](const char*, std::size_t) {});
}

}  // namespace trelbin
