// Auswahl: radio items kept together in their menu, each holding its value.
#include "app/fenster/Auswahl.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>

namespace trelbin {

// Keeps a choice of values as checkable menu items, where each item's data is the value it stands
// for. Choosing a value looks for it there first and adds an item only if none matches. A time in
// milliseconds is also turned into short text.
QAction* AddChoice(QActionGroup& gruppe, int wert, const QString& text, std::function<void()> gewaehlt) {
  QMenu& menue = *qobject_cast<QMenu*>(gruppe.parent());
  auto* item = new QAction(text, &menue);
  item->setCheckable(true);
  item->setData(wert);
  const QList<QAction*> vorher = gruppe.actions();
  const QList<QAction*> alle = menue.actions();
  const qsizetype nach = vorher.isEmpty() ? -1 : alle.indexOf(vorher.back());
  if (nach >= 0 && nach + 1 < alle.size())
    menue.insertAction(alle[nach + 1], item);
  else
    menue.addAction(item);
  gruppe.addAction(item);
  QObject::connect(item, &QAction::triggered, &menue, std::move(gewaehlt));
  return item;
}

QAction* Choose(QActionGroup& gruppe, int wert, const QString& text, std::function<void()> gewaehlt) {
  QAction* item = nullptr;
  for (QAction* vorhanden : gruppe.actions())
    if (vorhanden->data().toInt() == wert) item = vorhanden;
  if (!item) item = AddChoice(gruppe, wert, text, std::move(gewaehlt));
  // Checking an item from code emits no triggered signal, so gewaehlt does not run here.
  item->setChecked(true);
  return item;
}

QString Sekundentext(int millisekunden) {
  int stellen = 3;
  // Each trailing zero drops a decimal: 250 keeps two, 1000 none. The test on stellen ends the
  // loop for 0.
  for (int rest = millisekunden; stellen > 0 && rest % 10 == 0; rest /= 10) --stellen;
  return QLocale(QLocale::German).toString(millisekunden / 1000.0, 'f', stellen) + QStringLiteral(" s");
}

}  // namespace trelbin
