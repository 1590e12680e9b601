// TPrefixLabel: drawing with Qt's mnemonic and tab flags, sized by the same metrics.
#include "app/anzeige/PrefixLabel.h"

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

// Screen readers read a label as text only when its role says so; a plain widget is a
// filler. A caption and its value name each other: the value is labelled by the caption.
class TTextZugang : public QAccessibleWidget {
 public:
  explicit TTextZugang(TPrefixLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto relations = QAccessibleWidget::relations(match);
    const auto* label = static_cast<const TPrefixLabel*>(widget());
    if (QWidget* wert = label->beschriftet(); wert && (match & QAccessible::Labelled))
      relations.append({QAccessible::queryAccessibleInterface(wert), QAccessible::Labelled});
    if (match & QAccessible::Label)
      if (QWidget* eltern = label->parentWidget())
        for (const TPrefixLabel* beschriftung : eltern->findChildren<TPrefixLabel*>(Qt::FindDirectChildrenOnly))
          if (beschriftung->beschriftet() == label)
            relations.append({QAccessible::queryAccessibleInterface(const_cast<TPrefixLabel*>(beschriftung)),
                              QAccessible::Label});
    return relations;
  }
};

QAccessibleInterface* AlsTextZugang(const QString& klasse, QObject* object) {
  if (klasse == QLatin1String(TPrefixLabel::staticMetaObject.className()))
    return new TTextZugang(static_cast<TPrefixLabel*>(object));
  return nullptr;
}

}  // namespace

TPrefixLabel::TPrefixLabel(QWidget* parent) : QWidget(parent) {
  static std::once_flag einmal;
  std::call_once(einmal, [] { QAccessible::installFactory(AlsTextZugang); });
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

QString TPrefixLabel::Sichtbar(const QString& text) {
  QString seen;
  seen.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == u'&' && ++i == text.size()) break;
    seen += text.at(i);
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
