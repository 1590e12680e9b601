// Vergleich: a recalled answer held against a number's groups by the fewest edits.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelbin {

// How much of the number an answer is held against.
enum class TUmfang {
  // The whole number: what the answer lacks is missing.
  Ganz,
  // Only the groups the answer has reached whole; a group it ends inside is not judged, nor
  // anything after it, so a long recall can be checked part way and go on.
  BisHier,
};

struct TVergleich {
  enum class TLaenge { Passt, ZuKurz, ZuLang };

  // What happened first, in the first wrong group.
  struct TFehler {
    enum class TArt {
      Falsch,      // a character typed for another
      Fehlt,       // one of the number's not typed
      Zuviel,      // one typed that the number has not there
      Vertauscht,  // two neighbours typed the other way round
    };
    std::size_t Gruppe = 0;  // from 0
    TArt Art = TArt::Falsch;
    // How many characters of that kind follow one another there, none typed right between
    // them: "zwei Ziffern fehlen". Two for each swap.
    std::size_t Anzahl = 0;

    bool operator==(const TFehler&) const = default;
  };

  // One entry a judged group, in order: each of its characters matched to an equal typed
  // one, and nothing typed inside it besides. A group of continuation bytes only, which
  // has no character of its own, is right.
  std::vector<bool> Richtig;
  // By the count of characters; with TUmfang::BisHier only ZuLang, for an answer that runs
  // past the number's end.
  TLaenge Laenge = TLaenge::Passt;
  // None while every judged group is right.
  std::optional<TFehler> ErsterFehler;
  // How many edits the alignment took: characters wrong, missing and extra, and swaps.
  std::size_t Aenderungen = 0;
  // The answer's bytes without its spaces, and where in them what was typed in each judged
  // group's place begins, one more for what was typed after them; read them through
  // Getippt and Rest.
  std::string Eingabe;
  std::vector<std::size_t> EingabeAb;

  std::size_t RichtigeGruppen() const noexcept;
  // The typed characters aligned to the group `gruppe`, as typed: an extra one typed
  // between two groups belongs to the one before. Empty past the judged groups.
  std::string_view Getippt(std::size_t gruppe) const noexcept;
  // What was typed after the judged groups: past the number's end, or with
  // TUmfang::BisHier the start of the group the answer ends inside.
  std::string_view Rest() const noexcept;

  bool operator==(const TVergleich&) const = default;
};

// Both texts are UTF-8, cut into characters once their spaces (byte 32) are taken out: a
// character is a lead byte with the continuation bytes after it, so a broken sequence is
// still one character and nothing is dropped. Spaces count for nothing on either side:
// in `zerlegt` they part the groups, each character being in the group of its lead byte;
// in `antwort` the user may type them anywhere or not at all. ASCII letters compare
// without their case, all other bytes exactly.
//
// The answer is aligned to the number by the fewest edits (a character wrong, missing or
// extra, or two neighbours swapped, each one edit), so that a slip marks only the groups
// where it happened. The alignment keeps to a band around its way through the texts,
// which keeps it linear on any texts: see Vergleich.cpp.
TVergleich Vergleiche(std::string_view zerlegt, std::string_view antwort, TUmfang umfang = TUmfang::Ganz);

}  // namespace trelbin
