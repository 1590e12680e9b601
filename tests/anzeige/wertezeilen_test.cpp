// Tests of long numbers: the number and its groups whole, in matching rows, and scrolled past the screen's height.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <random>

#include "QtHilfen.h"
#include "TempDir.h"
#include "app/anzeige/Anzeigetext.h"
#include "app/anzeige/WertLabel.h"
#include "app/anzeige/Wertezeilen.h"
#include "app/fenster/TrelbinUnit.h"

using namespace trelbin;

namespace {

// The texts of a label's rows, in their order.
QStringList Zeilentexte(const TWertLabel* label) {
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

// The two value labels, the groups' caption and a result line in a window of their own,
// placed as on the form: the number's rows and its groups' rows 40 apart, so a step of 80.
// A font whose digits are all as wide, so that rows of as many groups are as wide.
struct TZeilenFenster {
  static constexpr int Rand = 16, Schritt = 80;

  QWidget fenster;
  TWertLabel* nummer = new TWertLabel(&fenster);
  TWertLabel* zerlegt = new TWertLabel(&fenster);
  QWidget* beschriftung = new QWidget(&fenster);
  QWidget* ergebnis = new QWidget(&fenster);
  TWerteZeilen* zeilen = new TWerteZeilen(&fenster, nummer, zerlegt, beschriftung);

  explicit TZeilenFenster(const QString& gruppen) {
    QFont mono("DejaVu Sans Mono");
    mono.setPixelSize(20);
    for (TWertLabel* label : {nummer, zerlegt}) label->setFont(mono);
    nummer->move(200, 56);
    zerlegt->move(208, 96);
    beschriftung->move(144, 96);
    ergebnis->resize(100, 20);
    nummer->setText(QString(gruppen).remove(u' '));
    zerlegt->setText(gruppen);
  }
  int Hoehe() const { return zerlegt->fontMetrics().height(); }
  // Room for rows as wide as `zeile` and for `anzahl` of them, and `mehr` pixels more high.
  QSize Raum(const QString& zeile, int anzahl, int mehr = 0) const {
    return {zerlegt->x() + zerlegt->breite(zeile) + Rand, zerlegt->y() + Hoehe() + (anzahl - 1) * Schritt + Rand + mehr};
  }
  // What rows that scroll leave to their scroll bar.
  static int Balkenbreite() { return QScrollBar(Qt::Vertical).sizeHint().width(); }
  QScrollBar* Rollbalken() const { return fenster.findChild<QScrollBar*>("WerteRollbalken"); }
  bool Rollt() const { return Rollbalken() && !Rollbalken()->isHidden(); }
};

// Empty where the rows' scroll bar stands whole at the window's right edge, as wide as it
// asks to be and as high as the rows shown, at most to the margin `rand` above the window's
// bottom, and no row runs under it; else what is wrong.
QString RollbalkenFehler(const QWidget& fenster, const TWertLabel* nummer, const TWertLabel* zerlegt, int rand) {
  const auto* rollbalken = fenster.findChild<QScrollBar*>("WerteRollbalken");
  if (!rollbalken || rollbalken->isHidden()) return "no scroll bar";
  const int unten = std::min(zerlegt->geometry().bottom() + 1, fenster.height() - rand);
  const QRect soll(fenster.width() - rollbalken->sizeHint().width(), nummer->y(), rollbalken->sizeHint().width(),
                   unten - nummer->y());
  const auto text = [](const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  if (rollbalken->geometry() != soll || !fenster.rect().contains(soll))
    return QString("scroll bar at %1, not %2, in a window of %3x%4")
        .arg(text(rollbalken->geometry()), text(soll))
        .arg(fenster.width())
        .arg(fenster.height());
  for (const TWertLabel* label : {nummer, zerlegt})
    for (const QString& zeile : Zeilentexte(label))
      if (label->x() + label->breite(zeile) > rollbalken->x())
        return QString("row \"%1\" ends at %2, under the scroll bar at %3")
            .arg(zeile)
            .arg(label->x() + label->breite(zeile))
            .arg(rollbalken->x());
  return {};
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

    const QStringList zahl = Zeilentexte(form.NummerLabel), gruppen = Zeilentexte(form.ZerlegtLabel);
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
      for (const QString& zeile : Zeilentexte(label)) QVERIFY(label->x() + label->breite(zeile) <= form.width());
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

  // The rows' keys scroll by a row, a page, to the first and the last row, also during a
  // recall, which they leave alone; they are in the menu only while the rows scroll.
  void theRowsKeysScrollTheRows() {
    TTrelbinForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const auto aktion = [&form](const QString& text) -> QAction* {
      for (QAction* a : form.actions())
        if (a->text() == text) return a;
      return nullptr;
    };
    const QStringList texte{"Erste Zeile", "Zeile zurück", "Zeile weiter", "Seite zurück", "Seite weiter", "Letzte Zeile"};
    form.LoadFile(QString::fromStdString(dir_.Write("zwei.txt", "123456\n" + Ziffern(4000, 3) + "\n").string()));
    form.Nr1Button->click();
    for (const QString& text : texte) QVERIFY2(aktion(text) && !aktion(text)->isVisible(), qPrintable(text));

    form.NextNrButton->click();
    auto* rollbalken = form.findChild<QScrollBar*>("WerteRollbalken");
    QVERIFY(rollbalken && rollbalken->isVisible());
    const int seite = rollbalken->pageStep(), letzte = rollbalken->maximum();
    QVERIFY(seite > 1 && letzte > 2 * seite);
    for (const QString& text : texte) QVERIFY2(aktion(text)->isVisible(), qPrintable(text));
    const auto taste = [&form](Qt::Key key) {
      QTest::keyClick(&form, key, Qt::ControlModifier);
      // Both labels at the same row, or a row that none has.
      const int erste = form.ZerlegtLabel->ersteZeile();
      return form.NummerLabel->ersteZeile() == erste ? erste : -1;
    };
    QCOMPARE(taste(Qt::Key_Down), 1);
    QCOMPARE(taste(Qt::Key_PageDown), 1 + seite);
    QCOMPARE(taste(Qt::Key_Up), seite);
    QCOMPARE(taste(Qt::Key_PageUp), 0);
    QCOMPARE(taste(Qt::Key_Up), 0);
    QCOMPARE(taste(Qt::Key_End), letzte);
    QCOMPARE(taste(Qt::Key_Down), letzte);
    QCOMPARE(taste(Qt::Key_Home), 0);

    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClicks(&form, "12");
    // The answer has a row of its own so far; the groups' shape scrolls.
    QTest::keyClick(&form, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(rollbalken->value(), letzte);
    QCOMPARE(form.ZerlegtLabel->ersteZeile(), letzte);
    QCOMPARE(form.NummerLabel->text(), QStringLiteral("12"));
    QTest::keyClick(&form, Qt::Key_Escape);

    form.findChild<QPushButton*>("Nr1Button")->click();
    for (const QString& text : texte) QVERIFY2(!aktion(text)->isVisible(), qPrintable(text));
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
        for (const QString& zeile : Zeilentexte(label))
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

  // A window that keeps the size it is given (as on Wayland) lays the rows out for that size,
  // on each change of it; the scroll bar stands whole at its right edge, the rows left of
  // it. Resized and not laid out again, as a window the user sizes or one given its size
  // before it is shown, the bar follows the edge, and stays inside a window made lower.
  void theScrollBarStandsWholeInAWindowThatKeepsItsSize_data() {
    QTest::addColumn<QList<QSize>>("groessen");  // in rows of two groups' width and rows' height
    QTest::newRow("as laid out") << QList<QSize>{{1, 3}};
    QTest::newRow("wider") << QList<QSize>{{1, 3}, {3, 3}};
    QTest::newRow("narrower") << QList<QSize>{{3, 3}, {1, 3}};
    QTest::newRow("lower and higher") << QList<QSize>{{2, 4}, {2, 2}, {2, 5}};
  }
  void theScrollBarStandsWholeInAWindowThatKeepsItsSize() {
    QFETCH(QList<QSize>, groessen);
    const QString gruppen = " 11 22 33 44 55 66 77 88 99 10 12 13 14 15 16 17 18 19 20 21 23 24 25 26";
    TZeilenFenster f(gruppen);
    const auto raum = [&f](QSize groesse) {
      return f.Raum(QString(" 11 22").repeated(groesse.width()), groesse.height());
    };
    f.fenster.resize(raum(groessen.first()));
    f.zeilen->Lege(gruppen, f.fenster.size(), TZeilenFenster::Rand, nullptr);
    f.fenster.resize(f.fenster.size() + QSize(40, 0));
    f.fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.fenster));
    QString fehler = RollbalkenFehler(f.fenster, f.nummer, f.zerlegt, TZeilenFenster::Rand);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    for (const QSize groesse : groessen) {
      f.fenster.resize(raum(groesse));
      f.zeilen->Lege(gruppen, f.fenster.size(), TZeilenFenster::Rand, nullptr);
      fehler = RollbalkenFehler(f.fenster, f.nummer, f.zerlegt, TZeilenFenster::Rand);
      QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }
    f.fenster.resize(f.fenster.size() + QSize(40, 0));
    fehler = RollbalkenFehler(f.fenster, f.nummer, f.zerlegt, TZeilenFenster::Rand);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    f.fenster.resize(f.fenster.width(), f.fenster.height() - TZeilenFenster::Schritt);
    fehler = RollbalkenFehler(f.fenster, f.nummer, f.zerlegt, TZeilenFenster::Rand);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
  }

  // Maximised or full screen, the window keeps its size; a long number's scroll bar stands
  // whole at its right edge, also maximised again after it was back to a smaller size.
  void theScrollBarStandsWholeInAMaximisedWindow_data() {
    QTest::addColumn<Qt::WindowState>("zustand");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
  }
  void theScrollBarStandsWholeInAMaximisedWindow() {
    QFETCH(Qt::WindowState, zustand);
    TTrelbinForm form;
    form.setWindowState(zustand);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("zweitausend.txt", Ziffern(2000, 11) + "\n").string()));
    form.Nr1Button->click();
    QTRY_COMPARE(form.windowState(), zustand);
    const QSize fest = form.size();
    QVERIFY(fest.width() > form.screen()->availableGeometry().width() / 2);
    QString fehler = RollbalkenFehler(form, form.NummerLabel, form.ZerlegtLabel, form.TrelbinladenButton->x());
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));

