// TAbfragestand: what a recall covers, has typed and has checked, moved on by its keys, without a window.
#pragma once

#include <QString>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/anzeige/Abdeckung.h"
#include "app/anzeige/Langzahl.h"
#include "numberlist/Vergleich.h"

namespace trelbin {

// A part of the number is recalled at a time: the groups before it stay shown, those after
// it are hidden. Checked, a right part goes on to the next, a wrong one is tried again;
// hints, a look at what was typed beside what is right, and the wrong groups practised
// alone are at hand. Every group is shown through TAbdeckung, asked for the groups on
// screen only, so that each key costs as little on a long number as on a short one.
class TAbfragestand : public TAbdeckung {
 public:
  struct TWahl {
    std::size_t Teil = 0;  // groups a part takes; 0: all from where it begins
    bool Kette = false;    // each part from the first on: the first, the first two, ...
    bool Sofort = false;   // each group checked as its last character is typed
  };
  enum class TPhase { Aus, Tippen, Ergebnis };

  struct TErgebnis {
    std::size_t Richtige = 0, Gruppen = 0;
    enum class TLaenge { Passt, ZuKurz, ZuLang } Laenge = TLaenge::Passt;
    bool BisHier = false;                // only the groups typed so far were checked
    std::optional<std::size_t> Erster;   // the first wrong group, in the number
    TVergleich::TFehler::TArt Art = TVergleich::TFehler::TArt::Falsch;  // what happened there
    std::size_t Anzahl = 0;              // to how many characters
    bool Ziffern = true;                 // whether that group is of digits
    QString ErsterGetippt;               // what was typed in its place
    int Tipps = 0;
    std::vector<std::size_t> Falsche;    // the wrong groups the answer reached, in the number, in order
    bool Geuebt = false;                 // shown again after the wrong ones were practised
  };

  void Wahl(const TWahl& wahl) { wahl_ = wahl; }
  const TWahl& Wahl() const { return wahl_; }

  // Covers the part that begins at group `ab` of `zahl`; a number without groups is not recalled.
  bool Beginne(std::shared_ptr<const TLangzahl> zahl, std::size_t ab);
  // What the user types. Separators (space, '-', '.', '/') count only where the number
  // has that character next; elsewhere they are dropped.
  void Tippe(const QString& text);
  void Loesche();
  // Shows the next group not typed yet; pressed again, the one after it. Returns that group.
  std::optional<std::size_t> Tipp();
  // Checks the part; with `bisHier` only the groups typed so far, and the recall goes on.
  void Pruefe(bool bisHier = false);
  // After a check: the next part where this one was right, else this one again.
  bool Weiter();
  // After a check: what was typed beside what is right for the wrong groups, until the next key.
  void Vergleiche();
  // After a check with wrong groups: those groups alone, one at a time, until each was typed right.
  bool UebeFalsche();
  // Ends the recall unchecked; the number is shown again.
  void Beende();
  // Ends the practice of the wrong groups: the result it came from stands again.
  void UebenAbbrechen();
  // The groups checked wrong while typing, and the last of them.
  std::size_t Falsche() const { return falsch_.size(); }
  std::size_t LetzteFalsche() const { return falsch_.empty() ? 0 : *falsch_.rbegin(); }

  TPhase Phase() const { return phase_; }
  bool Uebt() const { return !ueben_.empty(); }
  bool Vergleicht() const { return vergleichen_; }
  std::size_t Von() const { return von_; }
  std::size_t Bis() const { return bis_; }
  const QString& Antwort() const { return antwort_; }
  const TErgebnis& Ergebnis() const { return ergebnis_; }
  // After a check, what was typed in the place of a wrong group; empty where nothing was.
  QString GetipptFalsch(std::size_t gruppe) const {
    const auto getippt = getipptFalsch_.find(gruppe);
    return getippt != getipptFalsch_.end() ? getippt->second : QString();
  }
  bool KannWeiter() const;
  bool KannUeben() const { return phase_ == TPhase::Ergebnis && !ergebnis_.Falsche.empty() && !ergebnis_.BisHier; }
  const TLangzahl* Zahl() const { return zahl_.get(); }

  TSicht Sicht(std::size_t gruppe) const override;
  std::optional<std::size_t> Schreibstelle() const override;

 private:
  // The part's characters from the number's: its first, and how many there are.
  std::int64_t Erste() const { return zahl_->Stelle(zahl_->GruppenAnfang(von_)); }
  std::int64_t Zeichen() const { return zahl_->Stelle(zahl_->GruppenAnfang(bis_)) - Erste(); }
  // Where group `gruppe`'s characters begin and end, counted from the part's first.
  std::pair<std::int64_t, std::int64_t> Spanne(std::size_t gruppe) const;
  // Where in the answer the part's character `zeichen` (from 0) was typed.
  qsizetype Getippt(std::int64_t zeichen) const;
  // What was typed in place of group `gruppe` of the part, as the characters were counted.
  QString GetipptIn(std::size_t gruppe) const;
  int GefuelltIn(std::size_t gruppe) const;
  void Teil(std::size_t von, std::size_t bis);
  void Vergleich(bool bisHier, bool still);
  void Geuebt(bool fertig);

  std::shared_ptr<const TLangzahl> zahl_;
  TWahl wahl_;
  TPhase phase_ = TPhase::Aus;
  std::size_t anfang_ = 0, von_ = 0, bis_ = 0;
  QString antwort_;
  std::vector<qsizetype> zeichen_;   // where in the answer each of the part's characters typed stands
  std::set<std::size_t> tipps_;      // the groups given away
  int tippsGezaehlt_ = 0;
  std::size_t geprueft_ = 0;         // the groups up to here are checked
  std::set<std::size_t> falsch_;     // those of them wrong
  std::optional<std::size_t> falschAb_;  // all from here on wrong, as the answer did not reach them
  std::map<std::size_t, QString> getipptFalsch_;  // what was typed in each wrong group's place
  bool vergleichen_ = false;
  TErgebnis ergebnis_;
  std::vector<std::size_t> ueben_;   // the wrong groups still to practise, the next first
  struct TGeuebt {
    std::size_t Von = 0, Bis = 0;
    TErgebnis Ergebnis;
    std::optional<std::size_t> FalschAb;
  } geuebt_;                         // the check the practice began from
  std::set<std::size_t> zaeh_;       // groups wrong again while practised
};

// What the result line says, such as "5 von 6 Gruppen richtig, 1 Tipp, erster Fehler in Gruppe 4: 99".
QString Ergebnistext(const TAbfragestand::TErgebnis& ergebnis);

}  // namespace trelbin
