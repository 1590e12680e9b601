// Zerlegen: passes 1 to 6 as one machine read from the back, passes 7 to 11 as rules over bit planes, then the output.
#include "zerlegen/Zerlegen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "zerlegen/Gruppierung.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define TRELBIN_X86 1
#else
#define TRELBIN_X86 0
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
using Wort = std::uint64_t;

// The planes keep position p (from 0) at bit p + Versatz, so that the marks of one step of
// eight fill one byte; word w of a plane as the rules read it is made of two stored words.
constexpr int Versatz = 64 - Lag;
static_assert(Lag > 0 && Lag < 8, "the steps of one character at the back give no marks");

constexpr Wort Gerade = 0x5555555555555555u;  // the bits of even positions

// Where eight zeros leave the state as it was: deep inside a run of zeros, whose groups of
// four repeat without end. Such words are skipped without stepping.
constexpr auto Fest = [] {
  std::array<bool, Zustaende> fest{};
  for (int z = 0; z < Zustaende; ++z) fest[static_cast<std::size_t>(z)] = (Schritt8[z][255] & 0xFFFF) == static_cast<std::uint32_t>(z);
  return fest;
}();

// Eight bytes of the text as one word, the first byte lowest.
Wort Acht(const char* p) {
  Wort word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The zero bits of 64 characters, the first lowest.
Wort NullenPortabel(const char* p) {
  constexpr Wort Sieben = 0x7F7F7F7F7F7F7F7Fu;
  Wort nullen = 0;
  for (int q = 0; q < 8; ++q) {
    const Wort x = Acht(p + 8 * q) ^ 0x3030303030303030u;
    const Wort oben = ~(((x & Sieben) + Sieben) | x | Sieben);  // the top bit of each '0'
    nullen |= ((oben >> 7) * 0x0102040810204080u) >> 56 << (8 * q);
  }
  return nullen;
}

#if TRELBIN_X86
// SSE2 is part of every x86-64 processor.
Wort NullenSse2(const char* p) {
  const __m128i null = _mm_set1_epi8('0');
  Wort nullen = 0;
  for (int q = 0; q < 4; ++q) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * q));
    nullen |= static_cast<Wort>(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, null)))) << (16 * q);
  }
  return nullen;
}
#endif

// Runs the machine over the whole text from its end and writes the planes' stored words
// below `behalten` (the others are dropped, so a start needs no more than its own words).
template <Wort (*Nullen)(const char*)>
void Maschine(std::string_view text, Wort* lo, Wort* hi, std::size_t behalten) {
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
    const std::uint32_t e = Schritt8[z][bits];
    z = e & 0xFFFF;
    l |= static_cast<Wort>(e >> 16 & 0xFF) << (8 * (k % 8));
    h |= static_cast<Wort>(e >> 24) << (8 * (k % 8));
    if (k % 8 == 0 && k / 8 + 1 < behalten) lo[k / 8 + 1] = l, hi[k / 8 + 1] = h;
  }
  for (std::size_t g = k / 8; g-- > 0;) {
    const Wort nullen = Nullen(s + 64 * g);
    if (nullen == ~Wort{0} && Fest[z]) {
      const std::uint32_t e = Schritt8[z][255];
      l = (e >> 16 & 0xFF) * 0x0101010101010101u;
      h = (e >> 24) * 0x0101010101010101u;
    } else {
      l = h = 0;
      for (int b = 7; b >= 0; --b) {
        const std::uint32_t e = Schritt8[z][nullen >> (8 * b) & 0xFF];
        z = e & 0xFFFF;
        l |= static_cast<Wort>(e >> 16 & 0xFF) << (8 * b);
        h |= static_cast<Wort>(e >> 24) << (8 * b);
      }
    }
    if (g + 1 < behalten) lo[g + 1] = l, hi[g + 1] = h;
  }
  lo[0] = static_cast<Wort>(Vorn[z] & 0xFF) << Versatz;
  hi[0] = static_cast<Wort>(Vorn[z] >> 8) << Versatz;
}

