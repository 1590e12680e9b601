// Anwendungstitel: the naming rule, applied once to the name this run was started by.
#include "app/fenster/Anwendungstitel.h"

#include <QCoreApplication>
#include <QStringList>

namespace trelbin {

QString TitelAusProgrammname(const QString& programm) {
  QString name = programm.mid(programm.lastIndexOf(u'/') + 1);
  name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
  return name.left(1) + name.mid(1).toLower();
}

QString Anwendungstitel() {
  static const QString titel = [] {
    const QStringList args = QCoreApplication::arguments();
    return TitelAusProgrammname(args.isEmpty() ? QString() : args.first());
  }();
  return titel;
}

}  // namespace trelbin
