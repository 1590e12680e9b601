// TKontextmenue: one menu for the window's lifetime, given the window's actions as they are before each showing.
#include "app/fenster/Kontextmenue.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

namespace trelbin {

TKontextmenue::TKontextmenue(QWidget& fenster) : QObject(&fenster), fenster_(fenster), menu_(new QMenu(&fenster)) {
  menu_->setObjectName("Kontextmenue");
}

void TKontextmenue::Zeige(QPoint global) {
  // Only what can act: a screen reader counts the hidden items of a menu too.
  QList<QAction*> aktionen = fenster_.actions();
  aktionen.removeIf([](const QAction* aktion) { return !aktion->isVisible(); });
  if (menu_->actions() != aktionen) {
    for (QAction* aktion : menu_->actions()) menu_->removeAction(aktion);
    menu_->addActions(aktionen);
  }
  // Desktops that hide keys in context menus would hide the very thing it is there for.
  for (QAction* aktion : aktionen) aktion->setShortcutVisibleInContextMenu(true);
  menu_->exec(global);
}

// X11 and Wayland send the Menu key as a request from the keyboard, at the middle of the
// focused widget: for the window itself that is not its place for the menu.
void TKontextmenue::Zeige(const QContextMenuEvent& anlass) {
  if (anlass.reason() == QContextMenuEvent::Keyboard)
    ZeigeAmFokus();
  else
    Zeige(anlass.globalPos());
}

void TKontextmenue::ZeigeAmFokus() {
  QWidget* fokus = QApplication::focusWidget();
  if (!fokus || fokus->window() != &fenster_) fokus = &fenster_;
  const QPoint ort = fokus == &fenster_ ? QPoint(fenster_.width() / 4, fenster_.height() / 2) : fokus->rect().center();
  Zeige(fokus->mapToGlobal(ort));
}

}  // namespace trelbin
