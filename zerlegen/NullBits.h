// NullBits: which of 64 characters are the digit zero, as the bits of one word.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <emmintrin.h>
#define TRELBIN_X86 1
#else
#define TRELBIN_X86 0
#endif

namespace trelbin::gruppierung {

using Wort = std::uint64_t;

// Eight bytes of the text as one word, the first byte lowest.
inline Wort Acht(const char* p) {
  Wort word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The zero bits of the 64 characters at p, the first lowest.
inline Wort NullenPortabel(const char* p) {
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
inline Wort NullenSse2(const char* p) {
  const __m128i null = _mm_set1_epi8('0');
  const auto bits = [p, null](int q) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * q));
    return static_cast<Wort>(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, null))));
  };
  return bits(0) | bits(1) << 16 | bits(2) << 32 | bits(3) << 48;
}
#endif

}  // namespace trelbin::gruppierung
