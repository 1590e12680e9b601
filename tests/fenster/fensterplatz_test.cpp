// Tests of TFensterplatz: places before the window's frame is known, and a window the user moved.
#include "app/fenster/Fensterplatz.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QtTest>

#include "TempDir.h"
#include "app/fenster/TrelbinUnit.h"

using namespace trelbin;

class FensterplatzTest : public QObject {
  Q_OBJECT

 private:
  test::TTempDir dir_;

 private slots:
  void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080)); }

  // Not shown yet, a window has no frame; the places assume a classic one, 8 wide and 27
  // high, so that the frame the window manager adds later stays on the screen.
  void beforeTheFrameIsKnownAClassicFrameIsAssumed() {
    QWidget fenster;
    fenster.resize(700, 300);
    const TFensterplatz platz(fenster);
    platz.Platzieren();
    // 1226 + 708 would pass the right edge by 14.
    QCOMPARE(fenster.pos(), QPoint(1920 - 708, 196));

    QDialog dialog;
    dialog.setFixedSize(600, 400);
    platz.Dialog(dialog);
    QCOMPARE(dialog.pos(), QPoint((1920 - 608) / 2, (1080 - 427) / 3));
  }

  // The user dragged the widened window partly off the screen: showing the number it
  // already widened for leaves it there; only a wider number brings it back.
  void aWindowMovedPartlyOffTheScreenStaysForTheSameNumber() {
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const std::string lang(50, '7'), laenger(70, '8');
    form.LoadFile(QString::fromStdString(dir_.Write("zwei.txt", lang + "\n" + laenger + "\n").string()));
    form.Nr1Button->click();
    const int breit = form.width();
    const QPoint weg(1920 - breit / 2, 300);
    form.move(weg);
    QTRY_COMPARE(form.pos(), weg);
    form.Nr1Button->click();
    QCOMPARE(form.width(), breit);
    QCOMPARE(form.pos(), weg);
    form.NextNrButton->click();
    QVERIFY(form.width() > breit);
    QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
  }
};

QTEST_MAIN(FensterplatzTest)
#include "fensterplatz_test.moc"
