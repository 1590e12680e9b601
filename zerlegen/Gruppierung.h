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

// The first `zeichen` bytes of the grouped text (all of it for npos). Reads the whole text;
// the working memory grows with `zeichen`, not with the text, when `zeichen` is smaller.
std::string Gruppen(std::string_view nummer, std::size_t zeichen, TWeg weg);

// ZerlegenAnfang by the given way.
std::string Anfang(std::string_view nummer, std::size_t zeichen, TWeg weg);

}  // namespace trelbin::gruppierung
