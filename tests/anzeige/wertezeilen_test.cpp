// Tests of long numbers: the number and its groups whole, in matching rows, and scrolled past the screen's height.
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <random>

#include "QtHilfen.h"
#include "TempDir.h"
#include "app/anzeige/Anzeigetext.h"
#include "app/fenster/TrelbinUnit.h"
#include "app/anzeige/WertLabel.h"

using namespace trelbin;

namespace {

QStringList Zeilen(const TWertLabel* label) {
  QStringList zeilen;
  qsizetype von = 0;
  for (const qsizetype an : label->zeilenAnfaenge()) {
    zeilen << label->text().mid(von, an - von);
    von = an;
  }
  return zeilen << label->text().mid(von);
}

std::string Ziffern(std::size_t n, unsigned saat) {
  std::mt19937 zufall(saat);
  std::string ziffern(n, '0');
  for (char& c : ziffern) c = static_cast<char>('0' + zufall() % 10);
  return ziffern;
}

}  // namespace

class WerteZeilenTest : public QObject {
  Q_OBJECT

  test::TTempDir dir_;

 private slots:
  void longNumbersStandWholeInMatchingRows_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("ziffern");
    const QFont fonts[] = {QFont("DejaVu Sans", 8), QFont("DejaVu Sans", 11), QFont("DejaVu Sans", 14),
                           QFont("DejaVu Sans Mono", 10)};
    for (const QFont& font : fonts)
      for (const int ziffern : {200, 1000, 4096})
        QTest::addRow("%s %d, %d digits", qPrintable(font.family()), font.pointSize(), ziffern) << font << ziffern;
  }
  void longNumbersStandWholeInMatchingRows() {
    QFETCH(QFont, font);
    QFETCH(int, ziffern);
    const auto restore = test::Schrift(font);
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // More than a label shows, so the last row ends where the shown number does.
    const std::string nummer = Ziffern(static_cast<std::size_t>(ziffern) + (ziffern == 4096 ? 100 : 0), ziffern);
    form.LoadFile(QString::fromStdString(dir_.Write("lang.txt", nummer + "\n").string()));
    form.Nr1Button->click();

    const QStringList zahl = Zeilen(form.NummerLabel), gruppen = Zeilen(form.ZerlegtLabel);
    QVERIFY(gruppen.size() > 1);
    QCOMPARE(zahl.size(), gruppen.size());
    for (qsizetype i = 0; i < zahl.size(); ++i) {
      QCOMPARE(QString(gruppen[i]).remove(u' '), zahl[i]);
      // Each row begins with a group's space; only the last may end in the next one's.
      QVERIFY2(gruppen[i].startsWith(u' ') && (i + 1 == zahl.size() || !gruppen[i].endsWith(u' ')),
               qPrintable(gruppen[i]));
    }
    const QString gezeigt = QString::fromLatin1(nummer.substr(0, static_cast<std::size_t>(ziffern)));
    QCOMPARE(zahl.join(QString()), gezeigt);
    QCOMPARE(form.ZerlegtLabel->text().remove(u' '), gezeigt);

    // The window on its screen, every row inside it and no row cut at its right edge.
    const QRect available = form.screen()->availableGeometry();
    QVERIFY(available.contains(form.frameGeometry()));
    for (const TWertLabel* label : {form.NummerLabel, form.ZerlegtLabel}) {
      QVERIFY2(form.rect().contains(label->geometry()), qPrintable(label->objectName()));
      for (const QString& zeile : Zeilen(label)) QVERIFY(label->x() + label->breite(zeile) <= form.width());
    }
    // A row of the number stands above its groups, and the groups above the next row.
    const int schritt = 2 * (form.ZerlegtLabel->y() - form.NummerLabel->y());
    QVERIFY(form.ZerlegtLabel->y() - form.NummerLabel->y() >= form.NummerLabel->fontMetrics().height());
    QVERIFY(schritt > 0);

    // Past the screen's height the rows scroll, and the last ones can be reached.
    auto* rollbalken = form.findChild<QScrollBar*>("WerteRollbalken");
    const bool rollt = rollbalken && rollbalken->isVisible();
    const int alleHoehe = form.ZerlegtLabel->y() + (static_cast<int>(gruppen.size()) - 1) * schritt;
    QCOMPARE(rollt, alleHoehe > available.height());
    if (rollt) {
      QVERIFY(form.rect().contains(rollbalken->geometry()));
      rollbalken->setValue(rollbalken->maximum());
      QCOMPARE(form.ZerlegtLabel->ersteZeile() + form.ZerlegtLabel->height() / schritt + 1,
               static_cast<int>(gruppen.size()));
      QCOMPARE(form.NummerLabel->ersteZeile(), form.ZerlegtLabel->ersteZeile());
      QWheelEvent rad(QPointF(5, 5), form.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
      QApplication::sendEvent(&form, &rad);
      QCOMPARE(rollbalken->value(), rollbalken->maximum() - 1);
    }
  }

  // A wheel moves a row a notch, also when a fine wheel sends the notch in parts; a touchpad
  // sends pixels as well as angles, and moves a row for each row's step of pixels. Each event
  // is given as its angle, and its pixels in rows (none for a wheel's event); the rows are
  // counted from the middle, upwards.
  void theWheelAndTheTouchpadScrollTheRows_data() {
    QTest::addColumn<QList<int>>("winkel");
    QTest::addColumn<QList<qreal>>("pixel");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("a notch up") << QList<int>{120} << QList<qreal>{} << 1;
    QTest::newRow("a notch down") << QList<int>{-120} << QList<qreal>{} << -1;
    QTest::newRow("two notches in one event") << QList<int>{240} << QList<qreal>{} << 2;
    QTest::newRow("eight eighths of a notch") << QList<int>(8, 15) << QList<qreal>{} << 1;
    QTest::newRow("seven eighths of a notch") << QList<int>(7, 15) << QList<qreal>{} << 0;
    QTest::newRow("eighths of a notch down") << QList<int>(17, -15) << QList<qreal>{} << -2;
    QTest::newRow("touchpad, three rows' pixels at once") << QList<int>{120} << QList<qreal>{3} << 3;
    QTest::newRow("touchpad, half rows") << QList<int>(5, 10) << QList<qreal>(5, 0.5) << 2;
    QTest::newRow("touchpad, rows down") << QList<int>{-30, -30} << QList<qreal>{-1, -1.5} << -2;
  }
  void theWheelAndTheTouchpadScrollTheRows() {
    QFETCH(QList<int>, winkel);
    QFETCH(QList<qreal>, pixel);
    QFETCH(int, zeilen);
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("rad.txt", Ziffern(4096, 5) + "\n").string()));
    form.Nr1Button->click();
    auto* rollbalken = form.findChild<QScrollBar*>("WerteRollbalken");
    QVERIFY(rollbalken && rollbalken->isVisible());
    QVERIFY(rollbalken->maximum() >= 10);
    const int mitte = rollbalken->maximum() / 2;
    rollbalken->setValue(mitte);
    const int schritt = 2 * (form.ZerlegtLabel->y() - form.NummerLabel->y());
    QVERIFY(schritt > 0);

    const QPointF innen(5, 5);
    for (qsizetype i = 0; i < winkel.size(); ++i) {
      const QPoint pixels(0, pixel.isEmpty() ? 0 : qRound(pixel[i] * schritt));
      QWheelEvent rad(innen, form.mapToGlobal(innen), pixels, QPoint(0, winkel[i]), Qt::NoButton, {},
                      pixel.isEmpty() ? Qt::NoScrollPhase : Qt::ScrollUpdate, false);
      QApplication::sendEvent(&form, &rad);
    }
    QCOMPARE(mitte - rollbalken->value(), zeilen);
    QCOMPARE(form.NummerLabel->ersteZeile(), rollbalken->value());
    QCOMPARE(form.ZerlegtLabel->ersteZeile(), rollbalken->value());
  }

  // While a long number is recalled, the rows scroll along with what is typed.
  void aRecallScrollsToWhereItIsTyped() {
    TTrelbinForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const std::string nummer = Ziffern(4096, 9);
    form.LoadFile(QString::fromStdString(dir_.Write("abfrage.txt", nummer + "\n").string()));
    QTest::keyClick(&form, Qt::Key_Home);
    auto* rollbalken = form.findChild<QScrollBar*>("WerteRollbalken");
    QVERIFY(rollbalken && rollbalken->isVisible());
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(rollbalken->value(), 0);
    QTest::keyClicks(&form, QString::fromLatin1(nummer.substr(0, 2000)));
    // The row of the last character typed is in view.
    const int zeile = static_cast<int>(form.NummerLabel->zeilenAnfaenge().size());
    QVERIFY(zeile > rollbalken->pageStep());
    QVERIFY2(form.NummerLabel->ersteZeile() <= zeile && zeile < form.NummerLabel->ersteZeile() + rollbalken->pageStep(),
             qPrintable(QString("row %1, shown from %2").arg(zeile).arg(form.NummerLabel->ersteZeile())));
    QCOMPARE(form.ZerlegtLabel->ersteZeile(), form.NummerLabel->ersteZeile());
    QTest::keyClick(&form, Qt::Key_Return);
  }

  // A window that keeps its size (here maximised, as on Wayland always) fits the rows to it,
  // and to its new size when it changes.
  void aWindowThatKeepsItsSizeFitsTheRows() {
    TTrelbinForm form;
    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("tausend.txt", Ziffern(1000, 7) + "\n").string()));
    form.Nr1Button->click();
    QTRY_VERIFY(form.isMaximized());
    const auto passt = [&form] {
      for (const TWertLabel* label : {form.NummerLabel, form.ZerlegtLabel})
        for (const QString& zeile : Zeilen(label))
          if (label->x() + label->breite(zeile) > form.width()) return false;
      return form.ZerlegtLabel->geometry().bottom() < form.height();
    };
    QVERIFY(passt());
    const int zeilen = form.ZerlegtLabel->zeilen();
    const QSize maximiert = form.size();
    form.showNormal();
    QTRY_VERIFY(!form.isMaximized());
    form.resize(form.minimumSize());
    form.showMaximized();
    QTRY_COMPARE(form.size(), maximiert);
    QVERIFY(passt());
    QCOMPARE(form.ZerlegtLabel->zeilen(), zeilen);
  }

  // A number that fits keeps the one line it has always had, and the window its size.
  void aNumberThatFitsKeepsOneLine() {
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize start = form.size();
    form.LoadFile(QString::fromStdString(dir_.Write("dreissig.txt", Ziffern(30, 30) + "\n").string()));
    form.Nr1Button->click();
    QCOMPARE(form.NummerLabel->zeilen(), 1);
    QCOMPARE(form.ZerlegtLabel->zeilen(), 1);
    QCOMPARE(form.NummerLabel->height(), form.NummerLabel->fontMetrics().height());
    QCOMPARE(form.NummerLabel->width(), form.NummerLabel->sizeHint().width());
    QCOMPARE(form.height(), start.height());
    // Nothing new in the window, not even for a screen reader.
    QVERIFY(!form.findChild<QScrollBar*>("WerteRollbalken"));
    // Drawn as a plain label draws the same text.
    TPrefixLabel plain(&form);
    plain.setFont(form.ZerlegtLabel->font());
    plain.setText(form.ZerlegtLabel->text());
    QCOMPARE(form.ZerlegtLabel->grab().toImage(), plain.grab().toImage());
  }
};

QTEST_MAIN(WerteZeilenTest)
#include "wertezeilen_test.moc"
