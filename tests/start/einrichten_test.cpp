// Tests of Einrichten: the run's one set-up, each of its parts seen from outside, on a German desktop.
#include "app/start/Anwendung.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

#include <filesystem>
#include <string>

#include <stdlib.h>

#include "TempDir.h"

using namespace trelbin;

class EinrichtenTest : public QObject {
  Q_OBJECT

 public:
  explicit EinrichtenTest(std::filesystem::path home) : home_(std::move(home)) {}

 private:
  std::filesystem::path home_;

 private slots:
  // Qt's own texts, such as a box's buttons, in the desktop's language.
  void qtsTextsAreTranslated() {
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  }

  // What Qt's parts would keep in the user's settings is written nowhere.
  void settingsAreWrittenNowhere() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      QSettings settings(format, QSettings::UserScope, "trelbin", "trelbin");
      settings.setValue("Ordner", "/home");
      settings.sync();
      QCOMPARE(settings.status(), QSettings::AccessError);
      QVERIFY2(settings.fileName().startsWith("/dev/null/"), qPrintable(settings.fileName()));
    }
    QVERIFY(std::filesystem::is_empty(home_));
  }

  // Docks on Wayland find the icon by the desktop entry's name.
  void theDesktopEntryIsNamed() { QCOMPARE(QGuiApplication::desktopFileName(), "org.trelbin.Trelbin"); }

  // Without Qt's SVG plugin and without an icon theme that knows it, the window's icon is
  // the installed PNG.
  void theIconIsThePngWithoutSvgSupport() {
    const test::TTempDir installiert;
    const auto hicolor = installiert.Path() / "hicolor";
    std::filesystem::create_directories(hicolor / "scalable" / "apps");
    std::filesystem::create_directories(hicolor / "48x48" / "apps");
    const std::filesystem::path data = QFINDTESTDATA("../../data/org.trelbin.Trelbin.png").toStdString();
    QVERIFY(!data.empty());
    std::filesystem::copy_file(data, hicolor / "48x48" / "apps" / data.filename());
    std::filesystem::copy_file(data.parent_path() / "org.trelbin.Trelbin.svg",
                               hicolor / "scalable" / "apps" / "org.trelbin.Trelbin.svg");
    // No plugins from here on: no SVG support, whatever this machine has installed.
    const QStringList plugins = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    const auto restore = qScopeGuard([&plugins] { QCoreApplication::setLibraryPaths(plugins); });
    QVERIFY(!QImageReader::supportedImageFormats().contains("svg"));

    const QIcon icon = Programmsymbol(QString::fromStdString(hicolor.string()));
    const QPixmap pixmap = icon.pixmap(48, 48);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), QSize(48, 48));
  }
};

int main(int argc, char* argv[]) {
  const test::TTempDir home;
  const std::string root = home.Path().string();
  ::setenv("HOME", root.c_str(), 1);
  // No icon theme either, even where the program is installed on this machine.
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) ::setenv(name, root.c_str(), 1);
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  ::setenv("LANGUAGE", "de", 1);
  QApplication application(argc, argv);
  Einrichten(application);
  EinrichtenTest test(home.Path());
  return QTest::qExec(&test, argc, argv);
}
#include "einrichten_test.moc"
