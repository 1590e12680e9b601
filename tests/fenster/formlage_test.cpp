// Tests of the form's layout at other fonts, and of a new layout when the font or style changes.
#include "app/fenster/Formlage.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "QtHilfen.h"
#include "TempDir.h"
#include "app/fenster/TrelbinUnit.h"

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

// Where the form's components are, and its smallest size.
struct TGemessen {
  QRect laden, nr1, nextNr, nummer, zerlegt;
  QSize minimum;
};

TGemessen Messen(const TTrelbinForm& form) {
  return {form.TrelbinladenButton->geometry(), form.Nr1Button->geometry(), form.NextNrButton->geometry(),
          form.NummerLabel->geometry(),       form.ZerlegtLabel->geometry(), form.minimumSize()};
}

// The form as it is laid out with `font` as the application's font from the start.
TGemessen MitSchrift(const QFont& font) {
  const auto restore = test::Schrift(font);
  TTrelbinForm form;
  return Messen(form);
}

double Mitte(const QRect& r) { return r.y() + r.height() / 2.0; }

// The designed form, as its stored layout has it.
TEntwurf Entwurf() {
  return {QRect(16, 8, 137, 25), QRect(16, 48, 75, 25), QRect(16, 88, 75, 25), QPoint(144, 56), QPoint(144, 96),
          QPoint(208, 56),       QPoint(216, 96),        "Nummer:",            "zerlegt:",       QSize(595, 162)};
}

}  // namespace

class FormlageTest : public QObject {
  Q_OBJECT

 private:
  test::TTempDir dir_;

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

  // From the design's font up to one six times as high: no margin or gap is ever smaller
  // than designed, and none shrinks as the font grows.
  void marginsGrowWithTheFontAndNeverShrink() {
    struct TRaender {
      int links, oben, rechts, unten, luecke1, luecke2;
    };
    const auto raender = [](const TGemessen& g) {
      return TRaender{g.laden.x(),
                      g.laden.y(),
                      g.minimum.width() - g.laden.right() - 1,
                      g.minimum.height() - g.nextNr.bottom() - 1,
                      g.nr1.y() - g.laden.bottom() - 1,
                      g.nextNr.y() - g.nr1.bottom() - 1};
    };
    // The design: 16 left, 8 above, 442 right of the load button, 49 below, 15 between rows.
    TRaender vorher{16, 8, 442, 49, 15, 15};
    for (const int pixels : {11, 13, 16, 20, 26, 32, 40, 52, 64}) {
      const TRaender jetzt = raender(MitSchrift(Pixels(pixels)));
      const QString at = QString("at %1 pixels").arg(pixels);
      QVERIFY2(jetzt.links >= vorher.links, qPrintable(at + ": left"));
      QVERIFY2(jetzt.oben >= vorher.oben, qPrintable(at + ": top"));
      QVERIFY2(jetzt.rechts >= vorher.rechts, qPrintable(at + ": right"));
      QVERIFY2(jetzt.unten >= vorher.unten, qPrintable(at + ": bottom"));
      QVERIFY2(jetzt.luecke1 >= vorher.luecke1, qPrintable(at + ": between the first two rows"));
      QVERIFY2(jetzt.luecke2 >= vorher.luecke2, qPrintable(at + ": between the last two rows"));
      vorher = jetzt;
    }
    // Grown, not only kept: at 64 pixels the left margin is several times the designed one.
    QVERIFY2(vorher.links >= 4 * 16, qPrintable(QString::number(vorher.links)));
  }

