// TLeertaste: Space steps to the next number unless the user has gone to a button with Tab.
#pragma once

#include <QObject>

#include <initializer_list>

class QAbstractButton;
class QWidget;

namespace trelbin {

// The form holds the focus from the start, buttons take it only from Tab (their focus
// policy), and a click anywhere gives it back to the form, also a click on the button that
// holds it. Space on the form is then "next Nr.", and Space on a button presses that button.
class TLeertaste : public QObject {
  Q_OBJECT

 public:
  TLeertaste(QWidget& form, std::initializer_list<QAbstractButton*> knoepfe);

 signals:
  // Space without modifiers reached the form.
  void Gedrueckt();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& form_;
};

}  // namespace trelbin
