// Regeln: passes 7 to 11 as rules over the two bit planes of marks the machine leaves, by each way, in one sweep or in pieces side by side.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "zerlegen/Maschine.h"
#include "zerlegen/Wege.h"
#include "zerlegen/Zugleich.h"

namespace trelbin::gruppierung {
namespace {

constexpr Wort Gerade = 0x5555555555555555u;  // the bits of even positions

// Which positions of word w lie inside a text of n characters.
inline Wort Gueltig(std::size_t n, std::size_t w) {
  return WortZeichen * (w + 1) <= n ? ~Wort{0} : WortZeichen * w >= n ? Wort{0} : (Wort{1} << (n - WortZeichen * w)) - 1;
}

// Pass 7: a lone position between groups. Which ones are lone depends on no decision of the
// pass itself, and a fourth (-4) in front of one is never taken by an earlier step, as the
// position in front of a fourth is always grouped. Afterwards `hi` holds the positions
// outside groups, and -4 no longer matters. What a word hands on to the next depends on that
// word alone and on the first position of the next, so a piece can start anywhere once that
// is known.
struct TSieben {
  Wort vorN = 0, vorF = 0, paarUebertrag = 0;

  // The marks of a word in the rules' order, from its stored words `l0`, `h0` and the next
  // ones `l1`, `h1`; `g0`, `g1` tell which of their positions lie inside the text.
  __attribute__((always_inline)) void Schritt(Wort l0, Wort h0, Wort l1, Wort h1, Wort g0, Wort g1, Wort& lo, Wort& hi) {
    const Wort l = l0 >> Versatz | l1 << Lag;
    const Wort h = h0 >> Versatz | h1 << Lag;
    const Wort naechstN = ((l1 | h1) >> Versatz & 1) & (g1 & 1);
    const Wort N = (l | h) & g0, U = ~(l | h) & g0, B = l & ~h & g0, F = l & h & g0;
    const Wort einzeln = U & (N << 1 | vorN) & (N >> 1 | naechstN << 63);
    const Wort paar = einzeln & (F << 1 | vorF);  // begins a group; the one behind joins it
    lo = (B | paar) & ~(paar << 1 | paarUebertrag);
    hi = U & ~einzeln;
    vorN = N >> 63, vorF = F >> 63, paarUebertrag = paar >> 63;
  }

  // Word w in place, the stored words behind it being `l1`, `h1`.
  __attribute__((always_inline)) void Wort1(Wort* lo, Wort* hi, std::size_t w, Wort l1, Wort h1, std::size_t n) {
    Schritt(lo[w], hi[w], l1, h1, Gueltig(n, w), Gueltig(n, w + 1), lo[w], hi[w]);
  }
};

// Pass 8: a group begun at the second position takes the first.
inline void Acht(Wort* lo, Wort* hi) {
  if (lo[0] >> 1 & 1) lo[0] = (lo[0] | 1) & ~Wort{2}, hi[0] &= ~Wort{1};
}

// Pass 9: a last position alone behind a group joins it.
inline void Neun(Wort* hi, std::size_t n) {
  const auto bit = [hi](std::size_t p) { return hi[p / WortZeichen] >> (p % WortZeichen) & 1; };
  if (bit(n - 1) && !bit(n - 2)) hi[(n - 1) / WortZeichen] &= ~(Wort{1} << ((n - 1) % WortZeichen));
}

// Passes 10 and 11: a run of positions outside groups gets a group begun at every even
// distance from its start that has at least two more of the run behind it, and at its
// start. The even distances come from adding each run's start bit, where that start is at
// an even position, to the run: the carry clears the run's bits, and goes on into the next
// word if the run does.
struct TZehn {
  Wort vorU = 0, uebertrag = 0;

  // The sum that marks even distances in word U, whose runs' start bits go to `start`.
  __attribute__((always_inline)) Wort Summe(Wort U, Wort& start) {
    start = U & ~(U << 1 | vorU);
    Wort summe;
    const bool c1 = __builtin_add_overflow(U, start & Gerade, &summe);
    const bool c2 = __builtin_add_overflow(summe, uebertrag, &summe);
    uebertrag = c1 || c2;
    vorU = U >> 63;
    return summe;
  }

