// Auswahl: a choice of values as radio items of a menu, and a value given from outside made one.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;

namespace trelbin {

// Adds an item for `wert` to the choice `gruppe` in `menue`, after the choice's last item,
// which calls `gewaehlt` when chosen.
QAction* AddChoice(QMenu& menue, QActionGroup& gruppe, int wert, const QString& text, std::function<void()> gewaehlt);
// Checks the item for `wert`; a value that no item stands for, as the command line may give,
// gets an item of its own, so that the menu shows what holds.
QAction* Choose(QMenu& menue, QActionGroup& gruppe, int wert, const QString& text, std::function<void()> gewaehlt);

}  // namespace trelbin
