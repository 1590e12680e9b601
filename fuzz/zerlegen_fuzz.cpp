// Fuzz target: both ways of the fast grouping against the literal rules, the start alone, and the grouping's own promises.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "zerlegen/ZerlegenReferenz.h"
#include "zerlegen/Gruppierung.h"
#include "zerlegen/Zerlegen.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

std::string WithoutSpaces(std::string_view text) {
  std::string rest;
  for (char c : text)
    if (c != ' ') rest += c;
  return rest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The literal rules are quadratic; longer texts add nothing the shapes of short ones lack.
  if (size > 4096) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using trelbin::gruppierung::TWeg;
  const std::string grouped = trelbin::referenz::Zerlegen(text);
  Check(trelbin::Zerlegen(text) == grouped);
  for (const TWeg weg : {TWeg::Portabel, TWeg::Vektor}) {
    Check(trelbin::gruppierung::Gruppen(text, std::string::npos, weg) == grouped);
    // Pieces side by side, which long texts take: of four words from 1,024 characters on, of
    // one word, entered after the fewest characters, from 256 on.
    Check(trelbin::gruppierung::Gruppen(text, std::string::npos, weg, 4) == grouped);
    Check(trelbin::gruppierung::Gruppen(text, std::string::npos, weg, 1) == grouped);
    // The rules and the output in pieces on the cores, which texts of megabytes take, from
    // 2 KiB on with the least pieces, and the machine's pieces on the cores from 16 KiB on:
    // the input repeated, against one piece on one core.
    if (size >= 2) {
      std::string lang;
      while (lang.size() < 65'536) lang.append(text);
      Check(trelbin::gruppierung::Gruppen(lang, std::string::npos, weg, 1, 8) ==
            trelbin::gruppierung::Gruppen(lang, std::string::npos, weg, lang.size(), 1));
    }
    const std::size_t teil = size > 0 ? data[size - 1] * size / 256 : 0;
    Check(trelbin::gruppierung::Anfang(text, teil, weg, 4) == grouped.substr(0, teil));
    Check(trelbin::gruppierung::Anfang(text, teil, weg, 1) == grouped.substr(0, teil));
    // The start alone, for every length of it the input's own bytes pick.
    for (std::size_t i = 0; i < size && i < 8; ++i) {
      const std::size_t zeichen = data[i] * size / 256;
      Check(trelbin::gruppierung::Anfang(text, zeichen, weg) == grouped.substr(0, zeichen));
    }
    const std::size_t mehr = size + (size > 0 ? data[0] % 32 : 0);
    Check(trelbin::gruppierung::Anfang(text, mehr, weg) == grouped.substr(0, mehr));
  }
  Check(WithoutSpaces(grouped) == WithoutSpaces(text));
  if (size < 2) {
    Check(grouped == text);
    return 0;
  }
  Check(grouped.front() == ' ');
  // Where the text has no spaces of its own, every space begins a group of two to five.
  if (text.find(' ') != std::string_view::npos) return 0;
  std::size_t start = 1;
  for (std::size_t i = 1; i <= grouped.size(); ++i) {
    if (i == grouped.size() || grouped[i] == ' ') {
      Check(i - start >= 2 && i - start <= 5);
      start = i + 1;
    }
  }
  return 0;
}
