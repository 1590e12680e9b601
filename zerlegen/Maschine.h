// Maschine: passes 1 to 6 as one table machine read from the back, and its steps over eight and 64 characters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "zerlegen/Wege.h"

namespace trelbin::gruppierung {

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

// A step of eight reads eight characters; a row of Schritt8 has an entry for each way they
// can be zeros or not.
inline constexpr unsigned SchrittZeichen = 8;
inline constexpr unsigned Zeile = 1u << SchrittZeichen;
static_assert(WortZeichen % SchrittZeichen == 0);

// The planes keep position p (from 0) at bit p + Versatz, so that the marks of one step of
// eight fill one byte; word w of a plane as the rules read it is made of two stored words.
constexpr int Versatz = WortZeichen - Lag;
static_assert(Lag > 0 && Lag < static_cast<int>(SchrittZeichen), "the steps of one character at the back give no marks");

// The classes of eight positions: their low bits in the low byte, their high bits in the
// high byte, as in Vorn and in an entry's upper half.
struct TAchtMarken {
  std::uint16_t bits;
  constexpr Wort Tief() const { return bits & 0xFFu; }
  constexpr Wort Hoch() const { return bits >> 8; }
};

// An entry of Schritt8: the next state in the low half, the marks of the eight steps above.
struct TEintrag {
  std::uint32_t bits;
  constexpr std::uint32_t Naechster() const { return bits & 0xFFFFu; }
  constexpr TAchtMarken Marken() const { return {static_cast<std::uint16_t>(bits >> 16)}; }
};

constexpr TEintrag Eintrag(std::uint32_t z, unsigned nullen) { return {Schritt8[z][nullen]}; }
constexpr TAchtMarken VornMarken(std::uint32_t z) { return {Vorn[z]}; }

// The eight zero bits of step `b` of a word, the word's last step being 7.
constexpr unsigned AchtNullen(Wort nullen, unsigned b) { return nullen >> (SchrittZeichen * b) & (Zeile - 1); }

constexpr unsigned NurNullen = Zeile - 1;  // the entry of a row for eight zeros
constexpr Wort AlleNullen = ~Wort{0};            // the zero bits of a word of zeros

// Where eight zeros leave the state as it was: deep inside a run of zeros, whose groups of
// four repeat without end. A word of 64 zeros is then passed over without stepping.
constexpr auto Fest = [] {
  std::array<bool, Zustaende> fest{};
  for (int z = 0; z < Zustaende; ++z)
    fest[static_cast<std::size_t>(z)] = Eintrag(static_cast<std::uint32_t>(z), NurNullen).Naechster() == static_cast<std::uint32_t>(z);
  return fest;
}();

// Calls `f` with 7, 6, ..., 0, written out, so that the machine's states stay in registers.
template <typename F>
__attribute__((always_inline)) inline void AchtMal(F&& f) {
  [&]<unsigned... B>(std::integer_sequence<unsigned, B...>) __attribute__((always_inline)) {
    (f(7 - B), ...);
  }(std::make_integer_sequence<unsigned, WortZeichen / SchrittZeichen>{});
}

// One step of eight characters with their marks, `nullen` holding their zero bits; the
// marks go to byte `byte` of the planes' words.
inline std::uint32_t Schritt(std::uint32_t z, unsigned nullen, Wort& l, Wort& h, unsigned byte) {
  const TEintrag e = Eintrag(z, nullen);
  l |= e.Marken().Tief() << (SchrittZeichen * byte);
  h |= e.Marken().Hoch() << (SchrittZeichen * byte);
  return e.Naechster();
}

// Eight steps over the 64 characters whose zero bits are `nullen`, giving their marks.
inline std::uint32_t WortSchritt(std::uint32_t z, Wort nullen, Wort& l, Wort& h) {
  l = h = 0;
  if (nullen == AlleNullen && Fest[z]) {
    constexpr Wort JedesByte = 0x0101010101010101u;
    const TAchtMarken m = Eintrag(z, NurNullen).Marken();
    l = m.Tief() * JedesByte;
    h = m.Hoch() * JedesByte;
    return z;
  }
  AchtMal([&](unsigned b) __attribute__((always_inline)) { z = Schritt(z, AchtNullen(nullen, b), l, h, b); });
  return z;
}

// For the state alone, the next state of a step of eight as the start of its row of
// Schritt8, so that a step is one addition and one load.
struct TWeiter {
  std::uint32_t zeile[Zustaende * Zeile];  // row z from z * Zeile on
};
constexpr TWeiter Weiter = [] {
  TWeiter w{};
  for (unsigned z = 0; z < Zustaende; ++z)
    for (unsigned b = 0; b < Zeile; ++b) w.zeile[z * Zeile + b] = Eintrag(z, b).Naechster() * Zeile;
  return w;
}();
inline std::uint32_t WeiterAb(std::uint32_t zeile, unsigned bits) { return Weiter.zeile[zeile + bits]; }

// Eight steps for the state alone.
inline std::uint32_t NurZustand(std::uint32_t z, Wort nullen) {
  if (nullen == AlleNullen && Fest[z]) return z;
  std::uint32_t zeile = z * Zeile;
  AchtMal([&](unsigned b) __attribute__((always_inline)) { zeile = WeiterAb(zeile, AchtNullen(nullen, b)); });
  return zeile / Zeile;
}

}  // namespace trelbin::gruppierung
