// Tests of TWertLabel: a new text, however it reaches the label, leaves no rows or marks of the one before.
#include "app/anzeige/WertLabel.h"

#include <QtTest>

using namespace trelbin;

class WertLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void aNewTextHasNeitherRowsNorMarks_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("text");
    QTest::newRow("the label's own setText") << "TWertLabel" << "123456789";
    QTest::newRow("setText of the label it is made from") << "TPrefixLabel" << "123456789";
    QTest::newRow("the text property") << "Eigenschaft" << "123456789";
    QTest::newRow("the same text again") << "TWertLabel" << "0401234567";
    QTest::newRow("the same text again, through the label it is made from") << "TPrefixLabel" << "0401234567";
  }
  void aNewTextHasNeitherRowsNorMarks() {
    QFETCH(QString, weg);
    QFETCH(QString, text);
    TWertLabel label;
    label.setText("0401234567");
    label.setZeilen({4, 7}, 30);
    label.setAnsicht(1, 2);
    label.setMarken({{4, 2}});
    QCOMPARE(label.zeilen(), 3);

    if (weg == "TWertLabel") label.setText(text);
    if (weg == "TPrefixLabel") static_cast<TPrefixLabel&>(label).setText(text);
    if (weg == "Eigenschaft") QVERIFY(label.setProperty("text", text));
    QCOMPARE(label.text(), text);
    QCOMPARE(label.zeilen(), 1);
    QCOMPARE(label.ersteZeile(), 0);
    QCOMPARE(label.marken(), QList<TWertLabel::Bereich>{});
    // Sized and drawn as a plain label with the text.
    TPrefixLabel plain;
    plain.setFont(label.font());
    plain.setText(text);
    QCOMPARE(label.size(), plain.size());
    QCOMPARE(label.grab().toImage(), plain.grab().toImage());
  }
};

QTEST_MAIN(WertLabelTest)
#include "wertlabel_test.moc"
