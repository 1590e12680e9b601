// Zerlegen: passes 1 to 6 as one machine read from the back, passes 7 to 11 as rules over bit planes, then the output.
#include "zerlegen/Zerlegen.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include "zerlegen/Gruppierung.h"
#include "zerlegen/NullBits.h"
#include "zerlegen/Zugleich.h"

#if TRELBIN_X86
#include <immintrin.h>
#endif

namespace trelbin::gruppierung {
namespace {

// Passes 1 to 6 only ask whether a character is a zero, and what they leave at a position
// depends on the characters from seven in front of it to the end of the text. So they run
// as a machine from the back: each state stands for all ends of a text that act alike on
// what comes in front of them (see TabellenGenerator.cpp); a step reads one character, or
// eight at once, and gives the marks of the positions `Lag` behind. When the machine has
// reached the text's front, its state holds the marks of the first `Lag` positions.
#include "zerlegen/ZerlegenTabellen.inc"

// After pass 6 no zero count is left, and the later passes tell a mark apart only by
// whether it is 0, -1, -4 or another negative value. So a mark becomes one of four classes,
// kept in two bit planes (a bit a position, the first position lowest):
//   class 0  low 0, high 0   not in a group
//   class 1  low 1, high 0   begins a group (-1)
//   class 2  low 0, high 1   inside a group (-2, -3)
//   class 3  low 1, high 1   the fourth of a group (-4), which pass 7 may take away

// The planes keep position p (from 0) at bit p + Versatz, so that the marks of one step of
// eight fill one byte; word w of a plane as the rules read it is made of two stored words.
constexpr int Versatz = 64 - Lag;
static_assert(Lag > 0 && Lag < 8, "the steps of one character at the back give no marks");

constexpr Wort Gerade = 0x5555555555555555u;  // the bits of even positions

// Where eight zeros leave the state as it was: deep inside a run of zeros, whose groups of
// four repeat without end. A word of 64 zeros is then passed over without stepping.
constexpr auto Fest = [] {
  std::array<bool, Zustaende> fest{};
  for (int z = 0; z < Zustaende; ++z) fest[static_cast<std::size_t>(z)] = (Schritt8[z][255] & 0xFFFF) == static_cast<std::uint32_t>(z);
  return fest;
}();

// Calls `f` with 7, 6, ..., 0, written out, so that the machine's states stay in registers.
template <typename F>
__attribute__((always_inline)) inline void AchtMal(F&& f) {
  [&]<unsigned... B>(std::integer_sequence<unsigned, B...>) __attribute__((always_inline)) {
    (f(7 - B), ...);
  }(std::make_integer_sequence<unsigned, 8>{});
}

// The marks of eight steps, each step's low and high bits as one pair of bytes (the table's
// upper half), sorted into the two planes' bytes.
inline void Entflechten(const std::uint16_t* paare, Wort& l, Wort& h) {
  const auto vier = [paare](int i) {
    return static_cast<Wort>(paare[i]) | static_cast<Wort>(paare[i + 1]) << 16 | static_cast<Wort>(paare[i + 2]) << 32 |
           static_cast<Wort>(paare[i + 3]) << 48;
  };
  const auto gerade = [](Wort x) {  // the bytes 0, 2, 4, 6 of x as four bytes
    x &= 0x00FF00FF00FF00FFu;
    x = (x | x >> 8) & 0x0000FFFF0000FFFFu;
    return (x | x >> 16) & 0xFFFFFFFFu;
  };
  const Wort a = vier(0), b = vier(4);
  l = gerade(a) | gerade(b) << 32;
  h = gerade(a >> 8) | gerade(b >> 8) << 32;
}

#if TRELBIN_X86
inline void EntflechtenSse2(const std::uint16_t* paare, Wort& l, Wort& h) {
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(paare));
  const __m128i beide = _mm_packus_epi16(_mm_and_si128(x, _mm_set1_epi16(0xFF)), _mm_srli_epi16(x, 8));
  l = static_cast<Wort>(_mm_cvtsi128_si64(beide));
  h = static_cast<Wort>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(beide, beide)));
}
#endif

