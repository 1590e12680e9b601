// TWerteZeilen: rows chosen by the grouped text's width, then the labels' heights and the scroll bar.
#include "app/Wertezeilen.h"

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "app/WertLabel.h"
#include "app/Zeilen.h"

namespace trelbin {

// Breaks a number and its grouped form into matching rows and scrolls both labels together when
// the rows outgrow the room. Lege measures the grouped text, gives both labels their row starts,
// sets up the bar and returns the size the content needs. Lege and the bar both go through Zeige,
// which reads sichtbar_, so Lege sets that first.
TWerteZeilen::TWerteZeilen(QWidget* fenster, TWertLabel* nummer, TWertLabel* zerlegt, QWidget* beschriftung)
    : QObject(fenster),
      fenster_(fenster),
      nummer_(nummer),
      zerlegt_(zerlegt),
      beschriftung_(beschriftung),
      rollbalken_(new QScrollBar(Qt::Vertical, fenster)) {
  rollbalken_->setObjectName("WerteRollbalken");
  rollbalken_->setFocusPolicy(Qt::NoFocus);
  rollbalken_->hide();
  connect(rollbalken_, &QScrollBar::valueChanged, this, &TWerteZeilen::Zeige);
  fenster_->installEventFilter(this);
}

QSize TWerteZeilen::Lege(const QString& gruppen, QSize raum, int rand, QWidget* ergebnis) {
  if (ergebnis && !ergebnis->isVisibleTo(fenster_)) ergebnis = nullptr;
  const int hoehe = zerlegt_->fontMetrics().height();
  // Number rows and group rows alternate, so a step spans two lines: labels at y 10 and 30 give
  // 40, with the second rows at 50 and 70.
  const int schritt = 2 * (zerlegt_->y() - nummer_->y());
  const int platz = raum.width() - zerlegt_->x() - rand;
  const TZeilen zeilen = Zeilen(gruppen, [this](const QString& text) { return zerlegt_->breite(text); }, platz);
  zerlegt_->setZeilen(GruppenAnfaenge(zerlegt_->text(), zeilen.Gruppen), schritt);
  nummer_->setZeilen(ZeichenAnfaenge(nummer_->text(), zeilen.Zeichen), schritt);

  const int alle = static_cast<int>(zeilen.Gruppen.size()) + 1;
  const int ergebnisHoehe = ergebnis ? ergebnis->height() + rand / 2 : 0;
  const int frei = raum.height() - rand - ergebnisHoehe - zerlegt_->y() - hoehe;
  // Zero means all rows fit. With 5 rows, a step of 40 and 100 pixels free, 100 < 160, so 100 / 40
  // + 1 = 3 rows show and the bar runs from 0 to 2.
  sichtbar_ = alle > 1 && frei < (alle - 1) * schritt ? std::max(1, frei / std::max(schritt, 1) + 1) : 0;
  rollbalken_->setVisible(sichtbar_ > 0);
  if (sichtbar_ > 0) {
    rollbalken_->setRange(0, alle - sichtbar_);
    rollbalken_->setPageStep(sichtbar_);
  } else {
    rollbalken_->setRange(0, 0);
  }
  // Called directly because valueChanged stays silent when the value is the same, though sichtbar_
  // may have changed.
  Zeige(rollbalken_->value());

  const int unten = zerlegt_->geometry().bottom() + 1;
  if (ergebnis) ergebnis->move(beschriftung_->x(), unten + rand / 2);
  int rechts = std::max({nummer_->geometry().right(), zerlegt_->geometry().right(),
                         ergebnis ? ergebnis->geometry().right() : 0}) + 1 + rand;
  if (sichtbar_ > 0) rechts += rollbalken_->sizeHint().width();
  const QSize noetig(rechts, (ergebnis ? ergebnis->geometry().bottom() + 1 : unten) + rand);
  // Uses the needed width where the window is still narrower; eventFilter moves the bar when the
  // window is resized.
  rollbalken_->setGeometry(std::max(rechts, fenster_->width()) - rollbalken_->sizeHint().width(), nummer_->y(),
                           rollbalken_->sizeHint().width(), unten - nummer_->y());
  return noetig;
}

void TWerteZeilen::Zeige(int erste) {
  nummer_->setAnsicht(erste, sichtbar_);
  zerlegt_->setAnsicht(erste, sichtbar_);
}

// The wheel scrolls the rows wherever the pointer is in the window.
bool TWerteZeilen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fenster_ && event->type() == QEvent::Resize && rollbalken_->isVisible())
    rollbalken_->move(fenster_->width() - rollbalken_->width(), rollbalken_->y());
  if (watched == fenster_ && event->type() == QEvent::Wheel && rollbalken_->isVisible()) {
    // One wheel notch is 120 units; turning it away from the user is positive and goes towards the
    // first row.
    const int schritte = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
    rollbalken_->setValue(rollbalken_->value() - schritte);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace trelbin
