// Zerlegen: the driver that takes a text through the stages, and the one place that chooses the way.
#include "zerlegen/Zerlegen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "zerlegen/Gruppierung.h"
#include "zerlegen/Schild.h"
#include "zerlegen/Speicher.h"
#include "zerlegen/Stellschrauben.h"
#include "zerlegen/Stuecke.h"
#include "zerlegen/Wege.h"
#include "zerlegen/Zugleich.h"

namespace trelbin::gruppierung {
namespace {

// The machine's marks, two planes of a bit a character, from calloc: fresh pages from the
// system come zeroed and are first touched by the cores the machine runs on, not zeroed
// page by page on one; large ones on huge pages.
struct TFrei {
  void operator()(Wort* p) const noexcept { std::free(p); }
};
using TMarken = std::unique_ptr<Wort[], TFrei>;

TMarken Marken(std::size_t woerter) {
  const std::size_t bytes = woerter * sizeof(Wort);
  auto* p = static_cast<Wort*>(std::calloc(woerter, sizeof(Wort)));
  if (p == nullptr) throw std::bad_alloc();
  if (bytes >= speicher::Gross) speicher::GrosseSeiten(p, bytes);
  return TMarken(p);
}

// A result of `groesse` bytes that `schreiben(anfang)` writes whole, on `kerne` cores. A
// string is filled before it can be written (C++20 has no resize_and_overwrite), so its
// pages are first given by the system, on huge pages and shared among the cores: the fill
// on this one then costs a pass at the memory's speed and takes no page faults.
template <typename F>
std::string Geschrieben(std::size_t groesse, std::size_t kerne, const F& schreiben) {
  std::string out;
  out.reserve(groesse);
  speicher::GrosseSeiten(out.data(), groesse + 1);
  speicher::Vorbelegen(out.data(), groesse + 1, kerne);
  out.resize(groesse);
  schreiben(out.data());
  return out;
}

// Passes 7 to 12 of a whole text in `k` pieces on `kerne` cores: each piece's place in the
// result is its first character's plus the groups begun in the pieces in front of it.
template <typename W>
std::string GanzZugleich(std::string_view nummer, Wort* lo, Wort* hi, std::size_t woerter, std::size_t k,
                         std::size_t kerne) {
  const std::size_t n = nummer.size();
  std::vector<std::size_t> anfaenge(k), ab(k + 1);
  W::RegelnZugleich(lo, hi, woerter, n, anfaenge, kerne);
  for (std::size_t t = 0; t < k; ++t)
    ab[t + 1] = ab[t] + std::min(n, WortZeichen * StueckAnfang(t + 1, woerter, k)) -
                WortZeichen * StueckAnfang(t, woerter, k) + anfaenge[t];
  return Geschrieben(ab[k], kerne, [&](char* out) {
    Zugleich(k, kerne, [&](std::size_t t) noexcept {
      const std::size_t a = StueckAnfang(t, woerter, k), b = StueckAnfang(t + 1, woerter, k);
      W::AusgabeIn(nummer.data() + WortZeichen * a, lo + a, std::min(n, WortZeichen * b) - WortZeichen * a,
                   out + ab[t], ab[t + 1] - ab[t]);
    });
  });
}

// Passes 1 to 12 by way W.
template <typename W>
std::string GruppenMit(std::string_view nummer, std::size_t zeichen, std::size_t stueckMindestens, std::size_t kerne) {
  stueckMindestens = std::max(stueckMindestens, Vorlauf);
  const std::size_t n = nummer.size();
  if (n < 2) return std::string(nummer.substr(0, zeichen));
  // For a start, the rules need a few positions past the last character shown.
  std::size_t woerter = (n + WortZeichen - 1) / WortZeichen;
  if (zeichen < n) woerter = std::min(woerter, (zeichen + 8) / WortZeichen + 2);
  // The marks of a number of the usual size on the stack: taking them from the heap cost
  // about a tenth of its grouping.
  constexpr std::size_t KleinWoerter = 32;
  std::array<Wort, KleinWoerter> kleinLo, kleinHi;
  TMarken grossLo, grossHi;
  Wort *lo = kleinLo.data(), *hi = kleinHi.data();
  if (woerter + 1 <= KleinWoerter) {
    std::fill_n(lo, woerter + 1, Wort{0});
    std::fill_n(hi, woerter + 1, Wort{0});
  } else {
    grossLo = Marken(woerter + 1), grossHi = Marken(woerter + 1);
    lo = grossLo.get(), hi = grossHi.get();
  }
  Lauf<W>(nummer, lo, hi, woerter + 1, stueckMindestens, kerne);
  // A short number asks no division.
  const std::size_t stueck = RegelnStueckMindestens * stueckMindestens;
  const std::size_t stuecke =
      kerne > 1 && woerter >= 2 * stueck ? std::min(RegelnStueckeJeKern * kerne, woerter / stueck) : 1;
  if (zeichen >= n && stuecke > 1) {
    std::string out = GanzZugleich<W>(nummer, lo, hi, woerter, stuecke, kerne);
    if (out.size() > zeichen) out.resize(zeichen);
    return out;
  }
  const std::size_t anfaenge = W::Regeln(lo, hi, woerter, n);
  const std::size_t groesse = std::min(zeichen, n + anfaenge);
  std::string out;
  out.reserve(groesse);
  if (groesse >= speicher::Gross) speicher::GrosseSeiten(out.data(), groesse + 1);
  W::Ausgabe(nummer.data(), lo, std::min(n, WortZeichen * woerter), out, groesse);
  return out;
}

// The start alone: where a shield stands behind it, only the text up to the shield.
template <typename W>
std::string AnfangMit(std::string_view nummer, std::size_t zeichen, std::size_t stueckMindestens, std::size_t kerne) {
  if (zeichen < nummer.size()) {
    const std::size_t ende = Schild<W>(nummer, zeichen, stueckMindestens, kerne);
    if (ende != std::string_view::npos) nummer = nummer.substr(0, ende);
  }
  return GruppenMit<W>(nummer, zeichen, stueckMindestens, kerne);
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
  static const bool hat =
      WegFuer({__builtin_cpu_supports("ssse3") != 0, __builtin_cpu_supports("popcnt") != 0}) == TWeg::Vektor;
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

TWeg WegFuer(TBefehle befehle) {
  return TRELBIN_X86 && befehle.ssse3 && befehle.popcnt ? TWeg::Vektor : TWeg::Portabel;
}

std::string Gruppen(std::string_view nummer, std::size_t zeichen, TWeg weg, std::size_t stueckMindestens,
                    std::size_t kerne) {
  return Weg(weg).gruppen(nummer, zeichen, stueckMindestens, kerne);
}

std::string Anfang(std::string_view nummer, std::size_t zeichen, TWeg weg, std::size_t stueckMindestens,
                   std::size_t kerne) {
  return Weg(weg).anfang(nummer, zeichen, stueckMindestens, kerne);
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
