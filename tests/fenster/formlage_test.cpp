// Tests of Formlage: the form's places and the value font worked out for given fonts and captions, without a form.
#include "app/fenster/Formlage.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>

#include "QtHilfen.h"

using namespace trelbin;
using test::Pixels;
using test::Points;

namespace {

// The designed form, as its stored layout has it.
TEntwurf Entwurf() {
  return {QRect(16, 8, 137, 25), QRect(16, 48, 75, 25), QRect(16, 88, 75, 25), QPoint(144, 56), QPoint(144, 96),
          QPoint(208, 56),       QPoint(216, 96),        "Nummer:",            "zerlegt:",       QSize(595, 162)};
}

// A button of the design whose caption needs no more than the style's hint.
TKnopf Knopf(const QString& text, QSize hint = {40, 20}) { return {text, hint}; }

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

  // A caption wider than its button's design gets exactly the room the design has on either
  // side of it, 6 pixels at the design's text height and more as the text grows; the two
  // buttons that show numbers stay one column, as wide as the wider of their captions needs.
  void aCaptionWiderThanDesignedGetsTheDesignedRoom_data() {
    QTest::addColumn<QFont>("schrift");
    QTest::addColumn<int>("hoehe");  // of its text
    QTest::addColumn<int>("luft");   // on either side of a caption
    QTest::addColumn<QString>("nr1");
    QTest::addColumn<QString>("nextNr");
    const QString lang = "Nummer eins von zehn", kurz = "1";
    QTest::newRow("the design's text height, Nummer 1 the wider") << Pixels(11) << 13 << 6 << lang << kurz;
    QTest::newRow("the design's text height, next Nr. the wider") << Pixels(11) << 13 << 6 << kurz << lang;
    QTest::newRow("twice the design's text height") << Pixels(23) << 26 << 12 << kurz << lang;
  }
  void aCaptionWiderThanDesignedGetsTheDesignedRoom() {
    QFETCH(QFont, schrift);
    QFETCH(int, hoehe);
    QFETCH(int, luft);
    QFETCH(QString, nr1);
    QFETCH(QString, nextNr);
    const QFontMetrics beschriftung(schrift), wert(WertSchrift(schrift));
    QCOMPARE(beschriftung.height(), hoehe);
    const QString laden = "Trelbin aus einer Datei laden";
    const TFormLage lage = FormLage(Entwurf(), beschriftung, wert, Knopf(laden), Knopf(nr1), Knopf(nextNr));
    QVERIFY(beschriftung.horizontalAdvance(laden) > Entwurf().Laden.width());
    QCOMPARE(lage.Laden.width(), beschriftung.horizontalAdvance(laden) + 2 * luft);
    const int spalte = std::max(beschriftung.horizontalAdvance(nr1), beschriftung.horizontalAdvance(nextNr)) + 2 * luft;
    QVERIFY(spalte > Entwurf().Nr1.width());
    QCOMPARE(lage.Nr1.width(), spalte);
    QCOMPARE(lage.NextNr.width(), spalte);
  }

  // Every row is as high as the highest of all rows' contents, a button or the values: the
  // rows step by that height and the designed gap, 15 at the design's text height.
  void everyRowIsAsHighAsTheHighestButton_data() {
    QTest::addColumn<QSize>("laden");
    QTest::addColumn<QSize>("nr1");
    QTest::addColumn<QSize>("nextNr");
    QTest::addColumn<QFont>("wert");
    QTest::addColumn<int>("zeile");
    const QSize hoch(137, 60), ladenEntwurf(137, 25), entwurf(75, 25);
    const QFont werte = WertSchrift(Pixels(11));  // 25 high
    QTest::newRow("the load button the highest") << hoch << entwurf << entwurf << werte << 60;
    QTest::newRow("Nummer 1 the highest") << ladenEntwurf << QSize(75, 60) << entwurf << werte << 60;
    QTest::newRow("next Nr. the highest") << ladenEntwurf << entwurf << QSize(75, 60) << werte << 60;
    QTest::newRow("the values higher than the buttons") << ladenEntwurf << entwurf << entwurf << Pixels(40) << 46;
  }
  void everyRowIsAsHighAsTheHighestButton() {
    QFETCH(QSize, laden);
    QFETCH(QSize, nr1);
    QFETCH(QSize, nextNr);
    QFETCH(QFont, wert);
    QFETCH(int, zeile);
    const QFontMetrics beschriftung(Pixels(11)), werte(wert);
    QCOMPARE(beschriftung.height(), 13);
    const TFormLage lage = FormLage(Entwurf(), beschriftung, werte, Knopf("Trelbin laden", laden),
                                    Knopf("Nummer 1", nr1), Knopf("next Nr.", nextNr));
    const int schritt = zeile + 15;
    QCOMPARE(lage.Zerlegt.y() - lage.Nummer.y(), schritt);
    const QRect knoepfe[] = {lage.Laden, lage.Nr1, lage.NextNr};
    // Buttons alike in height stand as many steps apart as rows.
    for (int k = 0; k < 3; ++k)
      for (int l = k + 1; l < 3; ++l)
        if (knoepfe[k].height() == knoepfe[l].height())
          QVERIFY2(knoepfe[l].y() - knoepfe[k].y() == (l - k) * schritt,
                   qPrintable(QString("buttons %1 and %2: %3 apart").arg(k).arg(l).arg(knoepfe[l].y() - knoepfe[k].y())));
  }

