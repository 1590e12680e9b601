// TAbfrage: the number covered and recalled from memory, then checked group by group.
#pragma once

#include <QObject>
#include <QString>

#include "app/anzeige/Wertezeilen.h"

class QKeyEvent;

namespace trelbin {

class TPrefixLabel;
class TWertLabel;
class TWerteZeilen;
struct TVergleich;

// What the result line says, such as "3 von 4 Gruppen richtig".
QString Ergebnistext(const TVergleich& vergleich);

// While a recall runs, the groups' label shows their shape and the number's label what the
// user types; the window's key routing (TTastenweg) hands it the keys it takes.
class TAbfrage : public QObject {
  Q_OBJECT

 public:
  // `fenster` is the window the recall runs in, which holds its result line; `zeilen`
  // shows the number and `nummer` is the label that shows it.
  TAbfrage(QWidget* fenster, TWerteZeilen* zeilen, TWertLabel* nummer);

  bool Aktiv() const { return aktiv_; }
  // The result line, made at the first check, so that until then the window holds nothing
  // new, not even for a screen reader; shown while a result stands.
  TPrefixLabel* Ergebnis() const { return ergebnisLabel_; }
  // Whether Beginne would cover a number: one is on display and no recall runs.
  bool Moeglich() const;
  // Covers the number on display; an empty number is not recalled.
  void Beginne();
  // Shows the number again with the wrong groups marked and the result below.
  void Pruefe();
  // Shows the number as before, unchecked.
  void Beende();
  // A new number is on display: any recall ends and its result goes.
  void Vergiss();

  // Whether a recall runs and `taste` is one of its keys: what it types, Backspace, Return,
  // Escape, and the keys that step or move the focus, which then do nothing.
  bool Nimmt(const QKeyEvent& taste) const;
  // A key Nimmt took.
  void Taste(const QKeyEvent& taste);

 signals:
  // The labels' texts changed, so their rows and the window may need another layout.
  void Geaendert();

 private:
  void ZeigeAntwort();
  void ZeigeNummer();
  qsizetype MaxAntwort() const;

  QWidget* fenster_;
  TWerteZeilen* zeilen_;
  TWertLabel* nummerLabel_;
  TPrefixLabel* ergebnisLabel_ = nullptr;
  bool aktiv_ = false;
  QString antwort_;
};

}  // namespace trelbin
