// Tests of the recall by parts in the window: the choices of "Üben", the recall's items in the menu, the keypad, where a recall begins, and what a screen reader is told.
#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QSpinBox>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <string>

#include "QtHilfen.h"
#include "Uebenwahl.h"
#include "TempDir.h"
#include "Zugaenglichkeit.h"
#include "app/anzeige/PrefixLabel.h"
#include "app/fenster/TrelbinUnit.h"

using namespace trelbin;

namespace {

using test::ImMenue;
using test::WaehleUeben;

// 31 41 59 26 53 58 97 93 23 84 6264, on one line.
const std::string Pi = "314159265358979323846264";
const QString PiOffen = " ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦◦◦";

// The texts of the notifications that came up, which a screen reader reads wherever the focus is.
QStringList gemeldet;

void Hoere(QAccessibleEvent* event) {
  if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()->role() == QAccessible::Notification)
    gemeldet << event->accessibleInterface()->text(QAccessible::Name);
}

TPrefixLabel* Ergebnis(TTrelbinForm& form) { return form.findChild<TPrefixLabel*>("ErgebnisLabel"); }
QString ErgebnisText(TTrelbinForm& form) {
  return Ergebnis(form) && Ergebnis(form)->isVisible() ? Ergebnis(form)->visibleText() : QString();
}

// Keys as the user gives them, each a word: "tippe TEXT" types TEXT, anything else is a
// key sequence such as "Ctrl+R" or "Shift+Return".
void Druecke(TTrelbinForm& form, const QStringList& schritte) {
  for (const QString& schritt : schritte) {
    if (schritt.startsWith("tippe "))
      QTest::keyClicks(&form, schritt.mid(6));
    else
      QTest::keySequence(&form, QKeySequence(schritt));
  }
}

// The items of the context menu, opened with the Menu key, each with its key.
QStringList Eintraege(TTrelbinForm& form) {
  QStringList eintraege;
  ImMenue([&form] { QTest::keyClick(&form, Qt::Key_Menu); },
          [&eintraege](QMenu* menu) {
            for (QAction* action : menu->actions())
              eintraege << (action->text() + " " + action->shortcut().toString(QKeySequence::PortableText)).trimmed();
            menu->close();
            return true;
          });
  return eintraege;
}

// The items the recall has in the menu now, between the ways to begin one and "Üben".
QStringList Abfrageeintraege(TTrelbinForm& form) {
  const QStringList alle = Eintraege(form);
  const qsizetype von = alle.indexOf("Hören und abfragen Ctrl+H"), bis = alle.indexOf("Üben");
  if (von < 0 || bis < von) return {"no menu as expected: " + alle.join(", ")};
  return alle.mid(von + 1, bis - von - 1);
}

// The recall's items of "Üben" that are checked: not the look's time, nor the reading's pause.
QStringList Angehakt(TTrelbinForm& form) {
  QStringList angehakt;
  for (QAction* action : form.findChild<QMenu*>("UebenMenue")->actions())
    if (action->isChecked() && !action->text().startsWith("Einprägezeit") && !action->text().startsWith("Pause "))
      angehakt << action->text();
  return angehakt;
}

TAbfragestand::TWahl Teile(std::size_t gruppen) {
  TAbfragestand::TWahl wahl;
  wahl.Teil = gruppen;
  return wahl;
}

}  // namespace

Q_DECLARE_METATYPE(trelbin::TAbfragestand::TWahl)

class TeilabfrageTest : public QObject {
  Q_OBJECT

  test::TTempDir dir_;

