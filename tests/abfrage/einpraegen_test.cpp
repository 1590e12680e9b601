// Tests of TEinpraegen: the timed look, whole and a group at a time, on a clock moved by hand.
#include "app/abfrage/Einpraegen.h"

#include <QtTest>

using namespace trelbin;
using namespace std::chrono_literals;
using TPhase = TEinpraegen::TPhase;

Q_DECLARE_METATYPE(TPhase)

namespace {

const TEinpraegen::TZeitpunkt Null{};

TEinpraegen::TWahl Ganz(std::chrono::milliseconds zeit) { return {zeit, false, 1000ms}; }
TEinpraegen::TWahl Einzeln(std::chrono::milliseconds takt) { return {0ms, true, takt}; }

}  // namespace

class EinpraegenTest : public QObject {
  Q_OBJECT

 private slots:
  // The clock asked at `nach` milliseconds: the phase, the groups shown and the countdown.
  void theLookRunsByTheClock_data() {
    QTest::addColumn<TEinpraegen::TWahl>("wahl");
    QTest::addColumn<int>("nach");
    QTest::addColumn<TPhase>("phase");
    QTest::addColumn<int>("gezeigt");
    QTest::addColumn<int>("rest");
    QTest::newRow("whole, at once") << Ganz(10s) << 0 << TPhase::Schauen << 7 << 10;
    QTest::newRow("whole, a moment in") << Ganz(10s) << 1 << TPhase::Schauen << 7 << 10;
    QTest::newRow("whole, a second gone") << Ganz(10s) << 1000 << TPhase::Schauen << 7 << 9;
    QTest::newRow("whole, a moment before the end") << Ganz(10s) << 9999 << TPhase::Schauen << 7 << 1;
    QTest::newRow("whole, at the end") << Ganz(10s) << 10000 << TPhase::Abgelaufen << 7 << 0;
    QTest::newRow("whole, long after") << Ganz(10s) << 60000 << TPhase::Abgelaufen << 7 << 0;
    QTest::newRow("a group at a time, at once") << Einzeln(1s) << 0 << TPhase::Schauen << 1 << 7;
    QTest::newRow("a group at a time, before the second") << Einzeln(1s) << 999 << TPhase::Schauen << 1 << 7;
    QTest::newRow("a group at a time, the second") << Einzeln(1s) << 1000 << TPhase::Schauen << 2 << 6;
    QTest::newRow("a group at a time, the last") << Einzeln(1s) << 6000 << TPhase::Schauen << 7 << 1;
    QTest::newRow("a group at a time, a pace after the last") << Einzeln(1s) << 7000 << TPhase::Abgelaufen << 7 << 0;
    QTest::newRow("a group at a time, asked late") << Einzeln(500ms) << 2600 << TPhase::Schauen << 6 << 1;
  }
  void theLookRunsByTheClock() {
    QFETCH(TEinpraegen::TWahl, wahl);
    QFETCH(int, nach);
    QFETCH(TPhase, phase);
    QFETCH(int, gezeigt);
    QFETCH(int, rest);
    TEinpraegen look;
    QVERIFY(look.Beginne(7, wahl, Null));
    const auto jetzt = Null + std::chrono::milliseconds(nach);
    look.Weiter(jetzt);
    QCOMPARE(look.Phase(), phase);
    QCOMPARE(look.Gezeigt(), static_cast<std::size_t>(gezeigt));
    QCOMPARE(look.Rest(jetzt), std::chrono::seconds(rest));
  }

  // The caller's timer is told when to ask next, and each turn changes what is shown once.
  void eachTurnIsToldOnce() {
    TEinpraegen look;
    QVERIFY(look.Beginne(3, Einzeln(250ms), Null));
    QCOMPARE(look.Naechstes(), Null + 250ms);
    QVERIFY(!look.Weiter(Null + 100ms));
    QVERIFY(look.Weiter(Null + 250ms));
    QVERIFY(!look.Weiter(Null + 300ms));
    QCOMPARE(look.Naechstes(), Null + 500ms);
    QVERIFY(look.Weiter(Null + 500ms));
    QVERIFY(look.Weiter(Null + 750ms));
    QCOMPARE(look.Phase(), TPhase::Abgelaufen);
    QVERIFY(!look.Weiter(Null + 1000ms));
  }

  // Nothing to look at, or no time for it, begins nothing; a key ends a look that runs,
  // and the clock moves it on no more.
  void aLookNeedsTimeAndEndsAtAKey() {
    TEinpraegen look;
    QVERIFY(!look.Beginne(0, Ganz(5s), Null));
    QVERIFY(!look.Beginne(4, Ganz(0s), Null));
    QVERIFY(!look.Beginne(4, Einzeln(0ms), Null));
    QCOMPARE(look.Phase(), TPhase::Aus);
    QVERIFY(look.Beginne(4, Ganz(5s), Null));
    look.Beende();
    QVERIFY(!look.Weiter(Null + 5s));
    QCOMPARE(look.Phase(), TPhase::Aus);
    QCOMPARE(look.Rest(Null), 0s);
  }
};

QTEST_GUILESS_MAIN(EinpraegenTest)
#include "einpraegen_test.moc"
