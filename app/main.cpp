// trelbin: starts the application with its one window, and loads a file named on the command line.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

#include "app/Anwendung.h"
#include "app/TrelbinUnit.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QCoreApplication::setApplicationVersion(TRELBIN_VERSION);
  trelbin::Einrichten(application);

  QCommandLineParser befehlszeile;
  befehlszeile.setApplicationDescription("Lange Nummern in kurzen Gruppen einprägen.");
  befehlszeile.addHelpOption();
  befehlszeile.addVersionOption();
  befehlszeile.addPositionalArgument("datei", "Die Datei mit einer Nummer je Zeile, die geladen wird.", "[datei]");
  befehlszeile.process(application);
  const QStringList dateien = befehlszeile.positionalArguments();
  if (dateien.size() > 1) {
    std::fputs("trelbin: Es kann nur eine Datei geladen werden.\n", stderr);
    return 2;
  }

  trelbin::TTrelbinForm TrelbinForm;
  TrelbinForm.show();
  // Once the window is up, as a load from the dialog would be.
  if (!dateien.isEmpty())
    QTimer::singleShot(0, &TrelbinForm, [&TrelbinForm, datei = dateien.first()] { TrelbinForm.LoadFile(datei); });
  return application.exec();
}
