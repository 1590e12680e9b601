// Speicher: madvise on the pages wholly inside a region.
#include "zerlegen/Speicher.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "zerlegen/Kerne.h"
#include "zerlegen/Zugleich.h"

namespace trelbin::speicher {
namespace {

struct TSeiten {
  char* anfang;
  std::size_t laenge;
};

// A region's whole pages only: advice must start on a page, and must not reach the pages
// that the region shares with memory in front of it or behind it.
TSeiten Innen(void* anfang, std::size_t laenge) {
  static const auto seite = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto a = reinterpret_cast<std::uintptr_t>(anfang);
  const std::uintptr_t von = (a + seite - 1) / seite * seite, bis = (a + laenge) / seite * seite;
  if (bis <= von) return {nullptr, 0};
  return {reinterpret_cast<char*>(von), bis - von};
}

}  // namespace

// Advice is only advice: where the system refuses it (no huge pages, a kernel before 5.14
// without MADV_POPULATE_WRITE), the writes take their faults as they would without it.
void GrosseSeiten(void* anfang, std::size_t laenge) noexcept {
  const TSeiten s = Innen(anfang, laenge);
  if (s.laenge != 0) ::madvise(s.anfang, s.laenge, MADV_HUGEPAGE);
}

void Vorbelegen(void* anfang, std::size_t laenge, std::size_t kerne) noexcept {
  const TSeiten s = Innen(anfang, laenge);
  if (s.laenge == 0) return;
  // Parts that meet at the edges of huge pages, and none so small that starting its thread
  // costs more than it saves.
  constexpr std::uintptr_t Huge = 2u << 20;
  const std::size_t teile = std::clamp<std::size_t>(s.laenge / Gross, 1, std::max<std::size_t>(kerne, 1));
  const auto basis = reinterpret_cast<std::uintptr_t>(s.anfang);
  const auto grenze = [&s, basis, teile](std::size_t i) -> std::size_t {
    if (i == 0) return 0;
    if (i >= teile) return s.laenge;
    const std::uintptr_t a = basis + s.laenge / teile * i;
    return std::min<std::size_t>(s.laenge, (a + Huge - 1) / Huge * Huge - basis);
  };
  gruppierung::Zugleich(teile, [&s, &grenze](std::size_t i) noexcept {
    const std::size_t von = grenze(i), bis = grenze(i + 1);
    if (bis > von) ::madvise(s.anfang + von, bis - von, MADV_POPULATE_WRITE);
  });
}

void Vorbelegen(void* anfang, std::size_t laenge) noexcept { Vorbelegen(anfang, laenge, gruppierung::Kerne()); }

void Zurueckgeben(void* anfang, std::size_t laenge) noexcept {
  const TSeiten s = Innen(anfang, laenge);
  if (s.laenge != 0) ::madvise(s.anfang, s.laenge, MADV_DONTNEED);
}

}  // namespace trelbin::speicher
