// TKontextmenue: a menu made anew for each showing from the window's actions as they are now.
#include "app/fenster/Kontextmenue.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace trelbin {

TKontextmenue::TKontextmenue(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
  fenster_->installEventFilter(this);
}

void TKontextmenue::Zeige(QPoint global) {
  QMenu menu(fenster_);
  menu.setObjectName("Kontextmenue");
  for (QAction* aktion : fenster_->actions()) {
    // Desktops that hide keys in context menus would hide the very thing it is there for.
    aktion->setShortcutVisibleInContextMenu(true);
    menu.addAction(aktion);
  }
  menu.exec(global);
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
