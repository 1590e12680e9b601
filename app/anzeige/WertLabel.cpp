// TWertLabel: rows drawn one below the other at their step, marks drawn piece by piece.
#include "app/anzeige/WertLabel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace trelbin {
namespace {

// Draws a value as one text or as rows with a smaller, right-aligned place in front, and sets
// ranges off by underline, highlight, italics or a frame. setText and setZeilen drop the
// label-wide ranges, so setMarken, setHervorgehoben, setGelesen and setTipps must come after them.
// With rows, paintEvent takes the ranges from each TZeile instead; both ways end in DrawRow. Sizes
// come from sizeHint, which the base class also calls when its text changes.
constexpr int Flags = Qt::TextShowMnemonic | Qt::TextExpandTabs | Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignVCenter;

// A range is a start and a length, its end not included: (3, 2) holds 3 and 4 but not 5.
bool In(const QList<TWertLabel::Bereich>& bereiche, qsizetype at) {
  return std::any_of(bereiche.begin(), bereiche.end(),
                     [at](const TWertLabel::Bereich& b) { return at >= b.first && at < b.first + b.second; });
}

}  // namespace

TWertLabel::TWertLabel(QWidget* parent) : TPrefixLabel(parent) {}

void TWertLabel::setText(const QString& text) {
  zeilen_.clear();
  marken_.clear();
  hervor_.clear();
  tipps_.clear();
  gelesen_.clear();
  einzug_ = breite_ = 0;
  TPrefixLabel::setText(text);
  // The base class returns early when the text is the same as before, though the rows just cleared
  // may have given another size.
  Refit();
}

void TWertLabel::setZeilen(const QList<TZeile>& zeilen, int schritt, int einzug, int breite, const QString& trenner) {
  marken_.clear();
  hervor_.clear();
  tipps_.clear();
  gelesen_.clear();
  // Compared before the fields are overwritten. Step, indent and width alter the size without
  // altering the joined text, which is all the base class compares.
  const bool gleich = zeilen == zeilen_ && schritt == schritt_ && einzug == einzug_ && breite == breite_;
  zeilen_ = zeilen;
  schritt_ = schritt;
  einzug_ = einzug;
  breite_ = breite;
  QStringList texte;
  for (const TZeile& zeile : zeilen_) texte << zeile.Text;
  // The rows and measures must be set by now: a new text makes the base class resize through the
  // overridden sizeHint, which reads them.
  TPrefixLabel::setText(texte.join(trenner));
  if (!gleich) Refit();
}

void TWertLabel::setMarken(const QList<Bereich>& marken) {
  marken_ = marken;
  update();
}

void TWertLabel::setHervorgehoben(const QList<Bereich>& bereiche) {
  hervor_ = bereiche;
  update();
}

void TWertLabel::setGelesen(const QList<Bereich>& bereiche) {
  gelesen_ = bereiche;
  update();
}

void TWertLabel::setTipps(const QList<Bereich>& bereiche) {
  tipps_ = bereiche;
  update();
}

int TWertLabel::breite(const QString& text) const {
  return text.isEmpty() ? 0 : fontMetrics().size(Flags, text).width();
}

// A red dark enough for a light window and light enough for a dark one.
QColor TWertLabel::markenfarbe() const {
  return palette().color(QPalette::Window).lightness() >= 128 ? QColor(0xB0, 0x00, 0x20) : QColor(0xFF, 0x80, 0x80);
}

// A font given in pixels has no point size.
// The palette's secondary text colour, where it stands out enough from the window (a
// contrast of 4.5 to 1, as for any text); else one between the text's colour and the
// window's, nearer the text, which does on the usual light and dark palettes.
QColor TWertLabel::stellenFarbe() const {
  const QColor grund = palette().color(QPalette::Window);
  const auto helligkeit = [](const QColor& c) {
    const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
  };
  const auto kontrast = [&](const QColor& c) {
    const double a = helligkeit(c), b = helligkeit(grund);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
  };
  const QColor zweite = palette().color(QPalette::PlaceholderText);
  if (kontrast(zweite) >= 4.5) return zweite;
  const QColor text = palette().color(QPalette::WindowText);
  // Eleven parts text to nine parts window: black on white gives (0 * 11 + 255 * 9) / 20 = 114 in
  // each channel, a contrast of about 4.8 to 1.
  const auto mische = [](int t, int g) { return (t * 11 + g * 9) / 20; };
  return QColor(mische(text.red(), grund.red()), mische(text.green(), grund.green()), mische(text.blue(), grund.blue()));
}

QFont TWertLabel::stellenSchrift() const {
  QFont klein = font();
  if (klein.pointSizeF() > 0)
    klein.setPointSizeF(klein.pointSizeF() * 0.75);
  else
    klein.setPixelSize(std::max(1, qRound(klein.pixelSize() * 0.75)));
  return klein;
}