    form.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(form.windowState() == Qt::WindowNoState);
    form.resize(form.minimumSize());
    form.setWindowState(zustand);
    QTRY_COMPARE(form.size(), fest);
    fehler = RollbalkenFehler(form, form.NummerLabel, form.ZerlegtLabel, form.TrelbinladenButton->x());
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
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

  // As many rows are shown as the room holds, at least one, the rest reached by the scroll
  // bar: a number of two rows in a room a pixel too low for both shows one row and the bar.
  // Rows that scroll are given the scroll bar's width more, so that they are as wide.
  void asManyRowsAsFitAreShown_data() {
    QTest::addColumn<QString>("gruppen");
    QTest::addColumn<int>("raum");  // rows the room holds
    QTest::addColumn<int>("mehr");  // pixels beyond them
    QTest::addColumn<int>("alle");
    QTest::addColumn<int>("gezeigt");
    // Two groups a row.
    const QString zwei = " 11 22 33 44", sechs = " 11 22 33 44 55 66 77 88 99 10 12 13";
    QTest::newRow("two rows, room for both") << zwei << 2 << 0 << 2 << 2;
    QTest::newRow("two rows, a pixel too low for both") << zwei << 2 << -1 << 2 << 1;
    QTest::newRow("two rows, room for less than one") << zwei << 1 << -20 << 2 << 1;
    QTest::newRow("six rows, room for three") << sechs << 3 << 0 << 6 << 3;
    QTest::newRow("six rows, a pixel too low for four") << sechs << 4 << -1 << 6 << 3;
    QTest::newRow("six rows, a pixel too low for all") << sechs << 6 << -1 << 6 << 5;
    QTest::newRow("six rows, room for all") << sechs << 6 << 0 << 6 << 6;
  }
  void asManyRowsAsFitAreShown() {
    QFETCH(QString, gruppen);
    QFETCH(int, raum);
    QFETCH(int, mehr);
    QFETCH(int, alle);
    QFETCH(int, gezeigt);
    TZeilenFenster f(gruppen);
    const QSize balken(gezeigt < alle ? TZeilenFenster::Balkenbreite() : 0, 0);
    f.zeilen->Lege(gruppen, f.Raum(" 11 22", raum, mehr) + balken, TZeilenFenster::Rand, nullptr);
    for (const TWertLabel* label : {f.nummer, f.zerlegt}) {
      QCOMPARE(label->zeilen(), alle);
      QCOMPARE(label->ersteZeile(), 0);
      QCOMPARE(label->height(), (gezeigt - 1) * TZeilenFenster::Schritt + f.Hoehe());
    }
    QCOMPARE(f.Rollt(), gezeigt < alle);
    if (f.Rollt()) {
      QCOMPARE(f.Rollbalken()->maximum(), alle - gezeigt);
      QCOMPARE(f.Rollbalken()->pageStep(), gezeigt);
    }
  }