// Whether the machine runs the vector way, told by the way it finds zeros.
template <Wort (*Nullen)(const char*)>
constexpr bool MitSse2 = false;
#if TRELBIN_X86
template <>
constexpr bool MitSse2<NullenSse2> = true;
#endif

// One step of eight characters with their marks, `nullen` holding their zero bits.
inline std::uint32_t Schritt(std::uint32_t z, unsigned nullen, Wort& l, Wort& h, unsigned byte) {
  const std::uint32_t e = Schritt8[z][nullen];
  l |= static_cast<Wort>(e >> 16 & 0xFF) << (8 * byte);
  h |= static_cast<Wort>(e >> 24) << (8 * byte);
  return e & 0xFFFF;
}

// Eight steps over the 64 characters whose zero bits are `nullen`, giving their marks.
inline std::uint32_t WortSchritt(std::uint32_t z, Wort nullen, Wort& l, Wort& h) {
  l = h = 0;
  if (nullen == ~Wort{0} && Fest[z]) {
    const std::uint32_t e = Schritt8[z][255];
    l = (e >> 16 & 0xFF) * 0x0101010101010101u;
    h = (e >> 24) * 0x0101010101010101u;
    return z;
  }
  AchtMal([&](unsigned b) __attribute__((always_inline)) { z = Schritt(z, nullen >> (8 * b) & 0xFF, l, h, b); });
  return z;
}

// For the state alone, the next state of a step of eight as the start of its row of
// Schritt8, so that a step is one addition and one load.
struct TWeiter {
  std::uint32_t zeile[Zustaende * 256];  // row z from z * 256 on
};
constexpr TWeiter Weiter = [] {
  TWeiter w{};
  for (int z = 0; z < Zustaende; ++z)
    for (int b = 0; b < 256; ++b) w.zeile[z * 256 + b] = (Schritt8[z][b] & 0xFFFF) * 256;
  return w;
}();
inline std::uint32_t WeiterAb(std::uint32_t zeile, unsigned bits) { return Weiter.zeile[zeile + bits]; }

// Eight steps for the state alone.
inline std::uint32_t NurZustand(std::uint32_t z, Wort nullen) {
  if (nullen == ~Wort{0} && Fest[z]) return z;
  std::uint32_t zeile = z * 256;
  AchtMal([&](unsigned b) __attribute__((always_inline)) { zeile = WeiterAb(zeile, nullen >> (8 * b) & 0xFF); });
  return zeile / 256;
}

// A long text is cut into `Teile` pieces of whole words, which the machine runs through side
// by side, as one step waits for the last. A piece is entered in the state the text behind it
// leaves, which is not known before that has been read; but after a few words every state
// leads to one of a few, often to a single one (a stretch of non-zero characters ends every
// hanging group). So each piece is run from each state that the first words behind it can
// leave, as far as telling them apart needs, and the true one is picked from the back.
constexpr std::size_t Teile = 4;
// Starts of hundreds of megabytes: as many pieces, shared out among the cores, where each
// is at least this many times the least piece.
constexpr std::size_t KernTeile = 32;
constexpr std::size_t AufKernenAb = 8;
constexpr std::size_t MehrereHoechstens = 4;  // more states than this left after the words behind: one piece
constexpr std::size_t Vorlauf = 4;            // words behind a piece that narrow down its states

// A run of the machine over the words [oben - laenge, oben), the state alone.
struct TKette {
  std::uint32_t z;
  std::size_t oben;
};