QSize TWertLabel::sizeHint() const {
  if (zeilen_.isEmpty()) return TPrefixLabel::sizeHint();
  // The last row takes only the font's height, not a whole step: three rows at a step of 20 and a
  // height of 16 need 2 * 20 + 16 = 56.
  return {einzug_ + std::max(breite_, 3), static_cast<int>(zeilen_.size() - 1) * schritt_ + fontMetrics().height()};
}

void TWertLabel::Refit() {
  resize(sizeHint());
  update();
}

void TWertLabel::paintEvent(QPaintEvent* event) {
  if (zeilen_.isEmpty() && marken_.isEmpty() && hervor_.isEmpty() && tipps_.isEmpty() && gelesen_.isEmpty()) {
    TPrefixLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  if (zeilen_.isEmpty()) {
    DrawRow(painter, {text(), marken_, hervor_, {}, tipps_, gelesen_}, 0, 0);
    return;
  }
  const int hoehe = fontMetrics().height();
  const QFont klein = stellenSchrift();
  for (qsizetype z = 0; z < zeilen_.size(); ++z) {
    const int oben = static_cast<int>(z) * schritt_;
    const TZeile& zeile = zeilen_[z];
    if (!zeile.Stelle.isEmpty()) {
      painter.setFont(klein);
      painter.setPen(stellenFarbe());
      const int luft = QFontMetrics(klein).averageCharWidth();
      painter.drawText(QRect(0, oben, einzug_ - luft, hoehe), Qt::AlignRight | Qt::AlignVCenter, zeile.Stelle);
    }
    DrawRow(painter, zeile, einzug_, oben);
  }
}

// A row is drawn in pieces that start and end at the marks' edges.
void TWertLabel::DrawRow(QPainter& painter, const TZeile& zeile, qreal links, int oben) {
  const QString& text = zeile.Text;
  // A row of 10 characters with a mark (3, 4) is cut into 0 to 3, 3 to 7 and 7 to 10. Edges
  // outside the text add no cut, and equal ones give empty pieces, skipped below. Gelesen adds
  // none, since its frames go over the finished text.
  QList<qsizetype> schnitte{0, text.size()};
  for (const QList<Bereich>* liste : {&zeile.Marken, &zeile.Hervorgehoben, &zeile.Tipps})
    for (const auto& [start, laenge] : *liste)
      for (const qsizetype at : {start, start + laenge})
        if (at > 0 && at < text.size()) schnitte << at;
  std::sort(schnitte.begin(), schnitte.end());
  const QFont schrift = font();
  QFont unterstrichen = schrift;
  unterstrichen.setUnderline(true);
  QFont schraeg = schrift;
  schraeg.setItalic(true);
  const int hoehe = fontMetrics().height();
  // Each piece starts where the row's text in front of it ends, measured unrounded, so
  // that many pieces add up to the width of the row drawn whole.
  const QFontMetricsF metrics(schrift, this);
  const auto weite = [&](qsizetype bis) { return bis == 0 ? 0.0 : metrics.size(Flags, text.left(bis)).width(); };
  for (qsizetype i = 0; i + 1 < schnitte.size(); ++i) {
    const qsizetype a = schnitte[i], b = schnitte[i + 1];
    if (a == b) continue;
    // No range begins or ends inside a piece, so its first character answers for all of it.
    const bool markiert = In(zeile.Marken, a);
    const bool hervorgehoben = In(zeile.Hervorgehoben, a);
    const bool tipp = In(zeile.Tipps, a);
    const qreal x = links + weite(a);
    const QRectF stueck(x, oben, links + weite(b) - x + 1, hoehe);
    if (hervorgehoben) painter.fillRect(stueck, palette().color(QPalette::Highlight));
    // A mark wins over a tip in font and colour, but a highlight decides the colour alone: a
    // highlighted mark stays underlined.
    painter.setFont(markiert ? unterstrichen : tipp ? schraeg : schrift);
    painter.setPen(hervorgehoben ? palette().color(QPalette::HighlightedText)
                   : markiert    ? markenfarbe()
                   : tipp        ? palette().color(QPalette::PlaceholderText)
                                 : palette().color(QPalette::WindowText));
    painter.drawText(stueck, Flags, text.mid(a, b - a));
  }
  if (zeile.Gelesen.isEmpty()) return;
  QPen rahmen(palette().color(QPalette::Highlight));
  rahmen.setWidthF(std::max(1.0, hoehe / 12.0));
  painter.setPen(rahmen);
  painter.setBrush(Qt::NoBrush);
  for (const auto& [start, laenge] : zeile.Gelesen) {
    const qreal x = links + weite(start);
    // The pen is centred on the rectangle's edge, so half its width is taken off at top and
    // bottom: at a height of 24 the pen is 2 wide and the stroke reaches from oben to oben + 24.
    painter.drawRect(QRectF(x, oben + rahmen.widthF() / 2, weite(start + laenge) - weite(start), hoehe - rahmen.widthF()));
  }
}

}  // namespace trelbin