  void buttonsHaveRoomAroundTheirCaptionsAndSitInTheMiddleOfTheirRows_data() {
    QTest::addColumn<QFont>("font");
    for (const int pixels : {11, 16, 26, 40, 64})
      QTest::newRow(qPrintable(QString("DejaVu Sans %1 pixels").arg(pixels))) << Pixels(pixels);
    QTest::newRow("DejaVu Serif 40 pixels") << Pixels(40, "DejaVu Serif");
    QTest::newRow("DejaVu Sans Mono 40 pixels") << Pixels(40, "DejaVu Sans Mono");
  }
  void buttonsHaveRoomAroundTheirCaptionsAndSitInTheMiddleOfTheirRows() {
    QFETCH(QFont, font);
    const auto restore = test::Schrift(font);
    TTrelbinForm form;
    // On either side of a caption, room of at least two fifths of the text's height.
    for (const QPushButton* button : {form.TrelbinladenButton, form.Nr1Button, form.NextNrButton}) {
      const QFontMetrics metrics = button->fontMetrics();
      const int room = (button->width() - metrics.horizontalAdvance(button->text())) / 2;
      QVERIFY2(room >= 0.4 * metrics.height(),
               qPrintable(QString("%1: %2 on each side of %3").arg(button->text()).arg(room).arg(metrics.height())));
    }
    // A button and the value beside it share their row's middle, however high each is.
    QVERIFY2(std::abs(Mitte(form.Nr1Button->geometry()) - Mitte(form.NummerLabel->geometry())) <= 1,
             qPrintable(QString("%1 and %2").arg(Mitte(form.Nr1Button->geometry())).arg(Mitte(form.NummerLabel->geometry()))));
    QVERIFY2(std::abs(Mitte(form.NextNrButton->geometry()) - Mitte(form.ZerlegtLabel->geometry())) <= 1,
             qPrintable(QString("%1 and %2").arg(Mitte(form.NextNrButton->geometry())).arg(Mitte(form.ZerlegtLabel->geometry()))));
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

  // Widened for a number, the window leaves as much room right of the values as there is
  // left of the buttons.
  void theRightMarginOfAWidenedWindowIsTheLeftOne_data() {
    QTest::addColumn<QFont>("font");
    QTest::newRow("DejaVu Sans 8 points") << Points(8);
    QTest::newRow("DejaVu Sans 12 points") << Points(12);
  }
  void theRightMarginOfAWidenedWindowIsTheLeftOne() {
    QFETCH(QFont, font);
    const auto restore = test::Schrift(font);
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("breit.txt", std::string(50, '7') + "\n").string()));
    form.Nr1Button->click();
    const int rechts = std::max(form.NummerLabel->geometry().right(), form.ZerlegtLabel->geometry().right());
    QVERIFY2(rechts + 1 + form.TrelbinladenButton->x() > form.minimumWidth(), "the number is too short to widen for");
    QCOMPARE(form.width() - rechts - 1, form.TrelbinladenButton->x());
  }

  // A font or style that changes while the program runs lays the form out anew, as it
  // would have been laid out with it from the start.
  void aFontChangedWhileRunningLaysTheFormOutAnew() {
    const QFont gross = Points(14);
    const TGemessen erwartet = MitSchrift(gross);
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const TGemessen vorher = Messen(form);
    QVERIFY(vorher.laden != erwartet.laden);
    form.setFont(gross);
    const TGemessen jetzt = Messen(form);
    QCOMPARE(jetzt.laden, erwartet.laden);
    QCOMPARE(jetzt.nr1, erwartet.nr1);
    QCOMPARE(jetzt.nextNr, erwartet.nextNr);
    QCOMPARE(jetzt.nummer, erwartet.nummer);
    QCOMPARE(jetzt.zerlegt, erwartet.zerlegt);
    QCOMPARE(jetzt.minimum, erwartet.minimum);
    QVERIFY(form.width() >= erwartet.minimum.width() && form.height() >= erwartet.minimum.height());
  }

  void aStyleChangedWhileRunningLaysTheFormOutAnew() {
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const int before = form.TrelbinladenButton->width();
    form.setStyleSheet("QPushButton { padding: 12px 120px; }");
    for (const QPushButton* button : {form.TrelbinladenButton, form.Nr1Button, form.NextNrButton}) {
      QVERIFY2(button->width() >= button->sizeHint().width() && button->height() >= button->sizeHint().height(),
               qPrintable(button->text()));
      QVERIFY(form.rect().contains(button->geometry()));
    }
    QVERIFY(form.TrelbinladenButton->width() > before);
    QVERIFY(form.Label1->x() > form.Nr1Button->geometry().right());
  }
};

QTEST_MAIN(FormlageTest)
#include "formlage_test.moc"
