// TAbfrage: the number covered and recalled from memory, then checked group by group.
#pragma once

#include <QObject>
#include <QString>

#include "app/abfrage/Abfragestand.h"
#include "app/abfrage/Einpraegen.h"
#include "app/anzeige/Wertezeilen.h"

class QKeyEvent;
class QTimer;

namespace trelbin {

class TPrefixLabel;
class TWertLabel;
class TWerteZeilen;

// While a recall runs, the groups' label shows their shape and the number's label what the
// user types; the window's key routing (TTastenweg) hands it the keys it takes. A part of
// the number at a time, as TAbfragestand keeps it.
class TAbfrage : public QObject {
  Q_OBJECT

 public:
  // `fenster` is the window the recall runs in, which holds its result line; `zeilen`
  // shows the number and `nummer` is the label that shows it.
  TAbfrage(QWidget* fenster, TWerteZeilen* zeilen, TWertLabel* nummer);

  // While an answer is typed; a result then stands, and its part stays marked.
  bool Aktiv() const { return stand_.Phase() == TAbfragestand::TPhase::Tippen; }
  // The result line, made at the first check, so that until then the window holds nothing
  // new, not even for a screen reader; shown while a result stands.
  TPrefixLabel* Ergebnis() const { return ergebnisLabel_; }
  const TAbfragestand& Stand() const { return stand_; }
  // The choices for the next recall: how much a part takes, a chain, each group checked at once.
  void Wahl(const TAbfragestand::TWahl& wahl) { stand_.Wahl(wahl); }

  // Whether Beginne would cover a number: one is on display and no answer is typed.
  bool Moeglich() const;
  // Covers the number on display from group `ab`; an empty number is not recalled. `anlass`
  // is told before the part, in the one notice, so that a screen reader hears the part once.
  void Beginne(std::size_t ab = 0, const QString& anlass = {});
  // Shows the part again with the wrong groups marked and the result below; with
  // `bisHier` only the groups typed so far, and the recall goes on.
  void Pruefe(bool bisHier = false);
  void PruefeBisHier() { Pruefe(true); }
  void Tipp();
  void Weiter();
  void Vergleiche();
  void UebeFalsche();
  // A timed look at the number from group `ab`, then covered and recalled from there. The
  // result line counts the seconds down; any key ends the look.
  void Einpraege(std::size_t ab, const TEinpraegen::TWahl& wahl);
  bool Schaut() const { return blick_.Phase() == TEinpraegen::TPhase::Schauen; }
  // Heard, then recalled: covers the part a recall from group `ab` takes, while its groups,
  // from the first to the one before the last returned, are read aloud; each group's dots
  // fill as Gehoert says it is read. HoerenEnde begins the recall when the reading is done,
  // and shows the number again when it was stopped. Any key ends it.
  std::optional<std::pair<std::size_t, std::size_t>> Hoere(std::size_t ab);
  void Gehoert(std::size_t gruppen);
  void HoerenEnde(bool fertig);
  bool Hoert() const { return hoerSicht_.Laeuft; }
  // Shows the number as before, unchecked; a look ends without its recall.
  void Beende();
  // A new number is on display: any recall ends and its result goes.
  void Vergiss();

  // Whether a recall runs and `taste` is one of its keys: what it types, Backspace, Return,
  // Escape, and the keys that step or move the focus, which then do nothing.
  bool Nimmt(const QKeyEvent& taste) const;
  // A key Nimmt took.
  void Taste(const QKeyEvent& taste);
  // Any key pressed in the window, before it goes where it goes: it ends a look or a
  // hearing unless it `laesstLaufen` them, and the look at what was typed beside what is right.
  void Gedrueckt(bool laesstLaufen = false);
  // Ends a look or a hearing, as anything the user does meanwhile does.
  void Unterbreche();

 signals:
  // The labels' texts changed, so their rows and the window may need another layout.
  void Geaendert();
  // A hearing ended before its reading did, which is to stop.
  void Unterbrochen();

 private:
  void ZeigeErgebnis();
  TPrefixLabel* Ergebniszeile();
  std::optional<std::pair<std::size_t, std::size_t>> ErsterTeil(std::size_t ab) const;
  void Blicke();
  void EndeBlick();
  QString Teiltext() const;
  qsizetype MaxAntwort() const;

  QWidget* fenster_;
  TWerteZeilen* zeilen_;
  TWertLabel* nummerLabel_;
  TPrefixLabel* ergebnisLabel_ = nullptr;
  TAbfragestand stand_;
  // What a look a group at a time shows: the groups from Ab as they come, those to come
  // blank. The rows follow the last group come.
  class TBlickSicht : public TAbdeckung {
   public:
    TBlickSicht(const TEinpraegen& blick, const TWerteZeilen& zeilen) : blick_(blick), zeilen_(zeilen) {}
    std::size_t Ab = 0;
    TSicht Sicht(std::size_t gruppe) const override;
    std::optional<std::size_t> Schreibstelle() const override;

   private:
    const TEinpraegen& blick_;
    const TWerteZeilen& zeilen_;
  };
  // What a hearing shows: the dots of the groups from Ab to Bis, filled for the groups
  // read so far, and nothing past them. The rows follow the group being read.
  class THoerSicht : public TAbdeckung {
   public:
    explicit THoerSicht(const TWerteZeilen& zeilen) : zeilen_(zeilen) {}
    bool Laeuft = false;
    std::size_t Ab = 0, Bis = 0, Gehoert = 0;
    TSicht Sicht(std::size_t gruppe) const override;
    std::optional<std::size_t> Schreibstelle() const override;

   private:
    const TWerteZeilen& zeilen_;
  };
  TEinpraegen blick_;
  TBlickSicht blickSicht_{blick_, *zeilen_};
  THoerSicht hoerSicht_{*zeilen_};
  QTimer* uhr_ = nullptr;
};

}  // namespace trelbin
