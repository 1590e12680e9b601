// TWerteZeilen: the two value labels laid out in matching rows, and scrolled where they do not fit.
#pragma once

#include <QAbstractSlider>
#include <QFont>
#include <QObject>
#include <QSize>
#include <QString>

#include <array>
#include <cstddef>

#include "app/anzeige/Zeilen.h"

class QScrollBar;
class QWheelEvent;
class QWidget;

namespace trelbin {

class TWertLabel;

// The rows of the number stand between the rows of its groups, each above its own, so that
// the captions and the first rows stay where they are. Past the room there is, a scroll
// bar at the window's right edge moves both labels a row at a time.
class TWerteZeilen : public QObject {
  Q_OBJECT

 public:
  // The result line goes below the values, in line with `beschriftung`, the groups' caption.
  TWerteZeilen(QWidget* fenster, TWertLabel* nummer, TWertLabel* zerlegt, QWidget* beschriftung);

  // Breaks the labels' texts into rows by the groups of `gruppen` (the grouped number,
  // also while its shape is shown), so that no row is wider than `raum` allows, beside the
  // scroll bar where they scroll, shows as many rows as `raum` holds, and puts the result
  // line, where there is one, below them.
  // `rand` is the margin kept to the right and below. With `folgen` the rows scroll to the
  // number's last row, where a recall's answer is being typed. Returns the client size all
  // of it needs.
  QSize Lege(const QString& gruppen, QSize raum, int rand, QWidget* ergebnis, bool folgen = false);

  // Whether there are more rows than are shown, so that they scroll.
  bool Rollt() const { return sichtbar_ > 0; }
  // Scrolls as the scroll bar's own keys do: a row, a page of the rows shown, to the first
  // or the last row.
  void Rolle(QAbstractSlider::SliderAction schritt);

 signals:
  // The rows began or stopped to scroll.
  void RolltGeaendert(bool rollt);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The rows of `gruppen` no wider than `platz`, up to one more than `hoechstens`.
  const TZeilen& Messen(const QString& gruppen, int platz, int hoechstens);
  // Puts the scroll bar at the window's right edge.
  void Anlegen();
  void Zeige(int erste);
  QScrollBar* Rollbalken();
  void Rollen(const QWheelEvent& rad);

  QWidget* fenster_;
  TWertLabel* nummer_;
  TWertLabel* zerlegt_;
  QWidget* beschriftung_;
  QScrollBar* rollbalken_ = nullptr;
  int sichtbar_ = 0;      // rows shown, 0 while all are
  int schritt_ = 0;       // pixels from a row to the next
  int balkenHoehe_ = 0;   // the scroll bar's height beside the rows shown
  int balkenRand_ = 0;    // the margin kept below them
  qreal rest_ = 0;        // the part of a row the wheel has moved and the rows not yet
  QString gelegt_;        // the grouped text last laid out
  struct TGemessen {
    QString Text;  // the grouped text
    int Platz = 0;
    int Hoechstens = 0;
    QFont Schrift;
    TZeilen Zeilen;
  };
  std::array<TGemessen, 2> gemessen_;  // the rows last chosen, and what they were chosen for
  std::size_t zuletzt_ = 0;            // the one of them last used
};

}  // namespace trelbin
