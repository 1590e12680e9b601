// Speicher: fresh memory for huge texts, on huge pages and given by the system on several cores at once.
#pragma once

#include <cstddef>

namespace trelbin::speicher {

// Below this a region is not worth the system calls.
inline constexpr std::size_t Gross = 4u << 20;

// Asks the system to back the region with huge pages where it gives them: a fault then
// costs about what a fault of one small page does, for 512 of them.
void GrosseSeiten(void* anfang, std::size_t laenge) noexcept;

// Has the system give the region's pages now, without writing them, shared among `kerne`
// threads: the writes that follow take no page fault, and the faults of a huge region no
// longer run one after another on one core. What the region holds stays as it was.
void Vorbelegen(void* anfang, std::size_t laenge, std::size_t kerne) noexcept;
// The same on the cores the grouping takes.
void Vorbelegen(void* anfang, std::size_t laenge) noexcept;

// Gives the pages that lie wholly inside the region back to the system; reading them
// afterwards gives zeros.
void Zurueckgeben(void* anfang, std::size_t laenge) noexcept;

}  // namespace trelbin::speicher
