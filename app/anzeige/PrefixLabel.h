// TPrefixLabel: a one-line label that sizes itself to its text and draws "&" as a prefix.
#pragma once

#include <QPointer>
#include <QWidget>

namespace trelbin {

// Like a classic Windows label: grows to its text from its left edge and never wraps; a
// single "&" is not drawn and underlines the next character, "&&" draws one "&"; tabs
// expand to tab stops. Assistive technology gets the text as it is seen.
class TPrefixLabel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  explicit TPrefixLabel(QWidget* parent = nullptr);

  QString text() const { return text_; }
  // Virtual, so that a label made from it hears of each new text, however the text is set.
  virtual void setText(const QString& text);
  // What is seen: the text with the "&" rules applied.
  QString visibleText() const { return Sichtbar(text_); }
  static QString Sichtbar(const QString& text);

  // This label is the caption of `wert`, and a screen reader is told so.
  void setBeschriftet(QWidget* wert) { beschriftet_ = wert; }
  QWidget* beschriftet() const { return beschriftet_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitToText();

  QString text_;
  QPointer<QWidget> beschriftet_;
};

}  // namespace trelbin
