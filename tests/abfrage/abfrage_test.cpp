// Tests of the recall: the shape while typing, the check, its marks and the result line, and how it ends.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

#include <random>
#include <string>
#include <vector>

#include "QtHilfen.h"
#include "TempDir.h"
#include "Zugaenglichkeit.h"
#include "app/abfrage/Abfrage.h"
#include "app/anzeige/WertLabel.h"
#include "app/fenster/TrelbinUnit.h"
#include "zerlegen/Zerlegen.h"

using namespace trelbin;

Q_DECLARE_METATYPE(trelbin::TAbfragestand::TErgebnis)

namespace {

struct TGesagt {
  const QObject* object;
  QString text;
};
std::vector<TGesagt> gesagt;

void Hoere(QAccessibleEvent* event) {
  if (event->type() == QAccessible::NameChanged)
    gesagt.push_back({event->object(), event->accessibleInterface()->text(QAccessible::Name)});
}

TPrefixLabel* Ergebnis(TTrelbinForm& form) { return form.findChild<TPrefixLabel*>("ErgebnisLabel"); }
// The result line is made at the first check.
bool ErgebnisGezeigt(TTrelbinForm& form) { return Ergebnis(form) && Ergebnis(form)->isVisible(); }

// Random digits, the same for the same length.
std::string Ziffern(std::size_t laenge) {
  std::string ziffern(laenge, '0');
  std::mt19937 zufall(static_cast<std::mt19937::result_type>(laenge));
  for (char& c : ziffern) c = static_cast<char>('0' + zufall() % 10);
  return ziffern;
}

// Where each group of `ziffern` ends, as the grouping gives them.
std::vector<std::size_t> Gruppenenden(const std::string& ziffern) {
  std::vector<std::size_t> enden;
  std::size_t an = 0;
  for (const char c : Zerlegen(ziffern)) {
    if (c == ' ' && an > 0) enden.push_back(an);
    an += c != ' ';
  }
  enden.push_back(an);
  return enden;
}

// The groups of a row of the groups' label, each as where it stands in the row's text.
QList<TWertLabel::Bereich> Gruppen(const QString& zeile) {
  QList<TWertLabel::Bereich> gruppen;
  for (qsizetype von = 0; von < zeile.size();) {
    const qsizetype bis = zeile.indexOf(u' ', von) < 0 ? zeile.size() : zeile.indexOf(u' ', von);
    if (bis > von) gruppen.append({von, bis - von});
    von = bis + 1;
  }
  return gruppen;
}

}  // namespace

class AbfrageTest : public QObject {
  Q_OBJECT

  test::TTempDir dir_;

