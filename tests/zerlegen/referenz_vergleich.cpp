// Huge texts of every shape, 1 KiB up to a size given in MiB, grouped both ways on 1, 2 and 8 cores and compared with the literal rules.
// The test runs it up to 1 MiB; `referenz_vergleich 64` takes minutes and a few GiB.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/Formen.h"
#include "zerlegen/Gruppierung.h"
#include "zerlegen/Zerlegen.h"
#include "zerlegen/ZerlegenReferenz.h"

namespace {

using namespace trelbin;

// Runs of zeros of random length up to 40, each ended by a 7.
std::string LangeNullen(std::size_t n) {
  std::mt19937 rng(5);
  std::string text;
  while (text.size() < n) text.append(rng() % 41, '0') += '7';
  text.resize(n);
  return text;
}

int Vergleiche(const std::string& text, const char* form) {
  const std::string erwartet = referenz::Zerlegen(text);
  int fehler = 0;
  const auto pruefe = [&](const std::string& ist, const std::string& soll, const std::string& wie) {
    if (ist == soll) return;
    std::printf("FAIL %s, %zu characters: %s\n", form, text.size(), wie.c_str());
    ++fehler;
  };
  for (const auto weg : {gruppierung::TWeg::Portabel, gruppierung::TWeg::Vektor}) {
    const std::string w = weg == gruppierung::TWeg::Vektor ? "vector" : "portable";
    for (const std::size_t kerne : {1, 2, 8}) {
      pruefe(gruppierung::Gruppen(text, std::string::npos, weg, gruppierung::StueckMindestens, kerne), erwartet,
             w + ", " + std::to_string(kerne) + " cores");
      // Short pieces, so that texts of a few kilobytes are shared out too.
      pruefe(gruppierung::Gruppen(text, std::string::npos, weg, 4, kerne), erwartet,
             w + ", " + std::to_string(kerne) + " cores, short pieces");
    }
    pruefe(gruppierung::Anfang(text, 16'388, weg), erwartet.substr(0, 16'388), w + ", the start a window shows");
  }
  return fehler;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t bis = (argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1) << 20;
  int fehler = 0;
  for (std::size_t n = 1024; n <= bis; n *= 4) {
    for (const std::size_t laenge : {n, n + 37}) {
      for (int form = bench::Nullen; form <= bench::HalbNullen; ++form) {
        // The literal rules count each run of zeros from every position in it: quadratic.
        if (form == bench::Nullen && laenge > (64u << 10)) continue;
        fehler += Vergleiche(bench::Text(form, laenge), bench::FormNamen[form]);
      }
      fehler += Vergleiche(LangeNullen(laenge), "long runs of zeros");
    }
    std::printf("%zu characters: %s\n", n, fehler == 0 ? "all equal" : "DIFFERENCES");
    std::fflush(stdout);
  }
  return fehler == 0 ? 0 : 1;
}
