// Zerlegen: the driver that takes a text through the stages, and the one place that chooses the way.
#include "zerlegen/Zerlegen.h"

#include <sched.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "zerlegen/Gruppierung.h"
#include "zerlegen/Schild.h"
#include "zerlegen/Stuecke.h"
#include "zerlegen/Wege.h"

namespace trelbin::gruppierung {
namespace {

// Passes 1 to 12 by way W.
template <typename W>
std::string GruppenMit(std::string_view nummer, std::size_t zeichen, std::size_t teilMindestens, std::size_t kerne) {
  teilMindestens = std::max(teilMindestens, Vorlauf);
  const std::size_t n = nummer.size();
  if (n < 2) return std::string(nummer.substr(0, zeichen));
  // For a start, the rules need a few positions past the last character shown.
  std::size_t woerter = (n + WortZeichen - 1) / WortZeichen;
  if (zeichen < n) woerter = std::min(woerter, (zeichen + 8) / WortZeichen + 2);
  std::unique_ptr<Wort[]> lo(new Wort[woerter + 1]()), hi(new Wort[woerter + 1]());
  Lauf<W>(nummer, lo.get(), hi.get(), woerter + 1, teilMindestens, kerne);
  const std::size_t anfaenge = W::Regeln(lo.get(), hi.get(), woerter, n);
  const std::size_t groesse = std::min(zeichen, n + anfaenge);
  std::string out;
  out.reserve(groesse);
  W::Ausgabe(nummer.data(), lo.get(), std::min(n, WortZeichen * woerter), out, groesse);
  return out;
}

// The start alone: where a shield stands behind it, only the text up to the shield.
template <typename W>
std::string AnfangMit(std::string_view nummer, std::size_t zeichen, std::size_t teilMindestens, std::size_t kerne) {
  if (zeichen < nummer.size()) {
    const std::size_t ende = Schild<W>(nummer, zeichen, teilMindestens, kerne);
    if (ende != std::string_view::npos) nummer = nummer.substr(0, ende);
  }
  return GruppenMit<W>(nummer, zeichen, teilMindestens, kerne);
}

// A way as the table of what the public functions call.
struct TWegTabelle {
  std::string (*gruppen)(std::string_view, std::size_t, std::size_t, std::size_t);
  std::string (*anfang)(std::string_view, std::size_t, std::size_t, std::size_t);
};

constexpr TWegTabelle Portabel{GruppenMit<TPortabel>, AnfangMit<TPortabel>};
#if TRELBIN_X86
constexpr TWegTabelle Vektor{GruppenMit<TVektor>, AnfangMit<TVektor>};
#endif

bool HatVektor() {
#if TRELBIN_X86
  static const bool hat = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
  return hat;
#else
  return false;
#endif
}

// The way asked for, where the processor has it.
const TWegTabelle& Weg(TWeg weg) {
#if TRELBIN_X86
  if (weg == TWeg::Vektor && HatVektor()) return Vektor;
#endif
  return Portabel;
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
  return Weg(weg).gruppen(nummer, zeichen, teilMindestens, kerne);
}

std::string Anfang(std::string_view nummer, std::size_t zeichen, TWeg weg, std::size_t teilMindestens,
                   std::size_t kerne) {
  return Weg(weg).anfang(nummer, zeichen, teilMindestens, kerne);
}

}  // namespace trelbin::gruppierung

namespace trelbin {

std::string Zerlegen(std::string_view nummer) {
  return gruppierung::Gruppen(nummer, std::string::npos, gruppierung::BesterWeg());
}

std::string ZerlegenAnfang(std::string_view nummer, std::size_t zeichen) {
  return gruppierung::Anfang(nummer, zeichen, gruppierung::BesterWeg());
}

}  // namespace trelbin
