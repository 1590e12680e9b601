// trelbin: starts the application with its one window.
#include <QApplication>

#include "app/TrelbinUnit.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  trelbin::TTrelbinForm TrelbinForm;
  TrelbinForm.show();
  return application.exec();
}
