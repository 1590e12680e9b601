// Auswahl: a choice of values as radio items of a menu, and a value given from outside made one.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QActionGroup;

namespace trelbin {

// The choice `gruppe` stands in the menu that is its parent. Adds an item for `wert` after
// the choice's last item, which calls `gewaehlt` when chosen.
QAction* AddChoice(QActionGroup& gruppe, int wert, const QString& text, std::function<void()> gewaehlt);
// Checks the item for `wert`; a value that no item stands for, as the command line may give,
// gets an item of its own, so that the menu shows what holds.
QAction* Choose(QActionGroup& gruppe, int wert, const QString& text, std::function<void()> gewaehlt);

// A time in seconds as the window's German writes it, with no more decimals than it has:
// "0,25 s", "1 s".
QString Sekundentext(int millisekunden);

}  // namespace trelbin
