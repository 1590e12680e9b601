// TPrefixLabel: drawing with Qt's mnemonic and tab flags, sized by the same metrics.
#include "app/PrefixLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

#include <mutex>

namespace trelbin {
namespace {

constexpr int Flags = Qt::TextShowMnemonic | Qt::TextExpandTabs | Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignVCenter;
// The width of an empty text, as on the form's design.
constexpr int EmptyWidth = 3;

// Screen readers read a label as text only when its role says so; a plain widget is a filler.
QAccessibleInterface* AlsText(const QString& klasse, QObject* object) {
  if (klasse == QLatin1String(TPrefixLabel::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
  return nullptr;
}

}  // namespace

TPrefixLabel::TPrefixLabel(QWidget* parent) : QWidget(parent) {
  static std::once_flag einmal;
  std::call_once(einmal, [] { QAccessible::installFactory(AlsText); });
  FitToText();
}

void TPrefixLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  FitToText();
  update();
  // Qt tells screen readers of a new name itself, so a new number is announced once; a
  // text that looks the same ("&1" after "1") is no new number.
  if (const QString seen = visibleText(); seen != accessibleName()) setAccessibleName(seen);
}

QString TPrefixLabel::visibleText() const {
  QString seen;
  seen.reserve(text_.size());
  for (qsizetype i = 0; i < text_.size(); ++i) {
    if (text_.at(i) == u'&' && ++i == text_.size()) break;
    seen += text_.at(i);
  }
  return seen;
}

QSize TPrefixLabel::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  const int width = text_.isEmpty() ? EmptyWidth : metrics.size(Flags, text_).width();
  return {width, metrics.height()};
}

void TPrefixLabel::FitToText() { resize(sizeHint()); }

void TPrefixLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Flags, text_);
}

void TPrefixLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitToText();
  QWidget::changeEvent(event);
}

}  // namespace trelbin
