// Stuecke: the machine over a whole text from its end, a long one cut into pieces run side by side and on several cores.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "zerlegen/Maschine.h"
#include "zerlegen/Stellschrauben.h"
#include "zerlegen/Zugleich.h"

namespace trelbin::gruppierung {

// A long text is cut into `StueckeNebeneinander` pieces of whole words, which the machine
// runs through side by side, as one step waits for the last. A piece is entered in the
// state the text behind it leaves, which is not known before that has been read; but after
// a few characters every state leads to one of a few (a stretch of non-zero characters ends
// every hanging group): the generator checks that `Eingrenzung` characters leave at most
// `EintritteHoechstens` states, whatever the state before them. So each piece is run from
// each state that the first words behind it can leave, and the true one is picked from the
// back.
constexpr std::size_t Vorlauf = (Eingrenzung + WortZeichen - 1) / WortZeichen;  // words behind a piece that narrow down its states
static_assert(Vorlauf >= 1);

// A run of the machine over the words [oben - laenge, oben), the state alone.
struct TKette {
  std::uint32_t z;
  std::size_t oben;
};

// Runs the chains k[C...] of `laenge` words each side by side.
template <typename W, std::size_t... C>
void KettenZugleich(const char* s, TKette* k, std::size_t laenge, std::index_sequence<C...>) {
  std::array<std::uint32_t, sizeof...(C)> zeile{(k[C].z * Zeile)...};
  // Chains of one piece come one after the other and read its words once.
  const std::array<bool, sizeof...(C)> wieVorige{(C > 0 && k[C].oben == k[C > 0 ? C - 1 : 0].oben)...};
  for (std::size_t t = 1; t <= laenge; ++t) {
    std::array<Wort, sizeof...(C)> n;
    ((n[C] = wieVorige[C] ? n[C > 0 ? C - 1 : 0] : W::Nullen(s + WortZeichen * (k[C].oben - t))), ...);
    if ((n[C] & ...) == AlleNullen && (Fest[zeile[C] / Zeile] && ...)) continue;
    AchtMal([&](unsigned b) __attribute__((always_inline)) {
      ((zeile[C] = WeiterAb(zeile[C], AchtNullen(n[C], b))), ...);
    });
  }
  ((k[C].z = zeile[C] / Zeile), ...);
}

// Runs the chains of `laenge` words each, up to eight side by side.
template <typename W>
void Ketten(const char* s, TKette* ketten, std::size_t anzahl, std::size_t laenge) {
  for (std::size_t i = 0; i < anzahl; i += 8) {
    TKette* const k = ketten + i;
    switch (std::min<std::size_t>(8, anzahl - i)) {
      case 1: KettenZugleich<W>(s, k, laenge, std::make_index_sequence<1>{}); break;
      case 2: KettenZugleich<W>(s, k, laenge, std::make_index_sequence<2>{}); break;
      case 3: KettenZugleich<W>(s, k, laenge, std::make_index_sequence<3>{}); break;
      case 4: KettenZugleich<W>(s, k, laenge, std::make_index_sequence<4>{}); break;
      case 5: KettenZugleich<W>(s, k, laenge, std::make_index_sequence<5>{}); break;
      case 6: KettenZugleich<W>(s, k, laenge, std::make_index_sequence<6>{}); break;
      case 7: KettenZugleich<W>(s, k, laenge, std::make_index_sequence<7>{}); break;
      default: KettenZugleich<W>(s, k, laenge, std::make_index_sequence<8>{}); break;
    }
  }
}

// The states in which the piece below word `oben` may be entered, as the `Vorlauf` words
// from `oben` up tell: one of them is the true one. Returns their count.
template <typename W>
std::size_t Eintritte(const char* s, std::size_t oben, std::array<std::uint16_t, EintritteHoechstens>& moeglich) {
  std::array<std::uint16_t, Zustaende> menge, gesehen{};
  std::uint16_t runde = 0;
  std::size_t m = Zustaende;
  for (std::size_t i = 0; i < m; ++i) menge[i] = static_cast<std::uint16_t>(i);
  for (std::size_t w = Vorlauf; w-- > 0;) {
    const Wort nullen = W::Nullen(s + WortZeichen * (oben + w));
    ++runde;
    std::size_t neu = 0;
    for (std::size_t i = 0; i < m; ++i) {
      const std::uint32_t x = NurZustand(menge[i], nullen);
      if (gesehen[x] != runde) gesehen[x] = runde, menge[neu++] = static_cast<std::uint16_t>(x);
    }
    m = neu;
  }
  // At most EintritteHoechstens, as the generator checked.
  std::copy_n(menge.begin(), m, moeglich.begin());
  return m;
}

// What is known of `N` pieces of `laenge` words from word `unten` up, of which the last is
// entered in a state already known: the states each piece may be entered in, and the state
// each of those leaves at the piece's foot, once the piece has been run from it.
template <typename W, std::size_t N>
struct TStuecke {
  const char* s;
  std::size_t unten, laenge;
  std::array<std::array<std::uint16_t, EintritteHoechstens>, N> moeglich{};
  std::array<std::size_t, N> anzahl{};
  std::array<std::array<std::uint32_t, EintritteHoechstens>, N> aus{};