// Runs the chains k[C...] of `laenge` words each side by side.
template <Wort (*Nullen)(const char*), std::size_t... C>
void KettenZugleich(const char* s, TKette* k, std::size_t laenge, std::index_sequence<C...>) {
  std::array<std::uint32_t, sizeof...(C)> zeile{(k[C].z * 256)...};
  // Chains of one piece come one after the other and read its words once.
  const std::array<bool, sizeof...(C)> wieVorige{(C > 0 && k[C].oben == k[C > 0 ? C - 1 : 0].oben)...};
  for (std::size_t t = 1; t <= laenge; ++t) {
    std::array<Wort, sizeof...(C)> n;
    ((n[C] = wieVorige[C] ? n[C > 0 ? C - 1 : 0] : Nullen(s + 64 * (k[C].oben - t))), ...);
    if ((n[C] & ...) == ~Wort{0} && (Fest[zeile[C] / 256] && ...)) continue;
    AchtMal([&](unsigned b) __attribute__((always_inline)) {
      ((zeile[C] = WeiterAb(zeile[C], n[C] >> (8 * b) & 0xFF)), ...);
    });
  }
  ((k[C].z = zeile[C] / 256), ...);
}

// Runs the chains of `laenge` words each, up to eight side by side.
template <Wort (*Nullen)(const char*)>
void Ketten(const char* s, TKette* ketten, std::size_t anzahl, std::size_t laenge) {
  for (std::size_t i = 0; i < anzahl; i += 8) {
    TKette* const k = ketten + i;
    switch (std::min<std::size_t>(8, anzahl - i)) {
      case 1: KettenZugleich<Nullen>(s, k, laenge, std::make_index_sequence<1>{}); break;
      case 2: KettenZugleich<Nullen>(s, k, laenge, std::make_index_sequence<2>{}); break;
      case 3: KettenZugleich<Nullen>(s, k, laenge, std::make_index_sequence<3>{}); break;
      case 4: KettenZugleich<Nullen>(s, k, laenge, std::make_index_sequence<4>{}); break;
      case 5: KettenZugleich<Nullen>(s, k, laenge, std::make_index_sequence<5>{}); break;
      case 6: KettenZugleich<Nullen>(s, k, laenge, std::make_index_sequence<6>{}); break;
      case 7: KettenZugleich<Nullen>(s, k, laenge, std::make_index_sequence<7>{}); break;
      default: KettenZugleich<Nullen>(s, k, laenge, std::make_index_sequence<8>{}); break;
    }
  }
}

// The states in which the piece below word `oben` may be entered, as far as the `Vorlauf`
// words from `oben` up tell: their count, or 0 when more than `MehrereHoechstens` are left.
template <Wort (*Nullen)(const char*)>
std::size_t Eintritte(const char* s, std::size_t oben, std::array<std::uint16_t, MehrereHoechstens>& moeglich) {
  std::array<std::uint16_t, Zustaende> menge, gesehen{};
  std::uint16_t runde = 0;
  std::size_t m = Zustaende;
  for (std::size_t i = 0; i < m; ++i) menge[i] = static_cast<std::uint16_t>(i);
  for (std::size_t w = Vorlauf; w-- > 0;) {
    const Wort nullen = Nullen(s + 64 * (oben + w));
    ++runde;
    std::size_t neu = 0;
    for (std::size_t i = 0; i < m; ++i) {
      const std::uint32_t x = NurZustand(menge[i], nullen);
      if (gesehen[x] != runde) gesehen[x] = runde, menge[neu++] = static_cast<std::uint16_t>(x);
    }
    m = neu;
  }
  if (m > MehrereHoechstens) return 0;
  std::copy_n(menge.begin(), m, moeglich.begin());
  return m;
}

// What is known of `N` pieces of `laenge` words from word `unten` up, of which the last is
// entered in a state already known: the states each piece may be entered in, and the state
// each of those leaves at the piece's foot, once the piece has been run from it.
template <Wort (*Nullen)(const char*), std::size_t N>
struct TStuecke {
  const char* s;
  std::size_t unten, laenge;
  std::array<std::array<std::uint16_t, MehrereHoechstens>, N> moeglich{};
  std::array<std::size_t, N> anzahl{};
  std::array<std::array<std::uint32_t, MehrereHoechstens>, N> aus{};

