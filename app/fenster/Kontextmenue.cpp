// TKontextmenue: one menu for the window's lifetime, given the window's actions as they are before each showing.
#include "app/fenster/Kontextmenue.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace trelbin {

TKontextmenue::TKontextmenue(QWidget* fenster) : QObject(fenster), fenster_(fenster), menu_(new QMenu(fenster)) {
  menu_->setObjectName("Kontextmenue");
  fenster_->installEventFilter(this);
}

// Qt's accessibility keeps one item per action, bound to the menu it was first shown in; in
// a menu made anew each time, a screen reader would get dead items from the second showing on.
void TKontextmenue::Zeige(QPoint global) {
  const QList<QAction*> aktionen = fenster_->actions();
  if (menu_->actions() != aktionen) {
    for (QAction* aktion : menu_->actions()) menu_->removeAction(aktion);
    menu_->addActions(aktionen);
  }
  // Desktops that hide keys in context menus would hide the very thing it is there for.
  for (QAction* aktion : aktionen) aktion->setShortcutVisibleInContextMenu(true);
  menu_->exec(global);
}

bool TKontextmenue::eventFilter(QObject* watched, QEvent* event) {
  if (watched != fenster_) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::ContextMenu) {
    Zeige(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
    const auto* taste = static_cast<QKeyEvent*>(event);
    const bool menueTaste = taste->key() == Qt::Key_Menu && taste->modifiers() == Qt::NoModifier;
    const bool umschaltF10 = taste->key() == Qt::Key_F10 && taste->modifiers() == Qt::ShiftModifier;
    if (!menueTaste && !umschaltF10) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    // From the keyboard the menu opens at the keyboard's focus, as a desktop's menus do.
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus || fokus->window() != fenster_) fokus = fenster_;
    const QPoint mitte = fokus == fenster_ ? QPoint(fenster_->width() / 4, fenster_->height() / 2) : fokus->rect().center();
    Zeige(fokus->mapToGlobal(mitte));
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace trelbin
