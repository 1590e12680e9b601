// Tests of Einrichten: the run's one set-up, each of its parts seen from outside, on a German desktop.
#include "app/start/Anwendung.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

#include <filesystem>
#include <fstream>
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

  // Without Qt's SVG plugin the window's icon is the PNG: the installed one, the program's
  // own where none is installed (a run from the build), and an icon theme's where one knows it.
  void theIconIsThePngWithoutSvgSupport_data() {
    QTest::addColumn<bool>("installiert");
    QTest::addColumn<bool>("thema");
    QTest::newRow("installed beside the program") << true << false;
    QTest::newRow("nothing installed") << false << false;
    QTest::newRow("an icon theme knows it") << true << true;
  }
  void theIconIsThePngWithoutSvgSupport() {
    QFETCH(bool, installiert);
    QFETCH(bool, thema);
    const std::filesystem::path data = QFINDTESTDATA("../../data/org.trelbin.Trelbin.png").toStdString();
    QVERIFY(!data.empty());
    const test::TTempDir ordner;
    const auto hicolor = ordner.Path() / "hicolor";
    if (installiert) {
      std::filesystem::create_directories(hicolor / "scalable" / "apps");
      std::filesystem::create_directories(hicolor / "48x48" / "apps");
      std::filesystem::copy_file(data, hicolor / "48x48" / "apps" / data.filename());
      std::filesystem::copy_file(data.parent_path() / "org.trelbin.Trelbin.svg",
                                 hicolor / "scalable" / "apps" / "org.trelbin.Trelbin.svg");
    }
    QImage erwartet(QString::fromStdString(data.string()));
    const QStringList themen = QIcon::themeSearchPaths();
    const QString themenName = QIcon::themeName();
    const auto themenZurueck = qScopeGuard([&themen, &themenName] {
      QIcon::setThemeSearchPaths(themen);
      QIcon::setThemeName(themenName);
    });
    // A theme's icon of another colour, so that it is told apart from the program's.
    if (thema) {
      const auto apps = ordner.Path() / "icons" / "hicolor" / "48x48" / "apps";
      std::filesystem::create_directories(apps);
      std::ofstream(ordner.Path() / "icons" / "hicolor" / "index.theme")
          << "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n";
      erwartet.fill(Qt::red);
      QVERIFY(erwartet.save(QString::fromStdString((apps / data.filename()).string())));
      QIcon::setThemeSearchPaths({QString::fromStdString((ordner.Path() / "icons").string())});
      QIcon::setThemeName("hicolor");
    }
    // No plugins from here on: no SVG support, whatever this machine has installed.
    const QStringList plugins = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    const auto restore = qScopeGuard([&plugins] { QCoreApplication::setLibraryPaths(plugins); });
    QVERIFY(!QImageReader::supportedImageFormats().contains("svg"));

    const QIcon icon = Programmsymbol(QString::fromStdString(hicolor.string()));
    const QPixmap pixmap = icon.pixmap(48, 48);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), QSize(48, 48));
    const auto format = QImage::Format_ARGB32_Premultiplied;
    QCOMPARE(pixmap.toImage().convertToFormat(format), erwartet.convertToFormat(format));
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