  std::size_t Oben(std::size_t p) const { return unten + (p + 1) * laenge; }

  // The states the pieces [von, bis) may be entered in; the last one's is `z`.
  void Eintreten(std::size_t von, std::size_t bis, std::uint32_t z) {
    for (std::size_t p = von; p < bis; ++p)
      if (p + 1 == N)
        moeglich[p][0] = static_cast<std::uint16_t>(z), anzahl[p] = 1;
      else
        anzahl[p] = Eintritte<W>(s, Oben(p), moeglich[p]);
  }

  // Runs those of the pieces [von, bis) that `auch` picks from each of their states, side by
  // side, the state alone.
  template <typename F>
  void Durchlaufen(std::size_t von, std::size_t bis, F auch) {
    std::array<TKette, N * EintritteHoechstens> ketten;
    std::size_t k = 0;
    for (std::size_t p = von; p < bis; ++p)
      if (auch(p))
        for (std::size_t i = 0; i < anzahl[p]; ++i) ketten[k++] = {moeglich[p][i], Oben(p)};
    Ketten<W>(s, ketten.data(), k, laenge);
    k = 0;
    for (std::size_t p = von; p < bis; ++p)
      if (auch(p))
        for (std::size_t i = 0; i < anzahl[p]; ++i) aus[p][i] = ketten[k++].z;
  }

