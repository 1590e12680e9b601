// TWertLabel: a value label that can also break its text into rows and mark parts of it.
#pragma once

#include <QList>
#include <QPair>

#include "app/anzeige/PrefixLabel.h"

namespace trelbin {

// Without rows or marks it is a TPrefixLabel and draws exactly as one. Rows stand one
// step apart, so that the rows of a second label fit in between; only a window of them
// is shown when the whole does not fit. Marks are underlined and drawn in a colour that
// stands out from the text on light and dark palettes alike.
class TWertLabel : public TPrefixLabel {
  Q_OBJECT

 public:
  using Bereich = QPair<qsizetype, qsizetype>;  // start and length in text()

  explicit TWertLabel(QWidget* parent = nullptr);

  // A new text has neither rows nor marks, also when set through TPrefixLabel or its property.
  void setText(const QString& text) override;

  // Where rows after the first begin, in text(), and how far apart the rows stand.
  void setZeilen(const QList<qsizetype>& anfaenge, int schritt);
  // The rows shown, from `erste` on, at most `anzahl` of them (0: all).
  void setAnsicht(int erste, int anzahl);
  void setMarken(const QList<Bereich>& marken);

  int zeilen() const { return static_cast<int>(anfaenge_.size()) + 1; }
  QList<qsizetype> zeilenAnfaenge() const { return anfaenge_; }
  QList<Bereich> marken() const { return marken_; }
  int ersteZeile() const { return erste_; }
  // The width the text takes on one row, as it is drawn.
  int breite(const QString& text) const;
  // The colour of the marks for this label's palette.
  QColor markenfarbe() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int gezeigt() const;
  void DrawRow(class QPainter& painter, qsizetype von, qsizetype bis, int oben);
  void Refit();

  QList<qsizetype> anfaenge_;
  int schritt_ = 0;
  int erste_ = 0;
  int anzahl_ = 0;
  QList<Bereich> marken_;
};

}  // namespace trelbin
