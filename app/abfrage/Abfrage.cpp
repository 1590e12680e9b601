// TAbfrage: the keys of a recall, the shape of the groups, and the check through Vergleiche.
#include "app/abfrage/Abfrage.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

#include "app/anzeige/Ansage.h"
#include "app/anzeige/Anzeigetext.h"
#include "app/anzeige/Langzahl.h"
#include "app/anzeige/WertLabel.h"
#include "numberlist/Vergleich.h"

namespace trelbin {
namespace {

// Tab too: the focus stays with the answer, where Space is a group break, not a button's.
// With Ctrl they are the rows' keys, which a recall leaves to the window.
bool NurNavigation(const QKeyEvent& taste) {
  if (taste.modifiers() & Qt::ControlModifier) return false;
  switch (taste.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

bool IstEingabe(const QKeyEvent& taste) {
  if (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = taste.text();
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

QString Ergebnistext(const TVergleich& vergleich) {
  const auto gruppen = vergleich.Richtig.size();
  QString text = QString("%1 von %2 %3 richtig")
                     .arg(vergleich.RichtigeGruppen())
                     .arg(gruppen)
                     .arg(gruppen == 1 ? "Gruppe" : "Gruppen");
  if (vergleich.Laenge == TVergleich::TLaenge::ZuKurz) text += ", die Antwort ist zu kurz";
  if (vergleich.Laenge == TVergleich::TLaenge::ZuLang) text += ", die Antwort ist zu lang";
  return text;
}

TAbfrage::TAbfrage(QWidget* fenster, TWerteZeilen* zeilen, TWertLabel* nummer)
    : QObject(fenster), fenster_(fenster), zeilen_(zeilen), nummerLabel_(nummer) {}

bool TAbfrage::Moeglich() const {
  const TLangzahl* zahl = zeilen_->Zahl();
  if (aktiv_ || !zahl) return false;
  // Past what one line ever holds there is something to recall; a short number may hold
  // nothing that is drawn.
  return zahl->Bytes() > MaxAnzeigeBytes || !TPrefixLabel::Sichtbar(zahl->Text(0, zahl->Bytes())).trimmed().isEmpty();
}

// A recall need not take more than twice the number, nor less than twice what one line holds.
qsizetype TAbfrage::MaxAntwort() const {
  const TLangzahl* zahl = zeilen_->Zahl();
  return 2 * std::max<qsizetype>(MaxAnzeigeZeichen, zahl ? static_cast<qsizetype>(zahl->Zeichen()) : 0);
}

void TAbfrage::Beginne() {
  if (!Moeglich()) return;
  Vergiss();
  antwort_.clear();
  aktiv_ = true;
  zeilen_->Markiere({});
  zeilen_->Verdecke(true);
  ZeigeAntwort();
  Ansage(fenster_, QStringLiteral("Abfrage"));
  // The keys go to the answer, not to a button reached with Tab.
  fenster_->setFocus(Qt::OtherFocusReason);
}

// Only as much of the number is held against the answer as the answer can reach: past
// that every group is wrong anyway, and a recall of a long number stays quick.
void TAbfrage::Pruefe() {
  if (!aktiv_) return;
  const TLangzahl& zahl = *zeilen_->Zahl();
  const std::size_t bis = zahl.GruppeAb(zahl.ByteAn(2 * static_cast<std::int64_t>(antwort_.size()) + 2));
  // The groups as shown, without the number's own spaces, which count for nothing: so
  // that each group held against the answer is one of the number's.
  QString gruppen;
  std::vector<std::size_t> laeufe;  // where each group that shows a character begins
  for (std::size_t g = 0; g < bis;) {
    const std::size_t ende = zahl.GruppeAb(g + 1);
    const QString gruppe = TPrefixLabel::Sichtbar(zahl.Text(g, ende)).remove(u' ');
    if (!gruppe.isEmpty()) {
      gruppen += u' ' + gruppe;
      laeufe.push_back(g);
    }
    g = ende;
  }
  TVergleich vergleich = Vergleiche(gruppen.toUtf8().toStdString(), antwort_.toUtf8().toStdString());
  std::vector<TWerteZeilen::TBytes> marken;
  const auto markiere = [&marken](std::size_t von, std::size_t zu) {
    if (!marken.empty() && marken.back().second == von)
      marken.back().second = zu;
    else
      marken.emplace_back(von, zu);
  };
  for (std::size_t k = 0; k < laeufe.size(); ++k)
    if (!vergleich.Richtig[k]) markiere(laeufe[k], zahl.GruppeAb(laeufe[k] + 1));
  if (bis < zahl.Bytes()) {
    markiere(bis, zahl.Bytes());
    vergleich.Laenge = TVergleich::TLaenge::ZuKurz;
    vergleich.Richtig.resize(laeufe.size() + zahl.Gruppen() - zahl.GruppenVor(bis), false);
  }
  ZeigeNummer();
  zeilen_->Markiere(std::move(marken));
  if (!ergebnisLabel_) {
    ergebnisLabel_ = new TPrefixLabel(fenster_);
    ergebnisLabel_->setObjectName("ErgebnisLabel");
  }
  ergebnisLabel_->setText(Ergebnistext(vergleich));
  ergebnisLabel_->show();
  emit Geaendert();
  // Told this one way on every Qt, so that none says it twice.
  Ansage(fenster_, ergebnisLabel_->text());
}

void TAbfrage::Beende() {
  if (!aktiv_) return;
  ZeigeNummer();
  emit Geaendert();
  Ansage(fenster_, nummerLabel_->visibleText());
}

void TAbfrage::Vergiss() {
  aktiv_ = false;
  if (!ergebnisLabel_) return;
  ergebnisLabel_->hide();
  ergebnisLabel_->setText({});
}

void TAbfrage::ZeigeNummer() {
  aktiv_ = false;
  zeilen_->Verdecke(false);
  zeilen_->Antwort(std::nullopt);
}

void TAbfrage::ZeigeAntwort() {
  zeilen_->Antwort(antwort_);
  emit Geaendert();
}

bool TAbfrage::Nimmt(const QKeyEvent& taste) const {
  if (!aktiv_) return false;
  const bool steuer = (taste.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                      (taste.key() == Qt::Key_Backspace || taste.key() == Qt::Key_Return ||
                       taste.key() == Qt::Key_Enter || taste.key() == Qt::Key_Escape);
  return steuer || IstEingabe(taste) || NurNavigation(taste);
}

void TAbfrage::Taste(const QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Escape:
      Beende();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Pruefe();
      return;
    case Qt::Key_Backspace:
      if (!antwort_.isEmpty()) {
        antwort_.chop(antwort_.size() > 1 && antwort_.back().isLowSurrogate() ? 2 : 1);
        ZeigeAntwort();
      }
      return;
    default:
      break;
  }
  if (IstEingabe(taste) && antwort_.size() + taste.text().size() <= MaxAntwort()) {
    antwort_ += taste.text();
    ZeigeAntwort();
  }
}

}  // namespace trelbin
