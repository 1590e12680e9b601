// Tests of the shield search: it reads nothing past the text's end nor in front of where it looks, and its far search only behind the near one.
#include "zerlegen/Schild.h"

#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "zerlegen/Gruppierung.h"
#include "zerlegen/Zerlegen.h"

namespace trelbin {
namespace {

using gruppierung::TPortabel;
using gruppierung::Wort;

// A text whose last byte is the last of its memory page, with a page that may not be read
// behind it and one in front of its first page: a read past either end ends the test.
class TUmzaeunt {
 public:
  explicit TUmzaeunt(const std::string& text) {
    const std::size_t seite = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t seiten = (text.size() + seite - 1) / seite * seite;
    laenge_ = seiten + 2 * seite;
    void* p = ::mmap(nullptr, laenge_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    basis_ = static_cast<char*>(p);
    ::mprotect(basis_, seite, PROT_NONE);
    ::mprotect(basis_ + seite + seiten, seite, PROT_NONE);
    char* const anfang = basis_ + seite + seiten - text.size();
    std::memcpy(anfang, text.data(), text.size());
    text_ = {anfang, text.size()};
  }
  ~TUmzaeunt() { ::munmap(basis_, laenge_); }
  TUmzaeunt(const TUmzaeunt&) = delete;
  TUmzaeunt& operator=(const TUmzaeunt&) = delete;

  std::string_view Text() const { return text_; }

 private:
  char* basis_ = nullptr;
  std::size_t laenge_ = 0;
  std::string_view text_;
};

// One past the end of the first twelve non-zero characters in a row that begin at `von` or later.
std::size_t Erwartet(std::string_view text, std::size_t von) {
  for (std::size_t i = von; i + gruppierung::Stretch <= text.size(); ++i)
    if (text.substr(i, gruppierung::Stretch).find('0') == std::string_view::npos) return i + gruppierung::Stretch;
  return std::string_view::npos;
}

// The portable way, counting the words it reads and noting the first of them in memory.
struct TZaehlend : TPortabel {
  static inline std::atomic<std::size_t> woerter{0};
  static inline std::atomic<const char*> tiefste{nullptr};
  static void Zuruecksetzen() { woerter = 0, tiefste = reinterpret_cast<const char*>(~std::uintptr_t{0}); }
  static Wort Nullen(const char* p) {
    ++woerter;
    for (const char* t = tiefste; p < t && !tiefste.compare_exchange_weak(t, p);) {
    }
    return TPortabel::Nullen(p);
  }
};

// A little of the machine's least piece, so that the near search covers 32 KiB and the far
// one runs in slices on texts of a few hundred.
constexpr std::size_t Stueck = 16;
constexpr std::size_t Nah = gruppierung::WortZeichen * gruppierung::SchildNah * Stueck;

struct TFall {
  const char* name;
  std::size_t laenge, von;
  // Where stretches of twelve non-zero characters are put into "10000" repeated, which has none.
  std::vector<std::size_t> strecken;
  std::size_t streckenLaenge = gruppierung::Stretch;
};

const TFall Faelle[] = {
    {"none", 300'000, 100, {}},
    {"none, a length of whole words", 64 * 4'000, 64, {}},
    {"none, one past whole words", 64 * 4'000 + 1, 64, {}},
    {"eleven only at the very end", 300'000, 100, {300'000 - 11}, 11},
    {"ending at the very end", 300'000, 100, {300'000 - 12}},
    {"ending at the very end of whole words", 64 * 4'000, 64, {64 * 4'000 - 12}},
    {"ending one before the end", 300'001, 100, {300'001 - 13}},
    {"near, where the search starts", 300'000, 100, {100}},
    {"beginning one in front of where the search starts", 300'000, 100, {99}},
    {"in front of where the search starts, another in the far part", 300'000, 100, {20, 200'000}},
    {"the far part's first", 300'000, 100, {100 + Nah}},
    {"across the end of the near part", 300'000, 100, {100 + Nah - 5}},
    {"late in the far part", 300'000, 1'000, {290'000}},
    {"several in the far part", 300'000, 100, {250'000, 120'000, 180'000}},
};

void PrintTo(const TFall& fall, std::ostream* os) { *os << fall.name; }

std::string Text(const TFall& fall) {
  std::string text;
  while (text.size() < fall.laenge) text += "10000";
  text.resize(fall.laenge);
  for (const std::size_t at : fall.strecken) text.replace(at, fall.streckenLaenge, fall.streckenLaenge, '7');
  return text;
}

class Schild : public testing::TestWithParam<TFall> {};
INSTANTIATE_TEST_SUITE_P(Faelle, Schild, testing::ValuesIn(Faelle), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST_P(Schild, FindsTheFirstStretchReadingNothingPastTheEnds) {
  const TFall& fall = GetParam();
  const TUmzaeunt text(Text(fall));
  const std::size_t erwartet = Erwartet(text.Text(), fall.von);
  for (const std::size_t kerne : {1, 3, 8}) {
    SCOPED_TRACE(std::to_string(kerne) + " cores");
    EXPECT_EQ(gruppierung::Schild<TPortabel>(text.Text(), fall.von, Stueck, kerne), erwartet);
#if TRELBIN_X86
    if (gruppierung::BesterWeg() == gruppierung::TWeg::Vektor) {
      EXPECT_EQ(gruppierung::Schild<gruppierung::TVektor>(text.Text(), fall.von, Stueck, kerne), erwartet);
    }
#endif
  }
}

TEST_P(Schild, ReadsEachWordFromWhereItLooksOnceTheFarPartOnlyBehindTheNear) {
  // Each slice of the far part reads a word of the next one ahead, and each search a word
  // at its end; the near part read again would be 512 words more.
  const TFall& fall = GetParam();
  const TUmzaeunt text(Text(fall));
  for (const std::size_t kerne : {1, 3, 8}) {
    SCOPED_TRACE(std::to_string(kerne) + " cores");
    TZaehlend::Zuruecksetzen();
    gruppierung::Schild<TZaehlend>(text.Text(), fall.von, Stueck, kerne);
    const std::size_t erstesWort = fall.von / gruppierung::WortZeichen * gruppierung::WortZeichen;
    const std::size_t scheiben = kerne > 1 ? gruppierung::SchildScheibenJeKern * kerne : 1;
    if (TZaehlend::woerter > 0) {
      EXPECT_GE(TZaehlend::tiefste.load(), text.Text().data() + erstesWort);
    }
    EXPECT_LE(TZaehlend::woerter, (fall.laenge - erstesWort) / gruppierung::WortZeichen + scheiben + 2);
  }
}

// The whole grouping and its start read nothing past the text either, on every way and count of cores.
TEST_P(Schild, GroupingAndStartReadNothingPastTheEnds) {
  const TFall& fall = GetParam();
  const TUmzaeunt text(Text(fall));
  const std::string ganz = gruppierung::Gruppen(text.Text(), std::string::npos, gruppierung::TWeg::Portabel, Stueck, 1);
  for (const auto weg : {gruppierung::TWeg::Portabel, gruppierung::TWeg::Vektor})
    for (const std::size_t kerne : {1, 3, 8}) {
      SCOPED_TRACE(std::to_string(kerne) + " cores");
      EXPECT_EQ(gruppierung::Gruppen(text.Text(), std::string::npos, weg, Stueck, kerne), ganz);
      EXPECT_EQ(gruppierung::Anfang(text.Text(), fall.von, weg, Stueck, kerne), ganz.substr(0, fall.von));
    }
}

TEST(Schild, AHugeNumberEndingAtItsPagesEndIsReadNoFurther) {
  // 3 MiB: beyond the near search of the pieces' usual size, on the cores the process has.
  std::string nummer;
  while (nummer.size() < (3u << 20)) nummer += "10000";
  nummer.replace(nummer.size() - 12, 12, 12, '9');
  const TUmzaeunt text(nummer);
  EXPECT_EQ(gruppierung::Schild<TPortabel>(text.Text(), 100, gruppierung::StueckMindestens, gruppierung::Kerne()),
            nummer.size());
  const std::string ganz = Zerlegen(text.Text());
  EXPECT_EQ(ZerlegenAnfang(text.Text(), 16'388), ganz.substr(0, 16'388));
}

}  // namespace
}  // namespace trelbin
