// TAnsage: a notification shown anew for each text, known as such through a factory.
#include "app/anzeige/Ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>

namespace trelbin {
namespace {

// Gives a widget of no size the notification role and makes each text arrive as a fresh
// appearance. Ansage finds the window's direct child or makes it, then Sage hides, renames and
// shows it.
QAccessibleInterface* AlsMeldung(const QString& klasse, QObject* object) {
  if (klasse == QLatin1String(TAnsage::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<TAnsage*>(object), QAccessible::Notification);
  return nullptr;
}

}  // namespace

TAnsage::TAnsage(QWidget* fenster) : QWidget(fenster) {
  static std::once_flag einmal;
  std::call_once(einmal, [] { QAccessible::installFactory(AlsMeldung); });
  setObjectName("Ansage");
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(0, 0);
  hide();
}

void TAnsage::Sage(const QString& text) {
  // Without this the show() below would do nothing on a widget already visible, and a text told
  // twice would not come up again.
  hide();
  setAccessibleName(text);
  if (!text.isEmpty()) show();
}

void Ansage(QWidget* fenster, const QString& text) {
  auto* ansage = fenster->findChild<TAnsage*>(QString(), Qt::FindDirectChildrenOnly);
  if (!ansage) ansage = new TAnsage(fenster);
  ansage->Sage(text);
}

}  // namespace trelbin
