// Wege: the few steps in which the portable and the vector way differ, one type a way.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__x86_64__)
#include <emmintrin.h>
#define TRELBIN_X86 1
#else
#define TRELBIN_X86 0
#endif

namespace trelbin::gruppierung {

// The bits of 64 characters, the first lowest: which are zeros, or a bit plane of marks.
using Wort = std::uint64_t;
inline constexpr std::size_t WortZeichen = 64;

// Eight bytes of the text as one word, the first byte lowest.
inline Wort Acht(const char* p) {
  Wort word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// Where passes 7 to 12 run in pieces side by side, piece t of k over `woerter` words begins
// at this word (their sizes: RegelnStueckMindestens and RegelnStueckeJeKern).
inline std::size_t StueckAnfang(std::size_t t, std::size_t woerter, std::size_t k) { return t * woerter / k; }

// Plain C++ only.
struct TPortabel {
  // The zero bits of the 64 characters at p. Always inline, in both ways: it is the inner
  // step of every pass over the text, and the compiler leaves it out of line where a unit
  // holds many of them.
  __attribute__((always_inline)) static Wort Nullen(const char* p) {
    constexpr Wort Sieben = 0x7F7F7F7F7F7F7F7Fu;
    Wort nullen = 0;
    for (int q = 0; q < 8; ++q) {
      const Wort x = Acht(p + 8 * q) ^ 0x3030303030303030u;
      const Wort oben = ~(((x & Sieben) + Sieben) | x | Sieben);  // the top bit of each '0'
      nullen |= ((oben >> 7) * 0x0102040810204080u) >> 56 << (8 * q);
    }
    return nullen;
  }

  // Eight pairs of bytes (a low and a high byte each) sorted into eight low and eight high bytes.
  static void Entflechten(const std::uint16_t* paare, Wort& l, Wort& h) {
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

  // The count of bits set, without calling a library function where the processor has no
  // instruction for it.
  static std::size_t Bits(Wort x) {
    x -= x >> 1 & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + (x >> 2 & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<std::size_t>((x * 0x0101010101010101u) >> 56);
  }

  // Passes 7 to 11 (Regeln.cpp) and pass 12 (Ausgabe.cpp). RegelnZugleich runs the rules in
  // as many pieces as `stuecke` has places, on `kerne` cores, and counts each piece's groups
  // there; AusgabeIn writes exactly `groesse` bytes from `ziel` on.
  static std::size_t Regeln(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n);
  static void RegelnZugleich(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n, std::vector<std::size_t>& stuecke,
                             std::size_t kerne);
  static void Ausgabe(const char* s, const Wort* anfang, std::size_t zeichen, std::string& out, std::size_t groesse);
  static void AusgabeIn(const char* s, const Wort* anfang, std::size_t zeichen, char* ziel, std::size_t groesse);
};

#if TRELBIN_X86
// SSE2, which every x86-64 processor has, and SSSE3 and POPCNT, which the driver asks for
// before it takes this way. Code that counts bits this way is compiled for POPCNT.
struct TVektor {
  __attribute__((always_inline)) static Wort Nullen(const char* p) {
    const __m128i null = _mm_set1_epi8('0');
    const auto bits = [p, null](int q) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * q));
      return static_cast<Wort>(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, null))));
    };
    return bits(0) | bits(1) << 16 | bits(2) << 32 | bits(3) << 48;
  }

  static void Entflechten(const std::uint16_t* paare, Wort& l, Wort& h) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(paare));
    const __m128i beide = _mm_packus_epi16(_mm_and_si128(x, _mm_set1_epi16(0xFF)), _mm_srli_epi16(x, 8));
    l = static_cast<Wort>(_mm_cvtsi128_si64(beide));
    h = static_cast<Wort>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(beide, beide)));
  }

  static std::size_t Bits(Wort x) { return static_cast<std::size_t>(__builtin_popcountll(x)); }

  static std::size_t Regeln(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n);
  static void RegelnZugleich(Wort* lo, Wort* hi, std::size_t woerter, std::size_t n, std::vector<std::size_t>& stuecke,
                             std::size_t kerne);
  static void Ausgabe(const char* s, const Wort* anfang, std::size_t zeichen, std::string& out, std::size_t groesse);
  static void AusgabeIn(const char* s, const Wort* anfang, std::size_t zeichen, char* ziel, std::size_t groesse);
};
#endif

}  // namespace trelbin::gruppierung
