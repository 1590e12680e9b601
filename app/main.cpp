// trelbin: starts the application with its one window.
#include <QApplication>
#include <QIcon>

#include "app/TrelbinUnit.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Names the .desktop file, so that docks on Wayland find the icon.
  QGuiApplication::setDesktopFileName("org.trelbin.Trelbin");
  // X11 has no such link: the window carries the icon itself. Where no icon theme knows it,
  // the installed files stand in, the PNG for a Qt without SVG support.
  const QString icons = QCoreApplication::applicationDirPath() + "/" TRELBIN_ICONS_FROM_BINDIR;
  QIcon installed(icons + "/scalable/apps/org.trelbin.Trelbin.svg");
  installed.addFile(icons + "/48x48/apps/org.trelbin.Trelbin.png");
  QApplication::setWindowIcon(QIcon::fromTheme("org.trelbin.Trelbin", installed));
  trelbin::TTrelbinForm TrelbinForm;
  TrelbinForm.show();
  return application.exec();
}
