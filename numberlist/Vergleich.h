// Vergleich: a recalled answer held against a number's groups, character by character.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace trelbin {

struct TVergleich {
  enum class TLaenge { Passt, ZuKurz, ZuLang };

  std::vector<bool> Richtig;  // one entry a group, in order: all its characters right
  TLaenge Laenge = TLaenge::Passt;

  std::size_t RichtigeGruppen() const noexcept;
};

// Both texts are UTF-8; a character is a lead byte with the continuation bytes after it,
// so a broken sequence is still one character and nothing is dropped. Spaces (byte 32)
// count for nothing on either side: in `zerlegt` they part the groups, in `antwort` the
// user may type them or not. The n-th character of the answer is held against the n-th
// of the number.
TVergleich Vergleiche(std::string_view zerlegt, std::string_view antwort);

}  // namespace trelbin
