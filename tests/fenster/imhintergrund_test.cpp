// Tests of ImHintergrund: work off the window's thread while events go on, its result or
// error, and the work done in place when the system gives no thread.
#include "app/fenster/ImHintergrund.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "KeineThreads.h"

using namespace trelbin;

namespace {

// What the work threw, or an empty text.
QString Thrown(int (*arbeit)()) {
  try {
    ImHintergrund(arbeit);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return {};
}

int Lesefehler() { throw std::runtime_error("Lesefehler"); }

}  // namespace

class ImHintergrundTest : public QObject {
  Q_OBJECT

 private slots:
  void longWorkLetsTheWindowGoOn() {
    // The work waits for a timer of the window's thread: it ends only if events go on.
    std::atomic<bool> timerRan{false};
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    std::thread::id dort;
    const int result = ImHintergrund([&timerRan, &dort] {
      dort = std::this_thread::get_id();
      for (int i = 0; i < 10'000 && !timerRan; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return timerRan ? 42 : -1;
    });
    QCOMPARE(result, 42);
    QVERIFY(dort != std::this_thread::get_id());
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // While work that takes a while runs, the cursor says the program is busy; once it is
  // done, the cursor is the user's again. A timer of the window's thread looks at it while
  // the work waits for that timer.
  void longWorkShowsABusyCursor() {
    std::atomic<bool> seen{false};
    std::optional<Qt::CursorShape> during;
    QTimer::singleShot(0, [&seen, &during] {
      if (const QCursor* cursor = QGuiApplication::overrideCursor()) during = cursor->shape();
      seen = true;
    });
    ImHintergrund([&seen] {
      for (int i = 0; i < 10'000 && !seen; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return 0;
    });
    QVERIFY(seen);
    QCOMPARE(during, std::optional<Qt::CursorShape>(Qt::WaitCursor));
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  void theWorksErrorReachesTheCaller() {
    QCOMPARE(Thrown(Lesefehler), "Lesefehler");
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // A user at the limit of processes gets no thread; the work runs here instead of the
  // refusal ending the program.
  void withoutAThreadTheWorkRunsHere() {
    std::thread::id dort;
    int result = 0;
    QString error;
    {
      const test::TKeineThreads keine;
      QVERIFY(keine.Verweigert());
      result = ImHintergrund([&dort] {
        dort = std::this_thread::get_id();
        return 42;
      });
      error = Thrown(Lesefehler);
    }
    QCOMPARE(result, 42);
    QVERIFY(dort == std::this_thread::get_id());
    QCOMPARE(error, "Lesefehler");
    QVERIFY(!QGuiApplication::overrideCursor());
  }
};

QTEST_MAIN(ImHintergrundTest)
#include "imhintergrund_test.moc"