  // A load button wider than the design has room for pushes the form's right edge out to
  // its own right edge and the margin, which is the one left of the buttons.
  void aWideLoadButtonSetsTheRightEdge_data() {
    QTest::addColumn<QFont>("schrift");
    QTest::newRow("the design's text height") << Pixels(11);
    QTest::newRow("twice the design's text height") << Pixels(23);
  }
  void aWideLoadButtonSetsTheRightEdge() {
    QFETCH(QFont, schrift);
    const QFontMetrics beschriftung(schrift), wert(WertSchrift(schrift));
    const TFormLage lage = FormLage(Entwurf(), beschriftung, wert, Knopf(QString("Trelbin laden ").repeated(10)),
                                    Knopf("Nummer 1"), Knopf("next Nr."));
    QCOMPARE(lage.Rand, lage.Laden.x());
    QCOMPARE(lage.Client.width(), lage.Laden.right() + 1 + lage.Rand);
  }

  // A caption stands on its value's baseline whichever of their fonts is the taller, and
  // neither stands higher than designed. Designed well below the buttons, where the captions
  // and values alone set their rows' places, the one of the two reaching higher stands
  // exactly where it was designed.
  void captionsAndValuesShareTheirBaselines_data() {
    QTest::addColumn<QFont>("beschriftung");
    QTest::addColumn<QFont>("wert");
    QTest::newRow("the caption's font the taller") << Pixels(22) << Pixels(11);
    QTest::newRow("the value's font the taller") << Pixels(11) << Pixels(22);
  }
  void captionsAndValuesShareTheirBaselines() {
    QFETCH(QFont, beschriftung);
    QFETCH(QFont, wert);
    const QFontMetrics b(beschriftung), w(wert);
    TEntwurf tief = Entwurf();
    tief.Label1.ry() = tief.Nummer.ry() = 200;
    tief.Label2.ry() = tief.Zerlegt.ry() = 300;
    for (const TEntwurf& e : {Entwurf(), tief}) {
      const TFormLage lage = FormLage(e, b, w, Knopf("Trelbin laden"), Knopf("Nummer 1"), Knopf("next Nr."));
      QCOMPARE(lage.Label1.y() + b.ascent(), lage.Nummer.y() + w.ascent());
      QCOMPARE(lage.Label2.y() + b.ascent(), lage.Zerlegt.y() + w.ascent());
      QVERIFY(lage.Label1.y() >= e.Label1.y() && lage.Nummer.y() >= e.Nummer.y());
      QVERIFY(lage.Label2.y() >= e.Label2.y() && lage.Zerlegt.y() >= e.Zerlegt.y());
    }
    const TFormLage lage = FormLage(tief, b, w, Knopf("Trelbin laden"), Knopf("Nummer 1"), Knopf("next Nr."));
    QCOMPARE(std::min(lage.Label1.y(), lage.Nummer.y()), 200);
    QCOMPARE(std::min(lage.Label2.y(), lage.Zerlegt.y()), 300);
  }

  // On a screen too narrow for the captions beside the buttons, they and their values stand
  // below the buttons at the buttons' left edge, if the screen is high enough for that; the
  // smallest size never exceeds the screen, whatever fits.
  void captionsGoBelowTheButtonsOnANarrowScreen_data() {
    QTest::addColumn<QSize>("raum");
    QTest::addColumn<bool>("darunter");
    const QFontMetrics b(Pixels(26)), w(WertSchrift(Pixels(26)));
    const TFormLage weit = FormLage(Entwurf(), b, w, Knopf("Trelbin laden"), Knopf("Nummer 1"), Knopf("next Nr."));
    const QSize noetig = weit.Noetig;
    QTest::newRow("room enough beside") << noetig << false;
    QTest::newRow("a pixel too narrow, high enough") << QSize(noetig.width() - 1, 2 * noetig.height()) << true;
    QTest::newRow("a pixel too narrow, too low") << QSize(noetig.width() - 1, noetig.height()) << false;
    QTest::newRow("far too small for either") << QSize(200, 100) << false;
  }
  void captionsGoBelowTheButtonsOnANarrowScreen() {
    QFETCH(QSize, raum);
    QFETCH(bool, darunter);
    const QFontMetrics b(Pixels(26)), w(WertSchrift(Pixels(26)));
    const TFormLage lage = FormLage(Entwurf(), b, w, Knopf("Trelbin laden"), Knopf("Nummer 1"), Knopf("next Nr."), raum);
    QCOMPARE(lage.Label1.y() > lage.NextNr.bottom(), darunter);
    QCOMPARE(lage.Label1.x() == lage.Laden.x(), darunter);
    QCOMPARE(lage.Label2.x(), lage.Label1.x());
    QVERIFY(lage.Label2.y() > lage.Label1.y());
    QVERIFY(lage.Nummer.x() > lage.Label1.x() + b.horizontalAdvance("zerlegt:"));
    QCOMPARE(lage.Label1.y() + b.ascent(), lage.Nummer.y() + w.ascent());
    QCOMPARE(lage.Label2.y() + b.ascent(), lage.Zerlegt.y() + w.ascent());
    if (darunter) QVERIFY(raum.expandedTo(lage.Noetig) == raum);
    QCOMPARE(KleinsteGroesse(lage, raum).expandedTo(raum), raum);
  }
};

QTEST_MAIN(FormlageTest)
#include "formlage_test.moc"
