// Schild: where a stretch of non-zero characters shields the start of a grouping from the rest of the text.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <string_view>
#include <vector>

#include "zerlegen/Stellschrauben.h"
#include "zerlegen/Wege.h"
#include "zerlegen/Zugleich.h"

namespace trelbin::gruppierung {

// No pass reaches more than five positions ahead, and nothing marks the middle of a
// stretch of twelve non-zero characters before the runs are split, so the marks in
// front of its sixth character do not depend on what follows the stretch, and the runs
// are split alike up to there. A stretch that begins at the asked-for length or later
// therefore settles every byte asked for, and the text behind it can be left out.
constexpr std::size_t Stretch = 12;

// One past the end of the first stretch of `Stretch` non-zero characters that begins at
// `von` or later, or npos. A word of 64 characters at a time, as the text may be hundreds
// of megabytes: a bit of `strecke` is set where twelve non-zero characters begin.
template <typename W>
std::size_t NachStrecke(std::string_view text, std::size_t von) {
  static_assert(Stretch == 12);
  const char* const s = text.data();
  std::size_t w = von / WortZeichen;
  if (w * WortZeichen + 2 * WortZeichen <= text.size()) {
    Wort jetzt = ~W::Nullen(s + WortZeichen * w) & (~Wort{0} << (von % WortZeichen));
    for (; w * WortZeichen + 2 * WortZeichen <= text.size(); ++w) {
      const Wort danach = ~W::Nullen(s + WortZeichen * w + WortZeichen);
      // Most words of a text without a shield hold no two non-zero characters side by side.
      if ((jetzt & (jetzt >> 1 | danach << 63)) == 0) {
        jetzt = danach;
        continue;
      }
      const auto ab = [jetzt, danach](unsigned k) { return jetzt >> k | danach << (WortZeichen - k); };
      const Wort zwei = jetzt & ab(1);
      const Wort vier = zwei & (zwei >> 2 | (danach & danach >> 1) << 62);
      const Wort acht = vier & ab(4) & ab(5) & ab(6) & ab(7);
      const Wort strecke = acht & ab(8) & ab(9) & ab(10) & ab(11);
      if (strecke != 0) return WortZeichen * w + static_cast<std::size_t>(std::countr_zero(strecke)) + Stretch;
      jetzt = danach;
    }
    von = WortZeichen * w;
  }
  std::size_t run = 0;
  for (std::size_t i = von; i < text.size(); ++i) {
    run = text[i] == '0' ? 0 : run + 1;
    if (run == Stretch) return i + 1;
  }
  return std::string_view::npos;
}

// The search for the shield: the start of the text alone, where most numbers have one
// (`SchildNah` least pieces); then the rest in slices on all cores, as one core cannot read
// hundreds of megabytes in the blink a click should take. The first slice with a stretch
// holds the first stretch.
template <typename W>
std::size_t Schild(std::string_view text, std::size_t von, std::size_t stueckMindestens, std::size_t kerne) {
  const auto bis = [&text](std::size_t ende) { return text.substr(0, std::min(text.size(), ende + Stretch - 1)); };
  const std::size_t nah = WortZeichen * SchildNah * stueckMindestens;
  const std::size_t vorn = NachStrecke<W>(bis(von + nah), von);
  if (vorn != std::string_view::npos || text.size() <= von + nah) return vorn;
  von += nah;
  const std::size_t scheiben = kerne > 1 ? SchildScheibenJeKern * kerne : 1, breite = (text.size() - von) / scheiben + 1;
  std::vector<std::size_t> funde(scheiben);
  Zugleich(scheiben, kerne, [&](std::size_t i) noexcept {
    const std::size_t anfang = std::min(text.size(), von + i * breite);
    funde[i] = NachStrecke<W>(bis(anfang + breite), anfang);
  });
  for (const std::size_t fund : funde)
    if (fund != std::string_view::npos) return fund;
  return std::string_view::npos;
}

}  // namespace trelbin::gruppierung
