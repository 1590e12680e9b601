// TKontextmenue: the window's actions in a menu at the pointer or the keyboard's place.
#pragma once

#include <QObject>
#include <QPoint>

class QContextMenuEvent;
class QMenu;
class QWidget;

namespace trelbin {

// Lists the window's actions in the order they were added to it, each with its key, so an
// action added later is in it too. One menu serves the window's lifetime: Qt's accessibility
// keeps one item per action, bound to the menu it was first shown in, so a menu made anew
// each time would give a screen reader dead items from its second showing on.
class TKontextmenue : public QObject {
  Q_OBJECT

 public:
  explicit TKontextmenue(QWidget& fenster);

  // Shows the menu at `global` and returns once it is closed.
  void Zeige(QPoint global);
  // As the window was asked: from the mouse at the pointer, from the keyboard at its focus.
  void Zeige(const QContextMenuEvent& anlass);
  // At the keyboard's focus, as a desktop's menus open from the keyboard: at the focused
  // button, or at the window's own place for it (a quarter across, half down).
  void ZeigeAmFokus();

 private:
  QWidget& fenster_;
  QMenu* menu_;
};

}  // namespace trelbin
