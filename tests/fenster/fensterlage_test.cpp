// Tests of Fensterlage: the least move that shows a frame whole, and the dialog's place.
#include "app/fenster/Fensterlage.h"

#include <QtTest>

using namespace trelbin;

class FensterlageTest : public QObject {
  Q_OBJECT

 private slots:
  void windowMovesTheLeastToBeVisible_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("lage");
    QTest::newRow("large screen") << QRect(0, 0, 1920, 1080) << QPoint(1226, 196);
    // The right edge of the frame would be at 1226 + 603 = 1829, so x becomes 1366 - 603 = 763;
    // the height fits and y stays.
    QTest::newRow("laptop") << QRect(0, 0, 1366, 740) << QPoint(763, 196);
    QTest::newRow("short") << QRect(0, 0, 1920, 300) << QPoint(1226, 111);
    // This screen ends at x = 0, so the frame goes to 0 - 603 = -603.
    QTest::newRow("second screen left") << QRect(-1280, 0, 1280, 1024) << QPoint(-603, 196);
  }
  void windowMovesTheLeastToBeVisible() {
    QFETCH(QRect, available);
    QFETCH(QPoint, lage);
    QCOMPARE(SichtbareLage(QRect(1226, 196, 603, 189), available), lage);
  }

  void dialogGoesToTheMiddleAtOneThird() {
    // Half of the free width, (1800 - 600) / 2 = 600, and a third of the free height, (1000 - 400)
    // / 3 = 200; the next case adds the screen's own origin, 1920 and 30.
    QCOMPARE(DialogLage(QSize(600, 400), QRect(0, 0, 1800, 1000)), QPoint(600, 200));
    QCOMPARE(DialogLage(QSize(600, 400), QRect(1920, 30, 1800, 1000)), QPoint(2520, 230));
  }
};

QTEST_APPLESS_MAIN(FensterlageTest)
#include "fensterlage_test.moc"
