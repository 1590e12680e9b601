// Tests of Anwendungstitel: the title made from the name the program was started by.
#include "app/fenster/Anwendungstitel.h"

#include <QtTest>

using namespace trelbin;

class AnwendungstitelTest : public QObject {
  Q_OBJECT

 private slots:
  void titleFollowsTheProgramName_data() {
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("titel");
    QTest::newRow("plain") << "/usr/bin/trelbin" << "trelbin";
    QTest::newRow("upper case with extension") << "TRELBIN.EXE" << "Trelbin";
    // The directory must go before the cut, or the dot in a.b would end the name. Of
    // TrelBin.Setup.exe the part before its first dot stays, and everything after the first letter
    // is lowered: TrelBin becomes Trelbin.
    QTest::newRow("first dot cuts") << "/opt/a.b/TrelBin.Setup.exe" << "Trelbin";
    QTest::newRow("first character kept") << "./tRELBIN" << "trelbin";
    QTest::newRow("umlaut lowered") << "MERKÜBUNG" << "Merkübung";
    // Nothing stands before the first dot, so the title is empty, as for an empty name.
    QTest::newRow("dot first") << ".trelbin" << "";
    QTest::newRow("empty") << "" << "";
  }
  void titleFollowsTheProgramName() {
    QFETCH(QString, programm);
    QFETCH(QString, titel);
    QCOMPARE(TitelAusProgrammname(programm), titel);
  }
};

QTEST_APPLESS_MAIN(AnwendungstitelTest)
#include "anwendungstitel_test.moc"
