// TTextReader: chunked reading with the number list file's line rules.
#include "numberlist/TextReader.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "zerlegen/Speicher.h"

namespace trelbin {
namespace {
constexpr char LF = '\n';
constexpr char CR = '\r';
constexpr char CtrlZ = 26;

// The memory of a line longer than the buffer: reserved at once for all that the source
// says is left, so that its bytes are copied once, and given by the system a window ahead of
// the copy, on huge pages and on all cores, where one core taking a page fault every 4 KiB
// would cost more than the read. A line that ends before the file does gives back the pages
// given beyond its end; the rest of what it reserved was never touched and costs no memory.
class TZeilenSpeicher {
 public:
  TZeilenSpeicher(std::string& zeile, std::uint64_t rest) : zeile_(zeile) {
    try {
      zeile_.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(rest, zeile_.max_size())));
    } catch (const std::bad_alloc&) {
      // More than the system gives at once: the line may still fit, growing as it comes.
    }
    Neu();
  }

  // Before `dazu` more bytes are appended.
  void Vor(std::size_t dazu) {
    if (zeile_.data() != daten_) Neu();  // grown past what the source said
    const std::size_t bis = zeile_.size() + dazu + 1, ende = zeile_.capacity() + 1;
    if (bis <= bereit_ || bis > ende || ende < speicher::Gross) return;
    // Windows that grow with the line: the system gives large regions on many cores at once
    // far faster than small ones, and a line that ends early wastes at most what it has.
    const std::size_t neu = std::min(ende, std::max(bis, bereit_ + std::max(Fenster, bereit_)));
    speicher::Vorbelegen(daten_ + bereit_, neu - bereit_);
    bereit_ = neu;
  }

  void Fertig() {
    const std::size_t genutzt = zeile_.size() + 1;
    if (zeile_.data() == daten_ && bereit_ > genutzt) speicher::Zurueckgeben(daten_ + genutzt, bereit_ - genutzt);
  }

 private:
  static constexpr std::size_t Fenster = 64u << 20;

  void Neu() {
    daten_ = zeile_.data();
    bereit_ = zeile_.size() + 1;  // with the terminating NUL, which the string writes itself
    if (zeile_.capacity() >= speicher::Gross) speicher::GrosseSeiten(daten_ + bereit_, zeile_.capacity() + 1 - bereit_);
  }

  std::string& zeile_;
  char* daten_ = nullptr;
  std::size_t bereit_ = 0;  // bytes from daten_ on whose pages the system has given
};

}  // namespace

TTextReader::TTextReader(TByteSource& source, std::size_t chunkSize)
    : source_(source), buffer_(chunkSize == 0 ? 1 : chunkSize) {}

bool TTextReader::Fill() {
  pos_ = end_ = 0;
  if (ended_) return false;
  const std::size_t got = source_.Read(buffer_.data(), buffer_.size());
  if (got == 0) {
    ended_ = true;
    return false;
  }
  given_ += got;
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
  if (ended_ || std::memchr(buffer_.data() + pos_, LF, end_ - pos_) != nullptr) {
    Line([&line](const char* p, std::size_t n) { line.append(p, n); });
    return line;
  }
  const std::uint64_t groesse = source_.Groesse();
  TZeilenSpeicher speicher(line, (end_ - pos_) + (groesse > given_ ? groesse - given_ : 0));
  Line([&line, &speicher](const char* p, std::size_t n) {
    speicher.Vor(n);
    line.append(p, n);
  });
  speicher.Fertig();
  return line;
}

void TTextReader::SkipLine() {
  Line([](const char*, std::size_t) {});
}

}  // namespace trelbin
