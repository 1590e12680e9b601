// TWerteZeilen: rows chosen by the grouped text's width, then the labels' heights and the scroll bar.
#include "app/anzeige/Wertezeilen.h"

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstddef>
#include <limits>

#include "app/anzeige/WertLabel.h"
#include "app/anzeige/Zeilen.h"

namespace trelbin {

TWerteZeilen::TWerteZeilen(QWidget* fenster, TWertLabel* nummer, TWertLabel* zerlegt, QWidget* beschriftung)
    : QObject(fenster),
      fenster_(fenster),
      nummer_(nummer),
      zerlegt_(zerlegt),
      beschriftung_(beschriftung) {
  fenster_->installEventFilter(this);
}

// Made when rows first need it, so that until then the window holds nothing new.
QScrollBar* TWerteZeilen::Rollbalken() {
  if (!rollbalken_) {
    rollbalken_ = new QScrollBar(Qt::Vertical, fenster_);
    rollbalken_->setObjectName("WerteRollbalken");
    rollbalken_->setFocusPolicy(Qt::NoFocus);
    connect(rollbalken_, &QScrollBar::valueChanged, this, &TWerteZeilen::Zeige);
  }
  return rollbalken_;
}

// Measuring a long number's groups takes a while, and each key of a recall lays out again.
// Rows that scroll are measured twice, without and with the scroll bar's room, so both are kept.
const TZeilen& TWerteZeilen::Messen(const QString& gruppen, int platz, int hoechstens) {
  for (std::size_t i = 0; i < gemessen_.size(); ++i)
    if (gemessen_[i].Text == gruppen && gemessen_[i].Platz == platz && gemessen_[i].Hoechstens == hoechstens &&
        gemessen_[i].Schrift == zerlegt_->font())
      return gemessen_[zuletzt_ = i].Zeilen;
  zuletzt_ = 1 - zuletzt_;
  const auto breite = [this](const QString& text) { return zerlegt_->breite(text); };
  gemessen_[zuletzt_] = {gruppen, platz, hoechstens, zerlegt_->font(), Zeilen(gruppen, breite, platz, hoechstens)};
  return gemessen_[zuletzt_].Zeilen;
}

QSize TWerteZeilen::Lege(const QString& gruppen, QSize raum, int rand, QWidget* ergebnis, bool folgen) {
  if (ergebnis && !ergebnis->isVisibleTo(fenster_)) ergebnis = nullptr;
  const int hoehe = zerlegt_->fontMetrics().height();
  schritt_ = 2 * (zerlegt_->y() - nummer_->y());
  const int schritt = schritt_;
  const int platz = raum.width() - zerlegt_->x() - rand;
  // Another number is seen from its first row, wherever the one before was scrolled to; the
  // same number, laid out again or covered for a recall, stays where it is.
  const bool andere = gruppen != gelegt_;
  gelegt_ = gruppen;
  const int ergebnisHoehe = ergebnis ? ergebnis->height() + rand / 2 : 0;
  const int frei = raum.height() - rand - ergebnisHoehe - zerlegt_->y() - hoehe;
  const auto rollen = [frei, schritt](const TZeilen& zeilen) {
    const int alle = static_cast<int>(zeilen.ErsteGruppen.size()) + 1;
    return alle > 1 && frei < (alle - 1) * schritt;
  };
  // Rows that scroll leave the scroll bar its room at the right edge; narrower they are only
  // more, so they still scroll. Whether they scroll at the full width is known once they are
  // more than the room shows, so those are measured no further.
  const int ohneRollen = frei < 0 ? 1 : schritt > 0 ? frei / schritt + 1 : std::numeric_limits<int>::max();
  const TZeilen* gewaehlt = &Messen(gruppen, platz, ohneRollen);
  if (gewaehlt->ErsteGruppen.size() >= ohneRollen || rollen(*gewaehlt))
    gewaehlt = &Messen(gruppen, platz - Rollbalken()->sizeHint().width(), std::numeric_limits<int>::max());
  const TZeilen& zeilen = *gewaehlt;
  zerlegt_->setZeilen(GruppenAnfaenge(zerlegt_->text(), zeilen.ErsteGruppen), schritt);
  nummer_->setZeilen(ZeichenAnfaenge(nummer_->text(), zeilen.Zeichen), schritt);

  const int alle = static_cast<int>(zeilen.ErsteGruppen.size()) + 1;
  const bool rollte = Rollt();
  sichtbar_ = rollen(zeilen) ? std::max(1, frei / std::max(schritt, 1) + 1) : 0;
  if (sichtbar_ > 0) {
    Rollbalken()->setRange(0, alle - sichtbar_);
    rollbalken_->setPageStep(sichtbar_);
    rollbalken_->show();
    if (andere) rollbalken_->setValue(0);
    if (folgen) {
      const int letzte = static_cast<int>(nummer_->zeilenAnfaenge().size());
      rollbalken_->setValue(std::clamp(rollbalken_->value(), letzte - sichtbar_ + 1, letzte));
    }
  } else if (rollbalken_) {
    rollbalken_->setRange(0, 0);
    rollbalken_->hide();
  }
  Zeige(rollbalken_ ? rollbalken_->value() : 0);
  if (Rollt() != rollte) emit RolltGeaendert(Rollt());

  const int unten = zerlegt_->geometry().bottom() + 1;
  if (ergebnis) ergebnis->move(beschriftung_->x(), unten + rand / 2);
  int rechts = std::max({nummer_->geometry().right(), zerlegt_->geometry().right(),
                         ergebnis ? ergebnis->geometry().right() : 0}) + 1 + rand;
  if (sichtbar_ > 0) {
    const int breite = rollbalken_->sizeHint().width();
    rechts += breite;
    balkenHoehe_ = unten - nummer_->y();
    balkenRand_ = rand;
    // At the window's edge as it is now: a window that grows for the rows moves it on along.
    Anlegen();
  }
  return {rechts, (ergebnis ? ergebnis->geometry().bottom() + 1 : unten) + rand};
}

void TWerteZeilen::Rolle(QAbstractSlider::SliderAction schritt) {
  if (Rollt()) rollbalken_->triggerAction(schritt);
}

// The scroll bar whole at the window's right edge, as high as the rows shown; in a window
// made lower than they are (as a user may, where the rows are not laid out again), down
// to the margin above its bottom.
void TWerteZeilen::Anlegen() {
  const int breite = rollbalken_->sizeHint().width();
  const int hoehe = std::clamp(fenster_->height() - balkenRand_ - nummer_->y(), 0, balkenHoehe_);
  rollbalken_->setGeometry(fenster_->width() - breite, nummer_->y(), breite, hoehe);
}

void TWerteZeilen::Zeige(int erste) {
  nummer_->setAnsicht(erste, sichtbar_);
  zerlegt_->setAnsicht(erste, sichtbar_);
}

// A notch of the wheel moves a row; a touchpad, which sends pixels, a row for each step
// between rows. A fine wheel's or a touchpad's small deltas add up until they make a row.
void TWerteZeilen::Rollen(const QWheelEvent& rad) {
  const qreal zeilen = rad.pixelDelta().isNull()
                           ? qreal(rad.angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep}
                           : qreal(rad.pixelDelta().y()) / std::max(schritt_, 1);
  // The other way, what was gathered the one way is dropped, as Qt's own sliders do.
  if (zeilen * rest_ < 0) rest_ = 0;
  rest_ += zeilen;
  const int ganze = static_cast<int>(rest_);
  rest_ -= ganze;
  const int vorher = rollbalken_->value();
  rollbalken_->setValue(vorher - ganze);
  // At the first or last row nothing is kept for a move back.
  if (ganze != 0 && rollbalken_->value() == vorher) rest_ = 0;
}

// The scroll bar keeps to the window's right edge and inside its height, also for a size
// given while the window is hidden, whose resize comes as it is shown. The wheel scrolls
// the rows wherever the pointer is in the window.
bool TWerteZeilen::eventFilter(QObject* watched, QEvent* event) {
  if (!rollbalken_ || rollbalken_->isHidden()) return QObject::eventFilter(watched, event);
  if (watched == fenster_ && event->type() == QEvent::Resize) Anlegen();
  if (watched == fenster_ && event->type() == QEvent::Wheel && rollbalken_->isVisible()) {
    Rollen(*static_cast<QWheelEvent*>(event));
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace trelbin
