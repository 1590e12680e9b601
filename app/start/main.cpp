// trelbin: starts the application with its one window, and loads a file named on the command line.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/fenster/TrelbinUnit.h"
#include "app/start/Anwendung.h"
#include "app/vorlesen/Vorleser.h"

namespace {

void Beschreibe(QCommandLineParser& befehlszeile) {
  QCoreApplication::setApplicationVersion(TRELBIN_VERSION);
  befehlszeile.setApplicationDescription("Lange Nummern in kurzen Gruppen einprägen.");
  befehlszeile.addHelpOption();
  befehlszeile.addVersionOption();
  befehlszeile.addPositionalArgument("datei", "Die Datei mit einer Nummer je Zeile, die geladen wird.", "[datei]");
  befehlszeile.addOption({"teil", "Jede Abfrage nimmt so viele Gruppen auf einmal.", "gruppen"});
  befehlszeile.addOption({"kette", "Jede Abfrage von vorn, um einen Teil länger."});
  befehlszeile.addOption({"sofort", "Jede Gruppe prüfen, sobald sie getippt ist."});
  befehlszeile.addOption({"einpraegezeit", "Beim Einprägen die Nummer so viele Sekunden zeigen, dann abfragen.", "sekunden"});
  befehlszeile.addOption({"tempo", "So schnell vorlesen: von -1 (am langsamsten) über 0 (normal) bis 1.", "tempo"});
  befehlszeile.addOption({"pause", "So viele Millisekunden zwischen zwei Gruppen beim Vorlesen.", "millisekunden"});
}

// The reading's speed and pause from the command line, or the error to show.
std::optional<QString> Sprechweise(const QCommandLineParser& befehlszeile, double& tempo, std::chrono::milliseconds& pause) {
  if (befehlszeile.isSet("tempo")) {
    bool zahl = false;
    // A comma too, as German writes it.
    tempo = QString(befehlszeile.value("tempo")).replace(u',', u'.').toDouble(&zahl);
    if (!zahl || !(tempo >= -1 && tempo <= 1)) return QStringLiteral("trelbin: --tempo braucht eine Zahl von -1 bis 1.\n");
  }
  if (befehlszeile.isSet("pause")) {
    bool zahl = false;
    const int millisekunden = befehlszeile.value("pause").toInt(&zahl);
    if (!zahl || millisekunden < 0 || millisekunden > trelbin::TVorleser::MaxPause.count())
      return QString("trelbin: --pause braucht eine Zahl von Millisekunden von 0 bis %1.\n")
          .arg(trelbin::TVorleser::MaxPause.count());
    pause = std::chrono::milliseconds(millisekunden);
  }
  return std::nullopt;
}

// The recall's choices from the command line, or why they cannot be taken.
std::optional<trelbin::TAbfragestand::TWahl> Uebung(const QCommandLineParser& befehlszeile) {
  trelbin::TAbfragestand::TWahl wahl;
  if (befehlszeile.isSet("teil")) {
    bool zahl = false;
    const qlonglong gruppen = befehlszeile.value("teil").toLongLong(&zahl);
    if (!zahl || gruppen < 1) return std::nullopt;
    wahl.Teil = static_cast<std::size_t>(gruppen);
  }
  wahl.Kette = befehlszeile.isSet("kette");
  wahl.Sofort = befehlszeile.isSet("sofort");
  return wahl;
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
  const std::optional<trelbin::TAbfragestand::TWahl> uebung = Uebung(befehlszeile);
  if (!uebung) {
    std::fputs("trelbin: --teil braucht eine Zahl von Gruppen ab 1.\n", stderr);
    return 2;
  }
  trelbin::TEinpraegen::TWahl blick;
  if (befehlszeile.isSet("einpraegezeit")) {
    bool zahl = false;
    const int sekunden = befehlszeile.value("einpraegezeit").toInt(&zahl);
    if (!zahl || sekunden < 1) {
      std::fputs("trelbin: --einpraegezeit braucht eine Zahl von Sekunden ab 1.\n", stderr);
      return 2;
    }
    blick.Zeit = std::chrono::seconds(sekunden);
  }
  double tempo = 0;
  std::chrono::milliseconds pause = trelbin::TVorleser::GruppenPause;
  if (const std::optional<QString> fehler = Sprechweise(befehlszeile, tempo, pause)) {
    std::fputs(fehler->toLocal8Bit().constData(), stderr);
    return 2;
  }

  int ende = 0;
  {
    trelbin::TTrelbinForm TrelbinForm;
    TrelbinForm.SetPractice(*uebung);
    TrelbinForm.SetLook(blick);
    TrelbinForm.SetSpeech(tempo, pause);
    TrelbinForm.show();
    // Once the window is up, as a load from the dialog would be.
    if (!dateien.isEmpty())
      QTimer::singleShot(0, &TrelbinForm, [&TrelbinForm, datei = dateien.first()] { TrelbinForm.LoadFile(datei); });
    ende = application.exec();
  }
  // The window is gone and nothing is left to save: a speech engine that is still loading is
  // not waited for. Not even exit() may run, as its flush of every open stream would wait for
  // the one that speech-dispatcher's reader holds while it waits for an answer.
  if (trelbin::TVorleser::Zurueckgelassen()) {
    std::fflush(stdout);
    std::_Exit(ende);
  }
  return ende;
}
