// Tests of Zeilen: where the rows break, and where they begin in the number and in its groups, without a widget.
#include "app/anzeige/Zeilen.h"

#include <QtTest>

using namespace trelbin;

namespace {

// Every character ten pixels wide, spaces too, so that a row's width is its length.
int Zehn(const QString& text) { return 10 * static_cast<int>(text.size()); }

}  // namespace

class ZeilenTest : public QObject {
  Q_OBJECT

 private slots:
  // A group of the text: the spaces in front of it, itself, and the characters before it
  // that are not spaces, which is where its row begins in the number.
  void theGroupsAndTheCharactersBeforeThem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("vorne");
    QTest::addColumn<QList<qsizetype>>("anfang");
    QTest::addColumn<QList<qsizetype>>("ende");
    QTest::addColumn<QList<int>>("davor");
    using L = QList<qsizetype>;
    QTest::newRow("grouped") << " 040 12 567" << L{0, 4, 7} << L{1, 5, 8} << L{4, 7, 11} << QList<int>{0, 3, 5};
    QTest::newRow("typed, with spaces anywhere") << "04  01 2" << L{0, 2, 6} << L{0, 4, 7} << L{2, 6, 8}
                                                  << QList<int>{0, 2, 4};
    QTest::newRow("no group") << "   " << L{} << L{} << L{} << QList<int>{};
    QTest::newRow("empty") << "" << L{} << L{} << L{} << QList<int>{};
  }
  void theGroupsAndTheCharactersBeforeThem() {
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, vorne);
    QFETCH(QList<qsizetype>, anfang);
    QFETCH(QList<qsizetype>, ende);
    QFETCH(QList<int>, davor);
    QList<qsizetype> v, a, e;
    QList<int> d;
    for (const TGruppe& g : GruppenBereiche(text)) {
      v << g.Vorne;
      a << g.Anfang;
      e << g.Ende;
      d << g.ZeichenDavor;
    }
    QCOMPARE(v, vorne);
    QCOMPARE(a, anfang);
    QCOMPARE(e, ende);
    QCOMPARE(d, davor);
  }

  // Rows are filled from the front with whole groups, each row measured with the spaces in
  // front of its first group; a group wider than the room stands on a row of its own, and
  // no row is ever empty.
  void rowsOfWholeGroups_data() {
    QTest::addColumn<QString>("zerlegt");
    QTest::addColumn<int>("platz");
    QTest::addColumn<QList<int>>("gruppen");  // the groups that begin the rows after the first
    QTest::addColumn<QList<int>>("zeichen");  // the characters in front of them
    using L = QList<int>;
    QTest::newRow("exactly as wide as the room") << " 12 34 56" << 90 << L{} << L{};
    QTest::newRow("a pixel too wide") << " 12 34 56" << 89 << L{2} << L{4};
    QTest::newRow("two groups a row") << " 12 34 56 78 90" << 60 << L{2, 4} << L{4, 8};
    QTest::newRow("only the first group fits the first row") << " 123 45 67" << 40 << L{1, 2} << L{3, 5};
    QTest::newRow("a row's leading space counts") << " 12 34 56" << 50 << L{1, 2} << L{2, 4};
    QTest::newRow("a group wider than the room, inside") << " 12 34567 89" << 30 << L{1, 2} << L{2, 7};
    QTest::newRow("a group wider than the room, first") << " 12345 6" << 30 << L{1} << L{5};
    QTest::newRow("every group wider than the room") << " 123 456" << 10 << L{1} << L{3};
    QTest::newRow("the groups' shape while a recall is typed") << " 040 __ __" << 70 << L{2} << L{5};
    QTest::newRow("empty") << "" << 10 << L{} << L{};
  }
  void rowsOfWholeGroups() {
    QFETCH(QString, zerlegt);
    QFETCH(int, platz);
    QFETCH(QList<int>, gruppen);
    QFETCH(QList<int>, zeichen);
    const TZeilen zeilen = Zeilen(zerlegt, Zehn, platz);
    QCOMPARE(zeilen.ErsteGruppen, gruppen);
    QCOMPARE(zeilen.Zeichen, zeichen);
  }

  // Asked for at most so many rows, the rows stop at one more, where a text has more; the
  // rows up to there are those of the whole text.
  void rowsStopOneBeyondTheMostAskedFor_data() {
    QTest::addColumn<int>("hoechstens");
    QTest::addColumn<QList<int>>("gruppen");
    QTest::addColumn<QList<int>>("zeichen");
    using L = QList<int>;
    QTest::newRow("one row asked for") << 1 << L{1} << L{2};
    QTest::newRow("three of five") << 3 << L{1, 2, 3} << L{2, 4, 6};
    QTest::newRow("one fewer than all") << 4 << L{1, 2, 3, 4} << L{2, 4, 6, 8};
    QTest::newRow("as many as all") << 5 << L{1, 2, 3, 4} << L{2, 4, 6, 8};
  }
  void rowsStopOneBeyondTheMostAskedFor() {
    QFETCH(int, hoechstens);
    QFETCH(QList<int>, gruppen);
    QFETCH(QList<int>, zeichen);
    const TZeilen zeilen = Zeilen(" 12 34 56 78 90", Zehn, 30, hoechstens);
    QCOMPARE(zeilen.ErsteGruppen, gruppen);
    QCOMPARE(zeilen.Zeichen, zeichen);
  }

  // The rows found for the groups begin, in a text of the same groups, at the spaces in
  // front of their first group; the first row is not one of them, and a text with fewer
  // groups has fewer rows.
  void whereTheRowsBeginInTheGroups_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("gruppen");
    QTest::addColumn<QList<qsizetype>>("anfaenge");
    using L = QList<qsizetype>;
    QTest::newRow("the groups") << " 040 12 34 567" << QList<int>{1, 3} << L{4, 10};
    QTest::newRow("from the second group") << " 123 45 67" << QList<int>{1, 2} << L{4, 7};
    QTest::newRow("their shape") << " ___ __ __ ___" << QList<int>{1, 3} << L{4, 10};
    QTest::newRow("the first group begins no row") << " 12 34" << QList<int>{0, 1} << L{3};
    QTest::newRow("fewer groups in the text") << " 12 34" << QList<int>{1, 2, 3} << L{3};
    QTest::newRow("one row") << " 12 34" << QList<int>{} << L{};
  }
  void whereTheRowsBeginInTheGroups() {
    QFETCH(QString, text);
    QFETCH(QList<int>, gruppen);
    QFETCH(QList<qsizetype>, anfaenge);
    QCOMPARE(GruppenAnfaenge(text, gruppen), anfaenge);
  }

  // In the number, or in what the user typed, a row begins at the character that follows
  // so many others, past any spaces typed in front of it; a text that ends sooner has no
  // more rows.
  void whereTheRowsBeginInTheNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("zeichen");
    QTest::addColumn<QList<qsizetype>>("anfaenge");
    using L = QList<qsizetype>;
    QTest::newRow("the number") << "0401234567" << QList<int>{3, 7} << L{3, 7};
    QTest::newRow("typed with spaces") << "040 12 34 567" << QList<int>{3, 7} << L{4, 10};
    QTest::newRow("typed with several spaces") << "040   1234" << QList<int>{3} << L{6};
    QTest::newRow("typed up to a row's first character") << "0401" << QList<int>{3, 7} << L{3};
    QTest::newRow("typed up to a row's start") << "040" << QList<int>{3, 7} << L{};
    QTest::newRow("typed up to a row's start and a space") << "040 " << QList<int>{3} << L{};
    QTest::newRow("nothing typed") << "" << QList<int>{3} << L{};
  }
  void whereTheRowsBeginInTheNumber() {
    QFETCH(QString, text);
    QFETCH(QList<int>, zeichen);
    QFETCH(QList<qsizetype>, anfaenge);
    QCOMPARE(ZeichenAnfaenge(text, zeichen), anfaenge);
  }
};

QTEST_APPLESS_MAIN(ZeilenTest)
#include "zeilen_test.moc"
