// Regeln: passes 7 to 11 as rules over the two bit planes of marks the machine leaves, by each way.

#include <cstddef>

#include "zerlegen/Maschine.h"
#include "zerlegen/Wege.h"

namespace trelbin::gruppierung {
namespace {

constexpr Wort Gerade = 0x5555555555555555u;  // the bits of even positions

// Passes 7 to 11 on the first `woerter` words, in place: afterwards `lo` holds, in the
// rules' own order, the positions that begin a group. Needs the stored word `woerter` too.
// Returns the count of groups begun; the text has at least two characters. One sweep: pass 7 runs a word ahead of passes 10 and
// 11, which look two positions ahead; passes 8 and 9 fix the ends in between.
template <typename W>
__attribute__((always_inline)) inline std::size_t RegelnMit(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n) {
  const auto gueltig = [n](std::size_t w) {
    return WortZeichen * (w + 1) <= n ? ~Wort{0} : WortZeichen * w >= n ? Wort{0} : (Wort{1} << (n - WortZeichen * w)) - 1;
  };
  // Pass 7: a lone position between groups. Which ones are lone depends on no decision of
  // the pass itself, and a fourth (-4) in front of one is never taken by an earlier step,
  // as the position in front of a fourth is always grouped. Afterwards `hi` holds the
  // positions outside groups, and -4 no longer matters.
  Wort vorN = 0, vorF = 0, paarUebertrag = 0;
  const auto sieben = [&](std::size_t w) {
    const Wort l = lo[w] >> Versatz | lo[w + 1] << Lag;
    const Wort h = hi[w] >> Versatz | hi[w + 1] << Lag;
    const Wort g = gueltig(w);
    const Wort naechstN = ((lo[w + 1] | hi[w + 1]) >> Versatz & 1) & (gueltig(w + 1) & 1);
    const Wort N = (l | h) & g, U = ~(l | h) & g, B = l & ~h & g, F = l & h & g;
    const Wort einzeln = U & (N << 1 | vorN) & (N >> 1 | naechstN << 63);
    const Wort paar = einzeln & (F << 1 | vorF);  // begins a group; the one behind joins it
    lo[w] = (B | paar) & ~(paar << 1 | paarUebertrag);
    hi[w] = U & ~einzeln;
    vorN = N >> 63, vorF = F >> 63, paarUebertrag = paar >> 63;
  };
  // Passes 10 and 11: a run of positions outside groups gets a group begun at every even
  // distance from its start that has at least two more of the run behind it, and at its
  // start. The even distances come from adding each run's start bit, where that start is
  // at an even position, to the run: the carry clears the run's bits, and goes on into the
  // next word if the run does.
  Wort vorU = 0, uebertrag = 0;
  std::size_t anfaenge = 0;
  const auto zehn = [&](std::size_t w) {
    const Wort U = hi[w];
    const Wort naechstU = w + 1 < woerter ? hi[w + 1] : 0;
    const Wort start = U & ~(U << 1 | vorU);
    Wort summe;
    const bool c1 = __builtin_add_overflow(U, start & Gerade, &summe);
    const bool c2 = __builtin_add_overflow(summe, uebertrag, &summe);
    uebertrag = c1 || c2;
    const Wort gerade = (U & ~summe & Gerade) | (U & summe & ~Gerade);
    const Wort dreiAbHier = (U >> 1 | naechstU << 63) & (U >> 2 | naechstU << 62);
    lo[w] |= gerade & (start | dreiAbHier);
    anfaenge += W::Bits(lo[w]);
    vorU = U >> 63;
  };
  for (std::size_t w = 0; w < woerter; ++w) {
    sieben(w);
    // Pass 8: a group begun at the second position takes the first.
    if (w == 0 && (lo[0] >> 1 & 1)) lo[0] = (lo[0] | 1) & ~Wort{2}, hi[0] &= ~Wort{1};
    // Pass 9: a last position alone behind a group joins it.
    if (w + 1 == woerter && WortZeichen * woerter >= n) {
      const auto bit = [hi](std::size_t p) { return hi[p / WortZeichen] >> (p % WortZeichen) & 1; };
      if (bit(n - 1) && !bit(n - 2)) hi[(n - 1) / WortZeichen] &= ~(Wort{1} << ((n - 1) % WortZeichen));
    }
    if (w > 0) zehn(w - 1);
  }
  zehn(woerter - 1);
  return anfaenge;
}

}  // namespace

std::size_t TPortabel::Regeln(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n) {
  return RegelnMit<TPortabel>(lo, hi, woerter, n);
}

#if TRELBIN_X86
__attribute__((target("popcnt"))) std::size_t TVektor::Regeln(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n) {
  return RegelnMit<TVektor>(lo, hi, woerter, n);
}
#endif

}  // namespace trelbin::gruppierung