  std::size_t Oben(std::size_t p) const { return unten + (p + 1) * laenge; }

  // The states the pieces [von, bis) may be entered in; the last one's is `z`.
  void Eintreten(std::size_t von, std::size_t bis, std::uint32_t z) {
    for (std::size_t p = von; p < bis; ++p)
      if (p + 1 == N)
        moeglich[p][0] = static_cast<std::uint16_t>(z), anzahl[p] = 1;
      else
        anzahl[p] = Eintritte<Nullen>(s, Oben(p), moeglich[p]);
  }

  // Runs those of the pieces [von, bis) that `auch` picks from each of their states, side by
  // side, the state alone.
  template <typename F>
  void Durchlaufen(std::size_t von, std::size_t bis, F auch) {
    std::array<TKette, N * MehrereHoechstens> ketten;
    std::size_t k = 0;
    for (std::size_t p = von; p < bis; ++p)
      if (auch(p))
        for (std::size_t i = 0; i < anzahl[p]; ++i) ketten[k++] = {moeglich[p][i], Oben(p)};
    Ketten<Nullen>(s, ketten.data(), k, laenge);
    k = 0;
    for (std::size_t p = von; p < bis; ++p)
      if (auch(p))
        for (std::size_t i = 0; i < anzahl[p]; ++i) aus[p][i] = ketten[k++].z;
  }

  // `z`, the state piece `p` is entered in, becomes the one it leaves; false where the
  // piece was not run from `z`, as its states did not narrow down to so few.
  bool Aus(std::size_t p, std::uint32_t& z) const {
    std::size_t i = 0;
    while (i < anzahl[p] && moeglich[p][i] != z) ++i;
    if (i == anzahl[p]) return false;
    z = aus[p][i];
    return true;
  }
};

// The states alone over `N` pieces of `laenge` words from word `unten` up, entered in `z`:
// `z` becomes the state at word `unten`. With more than one core, the pieces are shared out
// among them, each core running its own pieces side by side: hundreds of megabytes are more
// than one core reads in the blink a click should take.
template <Wort (*Nullen)(const char*), std::size_t N>
bool ZustandNebeneinander(const char* s, std::size_t unten, std::size_t laenge, std::uint32_t& z, std::size_t kerne) {
  TStuecke<Nullen, N> stuecke{s, unten, laenge};
  kerne = std::clamp<std::size_t>(kerne, 1, N);
  Zugleich(kerne, [&](std::size_t t) {
    const std::size_t von = t * N / kerne, bis = (t + 1) * N / kerne;
    stuecke.Eintreten(von, bis, z);
    stuecke.Durchlaufen(von, bis, [](std::size_t) { return true; });
  });
  for (std::size_t p = N; p-- > 0;)
    if (!stuecke.Aus(p, z)) return false;
  return true;
}

// The pieces basis + C... of `laenge` words each from word 0 up, entered in the states
// `ein[C]...`, with their marks; `ein` becomes the states they leave.
template <Wort (*Nullen)(const char*), std::size_t... C>
void MarkenZugleich(const char* s, std::size_t laenge, std::size_t basis, std::uint32_t* ein, Wort* lo, Wort* hi,
                    std::index_sequence<C...>) {
  std::array<std::uint32_t, sizeof...(C)> z{ein[C]...};
  for (std::size_t t = 0; t < laenge; ++t) {
    const std::size_t g0 = laenge - 1 - t;
    const std::array<Wort, sizeof...(C)> n{Nullen(s + 64 * (g0 + (basis + C) * laenge))...};
    std::array<Wort, sizeof...(C)> l{}, h{};
    if ((n[C] & ...) == ~Wort{0} && (Fest[z[C]] && ...)) {
      ((WortSchritt(z[C], n[C], l[C], h[C])), ...);
    } else {
      std::uint16_t paare[sizeof...(C)][8];
      AchtMal([&](unsigned b) __attribute__((always_inline)) {
        const std::array<std::uint32_t, sizeof...(C)> e{Schritt8[z[C]][n[C] >> (8 * b) & 0xFF]...};
        ((z[C] = e[C] & 0xFFFF), ...);
        ((paare[C][b] = static_cast<std::uint16_t>(e[C] >> 16)), ...);
      });
#if TRELBIN_X86
      if constexpr (MitSse2<Nullen>)
        ((EntflechtenSse2(paare[C], l[C], h[C])), ...);
      else
#endif
        ((Entflechten(paare[C], l[C], h[C])), ...);
    }
    ((lo[g0 + (basis + C) * laenge + 1] = l[C]), ...);
    ((hi[g0 + (basis + C) * laenge + 1] = h[C]), ...);
  }
  ((ein[C] = z[C]), ...);
}