  // Scrolled down one number, the next is seen from its first row; the same one laid out
  // again, as for a recall, stays where it was scrolled to.
  void anotherNumberIsSeenFromItsFirstRow() {
    const QString sechs = " 11 22 33 44 55 66 77 88 99 10 12 13", andere = " 21 22 33 44 55 66 77 88 99 10 12 13";
    TZeilenFenster f(sechs);
    const QSize raum = f.Raum(" 11 22", 3);
    f.zeilen->Lege(sechs, raum, TZeilenFenster::Rand, nullptr);
    f.Rollbalken()->setValue(2);
    f.zeilen->Lege(sechs, raum, TZeilenFenster::Rand, nullptr);
    QCOMPARE(f.zerlegt->ersteZeile(), 2);
    f.nummer->setText(QString(andere).remove(u' '));
    f.zerlegt->setText(andere);
    f.zeilen->Lege(andere, raum, TZeilenFenster::Rand, nullptr);
    QCOMPARE(f.Rollbalken()->value(), 0);
    for (const TWertLabel* label : {f.nummer, f.zerlegt}) QCOMPARE(label->ersteZeile(), 0);
  }

  // Where only the first group fits the first row, the second row begins with the second
  // group, in both labels; so it does where the first group does not fit at all.
  void whereOnlyTheFirstGroupFitsTheSecondBeginsTheNextRow_data() {
    QTest::addColumn<QString>("gruppen");
    QTest::addColumn<QString>("zeile");  // as wide as the room
    QTest::addColumn<QStringList>("zerlegt");
    QTest::addColumn<QStringList>("nummer");
    QTest::newRow("the first group as wide as the room") << " 123 45 67" << " 123" << QStringList{" 123", " 45", " 67"}
                                                         << QStringList{"123", "45", "67"};
    QTest::newRow("the first group wider than the room") << " 12345 67" << " 12" << QStringList{" 12345", " 67"}
                                                         << QStringList{"12345", "67"};
  }
  void whereOnlyTheFirstGroupFitsTheSecondBeginsTheNextRow() {
    QFETCH(QString, gruppen);
    QFETCH(QString, zeile);
    QFETCH(QStringList, zerlegt);
    QFETCH(QStringList, nummer);
    TZeilenFenster f(gruppen);
    f.zeilen->Lege(gruppen, f.Raum(zeile, 3), TZeilenFenster::Rand, nullptr);
    QCOMPARE(Zeilentexte(f.zerlegt), zerlegt);
    QCOMPARE(Zeilentexte(f.nummer), nummer);
  }

