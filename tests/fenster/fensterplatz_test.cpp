// Tests of TFensterplatz: where the window and its dialog open, before and after the frame is known, and when the window keeps its size.
#include "app/fenster/Fensterplatz.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "QtHilfen.h"
#include "TempDir.h"
#include "app/fenster/TrelbinUnit.h"
#include "app/start/Anwendung.h"

using namespace trelbin;

class FensterplatzTest : public QObject {
  Q_OBJECT

 private:
  // The screens of this run, as "name WxH, ...".
  static QString Screens() {
    QStringList screens;
    for (const QScreen* screen : QGuiApplication::screens())
      screens << QString("%1 %2x%3").arg(screen->name()).arg(screen->size().width()).arg(screen->size().height());
    return screens.join(", ");
  }
  static QString Describe(const QRect& frame) {
    return QString("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
  }

  test::TTempDir dir_;

 private slots:
  // Not shown yet, a window has no frame; the places assume a classic one, 8 wide and 27
  // high, so that the frame the window manager adds later stays on the screen.
  void beforeTheFrameIsKnownAClassicFrameIsAssumed_data() {
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QPoint>("lage");
    QTest::newRow("room for it at the designed place") << QSize(300, 300) << QPoint(1226, 196);
    // 1226 + 708 would pass the right edge by 14, 196 + 927 the bottom by 43.
    QTest::newRow("wider than the room right of it") << QSize(700, 300) << QPoint(1920 - 708, 196);
    QTest::newRow("higher than the room below it") << QSize(300, 900) << QPoint(1226, 1080 - 927);
    QTest::newRow("both") << QSize(700, 900) << QPoint(1920 - 708, 1080 - 927);
  }
  void beforeTheFrameIsKnownAClassicFrameIsAssumed() {
    QFETCH(QSize, groesse);
    QFETCH(QPoint, lage);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080));
    QWidget fenster;
    fenster.resize(groesse);
    const TFensterplatz platz(fenster);
    platz.Platzieren();
    QCOMPARE(fenster.pos(), lage);
  }

  void aDialogNotShownYetIsPlacedWithAClassicFrame() {
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080));
    QWidget fenster;
    const TFensterplatz platz(fenster);
    QDialog dialog;
    dialog.setFixedSize(600, 400);
    platz.Dialog(dialog);
    QCOMPARE(dialog.pos(), QPoint((1920 - 608) / 2, (1080 - 427) / 3));
  }

  // Maximised or full screen, the window keeps the size it was given: its values get its
  // own room, not its screen's, and it does not grow for them.
  void aWindowThatKeepsItsSizeOffersItsOwnRoom_data() {
    QTest::addColumn<Qt::WindowState>("zustand");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
  }
  void aWindowThatKeepsItsSizeOffersItsOwnRoom() {
    QFETCH(Qt::WindowState, zustand);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080));
    QWidget fenster;
    fenster.resize(700, 300);
    TFensterplatz platz(fenster);
    // A window of its own size may take all of its screen but for the frame.
    QVERIFY(!platz.Fest());
    QCOMPARE(platz.Raum(), QSize(1920 - 8, 1080 - 27));
    fenster.setWindowState(zustand);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    // Until the platform gives it the size of that state.
    QTRY_VERIFY(fenster.size() != QSize(700, 300));
    QVERIFY(platz.Fest());
    const QSize gegeben = fenster.size();
    QCOMPARE(platz.Raum(), gegeben);
    for (const QSize groesse : {QSize(3000, 2000), QSize(100, 100)}) {
      platz.Anpassen(groesse, true);
      QCOMPARE(fenster.size(), gegeben);
    }
  }

  // Once the window is on the screen its frame is known, even one of nothing (X11 without a
  // window manager): grown at the screen's edge, it goes just to that edge, not as far in as
  // a classic frame would need.
  void aShownWindowKeepsToTheEdgeWithTheFrameItHas_data() {
    QTest::addColumn<Qt::WindowFlags>("flags");
    QTest::newRow("framed") << Qt::WindowFlags(Qt::Window);
    QTest::newRow("without a frame") << Qt::WindowFlags(Qt::Window | Qt::FramelessWindowHint);
  }
  void aShownWindowKeepsToTheEdgeWithTheFrameItHas() {
    QFETCH(Qt::WindowFlags, flags);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available, QRect(0, 0, 1920, 1080));
    QWidget fenster(nullptr, flags);
    fenster.resize(400, 200);
    TFensterplatz platz(fenster);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const QSize rahmen = fenster.frameGeometry().size() - fenster.size();
    QCOMPARE(rahmen.isEmpty(), flags.testFlag(Qt::FramelessWindowHint));
    // Its frame's bottom right corner at the screen's.
    const QPoint ecke(1920 - 400 - rahmen.width(), 1080 - 200 - rahmen.height());
    fenster.move(ecke);
    QTRY_COMPARE(fenster.pos(), ecke);
    platz.Anpassen(QSize(422, 222), false);
    QCOMPARE(fenster.size(), QSize(422, 222));
    QCOMPARE(fenster.frameGeometry().bottomRight(), available.bottomRight());
  }

  // The user dragged the widened window partly off the screen: showing the number it
  // already widened for leaves it there; only a wider number brings it back.
  void aWindowMovedPartlyOffTheScreenStaysForTheSameNumber() {
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080));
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

  // The window and its file dialog opened by the program. CTest runs these on screens of
  // several sizes (offscreen-*.json); each run finds its screens in the table by their
  // names and sizes.

  // With the design's 8-point font the window is as small as designed; with a 12-point
  // font it is too wide for the designed place on a screen 1920 pixels wide, and with a
  // 14-point one it is narrowed to a screen 900 pixels wide. A side of the frame stays where
  // it was designed unless the frame would leave the screen there, and then it goes just to
  // that edge.
  void windowOpensAtItsDesignedPlaceOrMovedTheLeast_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<Qt::Corner>("corner");  // the frame's corner that has a place to be
    QTest::addColumn<QPoint>("at");
    const QFont design("DejaVu Sans", 8), large("DejaVu Sans", 12), huge("DejaVu Sans", 14);
    const QString screens = Screens();
    if (screens == "desktop 1920x1080") {
      const QRect desktop(0, 0, 1920, 1080);
      QTest::newRow("8 points") << design << "desktop" << desktop << Qt::TopLeftCorner << QPoint(1226, 196);
      QTest::newRow("12 points") << large << "desktop" << desktop << Qt::TopRightCorner << QPoint(1919, 196);
    } else if (screens == "links 1024x768, rechts 1920x1080") {
      const QRect rechts(1024, 0, 1920, 1080);
      QTest::newRow("8 points, second screen") << design << "rechts" << rechts << Qt::TopLeftCorner << QPoint(1226, 196);
      QTest::newRow("12 points, second screen") << large << "rechts" << rechts << Qt::TopLeftCorner << QPoint(1226, 196);
    } else if (screens == "klein 900x300") {
      const QRect klein(100, 50, 900, 300);
      QTest::newRow("8 points, small screen") << design << "klein" << klein << Qt::BottomRightCorner << QPoint(999, 349);
      QTest::newRow("12 points, small screen") << large << "klein" << klein << Qt::BottomRightCorner << QPoint(999, 349);
      // The form as designed would be wider than the screen; it is narrowed to fit.
      QTest::newRow("14 points, narrowed to the screen") << huge << "klein" << klein << Qt::BottomRightCorner << QPoint(999, 349);
    } else {
      QFAIL(qPrintable("no places known for the screens " + screens));
    }
  }
  void windowOpensAtItsDesignedPlaceOrMovedTheLeast() {
    QFETCH(QFont, font);
    QFETCH(QString, screen);
    QFETCH(QRect, available);
    QFETCH(Qt::Corner, corner);
    QFETCH(QPoint, at);
    const auto restore = test::Schrift(font);
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect frame = form.frameGeometry();
    QCOMPARE(form.screen()->name(), screen);
    QCOMPARE(form.screen()->availableGeometry(), available);
    QVERIFY2(available.contains(frame), qPrintable(Describe(frame)));
    const QPoint corners[] = {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()};
    QCOMPARE(corners[corner], at);
  }

  void dialogOpensCentredAtOneThirdOfTheWindowsScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRect>("available");
    const QString screens = Screens();
    if (screens == "desktop 1920x1080")
      QTest::newRow("one screen") << "desktop" << QRect(0, 0, 1920, 1080);
    else if (screens == "links 1024x768, rechts 1920x1080")
      QTest::newRow("the window on the second of two screens") << "rechts" << QRect(1024, 0, 1920, 1080);
    else if (screens == "klein 900x300")
      QTest::newRow("a small screen") << "klein" << QRect(100, 50, 900, 300);
    else
      QFAIL(qPrintable("no places known for the screens " + screens));
  }
  void dialogOpensCentredAtOneThirdOfTheWindowsScreen() {
    QFETCH(QString, screen);
    QFETCH(QRect, available);
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QRect frame;
    QString dialogScreen;
    test::WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      frame = dialog->frameGeometry();
      dialogScreen = dialog->screen() ? dialog->screen()->name() : QString();
      dialog->reject();
    });
    form.TrelbinladenButton->click();
    QCOMPARE(form.screen()->name(), screen);
    QCOMPARE(dialogScreen, screen);
    QVERIFY2(available.contains(frame), qPrintable(Describe(frame)));
    // The room left and right of the dialog is shared out evenly, and a third of the room
    // above and below it is above: to the pixel, as far as whole pixels allow.
    const int left = frame.left() - available.left(), right = available.right() - frame.right();
    const int above = frame.top() - available.top(), below = available.bottom() - frame.bottom();
    QVERIFY2(right - left >= 0 && right - left <= 1, qPrintable(Describe(frame)));
    QVERIFY2(below - 2 * above >= 0 && below - 2 * above <= 2, qPrintable(Describe(frame)));
  }
};

// Set up as the program is, so that the file dialog is the program's own and keeps nothing.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  Einrichten(application);
  FensterplatzTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "fensterplatz_test.moc"
