// Zugang: an accessibility factory for the classes that are windows.
#include "app/fenster/Zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSet>
#include <QString>
#include <QWidget>

namespace trelbin {
namespace {

// Class names registered through AlsFenster collect in this one set, which the factory consults to
// give matching widgets an interface with the window role.
QSet<QString>& Fensterklassen() {
  static QSet<QString> klassen;
  return klassen;
}

QAccessibleInterface* AlsFensterZugang(const QString& klasse, QObject* object) {
  if (object->isWidgetType() && Fensterklassen().contains(klasse))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  // Null passes the object on to Qt's other factories.
  return nullptr;
}

}  // namespace

void AlsFenster(const QMetaObject& klasse) {
  // The set is empty only before the first registration, so the factory is installed once.
  if (Fensterklassen().isEmpty()) QAccessible::installFactory(AlsFensterZugang);
  Fensterklassen().insert(QString::fromLatin1(klasse.className()));
}

}  // namespace trelbin
