// Tests of TWertLabel: a new text, however it reaches the label, leaves no rows or marks of the one before; rows drawn a step apart; the marks' colour by the window's lightness.
#include "app/anzeige/WertLabel.h"

#include <QImage>
#include <QtTest>

using namespace trelbin;

namespace {

constexpr int Schritt = 40;

// A label of three rows of two digits each, in a font whose digits are all as wide.
void DreiZeilen(TWertLabel& label, const QString& text) {
  QFont mono("DejaVu Sans Mono");
  mono.setPixelSize(20);
  label.setFont(mono);
  label.setText(text);
  label.setZeilen({2, 4}, Schritt);
}

QImage Bild(TWertLabel& label) { return label.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The band of `bild` where its row `zeile` is drawn, one text height high.
QImage Band(const QImage& bild, int zeile, int hoehe) { return bild.copy(0, zeile * Schritt, bild.width(), hoehe); }

bool Leer(const QImage& bild) {
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixel(x, y) != bild.pixel(0, 0)) return false;
  return true;
}

QColor Markenfarbe(const QColor& fenster) {
  TWertLabel label;
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, fenster);
  label.setPalette(palette);
  return label.markenfarbe();
}

}  // namespace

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

  // Each row is drawn one step below the one before, and nothing between them, the first
  // as the label draws its text on one line; shown from a later row on, that row is drawn
  // at the top, and the rest a step apart again.
  void rowsAreDrawnOneStepApart() {
    TWertLabel label;
    DreiZeilen(label, "112233");
    const int hoehe = label.fontMetrics().height();
    QVERIFY(hoehe < Schritt);
    QCOMPARE(label.height(), 2 * Schritt + hoehe);
    const QImage alle = Bild(label);
    for (int z = 0; z < 3; ++z) QVERIFY2(!Leer(Band(alle, z, hoehe)), qPrintable(QString("row %1").arg(z)));
    for (int z = 0; z < 2; ++z)
      QVERIFY2(Leer(alle.copy(0, z * Schritt + hoehe, alle.width(), Schritt - hoehe)),
               qPrintable(QString("below row %1").arg(z)));

    // Rows alike, so that a row drawn a pixel off shows.
    TWertLabel gleich;
    DreiZeilen(gleich, "111111");
    const QImage einsen = Bild(gleich);
    QCOMPARE(Band(einsen, 1, hoehe), Band(einsen, 0, hoehe));
    QCOMPARE(Band(einsen, 2, hoehe), Band(einsen, 0, hoehe));
    TWertLabel eine;
    eine.setFont(gleich.font());
    eine.setText("11");
    QCOMPARE(Band(einsen, 0, hoehe), Bild(eine));

    label.setAnsicht(1, 2);
    QCOMPARE(label.height(), Schritt + hoehe);
    const QImage ab1 = Bild(label);
    QCOMPARE(Band(ab1, 0, hoehe), Band(alle, 1, hoehe));
    QCOMPARE(Band(ab1, 1, hoehe), Band(alle, 2, hoehe));
  }

  // The marks are dark red on a light window and light red on a dark one; a window of
  // lightness 128, the middle, counts as light.
  void aWindowOfLightness128CountsAsLight_data() {
    QTest::addColumn<QColor>("fenster");
    QTest::addColumn<int>("helligkeit");
    QTest::addColumn<bool>("hell");
    QTest::newRow("grey 127") << QColor(127, 127, 127) << 127 << false;
    QTest::newRow("grey 128") << QColor(128, 128, 128) << 128 << true;
    QTest::newRow("a blue of lightness 128") << QColor(0, 0, 255) << 128 << true;
    QTest::newRow("a dark blue of lightness 127") << QColor(0, 0, 254) << 127 << false;
  }
  void aWindowOfLightness128CountsAsLight() {
    QFETCH(QColor, fenster);
    QFETCH(int, helligkeit);
    QFETCH(bool, hell);
    QCOMPARE(fenster.lightness(), helligkeit);
    const QColor hellesFenster = Markenfarbe(Qt::white), dunklesFenster = Markenfarbe(Qt::black);
    QVERIFY(hellesFenster != dunklesFenster);
    QCOMPARE(Markenfarbe(fenster), hell ? hellesFenster : dunklesFenster);
  }
};

QTEST_MAIN(WertLabelTest)
#include "wertlabel_test.moc"
