// TAbfrage: the keys of a recall, the shape of the groups, and the check through Vergleiche.
#include "app/abfrage/Abfrage.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

#include "app/anzeige/Ansage.h"
#include "app/anzeige/Anzeigetext.h"
#include "app/anzeige/WertLabel.h"
#include "app/anzeige/Zeilen.h"
#include "numberlist/Vergleich.h"

namespace trelbin {
namespace {

// A recall need not take more than twice what a label shows.
constexpr qsizetype MaxAntwort = 2 * MaxAnzeigeZeichen;

// Each character other than a space stands for itself; a pair of surrogates is one.
QString Form(const QString& zerlegt) {
  QString form;
  form.reserve(zerlegt.size());
  for (const QChar c : zerlegt)
    if (c == u' ')
      form += c;
    else if (!c.isLowSurrogate())
      form += Platzhalter;
  return form;
}

// Shown as typed: an "&" is drawn, not taken as a prefix.
QString Woertlich(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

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

TAbfrage::TAbfrage(QWidget* fenster, TWertLabel* nummer, TWertLabel* zerlegt)
    : QObject(fenster), fenster_(fenster), nummerLabel_(nummer), zerlegtLabel_(zerlegt) {}

bool TAbfrage::Moeglich() const {
  return !aktiv_ && !TPrefixLabel::Sichtbar(zerlegtLabel_->text()).trimmed().isEmpty();
}

void TAbfrage::Beginne() {
  if (!Moeglich()) return;
  Vergiss();
  nummer_ = nummerLabel_->text();
  zerlegt_ = zerlegtLabel_->text();
  antwort_.clear();
  aktiv_ = true;
  zerlegtLabel_->setText(Form(zerlegt_));
  ZeigeAntwort();
  Ansage(fenster_, QStringLiteral("Abfrage"));
  // The keys go to the answer, not to a button reached with Tab.
  fenster_->setFocus(Qt::OtherFocusReason);
}

void TAbfrage::Pruefe() {
  if (!aktiv_) return;
  const TVergleich vergleich =
      Vergleiche(TPrefixLabel::Sichtbar(zerlegt_).toUtf8().toStdString(), antwort_.toUtf8().toStdString());
  ZeigeNummer();
  // The marks go on the groups of the text as shown, counted the same way.
  QList<TWertLabel::Bereich> marken;
  const QList<TGruppe> gruppen = GruppenBereiche(zerlegt_);
  for (qsizetype k = 0; k < gruppen.size(); ++k)
    if (static_cast<std::size_t>(k) < vergleich.Richtig.size() && !vergleich.Richtig[k])
      marken.append({gruppen[k].Anfang, gruppen[k].Ende - gruppen[k].Anfang});
  zerlegtLabel_->setMarken(marken);
  if (!ergebnisLabel_) {
    ergebnisLabel_ = new TPrefixLabel(fenster_);
    ergebnisLabel_->setObjectName("ErgebnisLabel");
  }
  ergebnisLabel_->setText(Ergebnistext(vergleich));
  ergebnisLabel_->show();
  // Told this one way on every Qt, so that none says it twice.
  Ansage(fenster_, ergebnisLabel_->text());
  emit Geaendert();
}

void TAbfrage::Beende() {
  if (!aktiv_) return;
  ZeigeNummer();
  Ansage(fenster_, TPrefixLabel::Sichtbar(nummer_));
  emit Geaendert();
}

void TAbfrage::Vergiss() {
  aktiv_ = false;
  if (!ergebnisLabel_) return;
  ergebnisLabel_->hide();
  ergebnisLabel_->setText({});
}

void TAbfrage::ZeigeNummer() {
  aktiv_ = false;
  nummerLabel_->setText(nummer_);
  zerlegtLabel_->setText(zerlegt_);
}

void TAbfrage::ZeigeAntwort() {
  nummerLabel_->setText(Woertlich(antwort_));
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
  if (IstEingabe(taste) && antwort_.size() + taste.text().size() <= MaxAntwort) {
    antwort_ += taste.text();
    ZeigeAntwort();
  }
}

}  // namespace trelbin
