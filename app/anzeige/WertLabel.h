// TWertLabel: a value label that can also show rows of a long number and mark parts of it.
#pragma once

#include <QList>
#include <QPair>

#include "app/anzeige/PrefixLabel.h"

namespace trelbin {

// Without rows or marks it is a TPrefixLabel and draws exactly as one. Rows stand one
// step apart, so that the rows of a second label fit in between; it holds only the rows
// on screen, each with the place of its first character in a margin at its left. Marks
// are underlined and drawn in a colour that stands out from the text on light and dark
// palettes alike; a highlighted part is drawn as a selection is.
class TWertLabel : public TPrefixLabel {
  Q_OBJECT

 public:
  using Bereich = QPair<qsizetype, qsizetype>;  // start and length in a text

  struct TZeile {
    QString Text;
    QList<Bereich> Marken;
    QList<Bereich> Hervorgehoben;
    QString Stelle;  // drawn in the margin, never a part of the text
    QList<Bereich> Tipps;
    QList<Bereich> Gelesen{};  // framed: the group being read aloud

    bool operator==(const TZeile&) const = default;
  };

  explicit TWertLabel(QWidget* parent = nullptr);

  // A new text has neither rows nor marks, also when set through TPrefixLabel or its property.
  void setText(const QString& text) override;

  // The rows on screen, `schritt` apart, after a margin of `einzug` for their places, each
  // at most `breite` wide. A screen reader is told what they show, `trenner` between them.
  void setZeilen(const QList<TZeile>& zeilen, int schritt, int einzug, int breite, const QString& trenner);
  void setMarken(const QList<Bereich>& marken);
  void setHervorgehoben(const QList<Bereich>& bereiche);
  // Parts a recall's hint gave away: drawn slanted in the palette's secondary text colour.
  void setTipps(const QList<Bereich>& bereiche);
  // The group being read aloud: framed in the highlight colour, so that it differs in shape
  // from a highlighted group, which may stand beside it.
  void setGelesen(const QList<Bereich>& bereiche);

  bool hatZeilen() const { return !zeilen_.isEmpty(); }
  const QList<TZeile>& gezeigteZeilen() const { return zeilen_; }
  QList<Bereich> marken() const { return marken_; }
  QList<Bereich> hervorgehoben() const { return hervor_; }
  QList<Bereich> gelesen() const { return gelesen_; }
  int einzug() const { return einzug_; }
  int schritt() const { return schritt_; }
  // The width the text takes on one row, as it is drawn.
  int breite(const QString& text) const;
  // The colour of the marks for this label's palette.
  QColor markenfarbe() const;
  // The colour of the rows' places.
  QColor stellenFarbe() const;
  // The font of the rows' places: smaller than the label's.
  QFont stellenSchrift() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawRow(class QPainter& painter, const TZeile& zeile, qreal links, int oben);
  void Refit();

  QList<TZeile> zeilen_;
  int schritt_ = 0;
  int einzug_ = 0;
  int breite_ = 0;
  QList<Bereich> marken_;
  QList<Bereich> hervor_;
  QList<Bereich> tipps_;
  QList<Bereich> gelesen_;
};

}  // namespace trelbin