// The `N` pieces of `laenge` words from word 0 up, entered in `z`, with their marks: `z`
// becomes the state at the front. The pieces go side by side in groups of `Teile`; with more
// than one core, the groups are shared out among them.
template <Wort (*Nullen)(const char*), std::size_t N>
bool MarkenNebeneinander(const char* s, std::size_t laenge, std::uint32_t& z, Wort* lo, Wort* hi, std::size_t kerne) {
  static_assert(N % Teile == 0);
  TStuecke<Nullen, N> stuecke{s, 0, laenge};
  kerne = std::clamp<std::size_t>(kerne, 1, N / Teile);
  const auto erstes = [kerne](std::size_t t) { return t * (N / Teile) / kerne * Teile; };  // core t's first piece

  Zugleich(kerne, [&](std::size_t t) { stuecke.Eintreten(erstes(t), erstes(t + 1), z); });
  if (std::find(stuecke.anzahl.begin(), stuecke.anzahl.end(), 0) != stuecke.anzahl.end()) return false;
  // Where a piece may be entered in more than one state, the piece behind it is run from
  // each of its own, the state alone, to learn which one leads out of it.
  Zugleich(kerne, [&](std::size_t t) {
    stuecke.Durchlaufen(std::max<std::size_t>(erstes(t), 1), erstes(t + 1),
                        [&stuecke](std::size_t p) { return stuecke.anzahl[p - 1] > 1; });
  });
  std::array<std::uint32_t, N> ein{};
  ein[N - 1] = z;
  for (std::size_t p = N - 1; p > 0; --p) {
    if (stuecke.anzahl[p - 1] == 1) {
      ein[p - 1] = stuecke.moeglich[p - 1][0];
      continue;
    }
    ein[p - 1] = ein[p];
    if (!stuecke.Aus(p, ein[p - 1])) return false;
  }

  // All pieces in their true states, with their marks.
  Zugleich(kerne, [&](std::size_t t) {
    for (std::size_t p = erstes(t); p < erstes(t + 1); p += Teile)
      MarkenZugleich<Nullen>(s, laenge, p, ein.data() + p, lo, hi, std::make_index_sequence<Teile>{});
  });
  z = ein[0];
  return true;
}

