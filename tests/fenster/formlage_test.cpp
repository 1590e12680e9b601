// Tests of Formlage: the form's places and the value font worked out for given fonts and captions, without a form.
#include "app/fenster/Formlage.h"

#include <QApplication>
#include <QtTest>

using namespace trelbin;

namespace {

// The fonts a test relies on are ones tools/deps.sh installs.
QFont Pixels(int pixels, const char* family = "DejaVu Sans") {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

QFont Points(double points) {
  QFont font("DejaVu Sans");
  font.setPointSizeF(points);
  return font;
}

// The designed form, as its stored layout has it.
TEntwurf Entwurf() {
  return {QRect(16, 8, 137, 25), QRect(16, 48, 75, 25), QRect(16, 88, 75, 25), QPoint(144, 56), QPoint(144, 96),
          QPoint(208, 56),       QPoint(216, 96),        "Nummer:",            "zerlegt:",       QSize(595, 162)};
}

}  // namespace

class FormlageTest : public QObject {
  Q_OBJECT

 private slots:
  // Twice the captions' size up to 24 points (32 pixels); beyond that one and a half times,
  // where that is more than the limit.
  void theValueFontIsTwiceTheCaptionsUpToALimit_data() {
    QTest::addColumn<QFont>("beschriftung");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("8 points") << Points(8) << 16.0 << -1;
    QTest::newRow("12 points: at the limit") << Points(12) << 24.0 << -1;
    QTest::newRow("14 points: held at the limit") << Points(14) << 24.0 << -1;
    QTest::newRow("16 points: one and a half is the limit") << Points(16) << 24.0 << -1;
    QTest::newRow("20 points: one and a half, above the limit") << Points(20) << 30.0 << -1;
    QTest::newRow("12 pixels") << Pixels(12) << -1.0 << 24;
    QTest::newRow("20 pixels: held at the limit") << Pixels(20) << -1.0 << 32;
    QTest::newRow("30 pixels: one and a half, above the limit") << Pixels(30) << -1.0 << 45;
  }
  void theValueFontIsTwiceTheCaptionsUpToALimit() {
    QFETCH(QFont, beschriftung);
    QFETCH(double, points);
    QFETCH(int, pixels);
    const QFont wert = WertSchrift(beschriftung);
    QCOMPARE(wert.pointSizeF(), points);
    QCOMPARE(wert.pixelSize(), pixels);
    QCOMPARE(wert.family(), beschriftung.family());
  }

  // Where the values of the second row stand lower than designed, that row moves down,
  // and the third row with it: the step between them stays.
  void aRowMovedDownTakesTheNextWithIt() {
    const QFont font = Points(8);
    const QFontMetrics beschriftung(font), wert(WertSchrift(font));
    const TKnopf laden{"Trelbin laden", {137, 25}}, nr1{"Nummer 1", {75, 25}}, nextNr{"next Nr.", {75, 25}};
    const TFormLage wieEntworfen = FormLage(Entwurf(), beschriftung, wert, laden, nr1, nextNr);
    TEntwurf tiefer = Entwurf();
    tiefer.Label1.ry() += 30;
    tiefer.Nummer.ry() += 30;
    const TFormLage lage = FormLage(tiefer, beschriftung, wert, laden, nr1, nextNr);
    QVERIFY2(lage.Nr1.y() >= wieEntworfen.Nr1.y() + 30 - 1, qPrintable(QString::number(lage.Nr1.y())));
    QCOMPARE(lage.NextNr.y() - lage.Nr1.y(), wieEntworfen.NextNr.y() - wieEntworfen.Nr1.y());
    QCOMPARE(lage.Zerlegt.y() - lage.Nummer.y(), wieEntworfen.Zerlegt.y() - wieEntworfen.Nummer.y());
  }
};

QTEST_MAIN(FormlageTest)
#include "formlage_test.moc"
