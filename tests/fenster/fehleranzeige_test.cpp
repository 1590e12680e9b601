// Tests of Fehleranzeige: the error box's text, caption, icon and button for each kind of error.
#include "app/fenster/Fehleranzeige.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <new>
#include <stdexcept>
#include <vector>

#include "numberlist/InOutError.h"

using namespace trelbin;

namespace {

// The name this test runs by, in place of its own: the caption follows the executable's name.
constexpr char Programm[] = "/usr/local/bin/ZAHLEN.Merker";

struct TBox {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  // Only to be counted: the buttons belong to the box and may be gone once it is closed.
  QList<QAbstractButton*> buttons;
};

// Shows the error as the window does and tells what the box looked like, closing it with OK.
TBox Shown(std::exception_ptr error) {
  TBox seen;
  QTimer timer;
  timer.setInterval(5);
  // ZeigeFehler returns only when its box is closed, so the box has to be read and closed from
  // inside its own event loop. The timer is therefore started before the call and fires while the
  // box waits.
  QObject::connect(&timer, &QTimer::timeout, [&seen, &timer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Before the box is on the screen there is nothing to read; the timer tries again 5 ms later.
    if (!box || !box->isVisible()) return;
    timer.stop();
    // Read before the click, which ends the box.
    seen = {box->windowTitle(), box->text(), box->icon(), box->textFormat(), box->buttons()};
    box->button(QMessageBox::Ok)->click();
  });
  timer.start();
  ZeigeFehler(nullptr, error);
  return seen;
}

}  // namespace

// Lets a data column hold the exception itself, thrown by nobody until the box is to be shown.
Q_DECLARE_METATYPE(std::exception_ptr)

class FehleranzeigeTest : public QObject {
  Q_OBJECT

 private slots:
  void errorTextGetsAFullStop_data() {
    QTest::addColumn<QByteArray>("meldung");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("letter") << QByteArray("Datei nicht gefunden") << QByteArray("Datei nicht gefunden.");
    QTest::newRow("digit") << QByteArray("E/A-Fehler 32") << QByteArray("E/A-Fehler 32.");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("full stop") << QByteArray("Fertig.") << QByteArray("Fertig.");
    QTest::newRow("blank") << QByteArray("a ") << QByteArray("a ");
    QTest::newRow("comma") << QByteArray("a,") << QByteArray("a,");
    QTest::newRow("hyphen") << QByteArray("a-") << QByteArray("a-");
    // The last byte decides: blank (32), comma (44), hyphen (45) and full stop (46) get no stop,
    // while the slash (47), digits and letters do.
    QTest::newRow("slash is 47") << QByteArray("a/") << QByteArray("a/.");
    // The last byte is 0x9f, 159 when unsigned. Compared as a signed char it would be -97, below
    // 47, and the stop would be missing.
    QTest::newRow("umlaut") << QByteArray("Gr\xc3\xb6\xc3\x9f") << QByteArray("Gr\xc3\xb6\xc3\x9f.");
  }
  void errorTextGetsAFullStop() {
    QFETCH(QByteArray, meldung);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(MitSchlusspunkt(meldung.toStdString())), text);
  }

  void showsEachErrorInFull_data() {
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("out of memory") << std::make_exception_ptr(std::bad_alloc()) << "Zu wenig Arbeitsspeicher.";
    QTest::newRow("missing file") << std::make_exception_ptr(EInOutError(2)) << "Datei nicht gefunden.";
    QTest::newRow("locked file") << std::make_exception_ptr(EInOutError(32)) << "E/A-Fehler 32.";
    QTest::newRow("ends in a comma") << std::make_exception_ptr(std::runtime_error("Teil,")) << "Teil,";
    QTest::newRow("markup stays text") << std::make_exception_ptr(std::runtime_error("<b>fett</b>")) << "<b>fett</b>.";
    // An int has no what() to take a text from, so a fixed one is shown.
    QTest::newRow("not an exception") << std::make_exception_ptr(42) << "Unbekannter Fehler.";
  }
  void showsEachErrorInFull() {
    QFETCH(std::exception_ptr, error);
    QFETCH(QString, text);
    const TBox box = Shown(error);
    QCOMPARE(box.text, text);
    // From Programm: without its directory and cut at the dot it is ZAHLEN, lowered after the
    // first letter.
    QCOMPARE(box.title, "Zahlen");
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.buttons.size(), 1);
  }
};

int main(int argc, char* argv[]) {
  std::vector<char*> args(argv, argv + argc);
  char programm[sizeof Programm];
  std::copy(std::begin(Programm), std::end(Programm), programm);
  args[0] = programm;
  // QApplication keeps references to the count and the arguments and may change both, so they are
  // copies, declared before it to outlive it; the test run below still gets the original ones.
  int count = argc;
  QApplication application(count, args.data());
  FehleranzeigeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "fehleranzeige_test.moc"