  // The window active with its focus on itself, a file loaded and number 1 shown.
  void Prepare(TTrelbinForm& form, std::string_view bytes) {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("abfrage.txt", bytes).string()));
    QTest::keyClick(&form, Qt::Key_Home);
  }
  static void Recall(TTrelbinForm& form) { QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier); }

 private slots:
  void initTestCase() {
    QAccessible::installUpdateHandler(Hoere);
    QVERIFY(test::ZugaenglichkeitAn());
  }

  // The shape fills as the answer is typed; the separators the number has none of are dropped.
  void checksTheAnswerByGroups_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<QString>("gestalt");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<QList<TWertLabel::Bereich>>("marken");
    using M = QList<TWertLabel::Bereich>;
    const QString voll = " \u2022\u2022\u2022 \u2022\u2022 \u2022\u2022 \u2022\u2022\u2022";
    // " 040 12 34 567": the groups stand at 1, 5, 8 and 11.
    QTest::newRow("all right") << "0401234567" << "0401234567" << voll << "4 von 4 Gruppen richtig" << M{};
    QTest::newRow("spaces typed") << "040 12 34 567" << "0401234567" << voll << "4 von 4 Gruppen richtig" << M{};
    QTest::newRow("first character wrong") << "1401234567" << "1401234567" << voll
                                           << "3 von 4 Gruppen richtig, erster Fehler in Gruppe 1: 140" << M{{1, 3}};
    QTest::newRow("two groups wrong") << "0401334568" << "0401334568" << voll
                                      << "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13" << M{{5, 2}, {11, 3}};
    QTest::newRow("too short") << "04012" << "04012" << " \u2022\u2022\u2022 \u2022\u2022 \u25E6\u25E6 \u25E6\u25E6\u25E6"
                               << "2 von 4 Gruppen richtig, die Antwort ist zu kurz, erster Fehler in Gruppe 3"
                               << M{{8, 2}, {11, 3}};
    QTest::newRow("too long") << "040123456789" << "040123456789" << voll
                              << "4 von 4 Gruppen richtig, die Antwort ist zu lang" << M{};
    QTest::newRow("nothing typed") << "" << "" << " \u25E6\u25E6\u25E6 \u25E6\u25E6 \u25E6\u25E6 \u25E6\u25E6\u25E6"
                                   << "0 von 4 Gruppen richtig, die Antwort ist zu kurz, erster Fehler in Gruppe 1"
                                   << M{{1, 3}, {5, 2}, {8, 2}, {11, 3}};
  }
  void checksTheAnswerByGroups() {
    QFETCH(QString, getippt);
    QFETCH(QString, gezeigt);
    QFETCH(QString, gestalt);
    QFETCH(QString, ergebnis);
    QFETCH(QList<TWertLabel::Bereich>, marken);
    TTrelbinForm form;
    Prepare(form, "0401234567\n");
    Recall(form);
    QCOMPARE(form.ZerlegtLabel->visibleText(), " \u25E6\u25E6\u25E6 \u25E6\u25E6 \u25E6\u25E6 \u25E6\u25E6\u25E6");
    QCOMPARE(form.NummerLabel->visibleText(), "");
    QVERIFY(!ErgebnisGezeigt(form));
    QTest::keyClicks(&form, getippt);
    QCOMPARE(form.NummerLabel->visibleText(), gezeigt);
    QCOMPARE(form.ZerlegtLabel->visibleText(), gestalt);

    gesagt.clear();
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 040 12 34 567");
    QCOMPARE(form.ZerlegtLabel->marken(), marken);
    QVERIFY(ErgebnisGezeigt(form));
    QCOMPARE(Ergebnis(form)->visibleText(), ergebnis);
    // Below the values, inside the window.
    QVERIFY(Ergebnis(form)->y() > form.ZerlegtLabel->geometry().bottom());
    QVERIFY(form.rect().contains(Ergebnis(form)->geometry()));
    // A screen reader hears the result.
    const bool heard = std::any_of(gesagt.begin(), gesagt.end(), [&](const TGesagt& g) {
      return g.object == Ergebnis(form) && g.text == ergebnis;
    });
    QVERIFY(heard);

    // The next number takes the marks and the result away.
    QTest::keyClick(&form, Qt::Key_Home);
    QCOMPARE(form.ZerlegtLabel->marken(), QList<TWertLabel::Bereich>{});
    QVERIFY(!ErgebnisGezeigt(form));
  }

  // Each part of the line as it is said; the counts in the singular where they are one.
  void theResultLineSays_data() {
    QTest::addColumn<TAbfragestand::TErgebnis>("ergebnis");
    QTest::addColumn<QString>("text");
    using E = TAbfragestand::TErgebnis;
    using L = E::TLaenge;
    const auto ergebnis = [](std::size_t richtige, std::size_t gruppen) {
      E e;
      e.Richtige = richtige;
      e.Gruppen = gruppen;
      return e;
    };
    E zuLang = ergebnis(0, 1);
    zuLang.Laenge = L::ZuLang;
    zuLang.Erster = 0;
    zuLang.ErsterGetippt = "99";
    E zuKurz = ergebnis(2, 4);
    zuKurz.Laenge = L::ZuKurz;
    zuKurz.Erster = 2;
    E einTipp = ergebnis(5, 6);
    einTipp.Tipps = 1;
    einTipp.Erster = 3;
    einTipp.ErsterGetippt = "99";
    E zweiTipps = ergebnis(6, 6);
    zweiTipps.Tipps = 2;
    E bisHier = ergebnis(5, 6);
    bisHier.BisHier = true;
    bisHier.Erster = 6;
    bisHier.ErsterGetippt = "818";
    E geuebt = ergebnis(2, 4);
    geuebt.Geuebt = true;
    geuebt.Erster = 1;
    E schwer = geuebt;
    schwer.Falsche = {1};
    QTest::newRow("one group right") << ergebnis(1, 1) << "1 von 1 Gruppe richtig";
    QTest::newRow("one group wrong, too long") << zuLang
                                               << "0 von 1 Gruppe richtig, die Antwort ist zu lang, erster Fehler in Gruppe 1: 99";
    QTest::newRow("too short, nothing typed where the first error is")
        << zuKurz << "2 von 4 Gruppen richtig, die Antwort ist zu kurz, erster Fehler in Gruppe 3";
    QTest::newRow("a hint") << einTipp << "5 von 6 Gruppen richtig, 1 Tipp, erster Fehler in Gruppe 4: 99";
    QTest::newRow("two hints") << zweiTipps << "6 von 6 Gruppen richtig, 2 Tipps";
    QTest::newRow("as far as typed") << bisHier << "Bis hier 5 von 6 Gruppen richtig, erster Fehler in Gruppe 7: 818";
    QTest::newRow("all wrong ones practised") << geuebt << "2 von 4 Gruppen richtig, alle falschen geübt";
    QTest::newRow("one still hard") << schwer << "2 von 4 Gruppen richtig, geübt, 1 noch schwer";
  }
  void theResultLineSays() {
    QFETCH(TAbfragestand::TErgebnis, ergebnis);
    QFETCH(QString, text);
    QCOMPARE(Ergebnistext(ergebnis), text);
  }

  void backspaceTakesTheLastCharacterAway() {
    TTrelbinForm form;
    Prepare(form, "0401234567\n");
    Recall(form);
    QTest::keyClicks(&form, "0409");
    QTest::keyClick(&form, Qt::Key_Backspace);
    QCOMPARE(form.NummerLabel->visibleText(), "040");
    QTest::keyClicks(&form, "1234567&");
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567&");  // drawn as typed
    QTest::keyClick(&form, Qt::Key_Backspace);
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(Ergebnis(form)->visibleText(), "4 von 4 Gruppen richtig");
  }

  // While recalling, the keys that step through the numbers go to the answer or do nothing.
  void theSteppingKeysDoNotStep() {
    TTrelbinForm form;
    Prepare(form, "0401234567\n123456789\n");
    Recall(form);
    QTest::keyClicks(&form, "040");
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_Left, Qt::Key_PageUp})
      QTest::keyClick(&form, key);
    // Space is the answer's, dropped where the number has none.
    QTest::keyClick(&form, Qt::Key_Space);
    QCOMPARE(form.NummerLabel->visibleText(), "040");
    QCOMPARE(form.ZerlegtLabel->visibleText(), " \u2022\u2022\u2022 \u25E6\u25E6 \u25E6\u25E6 \u25E6\u25E6\u25E6");
    // Copying would give the number away.
    QGuiApplication::clipboard()->setText("vorher");
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "vorher");
    QTest::keyClicks(&form, "1234567");
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(Ergebnis(form)->visibleText(), "4 von 4 Gruppen richtig");
  }

  void escapeShowsTheNumberUnchecked() {
    TTrelbinForm form;
    Prepare(form, "0401234567\n123456789\n");
    const QSize before = form.size();
    Recall(form);
    QTest::keyClicks(&form, "99");
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 040 12 34 567");
    QCOMPARE(form.ZerlegtLabel->marken(), QList<TWertLabel::Bereich>{});
    QVERIFY(!ErgebnisGezeigt(form));
    QCOMPARE(form.size(), before);
    // The keys are the window's again.
    QTest::keyClick(&form, Qt::Key_Space);
    QCOMPARE(form.NummerLabel->visibleText(), "123456789");
  }

  void aButtonEndsTheRecallAndActs_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("nummer");
    QTest::newRow("next Nr.") << "NextNrButton" << "123456789";
    QTest::newRow("Nummer 1") << "Nr1Button" << "0401234567";
    QTest::newRow("Trelbin laden, cancelled") << "TrelbinladenButton" << "0401234567";
  }
  void aButtonEndsTheRecallAndActs() {
    QFETCH(QString, button);
    QFETCH(QString, nummer);
    TTrelbinForm form;
    Prepare(form, "0401234567\n123456789\n");
    Recall(form);
    QTest::keyClicks(&form, "04");
    bool dialog = false;
    if (button == "TrelbinladenButton")
      test::WhenShown<QFileDialog>([&dialog](QFileDialog* shown) {
        dialog = true;
        shown->reject();
      });
    QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(dialog, button == "TrelbinladenButton");
    QCOMPARE(form.NummerLabel->visibleText(), nummer);
    QVERIFY(!form.ZerlegtLabel->visibleText().contains(Platzhalter));
    QVERIFY(!form.ZerlegtLabel->visibleText().contains(Offen));
    QVERIFY(!ErgebnisGezeigt(form));
    // No recall runs any more: Space steps, once the window is active again after the dialog,
    // as a desktop makes it.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Space);
    QVERIFY(form.NummerLabel->visibleText() != nummer);
  }

  void aLoadEndsTheRecall() {
    TTrelbinForm form;
    Prepare(form, "0401234567\n");
    Recall(form);
    QTest::keyClicks(&form, "04");
    form.LoadFile(QString::fromStdString(dir_.Write("andere.txt", "555\n").string()));
    // The load leaves the labels as they were before the recall.
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 040 12 34 567");
    QTest::keyClick(&form, Qt::Key_Space);
    QCOMPARE(form.NummerLabel->visibleText(), "555");
  }

  void anEmptyNumberIsNotRecalled() {
    TTrelbinForm form;
    Prepare(form, "\n12\n");
    QCOMPARE(form.NummerLabel->visibleText(), "");
    Recall(form);
    QTest::keyClick(&form, Qt::Key_1);
    QCOMPARE(form.NummerLabel->visibleText(), "");
    QCOMPARE(form.ZerlegtLabel->visibleText(), "");
    QTest::keyClick(&form, Qt::Key_Space);
    QCOMPARE(form.NummerLabel->visibleText(), "12");
  }

  // A million digits recalled from their first few: the answer is held against the groups
  // it reaches, every group after it is wrong and marked, to the last row, and the result
  // counts all of the number's groups.
  void aLongNumbersRecallMarksWhatTheAnswerDoesNotReach_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<int>("falsch");  // groups wrong among those the answer reaches
    const std::string ziffern = Ziffern(1'000'000);
    QTest::newRow("its first 20 digits") << QString::fromLatin1(ziffern.substr(0, 20)) << 0;
    QTest::newRow("its first 20 digits, the first wrong")
        << QString::fromLatin1(std::to_string((ziffern[0] - '0' + 1) % 10) + ziffern.substr(1, 19)) << 1;
    QTest::newRow("nothing") << QString() << 0;
  }
  void aLongNumbersRecallMarksWhatTheAnswerDoesNotReach() {
    QFETCH(QString, getippt);
    QFETCH(int, falsch);
    const std::string ziffern = Ziffern(1'000'000);
    const std::vector<std::size_t> enden = Gruppenenden(ziffern);
    const auto erreicht = static_cast<int>(std::upper_bound(enden.begin(), enden.end(), getippt.size()) - enden.begin());
    TTrelbinForm form;
    Prepare(form, ziffern + "\n");
    Recall(form);
    for (const TWertLabel::TZeile& zeile : form.ZerlegtLabel->gezeigteZeilen())
      QVERIFY2(QString(zeile.Text).remove(u' ').count(Offen) == QString(zeile.Text).remove(u' ').size(),
               qPrintable(zeile.Text));
    QTest::keyClicks(&form, getippt);
    QTest::keyClick(&form, Qt::Key_Return);
    // The first error is the wrong group, or else the first the answer does not hold whole,
    // named with what was typed in its place.
    const std::size_t erster = falsch > 0 ? 0 : static_cast<std::size_t>(erreicht);
    const qsizetype anfang = erster == 0 ? 0 : static_cast<qsizetype>(enden[erster - 1]);
    const QString drin = getippt.mid(anfang, static_cast<qsizetype>(enden[erster]) - anfang);
    QCOMPARE(Ergebnis(form)->visibleText(),
             QString("%1 von %2 Gruppen richtig, die Antwort ist zu kurz, erster Fehler in Gruppe %3%4")
                 .arg(erreicht - falsch)
                 .arg(enden.size())
                 .arg(erster + 1)
                 .arg(drin.isEmpty() ? QString() : ": " + drin));
    // The first row: the groups the answer holds, unmarked where right; all after them marked.
    const TWertLabel::TZeile nummer = form.NummerLabel->gezeigteZeilen().first();
    const TWertLabel::TZeile zerlegt = form.ZerlegtLabel->gezeigteZeilen().first();
    QCOMPARE(nummer.Text, QString::fromLatin1(ziffern.substr(0, static_cast<std::size_t>(nummer.Text.size()))));
    const QList<TWertLabel::Bereich> gruppen = Gruppen(zerlegt.Text);
    QVERIFY(gruppen.size() > erreicht);
    // The wrong one among them is the first.
    QCOMPARE(zerlegt.Marken, gruppen.first(falsch) + gruppen.sliced(erreicht));
    QTest::keyClick(&form, Qt::Key_End, Qt::ControlModifier);
    const TWertLabel::TZeile letzte = form.ZerlegtLabel->gezeigteZeilen().last();
    QCOMPARE(letzte.Marken, Gruppen(letzte.Text));
    QVERIFY(QString(letzte.Text).remove(u' ') == form.NummerLabel->gezeigteZeilen().last().Text);
  }

  // While the answer is typed, the rows follow it, so that the row it is typed into is on
  // screen; scrolled away with the rows' keys, the next key typed brings it back.
  void theRowsFollowTheAnswer() {
    const std::string ziffern = Ziffern(100'000);
    TTrelbinForm form;
    Prepare(form, ziffern + "\n");
    // Sized by hand to the least it may be, the window shows a few short rows.
    const QSize klein = form.minimumSize();
    form.windowHandle()->resize(klein);
    QTRY_COMPARE(form.size(), klein);
    Recall(form);
    const auto zeigt = [&form](qsizetype stelle) {
      for (const TWertLabel::TZeile& zeile : form.NummerLabel->gezeigteZeilen()) {
        const qlonglong erste = QLocale().toLongLong(zeile.Stelle);
        if (erste <= stelle && stelle < erste + std::max<qsizetype>(zeile.Text.size(), 1)) return true;
      }
      return false;
    };
    const qsizetype seite = form.NummerLabel->gezeigteZeilen().size();
    QVERIFY(seite >= 1);
    QString getippt;
    for (int runde = 0; runde < 6; ++runde) {
      const QString mehr = QString::fromLatin1(ziffern.substr(static_cast<std::size_t>(getippt.size()), 100));
      QTest::keyClicks(&form, mehr);
      getippt += mehr;
      QVERIFY2(zeigt(getippt.size()), qPrintable(QString("%1 typed, rows from %2 shown")
                                                     .arg(getippt.size())
                                                     .arg(form.NummerLabel->gezeigteZeilen().first().Stelle)));
    }
    QVERIFY(form.NummerLabel->gezeigteZeilen().first().Stelle != "1");
    // What was typed stands in the number's rows, the shape of the groups below.
    QString gezeigt;
    for (const TWertLabel::TZeile& zeile : form.NummerLabel->gezeigteZeilen()) gezeigt += zeile.Text;
    QVERIFY2(getippt.endsWith(gezeigt), qPrintable(gezeigt));
    QTest::keyClick(&form, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(form.NummerLabel->gezeigteZeilen().first().Stelle, "1");
    QTest::keyClick(&form, Qt::Key_Backspace);
    QVERIFY(zeigt(getippt.size() - 1));
  }

  // Seen without colour: only the wrong groups are underlined, found in the drawn pixels
  // below the digits (which reach no lower than the baseline).
  void theMarksAreUnderlined() {
    TTrelbinForm form;
    Prepare(form, "0401234567\n");
    Recall(form);
    QTest::keyClicks(&form, "0401334568");
    QTest::keyClick(&form, Qt::Key_Return);
    TWertLabel* label = form.ZerlegtLabel;
    const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb hintergrund = drawn.pixel(0, 0);
    const int unterDerGrundlinie = label->fontMetrics().ascent() + 1;
    const auto unterstrichen = [&](qsizetype von, qsizetype laenge) {
      const int links = label->breite(label->text().left(von));
      const int rechts = links + label->breite(label->text().mid(von, laenge));
      int tinte = 0;
      for (int y = unterDerGrundlinie; y < drawn.height(); ++y)
        for (int x = links + 1; x < rechts - 1; ++x) tinte += drawn.pixel(x, y) != hintergrund;
      return tinte > (rechts - links) / 2;
    };
    QVERIFY(!unterstrichen(1, 3));
    QVERIFY(unterstrichen(5, 2));
    QVERIFY(!unterstrichen(8, 2));
    QVERIFY(unterstrichen(11, 3));
    // And in the marks' colour, not the text's.
    bool farbig = false;
    const QColor farbe = label->markenfarbe();
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = label->breite(" 040 "); x < label->breite(" 040 12"); ++x)
        farbig |= drawn.pixel(x, y) == farbe.rgb();
    QVERIFY(farbig);
  }

  // Drawn in pieces, a row with many marks ends where it ends unmarked: inside its label.
  void manyMarksKeepTheRowsWidth() {
    // Unhinted, as many desktops set their fonts, advances are not whole pixels.
    QFont unhinted("DejaVu Sans", 11);
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    const auto restore = test::Schrift(unhinted);
    TTrelbinForm form;
    Prepare(form, std::string(60, '7') + "\n");
    TWertLabel* label = form.ZerlegtLabel;
    // The digits' ink only, above the baseline, where the underline is not.
    const auto rechts = [label] {
      const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
      int rechts = -1;
      for (int y = 0; y < label->fontMetrics().ascent(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
          if (drawn.pixel(x, y) != drawn.pixel(0, 0)) rechts = std::max(rechts, x);
      return rechts;
    };
    const int ungeprueft = rechts();
    Recall(form);
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(label->marken().size(), label->text().count(u' '));  // every group wrong
    QVERIFY2(std::abs(rechts() - ungeprueft) <= 1, qPrintable(QString("%1 against %2").arg(rechts()).arg(ungeprueft)));
  }

  // The marks' colour against the window behind it, on a light and a dark palette, as
  // the contrast ratio of the web's guidelines for text.
  void theMarksReadOnLightAndDark_data() {
    QTest::addColumn<QColor>("fenster");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(0xEF, 0xEF, 0xEF) << QColor(Qt::black);
    QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(0x2A, 0x2A, 0x2A) << QColor(Qt::white);
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white);
  }
  void theMarksReadOnLightAndDark() {
    QFETCH(QColor, fenster);
    QFETCH(QColor, text);
    TWertLabel label;
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, fenster);
    palette.setColor(QPalette::WindowText, text);
    label.setPalette(palette);
    const auto helligkeit = [](QColor c) {
      const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
      return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double a = helligkeit(label.markenfarbe()), b = helligkeit(fenster);
    const double kontrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    QVERIFY2(kontrast >= 4.5, qPrintable(QString::number(kontrast)));
    QVERIFY(label.markenfarbe() != text);
  }
};

QTEST_MAIN(AbfrageTest)
#include "abfrage_test.moc"
