// Writes the tables of the grouping's backward machine by running the literal passes 1 to 6 on short texts.
//
// Passes 1 to 6 look at a character only to see whether it is a zero, and what they leave at
// a position depends on the characters from a few positions in front of it to the end of the
// text. Read from the back, a text's end therefore acts on what is in front of it only through
// a small amount of news, which a state of a finite machine can carry: two ends are in the same
// state when, put behind any short front, they give the front and their own first `Lag`
// characters the same marks. The states are found by trying fronts up to a length, each end
// met first along the shortest way; the machine is then checked against the passes on every
// text of zeros and ones up to a length, and its steps over eight characters are written.
//
// A long text is run in pieces, each from every state it may be entered in; that is cheap only
// because a few characters leave the machine, from whichever state, in one of a few states. So
// the generator also finds how many characters that takes and fails where the pieces' room for
// `EintritteGrenze` states does not last within one word.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "zerlegen/ZerlegenReferenz.h"

namespace {

// Marks after pass 6 fall into four classes, the only distinctions the later passes make:
// 0 not in a group, 1 begins a group (-1), 2 inside a group (-2, -3), 3 a group's fourth (-4).
int Klasse(long mark) {
  if (mark > 0) {
    std::fprintf(stderr, "a zero count outlived pass 6\n");
    std::exit(2);
  }
  return mark == 0 ? 0 : mark == -1 ? 1 : mark == -4 ? 3 : 2;
}

constexpr int Lag = 7;      // a step at position i gives the mark of position i + Lag
constexpr int Vorne = 10;   // fronts of up to this many characters tell the states apart
constexpr int Pruefung = 18;  // every text up to this long is checked
constexpr std::size_t EintritteGrenze = 4;  // the states a piece keeps room for
constexpr int WortZeichen = 64;             // the characters a piece's narrowing reads at most

std::vector<int> Klassen(const std::string& text) {
  const auto marks = trelbin::referenz::MarkenDerHinterenPaesse(text);
  std::vector<int> k;
  for (std::size_t i = 1; i < marks.size(); ++i) k.push_back(Klasse(marks[i]));
  return k;
}

// Texts use '0' for a zero and '1' for any other character.
std::vector<std::string> Fronten() {
  std::vector<std::string> f{""};
  for (std::size_t i = 0; i < f.size(); ++i)
    if (f[i].size() < Vorne) f.push_back("0" + f[i]), f.push_back("1" + f[i]);
  return f;
}

// The marks an end leaves on every front and on its own first `Lag` characters.
std::vector<int> Wirkung(const std::string& ende, const std::vector<std::string>& fronten) {
  std::vector<int> w;
  const std::size_t eigene = std::min<std::size_t>(Lag, ende.size());
  for (const auto& front : fronten) {
    const auto k = Klassen(front + ende);
    w.insert(w.end(), k.begin(), k.begin() + static_cast<long>(front.size() + eigene));
    w.push_back(-1);
  }
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 1;
  }
  const auto fronten = Fronten();
  std::vector<std::string> vertreter{""};  // the shortest end in each state
  std::map<std::vector<int>, int> zustand{{Wirkung("", fronten), 0}};
  std::vector<std::array<int, 2>> weiter;   // [state][is zero] -> state
  std::vector<std::array<int, 2>> ausgabe;  // [state][is zero] -> class of the mark given, or -1
  for (std::size_t z = 0; z < vertreter.size(); ++z) {
    weiter.push_back({});
    ausgabe.push_back({});
    for (int null = 0; null < 2; ++null) {
      const std::string ende = (null ? "0" : "1") + vertreter[z];
      auto [it, neu] = zustand.try_emplace(Wirkung(ende, fronten), static_cast<int>(vertreter.size()));
      if (neu) vertreter.push_back(ende);
      weiter[z][null] = it->second;
      ausgabe[z][null] = -1;
      if (ende.size() > Lag) {
        // The mark handed on must not depend on the front.
        const int k = Klassen(ende)[Lag];
        for (const auto& front : fronten)
          if (Klassen(front + ende)[front.size() + Lag] != k) {
            std::fprintf(stderr, "the mark %d behind the step depends on the front\n", Lag);
            return 2;
          }
        ausgabe[z][null] = k;
      }
    }
  }
  const int zustaende = static_cast<int>(vertreter.size());
  std::vector<std::vector<int>> vorn(static_cast<std::size_t>(zustaende));
  for (int z = 0; z < zustaende; ++z) {
    vorn[z] = Klassen(vertreter[z]);
    vorn[z].resize(std::min<std::size_t>(Lag, vorn[z].size()));
  }

  // The machine against the passes on every text of zeros and ones up to `Pruefung` long.
  for (int n = 0; n <= Pruefung; ++n) {
    for (long bits = 0; bits < (1L << n); ++bits) {
      std::string text(static_cast<std::size_t>(n), '1');
      for (int i = 0; i < n; ++i)
        if (bits >> i & 1) text[static_cast<std::size_t>(i)] = '0';
      std::vector<int> k(static_cast<std::size_t>(n), -1);
      int z = 0;
      for (int i = n - 1; i >= 0; --i) {
        const int null = text[static_cast<std::size_t>(i)] == '0';
        if (ausgabe[z][null] >= 0) k[static_cast<std::size_t>(i + Lag)] = ausgabe[z][null];
        z = weiter[z][null];
      }
      for (std::size_t i = 0; i < vorn[z].size(); ++i) k[i] = vorn[z][i];
      if (k != Klassen(text)) {
        std::fprintf(stderr, "the machine differs from the passes on %s\n", text.c_str());
        return 2;
      }
    }
  }

