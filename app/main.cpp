// trelbin: starts the application with its one window.
#include <QApplication>

#include "app/TrelbinUnit.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Names the .desktop file, so that docks on Wayland find the icon.
  QGuiApplication::setDesktopFileName("org.trelbin.Trelbin");
  trelbin::TTrelbinForm TrelbinForm;
  TrelbinForm.show();
  return application.exec();
}
