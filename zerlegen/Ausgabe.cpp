// Ausgabe: pass 12, the characters with a space in front of each that begins a group, by each way.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "zerlegen/Wege.h"

#if TRELBIN_X86
#include <immintrin.h>
#endif

namespace trelbin::gruppierung {
namespace {

// Both ways append the characters s[0, zeichen) with a space in front of each whose bit in
// `anfang` is set, cut after `groesse` bytes, to `out`. The bulk goes through a small buffer
// that stays in the cache, so the result is written once, in its own allocation.
constexpr std::size_t Puffer = 4096;

// Where the result goes: appended to a string, or written into memory of the exact size of
// the part of the result that one piece owns, pieces writing side by side.
struct TRoh {
  char* p;
  std::size_t n = 0;
  std::size_t size() const { return n; }
  void append(const char* q, std::size_t m) {
    std::memcpy(p + n, q, m);
    n += m;
  }
  TRoh& operator+=(char c) {
    p[n++] = c;
    return *this;
  }
};

template <typename Ziel>
void AusgabeRest(const char* s, const Wort* anfang, std::size_t i, std::size_t zeichen, Ziel& out, std::size_t groesse) {
  for (; i < zeichen && out.size() < groesse; ++i) {
    if (anfang[i / WortZeichen] >> (i % WortZeichen) & 1) {
      out += ' ';
      if (out.size() == groesse) break;
    }
    out += s[i];
  }
}

template <typename Ziel>
void AusgabePortabel(const char* s, const Wort* anfang, std::size_t zeichen, Ziel& out, std::size_t groesse) {
  char puffer[Puffer + 16];
  std::size_t i = 0, j = 0;
  for (; i + 8 <= zeichen && out.size() + j + 16 <= groesse; i += 8) {
    const unsigned bits = static_cast<unsigned>(anfang[i / WortZeichen] >> (i % WortZeichen) & 0xFF);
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

}  // namespace

void TPortabel::Ausgabe(const char* s, const Wort* anfang, std::size_t zeichen, std::string& out, std::size_t groesse) {
  AusgabePortabel(s, anfang, zeichen, out, groesse);
}

void TPortabel::AusgabeIn(const char* s, const Wort* anfang, std::size_t zeichen, char* ziel, std::size_t groesse) {
  TRoh roh{ziel};
  AusgabePortabel(s, anfang, zeichen, roh, groesse);
}

#if TRELBIN_X86
namespace {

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

template <typename Ziel>
__attribute__((target("ssse3,popcnt"))) void AusgabeVektor(const char* s, const Wort* anfang, std::size_t zeichen,
                                                           Ziel& out, std::size_t groesse) {
  const __m128i leer = _mm_set1_epi8(' ');
  char puffer[Puffer + 128];
  std::size_t i = 0, j = 0;
  // Whole words of 64 characters while the result has room for all of them and their spaces.
  for (std::size_t frei = groesse; i + WortZeichen <= zeichen && frei >= 2 * WortZeichen; i += WortZeichen) {
    const Wort bits = anfang[i / WortZeichen];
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
    j += AchtSsse3(x, static_cast<unsigned>(anfang[i / WortZeichen] >> (i % WortZeichen) & 0xFF), puffer + j);
    if (j >= Puffer) out.append(puffer, j), j = 0;
  }
  out.append(puffer, j);
  AusgabeRest(s, anfang, i, zeichen, out, groesse);
}

}  // namespace

__attribute__((target("ssse3,popcnt"))) void TVektor::Ausgabe(const char* s, const Wort* anfang, std::size_t zeichen,
                                                                std::string& out, std::size_t groesse) {
  AusgabeVektor(s, anfang, zeichen, out, groesse);
}

__attribute__((target("ssse3,popcnt"))) void TVektor::AusgabeIn(const char* s, const Wort* anfang, std::size_t zeichen,
                                                                  char* ziel, std::size_t groesse) {
  TRoh roh{ziel};
  AusgabeVektor(s, anfang, zeichen, roh, groesse);
}
#endif

}  // namespace trelbin::gruppierung
