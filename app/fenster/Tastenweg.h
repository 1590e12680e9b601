// TTastenweg: the one place that decides where a key of the window goes, and in which order.
#pragma once

#include <QList>
#include <QObject>

#include <initializer_list>

class QAbstractButton;
class QWidget;

namespace trelbin {

class TAbfrage;

// A key pressed anywhere in the window goes, in this order:
//  1. to a running recall, if it is one of the recall's keys, wherever the focus is: before
//     any shortcut and before the focused widget, so that a button reached earlier cannot
//     take a group break;
//  2. to the window's shortcuts, through Qt's shortcut map: the actions' keys, and the Menu
//     key and Shift+F10 for the context menu;
//  3. to Space and the focus: Space on the window itself steps to the next number, on a
//     button reached with Tab it presses that button. The window holds the focus from the
//     start, and a click on a button gives it back, also to a button that holds it.
class TTastenweg : public QObject {
  Q_OBJECT

 public:
  TTastenweg(QWidget& fenster, TAbfrage& abfrage, std::initializer_list<QAbstractButton*> knoepfe);

 signals:
  // Space without modifiers reached the window itself.
  void Leertaste();
  // The Menu key or Shift+F10 asked for the context menu.
  void Menue();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& fenster_;
  TAbfrage& abfrage_;
  QList<QAbstractButton*> knoepfe_;
};

}  // namespace trelbin
