// Gruppierung: the grouping's two ways of running, for the tests, benchmarks and fuzz target to force either.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "zerlegen/Kerne.h"
#include "zerlegen/Stellschrauben.h"

// The words the grouping is built on:
//   Weg        a way of running it: Portabel (plain C++) or Vektor (SSE2, SSSE3, POPCNT); both give the same groups.
//   Marke      what the rules note at a position; after pass 6 one of four classes, kept in two bit planes.
//   Wort       the bits of 64 characters, one a character: which are zeros, or one plane of marks.
//   Maschine   passes 1 to 6 as a table machine that reads the text from its end, eight characters a step.
//   Zustand    all the machine knows of the text behind a position; ends that act alike share one.
//   Fest       a state that eight zeros leave as it was: a word of zeros is passed over without steps.
//   Stueck     one of the pieces a long text is cut into, run through by the machine side by side,
//              and by the rules and the output on several cores; their sizes are in Stellschrauben.h.
//   Eintritt   a state in which a piece may be entered, as far as the first characters behind it tell.
//   Vorlauf    the words behind a piece read to narrow its entries down to a few.
//   Kette      one run of the machine over a piece from one entry, the state alone.
//   Kern       one of the cores the process may run on, among which the pieces of a huge text are shared out.
//   Buendel    pieces that the machine runs through side by side, the unit their passes share out.
//   Teil       one unit of work of Zugleich, which runs parts 0 to n - 1 on the cores: a bundle of
//              pieces, a slice of the shield's search, a stretch of pages to be given.
//   Helfer     the threads kept for the whole run that take the parts of a call beside the caller's.
//   Regeln     passes 7 to 11, as rules over whole words of the bit planes; on a huge text in pieces too.
//   Ausgabe    pass 12: the characters with a space in front of each group; on a huge text each piece
//              writes its own stretch of the result, whose place its count of group starts tells.
//   Schild     twelve non-zero characters in a row, which no group crosses: the start in front of
//              them does not depend on the text behind them.
//   Gruppe     what the result puts one space in front of: two to five characters of the number.
//   Anfang     the first characters of the grouped text, all a window shows of a huge number.

namespace trelbin::gruppierung {

enum class TWeg { Portabel, Vektor };

// The way Zerlegen and ZerlegenAnfang take on this machine: Vektor where the processor has
// the instructions, else Portabel.
TWeg BesterWeg();

// The instructions beyond SSE2 that the vector way takes, as far as a processor has them.
struct TBefehle {
  bool ssse3 = false, popcnt = false;
};
// The way BesterWeg takes on an x86-64 processor with `befehle`: Vektor only with both, and
// Portabel on any other processor.
TWeg WegFuer(TBefehle befehle);

// The first `zeichen` bytes of the grouped text (all of it for npos) by way `weg` (Portabel
// where the processor lacks Vektor's instructions). Reads the whole text; the working memory
// grows with `zeichen`, not with the text, when `zeichen` is smaller.
// `stueckMindestens` is the least piece in words (StueckMindestens); the tests ask for
// smaller ones to reach the pieces on short texts.
std::string Gruppen(std::string_view nummer, std::size_t zeichen, TWeg weg, std::size_t stueckMindestens = StueckMindestens,
                    std::size_t kerne = Kerne());

// ZerlegenAnfang by way `weg`.
std::string Anfang(std::string_view nummer, std::size_t zeichen, TWeg weg, std::size_t stueckMindestens = StueckMindestens,
                   std::size_t kerne = Kerne());

}  // namespace trelbin::gruppierung