  // The state piece `p` leaves when it is entered in `z`, one of the states it was run from.
  std::uint32_t Aus(std::size_t p, std::uint32_t z) const {
    std::size_t i = 0;
    while (moeglich[p][i] != z) ++i;
    return aus[p][i];
  }
};

// The states alone over `N` pieces of `laenge` words from word `unten` up, entered in `z`:
// returns the state at word `unten`. With more than one core, the pieces are shared out
// among them, each core running its own pieces side by side: hundreds of megabytes are more
// than one core reads in the blink a click should take.
template <typename W, std::size_t N>
std::uint32_t ZustandNebeneinander(const char* s, std::size_t unten, std::size_t laenge, std::uint32_t z,
                                   std::size_t kerne) {
  // Eight pieces a part, as the machine runs up to eight chains side by side.
  constexpr std::size_t Je = std::min<std::size_t>(N, 8);
  static_assert(N % Je == 0);
  TStuecke<W, N> stuecke{s, unten, laenge};
  Zugleich(N / Je, kerne, [&](std::size_t t) noexcept {
    stuecke.Eintreten(t * Je, (t + 1) * Je, z);
    stuecke.Durchlaufen(t * Je, (t + 1) * Je, [](std::size_t) { return true; });
  });
  for (std::size_t p = N; p-- > 0;) z = stuecke.Aus(p, z);
  return z;
}

// The pieces basis + C... of `laenge` words each from word 0 up, entered in the states
// `ein[C]...`, with their marks; `ein` becomes the states they leave.
template <typename W, std::size_t... C>
void MarkenZugleich(const char* s, std::size_t laenge, std::size_t basis, std::uint32_t* ein, Wort* lo, Wort* hi,
                    std::index_sequence<C...>) {
  std::array<std::uint32_t, sizeof...(C)> z{ein[C]...};
  for (std::size_t t = 0; t < laenge; ++t) {
    const std::size_t g0 = laenge - 1 - t;
    const std::array<Wort, sizeof...(C)> n{W::Nullen(s + WortZeichen * (g0 + (basis + C) * laenge))...};
    std::array<Wort, sizeof...(C)> l{}, h{};
    if ((n[C] & ...) == AlleNullen && (Fest[z[C]] && ...)) {
      ((WortSchritt(z[C], n[C], l[C], h[C])), ...);
    } else {
      std::uint16_t paare[sizeof...(C)][WortZeichen / SchrittZeichen];
      AchtMal([&](unsigned b) __attribute__((always_inline)) {
        const std::array<TEintrag, sizeof...(C)> e{Eintrag(z[C], AchtNullen(n[C], b))...};
        ((z[C] = e[C].Naechster()), ...);
        ((paare[C][b] = e[C].Marken().bits), ...);
      });
      ((W::Entflechten(paare[C], l[C], h[C])), ...);
    }
    ((lo[g0 + (basis + C) * laenge + 1] = l[C]), ...);
    ((hi[g0 + (basis + C) * laenge + 1] = h[C]), ...);
  }
  ((ein[C] = z[C]), ...);
}

// The `N` pieces of `laenge` words from word 0 up, entered in `z`, with their marks: returns
// the state at the front. The pieces go side by side in bundles of `StueckeNebeneinander`;
// with more than one core, the bundles are shared out among them.
template <typename W, std::size_t N>
std::uint32_t MarkenNebeneinander(const char* s, std::size_t laenge, std::uint32_t z, Wort* lo, Wort* hi,
                                  std::size_t kerne) {
  constexpr std::size_t Je = StueckeNebeneinander;
  static_assert(N % Je == 0);
  constexpr std::size_t Buendel = N / Je;
  TStuecke<W, N> stuecke{s, 0, laenge};

  Zugleich(Buendel, kerne, [&](std::size_t t) noexcept { stuecke.Eintreten(t * Je, (t + 1) * Je, z); });
  // Where a piece may be entered in more than one state, the piece behind it is run from
  // each of its own, the state alone, to learn which one leads out of it.
  Zugleich(Buendel, kerne, [&](std::size_t t) noexcept {
    stuecke.Durchlaufen(std::max<std::size_t>(t * Je, 1), (t + 1) * Je,
                        [&stuecke](std::size_t p) { return stuecke.anzahl[p - 1] > 1; });
  });
  std::array<std::uint32_t, N> ein{};
  ein[N - 1] = z;
  for (std::size_t p = N - 1; p > 0; --p)
    ein[p - 1] = stuecke.anzahl[p - 1] == 1 ? stuecke.moeglich[p - 1][0] : stuecke.Aus(p, ein[p]);

  // All pieces in their true states, with their marks.
  Zugleich(Buendel, kerne, [&](std::size_t t) noexcept {
    MarkenZugleich<W>(s, laenge, t * Je, ein.data() + t * Je, lo, hi, std::make_index_sequence<Je>{});
  });
  return ein[0];
}

// Runs the machine over the whole text from its end and writes the planes' stored words
// below `behalten`; the words above are read for the state alone, so a start needs no more
// memory than its own words. Pieces side by side where there are at least
// `StueckeNebeneinander` of `stueckMindestens` words.
template <typename W>
void Lauf(std::string_view text, Wort* lo, Wort* hi, std::size_t behalten, std::size_t stueckMindestens,
          std::size_t kerne) {
  constexpr std::size_t WortSchritte = WortZeichen / SchrittZeichen;
  const char* const s = text.data();
  const std::size_t n = text.size();
  std::uint32_t z = 0;                     // the state of an empty end
  std::size_t k = n / SchrittZeichen;      // steps of eight still to go; the one-character steps at the back give no marks
  for (std::size_t j = n; j > SchrittZeichen * k; --j) z = Schritt1[z][s[j - 1] == '0'];
  Wort l = 0, h = 0;
  while (k % WortSchritte != 0) {
    --k;
    unsigned bits = 0;
    for (unsigned i = 0; i < SchrittZeichen; ++i) bits |= static_cast<unsigned>(s[SchrittZeichen * k + i] == '0') << i;
    z = Schritt(z, bits, l, h, k % WortSchritte);
    if (k % WortSchritte == 0 && k / WortSchritte + 1 < behalten) lo[k / WortSchritte + 1] = l, hi[k / WortSchritte + 1] = h;
  }
  std::size_t g = k / WortSchritte;
  const std::size_t gespeichert = std::min(g, behalten - 1);  // words [0, gespeichert) keep their marks
  // The words above, the state alone; very many on all cores, in more pieces.
  const auto nebeneinander = [&]<std::size_t N>(std::size_t kerne) {
    const std::size_t laenge = (g - gespeichert) / N;
    for (const std::size_t bis = gespeichert + N * laenge; g > bis;) z = NurZustand(z, W::Nullen(s + WortZeichen * --g));
    z = ZustandNebeneinander<W, N>(s, gespeichert, laenge, z, kerne);
    g = gespeichert;
  };
  if (kerne > 1 && g - gespeichert >= KernStuecke * KernStueckMindestens * stueckMindestens)
    nebeneinander.template operator()<KernStuecke>(kerne);
  else if ((g - gespeichert) / StueckeNebeneinander >= stueckMindestens)
    nebeneinander.template operator()<StueckeNebeneinander>(1);
  for (; g > gespeichert;) z = NurZustand(z, W::Nullen(s + WortZeichen * --g));
  // The words with their marks.
  const auto nacheinander = [&](std::size_t bis) {
    for (; g > bis;) {
      --g;
      z = WortSchritt(z, W::Nullen(s + WortZeichen * g), l, h);
      lo[g + 1] = l, hi[g + 1] = h;
    }
  };
  const auto markenNebeneinander = [&]<std::size_t N>(std::size_t kerne) {
    const std::size_t laenge = g / N;
    nacheinander(N * laenge);
    z = MarkenNebeneinander<W, N>(s, laenge, z, lo, hi, kerne);
    g = 0;
  };
  if (kerne > 1 && g >= KernStuecke * KernStueckMindestens * stueckMindestens)
    markenNebeneinander.template operator()<KernStuecke>(kerne);
  else if (g / StueckeNebeneinander >= stueckMindestens)
    markenNebeneinander.template operator()<StueckeNebeneinander>(1);
  nacheinander(0);
  lo[0] = VornMarken(z).Tief() << Versatz;
  hi[0] = VornMarken(z).Hoch() << Versatz;
}

}  // namespace trelbin::gruppierung