  // Word w, once pass 7 is done with it and with the next word.
  template <typename W>
  __attribute__((always_inline)) std::size_t Wort1(Wort* lo, const Wort* hi, std::size_t w, Wort naechstU) {
    const Wort U = hi[w];
    Wort start;
    const Wort summe = Summe(U, start);
    const Wort gerade = (U & ~summe & Gerade) | (U & summe & ~Gerade);
    const Wort dreiAbHier = (U >> 1 | naechstU << 63) & (U >> 2 | naechstU << 62);
    lo[w] |= gerade & (start | dreiAbHier);
    return W::Bits(lo[w]);
  }
};

// Passes 10 and 11 on the words [a, b) of a piece, entered as `zehn` says; the count of
// groups begun there.
template <typename W>
__attribute__((always_inline)) inline std::size_t ZehnStueck(Wort* lo, const Wort* hi, std::size_t a, std::size_t b,
                                                             std::size_t woerter, TZehn zehn) {
  std::size_t anfaenge = 0;
  for (std::size_t w = a; w < b; ++w) anfaenge += zehn.Wort1<W>(lo, hi, w, w + 1 < woerter ? hi[w + 1] : 0);
  return anfaenge;
}

using TZehnStueck = std::size_t (*)(Wort*, const Wort*, std::size_t, std::size_t, std::size_t, TZehn);

// Passes 7 to 11 on the first `woerter` words, in place: afterwards `lo` holds, in the
// rules' own order, the positions that begin a group. Needs the stored word `woerter` too.
// Returns the count of groups begun; the text has at least two characters. One sweep: pass 7
// runs a word ahead of passes 10 and 11, which look two positions ahead; passes 8 and 9 fix
// the ends in between.
template <typename W>
__attribute__((always_inline)) inline std::size_t RegelnMit(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n) {
  TSieben sieben;
  TZehn zehn;
  std::size_t anfaenge = 0;
  for (std::size_t w = 0; w < woerter; ++w) {
    sieben.Wort1(lo, hi, w, lo[w + 1], hi[w + 1], n);
    if (w == 0) Acht(lo, hi);
    if (w + 1 == woerter && WortZeichen * woerter >= n) Neun(hi, n);
    if (w > 0) anfaenge += zehn.Wort1<W>(lo, hi, w - 1, hi[w]);
  }
  anfaenge += zehn.Wort1<W>(lo, hi, woerter - 1, 0);
  return anfaenge;
}

// The same in `stuecke.size()` pieces on `kerne` cores: pass 7 on every piece, each
// entered with what the word in front of it hands on; passes 8 and 9 at the ends; the carry
// of pass 10 through each piece, for both carries it may be entered with, then chained from
// the front; passes 10 and 11 on every piece. `stuecke` gets each piece's count of groups.
// `zehnStueck` is ZehnStueck compiled for the way's instructions, as the parts on the cores
// are lambdas, which do not take them from the function around them.
inline void RegelnZugleichMit(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n, std::vector<std::size_t>& stuecke,
                              std::size_t kerne, TZehnStueck zehnStueck) {
  const std::size_t k = stuecke.size();
  const auto erstes = [woerter, k](std::size_t t) { return StueckAnfang(t, woerter, k); };
  struct TRand {
    TSieben sieben;  // what the word in front hands on
    Wort lo1 = 0, hi1 = 0;  // the stored words behind the piece, as they were
    Wort aus[2] = {0, 0};  // the carry of pass 10 out of the piece, entered with 0 or 1
    TZehn zehn;
  };
  std::vector<TRand> rand(k);
  for (std::size_t t = 0; t < k; ++t) {
    const std::size_t a = erstes(t), b = erstes(t + 1);
    rand[t].lo1 = lo[b], rand[t].hi1 = hi[b];
    if (a > 0) {
      // The word in front, its marks thrown away: only what it hands on is kept.
      Wort l, h;
      rand[t].sieben.Schritt(lo[a - 1], hi[a - 1], lo[a], hi[a], Gueltig(n, a - 1), Gueltig(n, a), l, h);
    }
  }
  Zugleich(k, kerne, [&](std::size_t t) noexcept {
    TSieben sieben = rand[t].sieben;
    const std::size_t a = erstes(t), b = erstes(t + 1);
    for (std::size_t w = a; w + 1 < b; ++w) sieben.Wort1(lo, hi, w, lo[w + 1], hi[w + 1], n);
    sieben.Wort1(lo, hi, b - 1, rand[t].lo1, rand[t].hi1, n);
  });
  Acht(lo, hi);
  if (WortZeichen * woerter >= n) Neun(hi, n);
  Zugleich(k, kerne, [&](std::size_t t) noexcept {
    const std::size_t a = erstes(t), b = erstes(t + 1);
    for (const Wort ein : {Wort{0}, Wort{1}}) {
      TZehn zehn{a > 0 ? hi[a - 1] >> 63 : 0, ein};
      Wort start;
      for (std::size_t w = a; w < b; ++w) zehn.Summe(hi[w], start);
      rand[t].aus[ein] = zehn.uebertrag;
    }
  });
  Wort uebertrag = 0;
  for (std::size_t t = 0; t < k; ++t) {
    rand[t].zehn = {erstes(t) > 0 ? hi[erstes(t) - 1] >> 63 : 0, uebertrag};
    uebertrag = rand[t].aus[uebertrag];
  }
  Zugleich(k, kerne, [&](std::size_t t) noexcept {
    stuecke[t] = zehnStueck(lo, hi, erstes(t), erstes(t + 1), woerter, rand[t].zehn);
  });
}

}  // namespace

std::size_t TPortabel::Regeln(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n) {
  return RegelnMit<TPortabel>(lo, hi, woerter, n);
}

void TPortabel::RegelnZugleich(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n, std::vector<std::size_t>& stuecke,
                               std::size_t kerne) {
  RegelnZugleichMit(lo, hi, woerter, n, stuecke, kerne, [](Wort* l, const Wort* h, std::size_t a, std::size_t b, std::size_t w,
                                                     TZehn z) { return ZehnStueck<TPortabel>(l, h, a, b, w, z); });
}

#if TRELBIN_X86
__attribute__((target("popcnt"))) std::size_t TVektor::Regeln(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n) {
  return RegelnMit<TVektor>(lo, hi, woerter, n);
}

namespace {
__attribute__((target("popcnt"))) std::size_t ZehnStueckVektor(Wort* lo, const Wort* hi, std::size_t a, std::size_t b,
                                                               std::size_t woerter, TZehn zehn) {
  return ZehnStueck<TVektor>(lo, hi, a, b, woerter, zehn);
}
}  // namespace

void TVektor::RegelnZugleich(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n, std::vector<std::size_t>& stuecke,
                             std::size_t kerne) {
  RegelnZugleichMit(lo, hi, woerter, n, stuecke, kerne, ZehnStueckVektor);
}
#endif

}  // namespace trelbin::gruppierung
