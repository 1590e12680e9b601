// Uebenwahl: the window's context menu and its submenu "Üben" driven by keys, as a user does, for the recall's tests.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace trelbin::test {

// Runs `dort` on each menu that comes up while `oeffne` runs, until it returns true.
inline void ImMenue(const std::function<void()>& oeffne, const std::function<bool(QMenu*)>& dort) {
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu && menu->isVisible() && dort(menu)) timer.stop();
  });
  timer.start();
  oeffne();
}

// Picks `eintrag` in the submenu "Üben" of the context menu as a user does by keys: the
// Menu key, the submenu opened with Right, its item taken with Return.
inline bool WaehleUeben(QWidget& fenster, const QString& eintrag) {
  bool gewaehlt = false;
  ImMenue([&fenster] { QTest::keyClick(&fenster, Qt::Key_Menu); },
          [&](QMenu* menu) {
            if (menu->objectName() != "UebenMenue") {
              for (QAction* action : menu->actions())
                if (action->text() == "Üben") {
                  menu->setActiveAction(action);
                  QTest::keyClick(menu, Qt::Key_Right);
                }
              return false;
            }
            for (QAction* action : menu->actions())
              if (action->text() == eintrag) {
                menu->setActiveAction(action);
                gewaehlt = true;
              }
            QTest::keyClick(menu, gewaehlt ? Qt::Key_Return : Qt::Key_Escape);
            return true;
          });
  return gewaehlt;
}

}  // namespace trelbin::test
