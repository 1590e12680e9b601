// Tests of TFormAnordnung: the form laid out for the fonts in use, at the start and when its font or style changes.
#include "app/fenster/Formanordnung.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "QtHilfen.h"
#include "TempDir.h"
#include "app/fenster/TrelbinUnit.h"

using namespace trelbin;
using test::Pixels;
using test::Points;

namespace {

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

}  // namespace

class FormanordnungTest : public QObject {
  Q_OBJECT

 private:
  test::TTempDir dir_;

 private slots:
  // Desktop fonts from 8 to 14 points; the design was made for an 8-point font.
  void layoutFitsTheFont_data() {
    QTest::addColumn<QFont>("font");
    QTest::newRow("DejaVu Sans 8") << QFont("DejaVu Sans", 8);
    QTest::newRow("DejaVu Sans 11") << QFont("DejaVu Sans", 11);
    QTest::newRow("DejaVu Sans 12") << QFont("DejaVu Sans", 12);
    QTest::newRow("DejaVu Sans 14") << QFont("DejaVu Sans", 14);
    QTest::newRow("DejaVu Serif 12") << QFont("DejaVu Serif", 12);
    QTest::newRow("DejaVu Sans Mono 10, wide") << QFont("DejaVu Sans Mono", 10);
    QTest::newRow("DejaVu Sans 16 pixels") << [] {
      QFont pixels("DejaVu Sans");
      pixels.setPixelSize(16);
      return pixels;
    }();
  }
  void layoutFitsTheFont() {
    QFETCH(QFont, font);
    const auto restore = test::Schrift(font);
    TTrelbinForm form;
    form.show();
    // Sixty digits, as a user may want to learn them.
    const std::string digits = "040123456789012345678901234567890123456789012345678901234567";
    form.LoadFile(QString::fromStdString(dir_.Write("sechzig.txt", digits + "\n").string()));
    form.Nr1Button->click();

    const QRect design[] = {{16, 8, 137, 25}, {16, 48, 75, 25}, {16, 88, 75, 25}};
    QPushButton* const buttons[] = {form.TrelbinladenButton, form.Nr1Button, form.NextNrButton};
    for (int i = 0; i < 3; ++i) {
      const QRect at = buttons[i]->geometry();
      QVERIFY2(at.x() >= design[i].x() && at.y() >= design[i].y() && at.width() >= design[i].width() &&
                   at.height() >= design[i].height(),
               qPrintable(buttons[i]->text()));
      const QFontMetrics metrics = buttons[i]->fontMetrics();
      QVERIFY2(metrics.horizontalAdvance(buttons[i]->text()) + 8 <= at.width(), qPrintable(buttons[i]->text()));
      QVERIFY2(metrics.height() + 4 <= at.height(), qPrintable(buttons[i]->text()));
    }
    QCOMPARE(form.Nr1Button->width(), form.NextNrButton->width());
    QVERIFY(form.Nr1Button->y() > form.TrelbinladenButton->geometry().bottom());
    QVERIFY(form.NextNrButton->y() > form.Nr1Button->geometry().bottom());
    QVERIFY(form.Label1->x() >= 144 && form.Label1->y() >= 56 && form.Label2->y() >= 96);
    QVERIFY(form.NummerLabel->x() >= 208 && form.ZerlegtLabel->x() >= 216);

    // Each caption stands in front of its value, on the same line of text.
    const std::pair<TPrefixLabel*, TPrefixLabel*> rows[] = {{form.Label1, form.NummerLabel},
                                                            {form.Label2, form.ZerlegtLabel}};
    for (const auto& [caption, value] : rows) {
      QVERIFY(caption->geometry().right() < value->x());
      QCOMPARE(caption->y() + caption->fontMetrics().ascent(), value->y() + value->fontMetrics().ascent());
      // The number is drawn to be read: far larger than the captions.
      QVERIFY(value->fontMetrics().height() >= 1.5 * caption->fontMetrics().height());
      QCOMPARE(value->font().family(), caption->font().family());
    }

    QWidget* const widgets[] = {buttons[0], buttons[1], buttons[2], form.Label1, form.Label2, form.NummerLabel,
                                form.ZerlegtLabel};
    for (QWidget* one : widgets) {
      QVERIFY2(form.rect().contains(one->geometry()), one->objectName().toLatin1());
      for (QWidget* other : widgets)
        if (one != other)
          QVERIFY2(!one->geometry().intersects(other->geometry()),
                   qPrintable(one->objectName() + " overlaps " + other->objectName()));
    }
    QVERIFY(form.width() >= 595 && form.height() >= 162);
    QCOMPARE(form.minimumSize().expandedTo(QSize(595, 162)), form.minimumSize());
    QCOMPARE(form.NummerLabel->visibleText(), QString::fromStdString(digits));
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

QTEST_MAIN(FormanordnungTest)
#include "formanordnung_test.moc"
