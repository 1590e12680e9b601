// Gruppierung: the grouping's two ways of running, for the tests and the fuzz target to compare.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trelbin::gruppierung {

// Portabel: plain C++ only. Vektor: the processor's vector instructions where it has them
// (otherwise the same as Portabel).
enum class TWeg { Portabel, Vektor };

// The way Zerlegen and ZerlegenAnfang take on this machine.
TWeg BesterWeg();

// A text of at least four pieces of this many words of 64 characters is run through in
// pieces side by side; the tests ask for short pieces to reach that on short texts.
inline constexpr std::size_t TeilMindestens = 512;

// The cores that the start of a huge text is shared out among: the processor's, at most 8.
std::size_t Kerne();

// The first `zeichen` bytes of the grouped text (all of it for npos). Reads the whole text;
// the working memory grows with `zeichen`, not with the text, when `zeichen` is smaller.
std::string Gruppen(std::string_view nummer, std::size_t zeichen, TWeg weg, std::size_t teilMindestens = TeilMindestens,
                    std::size_t kerne = Kerne());

// ZerlegenAnfang by the given way.
std::string Anfang(std::string_view nummer, std::size_t zeichen, TWeg weg, std::size_t teilMindestens = TeilMindestens,
                   std::size_t kerne = Kerne());

}  // namespace trelbin::gruppierung
