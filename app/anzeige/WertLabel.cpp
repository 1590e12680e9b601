// TWertLabel: rows drawn one below the other at their step, marks drawn piece by piece.
#include "app/anzeige/WertLabel.h"

#include <QPainter>

#include <algorithm>

namespace trelbin {
namespace {

constexpr int Flags = Qt::TextShowMnemonic | Qt::TextExpandTabs | Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

TWertLabel::TWertLabel(QWidget* parent) : TPrefixLabel(parent) {}

void TWertLabel::setText(const QString& text) {
  anfaenge_.clear();
  marken_.clear();
  erste_ = anzahl_ = 0;
  TPrefixLabel::setText(text);
  Refit();
}

void TWertLabel::setZeilen(const QList<qsizetype>& anfaenge, int schritt) {
  anfaenge_ = anfaenge;
  schritt_ = schritt;
  erste_ = std::clamp(erste_, 0, zeilen() - 1);
  Refit();
}

void TWertLabel::setAnsicht(int erste, int anzahl) {
  erste_ = std::clamp(erste, 0, zeilen() - 1);
  anzahl_ = std::max(anzahl, 0);
  Refit();
}

void TWertLabel::setMarken(const QList<Bereich>& marken) {
  marken_ = marken;
  update();
}

int TWertLabel::breite(const QString& text) const {
  return text.isEmpty() ? 0 : fontMetrics().size(Flags, text).width();
}

// A red dark enough for a light window and light enough for a dark one.
QColor TWertLabel::markenfarbe() const {
  return palette().color(QPalette::Window).lightness() >= 128 ? QColor(0xB0, 0x00, 0x20) : QColor(0xFF, 0x80, 0x80);
}

int TWertLabel::gezeigt() const {
  const int rest = zeilen() - erste_;
  return anzahl_ > 0 ? std::min(anzahl_, rest) : rest;
}

QSize TWertLabel::sizeHint() const {
  if (anfaenge_.isEmpty()) return TPrefixLabel::sizeHint();
  const QString& ganz = text();
  int weiteste = 0;
  for (int z = erste_; z < erste_ + gezeigt(); ++z) {
    const qsizetype von = z == 0 ? 0 : anfaenge_[z - 1];
    const qsizetype bis = z < anfaenge_.size() ? anfaenge_[z] : ganz.size();
    weiteste = std::max(weiteste, breite(ganz.mid(von, bis - von)));
  }
  return {std::max(weiteste, 3), (gezeigt() - 1) * schritt_ + fontMetrics().height()};
}

void TWertLabel::Refit() {
  resize(sizeHint());
  update();
}

void TWertLabel::paintEvent(QPaintEvent* event) {
  if (anfaenge_.isEmpty() && marken_.isEmpty()) {
    TPrefixLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const QString& ganz = text();
  for (int z = erste_, oben = 0; z < erste_ + gezeigt(); ++z, oben += schritt_) {
    const qsizetype von = z == 0 ? 0 : anfaenge_[z - 1];
    const qsizetype bis = z < anfaenge_.size() ? anfaenge_[z] : ganz.size();
    DrawRow(painter, von, bis, oben);
  }
}

// A row is drawn in pieces that start and end at the marks' edges.
void TWertLabel::DrawRow(QPainter& painter, qsizetype von, qsizetype bis, int oben) {
  QList<qsizetype> schnitte{von, bis};
  for (const auto& [start, laenge] : marken_)
    for (const qsizetype at : {start, start + laenge})
      if (at > von && at < bis) schnitte << at;
  std::sort(schnitte.begin(), schnitte.end());
  const QFont schrift = font();
  QFont unterstrichen = schrift;
  unterstrichen.setUnderline(true);
  const int hoehe = fontMetrics().height();
  // Each piece starts where the row's text in front of it ends, measured unrounded, so
  // that many pieces add up to the width of the row drawn whole.
  const QFontMetricsF metrics(schrift, this);
  const auto weite = [&](qsizetype bis) {
    return bis == von ? 0.0 : metrics.size(Flags, text().mid(von, bis - von)).width();
  };
  for (qsizetype i = 0; i + 1 < schnitte.size(); ++i) {
    const qsizetype a = schnitte[i], b = schnitte[i + 1];
    if (a == b) continue;
    const bool markiert = std::any_of(marken_.begin(), marken_.end(), [a](const Bereich& m) {
      return a >= m.first && a < m.first + m.second;
    });
    painter.setFont(markiert ? unterstrichen : schrift);
    painter.setPen(markiert ? markenfarbe() : palette().color(QPalette::WindowText));
    const qreal links = weite(a);
    painter.drawText(QRectF(links, oben, weite(b) - links + 1, hoehe), Flags, text().mid(a, b - a));
  }
}

}  // namespace trelbin
