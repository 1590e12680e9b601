// trelbin: starts the application with its one window, and loads a file named on the command line.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

#include "app/start/Anwendung.h"
#include "app/fenster/TrelbinUnit.h"

namespace {

void Beschreibe(QCommandLineParser& befehlszeile) {
  QCoreApplication::setApplicationVersion(TRELBIN_VERSION);
  befehlszeile.setApplicationDescription("Lange Nummern in kurzen Gruppen einprägen.");
  befehlszeile.addHelpOption();
  befehlszeile.addVersionOption();
  befehlszeile.addPositionalArgument("datei", "Die Datei mit einer Nummer je Zeile, die geladen wird.", "[datei]");
}

// --help and --version answer before any display is needed, as on any program of a
// terminal. Qt's own options (-platform, -style, ...) are known only to the application
// made afterwards, so here a word after one dash is one option, and other errors wait.
void AntworteOhneAnzeige(int argc, char* argv[]) {
  QCoreApplication befehl(argc, argv);
  trelbin::UebersetzeQt(befehl, QLocale::system());
  QCommandLineParser befehlszeile;
  Beschreibe(befehlszeile);
  befehlszeile.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  befehlszeile.parse(QCoreApplication::arguments());
  if (befehlszeile.isSet("help")) befehlszeile.showHelp();
  if (befehlszeile.isSet("version")) befehlszeile.showVersion();
}

}  // namespace

int main(int argc, char* argv[]) {
  AntworteOhneAnzeige(argc, argv);
  QApplication application(argc, argv);
  trelbin::Einrichten(application);
  QApplication::setWindowIcon(
      trelbin::Programmsymbol(QCoreApplication::applicationDirPath() + "/" TRELBIN_ICONS_FROM_BINDIR));
  QCommandLineParser befehlszeile;
  Beschreibe(befehlszeile);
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