  // The window active with its focus on itself, a file of these numbers loaded and number 1 shown.
  void Prepare(TTrelbinForm& form, const std::string& nummern) {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("teile.txt", nummern).string()));
    QTest::keyClick(&form, Qt::Key_Home);
  }

 private slots:
  void initTestCase() {
    QAccessible::installUpdateHandler(Hoere);
    QVERIFY(test::ZugaenglichkeitAn());
  }

  // Each choice is made in the menu by keys and holds for the recall begun after it.
  void theChoicesOfUebenHoldForTheNextRecall_data() {
    QTest::addColumn<QStringList>("wahl");
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<QString>("gestalt");
    QTest::addColumn<QStringList>("angehakt");
    QTest::newRow("nothing chosen") << QStringList{} << QStringList{} << PiOffen << QStringList{"Ganze Nummer"};
    QTest::newRow("5 Gruppen") << QStringList{"5 Gruppen"} << QStringList{} << " ◦◦ ◦◦ ◦◦ ◦◦ ◦◦"
                               << QStringList{"5 Gruppen"};
    QTest::newRow("10 Gruppen") << QStringList{"10 Gruppen"} << QStringList{} << " ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦"
                                << QStringList{"10 Gruppen"};
    QTest::newRow("20 Gruppen, more than there are") << QStringList{"20 Gruppen"} << QStringList{} << PiOffen
                                                     << QStringList{"20 Gruppen"};
    QTest::newRow("5 Gruppen, then the whole number again")
        << QStringList{"5 Gruppen", "Ganze Nummer"} << QStringList{} << PiOffen << QStringList{"Ganze Nummer"};
    QTest::newRow("5 Gruppen, the next part after a right one")
        << QStringList{"5 Gruppen"} << QStringList{"tippe 3141592653", "Return", "Ctrl+Return"}
        << " 31 41 59 26 53 ◦◦ ◦◦ ◦◦ ◦◦ ◦◦" << QStringList{"5 Gruppen"};
    QTest::newRow("Kette: the first two parts after a right one")
        << QStringList{"5 Gruppen", "Kette"} << QStringList{"tippe 3141592653", "Return", "Ctrl+Return"}
        << " ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦" << QStringList{"5 Gruppen", "Kette"};
    QTest::newRow("Sofort prüfen: a group checked as it is typed")
        << QStringList{"Sofort prüfen"} << QStringList{"tippe 31"} << " 31 ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦◦◦"
        << QStringList{"Ganze Nummer", "Sofort prüfen"};
    QTest::newRow("Sofort prüfen twice: off again")
        << QStringList{"Sofort prüfen", "Sofort prüfen"} << QStringList{"tippe 31"}
        << " •• ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦◦◦" << QStringList{"Ganze Nummer"};
  }
  void theChoicesOfUebenHoldForTheNextRecall() {
    QFETCH(QStringList, wahl);
    QFETCH(QStringList, tasten);
    QFETCH(QString, gestalt);
    QFETCH(QStringList, angehakt);
    TTrelbinForm form;
    Prepare(form, Pi + "\n");
    for (const QString& eintrag : wahl) QVERIFY2(WaehleUeben(form, eintrag), qPrintable(eintrag));
    QCOMPARE(Angehakt(form), angehakt);
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 31 41 59 26 53 58 97 93 23 84 6264");
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    Druecke(form, tasten);
    QCOMPARE(form.ZerlegtLabel->visibleText(), gestalt);
  }

  // A choice made during a recall leaves the part being typed as it is.
  void aChoiceDuringARecallHoldsFromTheNext() {
    TTrelbinForm form;
    Prepare(form, Pi + "\n");
    QVERIFY(WaehleUeben(form, "5 Gruppen"));
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClicks(&form, "31");
    QVERIFY(WaehleUeben(form, "10 Gruppen"));
    QCOMPARE(form.ZerlegtLabel->visibleText(), " •• ◦◦ ◦◦ ◦◦ ◦◦");
    QCOMPARE(form.NummerLabel->visibleText(), "31");
    QTest::keyClick(&form, Qt::Key_Escape);
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.ZerlegtLabel->visibleText(), " ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦");
  }

  // As the command line gives them, the choices are what the menu shows checked.
  void theChoicesGivenAtStartAreChecked() {
    TTrelbinForm form;
    TAbfragestand::TWahl wahl;
    wahl.Teil = 10;
    wahl.Kette = true;
    wahl.Sofort = true;
    form.SetPractice(wahl);
    QCOMPARE(Angehakt(form), (QStringList{"10 Gruppen", "Kette", "Sofort prüfen"}));
    // A number of groups the menu does not offer checks none of its parts.
    form.SetPractice(Teile(7));
    QCOMPARE(Angehakt(form), QStringList{});
    Prepare(form, Pi + "\n");
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.ZerlegtLabel->visibleText(), " ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦");
  }

  // The recall's items are in the context menu, each with its key, only while they can act.
  void theRecallsItemsAreListedWhileTheyCanAct_data() {
    QTest::addColumn<TAbfragestand::TWahl>("wahl");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QStringList>("eintraege");
    const QStringList tippen{"Bis hier prüfen Shift+Return", "Tipp Ctrl+T"};
    const QStringList falsch{"Weiter Ctrl+Return", "Vergleichen Ctrl+E", "Falsche üben Ctrl+F", "Fehler vorlesen Ctrl+Shift+L"};
    const QString erster = "tippe 3141592653", ersterFalsch = "tippe 3141592654";
    QTest::newRow("no recall") << Teile(5) << QStringList{} << QStringList{};
    QTest::newRow("typing") << Teile(5) << QStringList{"Ctrl+R", "tippe 31"} << tippen;
    QTest::newRow("checked as far as typed") << Teile(5) << QStringList{"Ctrl+R", "tippe 31", "Shift+Return"} << tippen;
    QTest::newRow("a part right, more to come")
        << Teile(5) << QStringList{"Ctrl+R", erster, "Return"} << QStringList{"Weiter Ctrl+Return"};
    // "Weiter" after the last part says that the number has ended.
    QTest::newRow("the whole number right")
        << Teile(0) << QStringList{"Ctrl+R", "tippe " + QString::fromStdString(Pi), "Return"}
        << QStringList{"Weiter Ctrl+Return"};
    QTest::newRow("a part wrong") << Teile(5) << QStringList{"Ctrl+R", ersterFalsch, "Return"} << falsch;
    QTest::newRow("what was typed shown") << Teile(5) << QStringList{"Ctrl+R", ersterFalsch, "Return", "Ctrl+E"}
                                          << falsch;
    QTest::newRow("the next part") << Teile(5) << QStringList{"Ctrl+R", erster, "Return", "Ctrl+Return"} << tippen;
    QTest::newRow("a wrong group practised")
        << Teile(5) << QStringList{"Ctrl+R", ersterFalsch, "Return", "Ctrl+F"} << QStringList{"Tipp Ctrl+T"};
    QTest::newRow("the wrong groups practised")
        << Teile(5) << QStringList{"Ctrl+R", ersterFalsch, "Return", "Ctrl+F", "tippe 53", "Return"}
        << QStringList{"Weiter Ctrl+Return"};
    QTest::newRow("a wrong group still hard")
        << Teile(5) << QStringList{"Ctrl+R", ersterFalsch, "Return", "Ctrl+F", "tippe 54", "Return", "tippe 53", "Return"}
        << falsch;
    QTest::newRow("Escape") << Teile(5) << QStringList{"Ctrl+R", "tippe 31", "Escape"} << QStringList{};
  }
  void theRecallsItemsAreListedWhileTheyCanAct() {
    QFETCH(TAbfragestand::TWahl, wahl);
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, eintraege);
    TTrelbinForm form;
    form.SetPractice(wahl);
    Prepare(form, Pi + "\n");
    Druecke(form, schritte);
    QCOMPARE(Abfrageeintraege(form), eintraege);
  }

  // The keypad's digits, separators and Enter type and check as the main keys do, with
  // Shift and Ctrl as well.
  void theKeypadTypesAsTheMainKeys_data() {
    QTest::addColumn<QByteArray>("nummer");
    QTest::addColumn<TAbfragestand::TWahl>("wahl");
    QTest::addColumn<QString>("tasten");  // on the keypad; E Enter, S Shift+Enter, C Ctrl+Enter
    QTest::addColumn<QString>("gestalt");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("digits and Enter") << QByteArray("0401234567") << Teile(0) << "0401334568E" << " 040 12 34 567"
                                      << "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13";
    QTest::newRow("separators dropped") << QByteArray("0401234567") << Teile(0) << "040-12.34/567E" << " 040 12 34 567"
                                        << "4 von 4 Gruppen richtig";
    QTest::newRow("separators kept") << QByteArray("030-1234.56/78") << Teile(0) << "030-1234.56/78E"
                                     << " 030 -1 23 4. 56 /78" << "6 von 6 Gruppen richtig";
    QTest::newRow("Shift+Enter checks as far as typed")
        << QByteArray("0401234567") << Teile(0) << "0401334S" << " 040 12 34 ◦◦◦"
        << "Bis hier 2 von 3 Gruppen richtig, erster Fehler in Gruppe 2: 13";
    QTest::newRow("Ctrl+Enter goes on") << QByteArray::fromStdString(Pi) << Teile(5) << "3141592653EC" << " 31 41 59 26 53 ◦◦ ◦◦ ◦◦ ◦◦ ◦◦" << "";
  }
  void theKeypadTypesAsTheMainKeys() {
    QFETCH(QByteArray, nummer);
    QFETCH(TAbfragestand::TWahl, wahl);
    QFETCH(QString, tasten);
    QFETCH(QString, gestalt);
    QFETCH(QString, ergebnis);
    TTrelbinForm form;
    form.SetPractice(wahl);
    Prepare(form, nummer.toStdString() + "\n");
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    for (const QChar c : tasten) {
      if (c == u'E')
        QTest::keyClick(&form, Qt::Key_Enter, Qt::KeypadModifier);
      else if (c == u'S')
        QTest::keyClick(&form, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier);
      else if (c == u'C')
        QTest::keyClick(&form, Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier);
      else
        QTest::keyClick(&form, c.toLatin1(), Qt::KeypadModifier);
    }
    QCOMPARE(form.ZerlegtLabel->visibleText(), gestalt);
    QCOMPARE(ErgebnisText(form), ergebnis);
  }

  // A click on a group, or going to a place in it, marks where the next recall begins: the
  // groups before it stay shown.
  void aRecallBeginsAtTheGroupChosen_data() {
    QTest::addColumn<QString>("wie");
    QTest::addColumn<int>("gruppe");  // from 0
    QTest::addColumn<TAbfragestand::TWahl>("wahl");
    QTest::addColumn<QString>("gestalt");
    QTest::addColumn<QString>("gesagt");
    QTest::newRow("a click on group 4") << "click" << 3 << Teile(0) << " 31 41 59 ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦◦◦"
                                        << "Stelle 7: 26";
    QTest::newRow("a click on the first group") << "click" << 0 << Teile(0) << PiOffen << "Stelle 1: 31";
    QTest::newRow("a click on the last group")
        << "click" << 10 << Teile(0) << " 31 41 59 26 53 58 97 93 23 84 ◦◦◦◦" << "Stelle 21: 6264";
    QTest::newRow("a click on group 4, parts of 5") << "click" << 3 << Teile(5) << " 31 41 59 ◦◦ ◦◦ ◦◦ ◦◦ ◦◦"
                                                    << "Stelle 7: 26";
    QTest::newRow("Gehe zu Stelle 8, in group 4")
        << "Ctrl+G" << 3 << Teile(0) << " 31 41 59 ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦◦◦" << "Stelle 8: 26";
  }
  void aRecallBeginsAtTheGroupChosen() {
    QFETCH(QString, wie);
    QFETCH(int, gruppe);
    QFETCH(TAbfragestand::TWahl, wahl);
    QFETCH(QString, gestalt);
    QFETCH(QString, gesagt);
    TTrelbinForm form;
    form.SetPractice(wahl);
    Prepare(form, Pi + "\n");
    const QString text = form.ZerlegtLabel->text();
    gemeldet.clear();
    if (wie == "click") {
      // On the group's first character.
      const QPoint punkt(form.ZerlegtLabel->breite(text.left(1 + 3 * gruppe)) + 2, form.ZerlegtLabel->height() / 2);
      QTest::mouseClick(form.ZerlegtLabel, Qt::LeftButton, {}, punkt);
    } else {
      test::WhenShown<QInputDialog>([](QInputDialog* dialog) {
        auto* feld = dialog->findChild<QSpinBox*>();
        feld->selectAll();
        QTest::keyClicks(feld, "8");
        QTest::keyClick(feld, Qt::Key_Return);
      });
      QTest::keyClick(&form, Qt::Key_G, Qt::ControlModifier);
      // Active again after the dialog, as a desktop makes it.
      form.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    QCOMPARE(gemeldet, QStringList{gesagt});
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.ZerlegtLabel->visibleText(), gestalt);
    // The groups are of two digits but the last, of four.
    const auto ab = static_cast<std::size_t>(gruppe);
    QCOMPARE(form.NummerLabel->visibleText(), QString::fromStdString(Pi.substr(0, 2 * ab)));
    // Typed from there, the part is right.
    const std::size_t bis = wahl.Teil == 0 ? 11 : std::min<std::size_t>(11, ab + wahl.Teil);
    QTest::keyClicks(&form, QString::fromStdString(Pi.substr(2 * ab, 2 * (bis - ab) + (bis == 11 ? 2 : 0))));
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(ErgebnisText(form), QString("%1 von %1 %2 richtig").arg(bis - ab).arg(bis - ab == 1 ? "Gruppe" : "Gruppen"));
  }

  // During a recall a click on a group neither moves where it begins nor is told.
  void aClickDuringARecallChangesNothing() {
    TTrelbinForm form;
    Prepare(form, Pi + "\n");
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClicks(&form, "31");
    gemeldet.clear();
    const QString text = form.ZerlegtLabel->text();
    QTest::mouseClick(form.ZerlegtLabel, Qt::LeftButton, {},
                      QPoint(form.ZerlegtLabel->breite(text.left(10)) + 2, form.ZerlegtLabel->height() / 2));
    QCOMPARE(gemeldet, QStringList{});
    QCOMPARE(form.ZerlegtLabel->visibleText(), " •• ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦◦◦");
    QCOMPARE(form.NummerLabel->visibleText(), "31");
  }

  // In a long number's rows a click on a row's first group begins the recall there: the
  // rows before it shown, that row covered from its first group on; a hint in it is drawn
  // as one.
  void aRecallBeginsAtAGroupClickedInTheRows() {
    std::string ziffern;
    for (int i = 0; i < 200; ++i) ziffern += Pi.substr(static_cast<std::size_t>(i % 12), 10);
    TTrelbinForm form;
    Prepare(form, ziffern + "\n");
    TWertLabel* label = form.ZerlegtLabel;
    QVERIFY(label->hatZeilen() && label->gezeigteZeilen().size() > 2);
    const QString erste = label->gezeigteZeilen()[0].Text, zweite = label->gezeigteZeilen()[1].Text;
    const QString stelle = form.NummerLabel->gezeigteZeilen()[1].Stelle;
    gemeldet.clear();
    QTest::mouseClick(label, Qt::LeftButton, {},
                      QPoint(label->einzug() + 2, label->schritt() + label->fontMetrics().height() / 2));
    const QString gruppe = zweite.left(zweite.indexOf(u' '));
    QCOMPARE(gemeldet, QStringList{"Stelle " + stelle + ": " + gruppe});
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    // From the first row on, wherever the click left the rows.
    QTest::keyClick(&form, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(form.NummerLabel->gezeigteZeilen()[1].Stelle, stelle);
    QCOMPARE(label->gezeigteZeilen()[0].Text, erste);
    QCOMPARE(label->gezeigteZeilen()[1].Text, QString(zweite).replace(QRegularExpression("[^ ]"), "◦"));
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(label->gezeigteZeilen()[1].Text.left(gruppe.size() + 1), gruppe + " ");
    QCOMPARE(label->gezeigteZeilen()[1].Tipps, (QList<TWertLabel::Bereich>{{0, gruppe.size()}}));
    QCOMPARE(gemeldet.last(), "Tipp: " + gruppe);
  }

  // What a screen reader is told at each of the recall's steps, wherever the focus is: the
  // result with the wrong groups as they are right, a hint's group, the part that comes,
  // what was typed beside what is right, the group practised.
  void eachStepIsTold_data() {
    QTest::addColumn<TAbfragestand::TWahl>("wahl");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QStringList>("gesagt");
    const QString falsch = "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13. falsch: Gruppe 2, 12; Gruppe 4, 567";
    QTest::newRow("a result with wrong groups")
        << Teile(0) << QStringList{"Ctrl+R", "tippe 0401334568", "Return"} << QStringList{"Abfrage", falsch};
    QTest::newRow("a right result") << Teile(0) << QStringList{"Ctrl+R", "tippe 0401234567", "Return"}
                                    << QStringList{"Abfrage", "4 von 4 Gruppen richtig"};
    QTest::newRow("hints") << Teile(0) << QStringList{"Ctrl+R", "Ctrl+T", "Ctrl+T", "tippe 04012", "Ctrl+T"}
                           << QStringList{"Abfrage", "Tipp: 040", "Tipp: 12", "Tipp: 34"};
    QTest::newRow("checked as far as typed")
        << Teile(0) << QStringList{"Ctrl+R", "tippe 0401334", "Shift+Return"}
        << QStringList{"Abfrage", "Bis hier 2 von 3 Gruppen richtig, erster Fehler in Gruppe 2: 13. falsch: Gruppe 2, 12"};
    QTest::newRow("Vergleichen") << Teile(0) << QStringList{"Ctrl+R", "tippe 0401334568", "Return", "Ctrl+E"}
                                 << QStringList{"Abfrage", falsch, "Gruppe 2: 13 statt 12; Gruppe 4: 568 statt 567"};
    QTest::newRow("Vergleichen where nothing was typed")
        << Teile(0) << QStringList{"Ctrl+R", "tippe 04012", "Return", "Ctrl+E"}
        << QStringList{"Abfrage",
                       "2 von 4 Gruppen richtig, die Antwort ist zu kurz, erster Fehler in Gruppe 3. falsch: Gruppe 3, 34; "
                       "Gruppe 4, 567",
                       "Gruppe 3: nichts statt 34; Gruppe 4: nichts statt 567"};
    QTest::newRow("Weiter") << Teile(2) << QStringList{"Ctrl+R", "tippe 04012", "Return", "Ctrl+Return"}
                            << QStringList{"Abfrage, Gruppe 1 bis 2 von 4", "2 von 2 Gruppen richtig",
                                           "Abfrage, Gruppe 3 bis 4 von 4"};
    QTest::newRow("Weiter after the last part")
        << Teile(2) << QStringList{"Ctrl+R", "tippe 04012", "Return", "Ctrl+Return", "tippe 34567", "Return", "Ctrl+Return"}
        << QStringList{"Abfrage, Gruppe 1 bis 2 von 4", "2 von 2 Gruppen richtig", "Abfrage, Gruppe 3 bis 4 von 4",
                       "2 von 2 Gruppen richtig", "Ende der Nummer"};
    TAbfragestand::TWahl sofort;
    sofort.Sofort = true;
    QTest::newRow("Sofort prüfen, a wrong group") << sofort << QStringList{"Ctrl+R", "tippe 041123"}
                                                  << QStringList{"Abfrage", "Gruppe 1 falsch"};
    QTest::newRow("Falsche üben") << Teile(0)
                                  << QStringList{"Ctrl+R", "tippe 0401334568", "Return", "Ctrl+F", "tippe 12", "Return",
                                                 "tippe 567", "Return"}
                                  << QStringList{"Abfrage", falsch, "Falsche üben: Gruppe 2", "Gruppe 2 richtig. Gruppe 4",
                                                 "2 von 4 Gruppen richtig, alle falschen geübt"};
    QTest::newRow("Falsche üben, one still hard")
        << Teile(0)
        << QStringList{"Ctrl+R", "tippe 0401334568", "Return", "Ctrl+F", "tippe 13", "Return", "tippe 12", "Return",
                       "tippe 567", "Return"}
        << QStringList{"Abfrage", falsch, "Falsche üben: Gruppe 2", "Gruppe 2 falsch, noch einmal",
                       "Gruppe 2 richtig. Gruppe 4", "2 von 4 Gruppen richtig, geübt, 1 noch schwer. falsch: Gruppe 2, 12"};
    QTest::newRow("Escape while practising: the result again")
        << Teile(0) << QStringList{"Ctrl+R", "tippe 0401334568", "Return", "Ctrl+F", "tippe 1", "Escape"}
        << QStringList{"Abfrage", falsch, "Falsche üben: Gruppe 2", falsch};
  }
  void eachStepIsTold() {
    QFETCH(TAbfragestand::TWahl, wahl);
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, gesagt);
    TTrelbinForm form;
    form.SetPractice(wahl);
    Prepare(form, "0401234567\n");
    gemeldet.clear();
    Druecke(form, schritte);
    QCOMPARE(gemeldet, gesagt);
  }

  // The result line names the wrong groups for a screen reader as they are right, as the
  // marks show them; a result without any names none.
  void theResultLineDescribesTheWrongGroups() {
    TTrelbinForm form;
    Prepare(form, "0401234567\n");
    Druecke(form, {"Ctrl+R", "tippe 0401334568", "Return"});
    QAccessibleInterface* zeile = QAccessible::queryAccessibleInterface(Ergebnis(form));
    QCOMPARE(zeile->text(QAccessible::Name), "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13");
    QCOMPARE(zeile->text(QAccessible::Description), "falsch: Gruppe 2, 12; Gruppe 4, 567");
    Druecke(form, {"Ctrl+R", "tippe 0401234567", "Return"});
    QCOMPARE(zeile->text(QAccessible::Name), "4 von 4 Gruppen richtig");
    QCOMPARE(zeile->text(QAccessible::Description), QString());
  }

  // "Vergleichen" shows in the number's label what was typed for each wrong group, marked,
  // each group set apart above its own, until the next key.
  void whatWasTypedIsShownUntilTheNextKey() {
    TTrelbinForm form;
    Prepare(form, "0401234567\n");
    Druecke(form, {"Ctrl+R", "tippe 0401334568", "Return"});
    const QList<TWertLabel::Bereich> falsch{{5, 2}, {11, 3}};
    QCOMPARE(form.ZerlegtLabel->marken(), falsch);
    QTest::keyClick(&form, Qt::Key_E, Qt::ControlModifier);
    // Each group's typed characters above it, set apart as the groups are.
    QCOMPARE(form.NummerLabel->visibleText(), "040 13 34 568");
    QCOMPARE(form.NummerLabel->marken(), (QList<TWertLabel::Bereich>{{4, 2}, {10, 3}}));
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 040 12 34 567");
    QCOMPARE(form.ZerlegtLabel->marken(), falsch);
    QTest::keyClick(&form, Qt::Key_A);
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
    QCOMPARE(form.NummerLabel->marken(), QList<TWertLabel::Bereich>{});
    QCOMPARE(form.ZerlegtLabel->marken(), falsch);
    QCOMPARE(ErgebnisText(form), "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13");
  }
};

QTEST_MAIN(TeilabfrageTest)
#include "teilabfrage_test.moc"
