// The smallest Qt Widgets program of one window and one label, the yardstick for start-up and memory.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Minimal");
  window.resize(595, 162);
  QLabel label("Nummer:", &window);
  label.move(144, 56);
  window.show();
  return app.exec();
}