// Runs the machine over the whole text from its end and writes the planes' stored words
// below `behalten`; the words above are read for the state alone, so a start needs no more
// memory than its own words.
template <Wort (*Nullen)(const char*)>
void Maschine(std::string_view text, Wort* lo, Wort* hi, std::size_t behalten, std::size_t teilMindestens,
              std::size_t kerne) {
  const char* const s = text.data();
  const std::size_t n = text.size();
  std::uint32_t z = 0;  // the state of an empty end
  std::size_t k = n / 8;  // steps of eight still to go; the one-character steps at the back give no marks
  for (std::size_t j = n; j > 8 * k; --j) z = Schritt1[z][s[j - 1] == '0'];
  Wort l = 0, h = 0;
  while (k % 8 != 0) {
    --k;
    unsigned bits = 0;
    for (unsigned i = 0; i < 8; ++i) bits |= static_cast<unsigned>(s[8 * k + i] == '0') << i;
    z = Schritt(z, bits, l, h, k % 8);
    if (k % 8 == 0 && k / 8 + 1 < behalten) lo[k / 8 + 1] = l, hi[k / 8 + 1] = h;
  }
  std::size_t g = k / 8;
  const std::size_t gespeichert = std::min(g, behalten - 1);  // words [0, gespeichert) keep their marks
  // The words above, the state alone; very many on all cores, in more pieces.
  const auto nebeneinander = [&]<std::size_t N>(std::size_t kerne) {
    const std::size_t laenge = (g - gespeichert) / N;
    for (const std::size_t bis = gespeichert + N * laenge; g > bis;) z = NurZustand(z, Nullen(s + 64 * --g));
    if (ZustandNebeneinander<Nullen, N>(s, gespeichert, laenge, z, kerne)) g = gespeichert;
  };
  if (kerne > 1 && g - gespeichert >= KernTeile * AufKernenAb * teilMindestens)
    nebeneinander.template operator()<KernTeile>(kerne);
  else if ((g - gespeichert) / Teile >= teilMindestens)
    nebeneinander.template operator()<Teile>(1);
  for (; g > gespeichert;) z = NurZustand(z, Nullen(s + 64 * --g));
  // The words with their marks.
  const auto nacheinander = [&](std::size_t bis) {
    for (; g > bis;) {
      --g;
      z = WortSchritt(z, Nullen(s + 64 * g), l, h);
      lo[g + 1] = l, hi[g + 1] = h;
    }
  };
  const auto markenNebeneinander = [&]<std::size_t N>(std::size_t kerne) {
    const std::size_t laenge = g / N;
    nacheinander(N * laenge);
    if (MarkenNebeneinander<Nullen, N>(s, laenge, z, lo, hi, kerne)) g = 0;
  };
  if (kerne > 1 && g >= KernTeile * AufKernenAb * teilMindestens)
    markenNebeneinander.template operator()<KernTeile>(kerne);
  else if (g / Teile >= teilMindestens)
    markenNebeneinander.template operator()<Teile>(1);
  nacheinander(0);
  lo[0] = static_cast<Wort>(Vorn[z] & 0xFF) << Versatz;
  hi[0] = static_cast<Wort>(Vorn[z] >> 8) << Versatz;
}

