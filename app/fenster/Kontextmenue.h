// TKontextmenue: the window's actions in a menu at the pointer or the keyboard's place.
#pragma once

#include <QObject>
#include <QPoint>

class QMenu;
class QWidget;

namespace trelbin {

// Opens on a right click, the Menu key and Shift+F10. It lists the window's actions in the
// order they were added to it, each with its key, so an action added later is in it too.
class TKontextmenue : public QObject {
  Q_OBJECT

 public:
  explicit TKontextmenue(QWidget* fenster);

  // Shows the menu at `global` and returns once it is closed.
  void Zeige(QPoint global);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* fenster_;
  QMenu* menu_;
};

}  // namespace trelbin