// Passes 7 to 11 on the first `woerter` words, in place: afterwards `lo` holds, in the
// rules' own order, the positions that begin a group. Needs the stored word `woerter` too.
// Returns the count of groups begun.
std::size_t Regeln(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n) {
  const auto gueltig = [n](std::size_t w) {
    return 64 * (w + 1) <= n ? ~Wort{0} : 64 * w >= n ? Wort{0} : (Wort{1} << (n - 64 * w)) - 1;
  };
  // Pass 7: a lone position between groups. Which ones are lone depends on no decision of
  // the pass itself, and a fourth (-4) in front of one is never taken by an earlier step,
  // as the position in front of a fourth is always grouped. Afterwards `hi` holds the
  // positions outside groups, and -4 no longer matters.
  Wort vorN = 0, vorF = 0, paarUebertrag = 0;
  for (std::size_t w = 0; w < woerter; ++w) {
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
  }
  // Pass 8: a group begun at the second position takes the first.
  if (n >= 2 && (lo[0] >> 1 & 1)) lo[0] = (lo[0] | 1) & ~Wort{2}, hi[0] &= ~Wort{1};
  // Pass 9: a last position alone behind a group joins it.
  if (64 * woerter >= n && n >= 2) {
    const auto bit = [hi](std::size_t p) { return hi[p / 64] >> (p % 64) & 1; };
    if (bit(n - 1) && !bit(n - 2)) hi[(n - 1) / 64] &= ~(Wort{1} << ((n - 1) % 64));
  }
  // Passes 10 and 11: a run of positions outside groups gets a group begun at every even
  // distance from its start that has at least two more of the run behind it, and at its
  // start. The even distances come from adding each run's start bit, where that start is
  // at an even position, to the run: the carry clears the run's bits, and goes on into the
  // next word if the run does.
  Wort vorU = 0, uebertrag = 0;
  std::size_t anfaenge = 0;
  for (std::size_t w = 0; w < woerter; ++w) {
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
    anfaenge += static_cast<std::size_t>(std::popcount(lo[w]));
    vorU = U >> 63;
  }
  return anfaenge;
}

// Pass 12: the characters text[0, zeichen) with a space in front of each that begins a
// group, cut after `groesse` bytes.
void AusgabeRest(const char* s, const Wort* anfang, std::size_t i, std::size_t zeichen, char* o, std::size_t j,
                 std::size_t groesse) {
  for (; i < zeichen && j < groesse; ++i) {
    if (anfang[i / 64] >> (i % 64) & 1) {
      o[j++] = ' ';
      if (j == groesse) break;
    }
    o[j++] = s[i];
  }
}

void AusgabePortabel(const char* s, const Wort* anfang, std::size_t zeichen, char* o, std::size_t groesse) {
  std::size_t i = 0, j = 0;
  for (; i + 8 <= zeichen && j + 16 <= groesse; i += 8) {
    const unsigned bits = static_cast<unsigned>(anfang[i / 64] >> (i % 64) & 0xFF);
    for (unsigned k = 0; k < 8; ++k) {
      o[j] = ' ';  // kept only where a group begins, else the character overwrites it
      j += bits >> k & 1;
      o[j++] = s[i + k];
    }
  }
  AusgabeRest(s, anfang, i, zeichen, o, j, groesse);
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

__attribute__((target("ssse3,popcnt"))) void AusgabeSsse3(const char* s, const Wort* anfang, std::size_t zeichen,
                                                          char* o, std::size_t groesse) {
  const __m128i leer = _mm_set1_epi8(' ');
  std::size_t i = 0, j = 0;
  for (; i + 8 <= zeichen && j + 16 <= groesse; i += 8) {
    const unsigned bits = static_cast<unsigned>(anfang[i / 64] >> (i % 64) & 0xFF);
    const __m128i x = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i)), leer);
    const __m128i lanes = _mm_load_si128(reinterpret_cast<const __m128i*>(Mischung.lanes[bits]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o + j), _mm_shuffle_epi8(x, lanes));
    j += 8 + static_cast<std::size_t>(_mm_popcnt_u32(bits));
  }
  AusgabeRest(s, anfang, i, zeichen, o, j, groesse);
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

std::string Gruppen(std::string_view nummer, std::size_t zeichen, TWeg weg) {
  const std::size_t n = nummer.size();
  if (n < 2) return std::string(nummer.substr(0, zeichen));
  const bool vektor = weg == TWeg::Vektor && HatVektor();
  // For a start, the rules need a few positions past the last character shown.
  std::size_t woerter = (n + 63) / 64;
  if (zeichen < n) woerter = std::min(woerter, (zeichen + 8) / 64 + 2);
  std::unique_ptr<Wort[]> lo(new Wort[woerter + 1]()), hi(new Wort[woerter + 1]());
#if TRELBIN_X86
  if (vektor)
    Maschine<NullenSse2>(nummer, lo.get(), hi.get(), woerter + 1);
  else
#endif
    Maschine<NullenPortabel>(nummer, lo.get(), hi.get(), woerter + 1);
  const std::size_t anfaenge = Regeln(lo.get(), hi.get(), woerter, n);
  const std::size_t groesse = std::min(zeichen, n + anfaenge);
  std::string out;
  out.resize(groesse);
  const std::size_t gelesen = std::min(n, 64 * woerter);
#if TRELBIN_X86
  if (vektor) {
    AusgabeSsse3(nummer.data(), lo.get(), gelesen, out.data(), groesse);
    return out;
  }
#endif
  AusgabePortabel(nummer.data(), lo.get(), gelesen, out.data(), groesse);
  return out;
}

}  // namespace trelbin::gruppierung

namespace trelbin {

std::string Zerlegen(std::string_view nummer) {
  return gruppierung::Gruppen(nummer, std::string::npos, gruppierung::BesterWeg());
}

}  // namespace trelbin