// The count of bits set, without calling a library function where the processor has no
// instruction for it (the vector way has one).
template <bool Befehl>
inline std::size_t Bits(Wort x) {
  if constexpr (Befehl) return static_cast<std::size_t>(__builtin_popcountll(x));
  x -= x >> 1 & 0x5555555555555555u;
  x = (x & 0x3333333333333333u) + (x >> 2 & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<std::size_t>((x * 0x0101010101010101u) >> 56);
}

// Passes 7 to 11 on the first `woerter` words, in place: afterwards `lo` holds, in the
// rules' own order, the positions that begin a group. Needs the stored word `woerter` too.
// Returns the count of groups begun. One sweep: pass 7 runs a word ahead of passes 10 and
// 11, which look two positions ahead; passes 8 and 9 fix the ends in between.
template <bool Befehl>
__attribute__((always_inline)) inline std::size_t RegelnMit(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n) {
  const auto gueltig = [n](std::size_t w) {
    return 64 * (w + 1) <= n ? ~Wort{0} : 64 * w >= n ? Wort{0} : (Wort{1} << (n - 64 * w)) - 1;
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
    anfaenge += Bits<Befehl>(lo[w]);
    vorU = U >> 63;
  };
  for (std::size_t w = 0; w < woerter; ++w) {
    sieben(w);
    // Pass 8: a group begun at the second position takes the first.
    if (w == 0 && n >= 2 && (lo[0] >> 1 & 1)) lo[0] = (lo[0] | 1) & ~Wort{2}, hi[0] &= ~Wort{1};
    // Pass 9: a last position alone behind a group joins it.
    if (w + 1 == woerter && 64 * woerter >= n && n >= 2) {
      const auto bit = [hi](std::size_t p) { return hi[p / 64] >> (p % 64) & 1; };
      if (bit(n - 1) && !bit(n - 2)) hi[(n - 1) / 64] &= ~(Wort{1} << ((n - 1) % 64));
    }
    if (w > 0) zehn(w - 1);
  }
  zehn(woerter - 1);
  return anfaenge;
}

std::size_t Regeln(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n) {
  return RegelnMit<false>(lo, hi, woerter, n);
}

#if TRELBIN_X86
__attribute__((target("popcnt"))) std::size_t RegelnPopcnt(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n) {
  return RegelnMit<true>(lo, hi, woerter, n);
}
#endif

// Pass 12: the characters text[0, zeichen) with a space in front of each that begins a
// group, cut after `groesse` bytes, appended to `out`. The bulk goes through a small buffer
// that stays in the cache, so the result is written once, in its own allocation.
constexpr std::size_t Puffer = 4096;

void AusgabeRest(const char* s, const Wort* anfang, std::size_t i, std::size_t zeichen, std::string& out,
                 std::size_t groesse) {
  for (; i < zeichen && out.size() < groesse; ++i) {
    if (anfang[i / 64] >> (i % 64) & 1) {
      out += ' ';
      if (out.size() == groesse) break;
    }
    out += s[i];
  }
}

void AusgabePortabel(const char* s, const Wort* anfang, std::size_t zeichen, std::string& out, std::size_t groesse) {
  char puffer[Puffer + 16];
  std::size_t i = 0, j = 0;
  for (; i + 8 <= zeichen && out.size() + j + 16 <= groesse; i += 8) {
    const unsigned bits = static_cast<unsigned>(anfang[i / 64] >> (i % 64) & 0xFF);
    for (unsigned k = 0; k < 8; ++k) {
      puffer[j] = ' ';  // kept only where a group begins, else the character overwrites it
      j += bits >> k & 1;
      puffer[j++] = s[i + k];
    }
    if (j >= Puffer) out.append(puffer, j), j = 0;
  }
  out.append(puffer, j);
  AusgabeRest(s, anfang, i, zeichen, out, groesse);
}

#if TRELBIN_X86
// For each eight bits of group starts, the byte shuffle that spreads eight characters
// (lanes 0 to 7) over their places and puts a space (lane 8) in front of each start.
struct TMischung {
  alignas(16) std::uint8_t lanes[256][16];
};
constexpr TMischung Mischung = [] {
  TMischung m{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    unsigned j = 0;
    for (unsigned k = 0; k < 8; ++k) {
      if (bits >> k & 1) m.lanes[bits][j++] = 8;
      m.lanes[bits][j++] = static_cast<std::uint8_t>(k);
    }
    for (; j < 16; ++j) m.lanes[bits][j] = 8;
  }
  return m;
}();

// Eight characters with their spaces, at most 16 bytes written.
__attribute__((target("ssse3,popcnt"), always_inline)) inline std::size_t AchtSsse3(__m128i zeichen, unsigned bits,
                                                                                   char* o) {
  const __m128i lanes = _mm_load_si128(reinterpret_cast<const __m128i*>(Mischung.lanes[bits]));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_shuffle_epi8(zeichen, lanes));
  return 8 + static_cast<std::size_t>(_mm_popcnt_u32(bits));
}