  // The result line goes below the values, half a margin below them, and the full margin
  // is left below it; the rows shown leave room for both.
  void theFullMarginIsLeftBelowTheResultLine_data() {
    QTest::addColumn<int>("mehr");  // pixels beyond room for both rows, the result line and its margins
    QTest::addColumn<int>("gezeigt");
    QTest::newRow("room for both rows") << 0 << 2;
    QTest::newRow("a pixel too low for both rows") << -1 << 1;
  }
  void theFullMarginIsLeftBelowTheResultLine() {
    QFETCH(int, mehr);
    QFETCH(int, gezeigt);
    const QString gruppen = " 11 22 33 44";
    TZeilenFenster f(gruppen);
    const int rand = TZeilenFenster::Rand;
    const QSize raum = f.Raum(" 11 22", 2, rand / 2 + f.ergebnis->height() + mehr);
    const QSize groesse = f.zeilen->Lege(gruppen, raum, rand, f.ergebnis);
    QCOMPARE(f.zerlegt->height(), (gezeigt - 1) * TZeilenFenster::Schritt + f.Hoehe());
    QCOMPARE(f.ergebnis->pos(), QPoint(f.beschriftung->x(), f.zerlegt->geometry().bottom() + 1 + rand / 2));
    QCOMPARE(groesse.height(), f.ergebnis->geometry().bottom() + 1 + rand);
    QVERIFY(groesse.height() <= raum.height());
  }
};

QTEST_MAIN(WerteZeilenTest)
#include "wertezeilen_test.moc"
