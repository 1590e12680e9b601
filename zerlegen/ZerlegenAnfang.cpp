// ZerlegenAnfang: the start of a grouping, cut short where a stretch of non-zero characters shields it.
#include <bit>
#include <cstdint>
#include <cstring>

#include "zerlegen/Gruppierung.h"
#include "zerlegen/Zerlegen.h"

namespace trelbin::gruppierung {
namespace {

// No pass reaches more than five positions ahead, and nothing marks the middle of a
// stretch of twelve non-zero characters before the runs are split, so the marks in
// front of its sixth character do not depend on what follows the stretch, and the runs
// are split alike up to there. A stretch that begins at the asked-for length or later
// therefore settles every byte asked for, and the text behind it can be left out.
constexpr std::size_t Stretch = 12;

// Eight bytes of the text as one word, the first byte lowest.
std::uint64_t Acht(std::string_view text, std::size_t i) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + i, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// One past the end of the first stretch of `Stretch` non-zero characters that begins at
// `von` or later, or npos. Eight bytes at a time, as the text may be hundreds of megabytes.
std::size_t NachStrecke(std::string_view text, std::size_t von) {
  constexpr std::uint64_t AchtNullen = 0x3030303030303030u;
  constexpr std::uint64_t Sieben = 0x7F7F7F7F7F7F7F7Fu;
  std::size_t run = 0, i = von;
  for (; i + 8 <= text.size(); i += 8) {
    const std::uint64_t x = Acht(text, i) ^ AchtNullen;
    const std::uint64_t zero = ~(((x & Sieben) + Sieben) | x | Sieben);  // top bit of each '0'
    const std::size_t lead = zero == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(zero)) / 8;
    if (run + lead >= Stretch) return i + (Stretch - run);
    run = zero == 0 ? run + 8 : static_cast<std::size_t>(std::countl_zero(zero)) / 8;
  }
  for (; i < text.size(); ++i) {
    run = text[i] == '0' ? 0 : run + 1;
    if (run == Stretch) return i + 1;
  }
  return std::string_view::npos;
}

}  // namespace

// Without a shield the whole text is read once from its end, but only the marks of the
// start are kept, and words of eight zeros deep in a run are passed over without steps.
std::string Anfang(std::string_view nummer, std::size_t zeichen, TWeg weg) {
  if (zeichen < nummer.size())
    if (const std::size_t ende = NachStrecke(nummer, zeichen); ende != std::string_view::npos)
      nummer = nummer.substr(0, ende);
  return Gruppen(nummer, zeichen, weg);
}

}  // namespace trelbin::gruppierung

namespace trelbin {

std::string ZerlegenAnfang(std::string_view nummer, std::size_t zeichen) {
  return gruppierung::Anfang(nummer, zeichen, gruppierung::BesterWeg());
}

}  // namespace trelbin
