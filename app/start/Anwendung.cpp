// Anwendung: Qt's translations, settings that are never stored, the desktop entry's name, the icon.
#include "app/start/Anwendung.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace trelbin {

bool UebersetzeQt(QCoreApplication& anwendung, const QLocale& sprache) {
  auto* uebersetzung = new QTranslator(&anwendung);
  if (!uebersetzung->load(sprache, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzung;
    return false;
  }
  return QCoreApplication::installTranslator(uebersetzung);
}

void SpeichereNichts() {
  // Below /dev/null no folder can be made and no file opened, so each write of a user's
  // settings fails without a trace, and there is nothing to read back.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, "/dev/null");
}

void Einrichten(QApplication& anwendung) {
  UebersetzeQt(anwendung, QLocale::system());
  SpeichereNichts();
  // Names the .desktop file, so that docks on Wayland find the icon.
  QGuiApplication::setDesktopFileName("org.trelbin.Trelbin");
}

QIcon Programmsymbol(const QString& hicolor) {
  // A file added to an icon makes it non-null even where the file is missing, and such an
  // icon gives the window no picture at all; so only the files that are there count.
  QIcon symbol;
  for (const QString& datei : {hicolor + "/scalable/apps/org.trelbin.Trelbin.svg",
                               hicolor + "/48x48/apps/org.trelbin.Trelbin.png"})
    if (QFileInfo::exists(datei)) symbol.addFile(datei);
  if (symbol.isNull()) {
    symbol.addFile(":/trelbin/org.trelbin.Trelbin.svg");
    symbol.addFile(":/trelbin/org.trelbin.Trelbin.png");
  }
  return QIcon::fromTheme("org.trelbin.Trelbin", symbol);
}

}  // namespace trelbin
