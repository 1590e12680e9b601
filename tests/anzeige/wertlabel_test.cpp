// Tests of TWertLabel on its own: rows drawn a step apart, a new text from its first row, the marks' colour by the window's lightness.
#include "app/anzeige/WertLabel.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

using namespace trelbin;

namespace {

constexpr int Schritt = 40;

// A label of three rows of two digits each, in a font whose digits are all as wide.
void Zeilen(TWertLabel& label, const QString& text) {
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
  // Each row is drawn one step below the one before, and nothing between them, the first
  // as the label draws its text on one line; shown from a later row on, that row is drawn
  // at the top, and the rest a step apart again.
  void rowsAreDrawnOneStepApart() {
    TWertLabel label;
    Zeilen(label, "112233");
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
    Zeilen(gleich, "111111");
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

  // A new text has rows of its own: it is shown from its first row, wherever the text
  // before was shown from, and drawn as on a label that never had another.
  void aNewTextIsShownFromItsFirstRow() {
    TWertLabel label;
    Zeilen(label, "112233");
    label.setAnsicht(2, 1);
    QCOMPARE(label.ersteZeile(), 2);
    label.setText("445566");
    label.setZeilen({2, 4}, Schritt);
    QCOMPARE(label.ersteZeile(), 0);
    TWertLabel neu;
    Zeilen(neu, "445566");
    QCOMPARE(label.size(), neu.size());
    QCOMPARE(Bild(label), Bild(neu));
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