__attribute__((target("ssse3,popcnt"))) void AusgabeSsse3(const char* s, const Wort* anfang, std::size_t zeichen,
                                                          std::string& out, std::size_t groesse) {
  const __m128i leer = _mm_set1_epi8(' ');
  char puffer[Puffer + 128];
  std::size_t i = 0, j = 0;
  // Whole words of 64 characters while the result has room for all of them and their spaces.
  for (std::size_t frei = groesse; i + 64 <= zeichen && frei >= 128; i += 64) {
    const Wort bits = anfang[i / 64];
    const std::size_t vorher = j;
    for (unsigned k = 0; k < 8; k += 2) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8 * k));
      j += AchtSsse3(_mm_unpacklo_epi64(x, leer), static_cast<unsigned>(bits >> (8 * k) & 0xFF), puffer + j);
      j += AchtSsse3(_mm_unpackhi_epi64(x, leer), static_cast<unsigned>(bits >> (8 * k + 8) & 0xFF), puffer + j);
    }
    frei -= j - vorher;
    if (j >= Puffer) out.append(puffer, j), j = 0;
  }
  for (; i + 8 <= zeichen && out.size() + j + 16 <= groesse; i += 8) {
    const __m128i x = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i)), leer);
    j += AchtSsse3(x, static_cast<unsigned>(anfang[i / 64] >> (i % 64) & 0xFF), puffer + j);
    if (j >= Puffer) out.append(puffer, j), j = 0;
  }
  out.append(puffer, j);
  AusgabeRest(s, anfang, i, zeichen, out, groesse);
}
#endif

bool HatVektor() {
#if TRELBIN_X86
  static const bool hat = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
  return hat;
#else
  return false;
#endif
}

}  // namespace

TWeg BesterWeg() { return HatVektor() ? TWeg::Vektor : TWeg::Portabel; }

std::size_t Kerne() {
  // Asking the system costs microseconds, more than grouping a short number. The cores the
  // process may run on, not the machine's: more threads than those only queue for them.
  static const std::size_t kerne = [] {
    cpu_set_t erlaubt;
    CPU_ZERO(&erlaubt);
    const int anzahl = ::sched_getaffinity(0, sizeof erlaubt, &erlaubt) == 0
                           ? CPU_COUNT(&erlaubt)
                           : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(anzahl, 1)), 1, 8);
  }();
  return kerne;
}

std::string Gruppen(std::string_view nummer, std::size_t zeichen, TWeg weg, std::size_t teilMindestens,
                    std::size_t kerne) {
  teilMindestens = std::max(teilMindestens, Vorlauf);
  const std::size_t n = nummer.size();
  if (n < 2) return std::string(nummer.substr(0, zeichen));
  const bool vektor = weg == TWeg::Vektor && HatVektor();
  // For a start, the rules need a few positions past the last character shown.
  std::size_t woerter = (n + 63) / 64;
  if (zeichen < n) woerter = std::min(woerter, (zeichen + 8) / 64 + 2);
  std::unique_ptr<Wort[]> lo(new Wort[woerter + 1]()), hi(new Wort[woerter + 1]());
#if TRELBIN_X86
  if (vektor)
    Maschine<NullenSse2>(nummer, lo.get(), hi.get(), woerter + 1, teilMindestens, kerne);
  else
#endif
    Maschine<NullenPortabel>(nummer, lo.get(), hi.get(), woerter + 1, teilMindestens, kerne);
#if TRELBIN_X86
  const std::size_t anfaenge =
      vektor ? RegelnPopcnt(lo.get(), hi.get(), woerter, n) : Regeln(lo.get(), hi.get(), woerter, n);
#else
  const std::size_t anfaenge = Regeln(lo.get(), hi.get(), woerter, n);
#endif
  const std::size_t groesse = std::min(zeichen, n + anfaenge);
  std::string out;
  out.reserve(groesse);
  const std::size_t gelesen = std::min(n, 64 * woerter);
#if TRELBIN_X86
  if (vektor) {
    AusgabeSsse3(nummer.data(), lo.get(), gelesen, out, groesse);
    return out;
  }
#endif
  AusgabePortabel(nummer.data(), lo.get(), gelesen, out, groesse);
  return out;
}

}  // namespace trelbin::gruppierung

namespace trelbin {

std::string Zerlegen(std::string_view nummer) {
  return gruppierung::Gruppen(nummer, std::string::npos, gruppierung::BesterWeg());
}

}  // namespace trelbin
