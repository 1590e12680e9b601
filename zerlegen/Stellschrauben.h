// Stellschrauben: the sizes a long text's pieces are cut to and shared out in, each named once, with why it has its value.
#pragma once

#include <cstddef>

namespace trelbin::gruppierung {

// The least piece of the machine, in words of 64 characters (32 KiB of text): a text of at
// least `StueckeNebeneinander` of them is run through in pieces side by side. The value the
// pieces came with, not measured on its own since. The sizes below count in least pieces,
// so that the tests, which ask for least pieces of a few words, reach every way of cutting a
// text on short ones.
inline constexpr std::size_t StueckMindestens = 512;

// The pieces the machine runs through side by side on one core: a step waits for the table
// entry that the step before it found, and chains of other pieces, which wait for nothing of
// each other, fill that wait.
inline constexpr std::size_t StueckeNebeneinander = 4;

// Texts of megabytes: `KernStuecke` pieces shared out among the cores, where each is at
// least `KernStueckMindestens` least pieces (8 MiB of text in all). It was one bundle of
// pieces a core, 32 pieces of at least 8; several smaller bundles a core, taken by whichever
// core is free, keep a core that wakes late or runs slow from holding up the others.
inline constexpr std::size_t KernStuecke = 128;
inline constexpr std::size_t KernStueckMindestens = 2;

// Passes 7 to 12 in pieces of at least `RegelnStueckMindestens` least pieces (512 KiB): on
// less, handing a piece to a core costs more than the core saves. Up to
// `RegelnStueckeJeKern` pieces a core, taken by whichever core is free; it was one piece a
// core, of at least 4 MiB, before that, for the reason above.
inline constexpr std::size_t RegelnStueckMindestens = 16;
inline constexpr std::size_t RegelnStueckeJeKern = 4;

// The shield's search reads the first `SchildNah` least pieces (a megabyte) from where it
// starts on the caller alone, as most numbers have a shield there; the rest of a huge text
// in `SchildScheibenJeKern` slices a core, taken by whichever core is free. One core took
// 0.2 s for the start of 1 GiB, most of it reading; slices on all cores bring a click on any
// shape of it under 0.1 s.
inline constexpr std::size_t SchildNah = 32;
inline constexpr std::size_t SchildScheibenJeKern = 4;

// The cores a huge text is shared out among at most: the bound the share-out was first
// written with, not measured since (huge_bench's runs on all cores and on two tell whether
// more would pay).
inline constexpr std::size_t KerneHoechstens = 8;

}  // namespace trelbin::gruppierung
