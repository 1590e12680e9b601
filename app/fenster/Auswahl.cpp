// Auswahl: radio items kept together in their menu, each holding its value.
#include "app/fenster/Auswahl.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace trelbin {

QAction* AddChoice(QMenu& menue, QActionGroup& gruppe, int wert, const QString& text, std::function<void()> gewaehlt) {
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

QAction* Choose(QMenu& menue, QActionGroup& gruppe, int wert, const QString& text, std::function<void()> gewaehlt) {
  QAction* item = nullptr;
  for (QAction* vorhanden : gruppe.actions())
    if (vorhanden->data().toInt() == wert) item = vorhanden;
  if (!item) item = AddChoice(menue, gruppe, wert, text, std::move(gewaehlt));
  item->setChecked(true);
  return item;
}

}  // namespace trelbin