  // The sets of states that texts of each length leave, from the set of all states, until no
  // set holds more than `EintritteGrenze`; and every set of states reachable at all.
  using TMenge = std::vector<int>;
  const auto schritt = [&weiter](const TMenge& m, int null) {
    std::set<int> bild;
    for (const int z : m) bild.insert(weiter[static_cast<std::size_t>(z)][null]);
    return TMenge(bild.begin(), bild.end());
  };
  TMenge alle;
  for (int z = 0; z < zustaende; ++z) alle.push_back(z);
  std::set<TMenge> ebene{alle};
  int eingrenzung = 0;
  std::size_t hoechstens = alle.size();
  while (hoechstens > EintritteGrenze) {
    if (eingrenzung == WortZeichen) {
      std::fprintf(stderr, "%d characters still leave %zu states, more than a piece has room for (%zu)\n", WortZeichen,
                   hoechstens, EintritteGrenze);
      return 2;
    }
    std::set<TMenge> naechste;
    hoechstens = 0;
    for (const auto& m : ebene)
      for (int null = 0; null < 2; ++null) {
        const auto& bild = *naechste.insert(schritt(m, null)).first;
        hoechstens = std::max(hoechstens, bild.size());
      }
    ebene = std::move(naechste);
    ++eingrenzung;
  }
  std::set<TMenge> erreichbar{alle};
  for (std::queue<TMenge> offen({alle}); !offen.empty(); offen.pop())
    for (int null = 0; null < 2; ++null) {
      auto bild = schritt(offen.front(), null);
      if (erreichbar.insert(bild).second) offen.push(std::move(bild));
    }

  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) return 1;
  std::fprintf(out, "// Written by zerlegen/TabellenGenerator.cpp; do not edit.\n");
  std::fprintf(out, "// The backward machine of passes 1 to 6: %d states, the mark of position i given at i + %d.\n",
               zustaende, Lag);
  std::fprintf(out, "// A state is named by the shortest end of a text that leads to it, '0' a zero, '1' any other.\n");
  std::fprintf(out, "constexpr int Lag = %d;\nconstexpr int Zustaende = %d;\n\n", Lag, zustaende);
  std::fprintf(out, "// [state]: the classes of the first %d positions when the text begins there, the first lowest:\n", Lag);
  std::fprintf(out, "// their low bits in the low byte, their high bits in the next.\n");
  std::fprintf(out, "constexpr std::uint16_t Vorn[Zustaende] = {\n");
  for (int z = 0; z < zustaende; ++z) {
    unsigned lo = 0, hi = 0;
    for (std::size_t i = 0; i < vorn[z].size(); ++i) {
      lo |= static_cast<unsigned>(vorn[z][i] & 1) << i;
      hi |= static_cast<unsigned>(vorn[z][i] >> 1) << i;
    }
    std::fprintf(out, "    0x%04x,  // %d: %s\n", lo | hi << 8, z, vertreter[z].empty() ? "(end of text)" : vertreter[z].c_str());
  }
  std::fprintf(out, "};\n\n");
  std::fprintf(out, "// [state][is zero]: the next state of one step.\n");
  std::fprintf(out, "constexpr std::uint16_t Schritt1[Zustaende][2] = {\n");
  for (int z = 0; z < zustaende; ++z) std::fprintf(out, "    {%d, %d},\n", weiter[z][0], weiter[z][1]);
  std::fprintf(out, "};\n\n");
  std::fprintf(out, "// [state][zero bits of eight characters, the first lowest], read from the last: the next state in\n");
  std::fprintf(out, "// the low half, then the low bits of the eight classes given, then their high bits.\n");
  std::fprintf(out, "constexpr std::uint32_t Schritt8[Zustaende][256] = {\n");
  for (int z = 0; z < zustaende; ++z) {
    std::fprintf(out, "    {");
    for (int b = 0; b < 256; ++b) {
      int s = z;
      std::uint32_t lo = 0, hi = 0;
      for (int i = 7; i >= 0; --i) {
        const int null = b >> i & 1;
        const int k = ausgabe[s][null] < 0 ? 0 : ausgabe[s][null];
        lo |= static_cast<std::uint32_t>(k & 1) << i;
        hi |= static_cast<std::uint32_t>(k >> 1) << i;
        s = weiter[s][null];
      }
      std::fprintf(out, "%s0x%x", b % 8 ? ", " : b ? ",\n     " : "", static_cast<std::uint32_t>(s) | lo << 16 | hi << 24);
    }
    std::fprintf(out, "},\n");
  }
  std::fprintf(out, "};\n\n");
  std::fprintf(out, "// From whichever state, any %d characters leave one of at most %zu states (%zu sets of states\n",
               eingrenzung, hoechstens, erreichbar.size());
  std::fprintf(out, "// are reachable from the set of all).\n");
  std::fprintf(out, "constexpr int Eingrenzung = %d;\nconstexpr int EintritteHoechstens = %zu;\n", eingrenzung, hoechstens);
  std::fclose(out);
  std::fprintf(stderr, "%d states\n", zustaende);
  return 0;
}
