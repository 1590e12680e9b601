// Tests of the timed look in the window: the countdown, a group at a time, where it begins, what ends it, and its items in "Üben".
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <functional>
#include <string>

#include "QtHilfen.h"
#include "Uebenwahl.h"
#include "TempDir.h"
#include "Zugaenglichkeit.h"
#include "app/abfrage/Abfrage.h"
#include "app/anzeige/PrefixLabel.h"
#include "app/fenster/TrelbinUnit.h"

using namespace trelbin;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(trelbin::TEinpraegen::TWahl)

namespace {

using test::ImMenue;
using test::WaehleUeben;

// 31 41 59 26 53 58 97 93 23 84 6264, on one line.
const std::string Pi = "314159265358979323846264";
const QString PiGruppen = " 31 41 59 26 53 58 97 93 23 84 6264";
const QString PiOffen = " ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦◦◦";
// Two numbers, so that a step shows another.
const std::string Zwei = Pi + "\n0401234567\n";

// Whole, two seconds counted down from 1.5; a group at a time, a pace long enough that a
// busy machine's late timer does not skip a group.
const TEinpraegen::TWahl Ganz{1500ms, false, 1000ms};
const TEinpraegen::TWahl Einzeln{0ms, true, 200ms};
const TEinpraegen::TWahl Aus{0ms, false, 1000ms};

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

TAbfrage* Abfrage(TTrelbinForm& form) { return form.findChild<TAbfrage*>(); }

// Whether a look still runs, or its clock would still cover the number later.
bool Schaut(TTrelbinForm& form) {
  const auto* uhr = Abfrage(form)->findChild<QTimer*>();
  return Abfrage(form)->Schaut() || (uhr && uhr->isActive());
}

QAction* Einpraegen(TTrelbinForm& form) {
  for (QAction* action : form.actions())
    if (action->text() == "Einprägen") return action;
  return nullptr;
}

void Einpraege(TTrelbinForm& form) { QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier); }

// Whether `gesehen` went through `erwartet` in its order, from its first state to its last:
// a machine that stalls for longer than a pace skips a state, as the look then shows every
// group whose turn is past at once.
bool InFolge(const QStringList& gesehen, const QStringList& erwartet) {
  if (gesehen.isEmpty() || gesehen.first() != erwartet.first() || gesehen.last() != erwartet.last()) return false;
  qsizetype k = 0;
  for (const QString& zustand : gesehen) {
    while (k < erwartet.size() && erwartet[k] != zustand) ++k;
    if (k == erwartet.size()) return false;
  }
  return true;
}

// What the two value labels show at each change while it lives, each state once.
class TVerlauf : public QObject {
 public:
  explicit TVerlauf(TTrelbinForm& form) : form_(form) {
    connect(Abfrage(form), &TAbfrage::Geaendert, this, [this] {
      // The form lays the labels out on the same signal, before this.
      const QString gruppen = form_.ZerlegtLabel->visibleText(), nummer = form_.NummerLabel->visibleText();
      if (Gruppen.isEmpty() || Gruppen.last() != gruppen || Nummer.last() != nummer) {
        Gruppen << gruppen;
        Nummer << nummer;
      }
    });
  }
  QStringList Gruppen, Nummer;

 private:
  TTrelbinForm& form_;
};

// The checked items of "Üben" but the reading's pause, which a look does not change.
QStringList Angehakt(TTrelbinForm& form) {
  QStringList angehakt;
  for (QAction* action : form.findChild<QMenu*>("UebenMenue")->actions())
    if (action->isChecked() && !action->text().startsWith("Pause ")) angehakt << action->text();
  return angehakt;
}

}  // namespace

class EinpraegenFensterTest : public QObject {
  Q_OBJECT

  test::TTempDir dir_;

  // The window active with its focus on itself, a file of these numbers loaded and number 1 shown.
  void Prepare(TTrelbinForm& form, const std::string& nummern) {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("einpraegen.txt", nummern).string()));
    QTest::keyClick(&form, Qt::Key_Home);
  }

 private slots:
  void initTestCase() {
    QAccessible::installUpdateHandler(Hoere);
    QVERIFY(test::ZugaenglichkeitAn());
  }

  // The number stands as it is while the result line counts the seconds down; then it is
  // covered and the recall runs, told once with the time that ran out.
  void aLookCountsDownThenRecalls() {
    TTrelbinForm form;
    form.SetLook(Ganz);
    Prepare(form, Pi + "\n");
    gemeldet.clear();
    Einpraege(form);
    QCOMPARE(gemeldet, QStringList{"Einprägen, 2 Sekunden"});
    QCOMPARE(ErgebnisText(form), "Einprägen: noch 2 s");
    QCOMPARE(form.NummerLabel->visibleText(), QString::fromStdString(Pi));
    QCOMPARE(form.ZerlegtLabel->visibleText(), PiGruppen);
    QVERIFY(!Abfrage(form)->Aktiv());
    // Below the values, inside the window.
    QVERIFY(Ergebnis(form)->y() > form.ZerlegtLabel->geometry().bottom());
    QVERIFY(form.rect().contains(Ergebnis(form)->geometry()));
    // Not begun again while it runs.
    QVERIFY(!Einpraegen(form)->isEnabled());

    QTRY_COMPARE(ErgebnisText(form), "Einprägen: noch 1 s");
    QCOMPARE(form.ZerlegtLabel->visibleText(), PiGruppen);
    QTRY_VERIFY(Abfrage(form)->Aktiv());
    QCOMPARE(form.ZerlegtLabel->visibleText(), PiOffen);
    QCOMPARE(form.NummerLabel->visibleText(), "");
    QCOMPARE(ErgebnisText(form), "");
    QCOMPARE(gemeldet, (QStringList{"Einprägen, 2 Sekunden", "Zeit abgelaufen. Abfrage"}));
    QVERIFY(!Schaut(form));
    // The recall is as one begun with Ctrl+R.
    QTest::keyClicks(&form, QString::fromStdString(Pi));
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(ErgebnisText(form), "11 von 11 Gruppen richtig");
  }

  // A group at a time, in order, each in both labels, the groups still to come blank; a
  // pace after the last the number is covered.
  void theGroupsComeOneAtATime() {
    TTrelbinForm form;
    form.SetLook(Einzeln);
    Prepare(form, "0401234567\n");
    TVerlauf verlauf(form);
    gemeldet.clear();
    Einpraege(form);
    QCOMPARE(gemeldet, QStringList{"Einprägen, Gruppe für Gruppe"});
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 040");
    QCOMPARE(form.NummerLabel->visibleText(), "040");
    QCOMPARE(ErgebnisText(form), "Einprägen: noch 1 s");
    QTRY_VERIFY(Abfrage(form)->Aktiv());
    QVERIFY2(InFolge(verlauf.Gruppen, {" 040", " 040 12", " 040 12 34", " 040 12 34 567", " ◦◦◦ ◦◦ ◦◦ ◦◦◦"}),
             qPrintable(verlauf.Gruppen.join(" | ")));
    QVERIFY2(InFolge(verlauf.Nummer, {"040", "04012", "0401234", "0401234567", ""}), qPrintable(verlauf.Nummer.join(" | ")));
    QCOMPARE(gemeldet, (QStringList{"Einprägen, Gruppe für Gruppe", "Zeit abgelaufen. Abfrage"}));
    QCOMPARE(ErgebnisText(form), "");
  }

  // By parts, a group at a time goes through the part the recall then asks, not the number.
  void aGroupAtATimeGoesThroughThePart() {
    TTrelbinForm form;
    form.SetPractice({5, false, false});
    form.SetLook(Einzeln);
    Prepare(form, Pi + "\n");
    TVerlauf verlauf(form);
    Einpraege(form);
    QTRY_VERIFY(Abfrage(form)->Aktiv());
    QVERIFY2(InFolge(verlauf.Gruppen, {" 31", " 31 41", " 31 41 59", " 31 41 59 26", " 31 41 59 26 53", " ◦◦ ◦◦ ◦◦ ◦◦ ◦◦"}),
             qPrintable(verlauf.Gruppen.join(" | ")));
  }

  // Begun from a group clicked or gone to, the look shows the number up to there as it is
  // and the rest as it comes, and the recall covers it from there.
  void aLookBeginsAtTheGroupChosen_data() {
    QTest::addColumn<QString>("wie");
    QTest::addColumn<int>("gruppe");  // from 0
    QTest::addColumn<TEinpraegen::TWahl>("wahl");
    QTest::addColumn<QStringList>("verlauf");  // the groups' label, through to the recall
    QTest::addColumn<QString>("gesagt");
    QTest::newRow("whole, a click on group 4")
        << "click" << 3 << Ganz << QStringList{PiGruppen, " 31 41 59 ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦◦◦"}
        << "Zeit abgelaufen. Abfrage, Gruppe 4 bis 11 von 11";
    QTest::newRow("whole, Gehe zu Stelle 8, in group 4")
        << "Ctrl+G" << 3 << Ganz << QStringList{PiGruppen, " 31 41 59 ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦ ◦◦◦◦"}
        << "Zeit abgelaufen. Abfrage, Gruppe 4 bis 11 von 11";
    QTest::newRow("a group at a time, a click on group 10")
        << "click" << 9 << Einzeln
        << QStringList{" 31 41 59 26 53 58 97 93 23 84", PiGruppen, " 31 41 59 26 53 58 97 93 23 ◦◦ ◦◦◦◦"}
        << "Zeit abgelaufen. Abfrage, Gruppe 10 bis 11 von 11";
    QTest::newRow("a group at a time, a click on the first group")
        << "click" << 0 << Einzeln
        << QStringList{" 31", " 31 41", " 31 41 59", " 31 41 59 26", " 31 41 59 26 53", " 31 41 59 26 53 58",
                       " 31 41 59 26 53 58 97", " 31 41 59 26 53 58 97 93", " 31 41 59 26 53 58 97 93 23",
                       " 31 41 59 26 53 58 97 93 23 84", PiGruppen, PiOffen}
        << "Zeit abgelaufen. Abfrage";
  }
  void aLookBeginsAtTheGroupChosen() {
    QFETCH(QString, wie);
    QFETCH(int, gruppe);
    QFETCH(TEinpraegen::TWahl, wahl);
    QFETCH(QStringList, verlauf);
    QFETCH(QString, gesagt);
    TTrelbinForm form;
    form.SetLook(wahl);
    Prepare(form, Pi + "\n");
    if (wie == "click") {
      // On the group's first character.
      const QString text = form.ZerlegtLabel->text();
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
    TVerlauf gezeigt(form);
    gemeldet.clear();
    Einpraege(form);
    QTRY_VERIFY(Abfrage(form)->Aktiv());
    QVERIFY2(InFolge(gezeigt.Gruppen, verlauf), qPrintable(gezeigt.Gruppen.join(" | ")));
    QCOMPARE(gemeldet, (QStringList{wahl.GruppeFuerGruppe ? "Einprägen, Gruppe für Gruppe" : "Einprägen, 2 Sekunden", gesagt}));
    // The groups are of two digits but the last, of four.
    const auto ab = static_cast<std::size_t>(gruppe);
    QCOMPARE(form.NummerLabel->visibleText(), QString::fromStdString(Pi.substr(0, 2 * ab)));
    QTest::keyClicks(&form, QString::fromStdString(Pi.substr(2 * ab)));
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(ErgebnisText(form), QString("%1 von %1 %2 richtig").arg(11 - ab).arg(11 - ab == 1 ? "Gruppe" : "Gruppen"));
  }

  // Any key during the look ends it, the number shown as it is, and then does what it does
  // without a look; the number is never covered afterwards.
  void aKeyEndsTheLookAndActs_data() {
    QTest::addColumn<TEinpraegen::TWahl>("wahl");
    QTest::addColumn<QString>("taste");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("gruppen");
    QTest::addColumn<bool>("abfrage");
    QTest::addColumn<QStringList>("gesagt");
    const QString pi = QString::fromStdString(Pi);
    QTest::newRow("Space: the next number") << Ganz << "Space" << "0401234567" << " 040 12 34 567" << false
                                            << QStringList{"0401234567"};
    QTest::newRow("Right: the next number") << Ganz << "Right" << "0401234567" << " 040 12 34 567" << false
                                            << QStringList{"0401234567"};
    QTest::newRow("Home: number 1 anew") << Ganz << "Home" << pi << PiGruppen << false << QStringList{pi};
    QTest::newRow("Ctrl+R: the recall at once") << Ganz << "Ctrl+R" << "" << PiOffen << true << QStringList{"Abfrage"};
    QTest::newRow("Escape") << Ganz << "Escape" << pi << PiGruppen << false << QStringList{};
    QTest::newRow("a digit, not typed") << Ganz << "3" << pi << PiGruppen << false << QStringList{};
    QTest::newRow("Return, nothing checked") << Ganz << "Return" << pi << PiGruppen << false << QStringList{};
    QTest::newRow("a group at a time, Escape: the whole number")
        << Einzeln << "Escape" << pi << PiGruppen << false << QStringList{};
    QTest::newRow("a group at a time, Ctrl+R") << Einzeln << "Ctrl+R" << "" << PiOffen << true << QStringList{"Abfrage"};
  }
  void aKeyEndsTheLookAndActs() {
    QFETCH(TEinpraegen::TWahl, wahl);
    QFETCH(QString, taste);
    QFETCH(QString, nummer);
    QFETCH(QString, gruppen);
    QFETCH(bool, abfrage);
    QFETCH(QStringList, gesagt);
    TTrelbinForm form;
    form.SetLook(wahl);
    Prepare(form, Zwei);
    Einpraege(form);
    QVERIFY(Schaut(form));
    gemeldet.clear();
    QTest::keySequence(&form, QKeySequence(taste));
    QVERIFY(!Schaut(form));
    QCOMPARE(Abfrage(form)->Aktiv(), abfrage);
    QCOMPARE(form.NummerLabel->visibleText(), nummer);
    QCOMPARE(form.ZerlegtLabel->visibleText(), gruppen);
    QCOMPARE(ErgebnisText(form), "");
    QCOMPARE(gemeldet, gesagt);
    // Another look can begin, unless a recall runs.
    QCOMPARE(Einpraegen(form)->isEnabled(), !abfrage);
  }

  // A modifier alone, such as the Ctrl that silences a screen reader, ends no look; a look of
  // one second is told in the singular.
  void aModifierAloneEndsNoLook() {
    TTrelbinForm form;
    form.SetLook({1000ms, false, 1000ms});
    Prepare(form, Pi + "\n");
    gemeldet.clear();
    Einpraege(form);
    QCOMPARE(gemeldet, QStringList{"Einprägen, 1 Sekunde"});
    for (const Qt::Key taste : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Meta}) QTest::keyClick(&form, taste);
    QVERIFY(Schaut(form));
    QTRY_VERIFY(Abfrage(form)->Aktiv());
  }

  // The rows' keys look at a long number without ending the look.
  void theRowsKeysKeepTheLook() {
    TTrelbinForm form;
    form.SetLook({30s, false, 1000ms});
    Prepare(form, std::string(4000, '7') + "\n");
    QVERIFY(form.NummerLabel->hatZeilen());
    const QString erste = form.NummerLabel->gezeigteZeilen().first().Stelle;
    Einpraege(form);
    QTest::keySequence(&form, QKeySequence("Ctrl+Down"));
    QTest::keySequence(&form, QKeySequence("Ctrl+PgDown"));
    QVERIFY(Schaut(form));
    QVERIFY(form.NummerLabel->gezeigteZeilen().first().Stelle != erste);
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!Schaut(form));
  }

  // The pace of a look a group at a time is chosen in "Takt"; one given from outside stands there too.
  void thePaceIsChosen() {
    TTrelbinForm form;
    form.SetLook({0ms, true, 1000ms});
    Prepare(form, Pi + "\n");
    QAction* halbe = nullptr;
    for (QAction* action : form.findChildren<QAction*>())
      if (action->text() == "Takt 0,5 s") halbe = action;
    QVERIFY(halbe);
    halbe->trigger();
    Einpraege(form);
    // Eleven groups of half a second each.
    QCOMPARE(ErgebnisText(form), "Einprägen: noch 6 s");
    QTest::keyClick(&form, Qt::Key_Escape);
    form.SetLook(Einzeln);
    QStringList takte;
    for (QAction* action : form.findChildren<QAction*>())
      if (action->text().startsWith("Takt ") && action->isChecked()) takte << action->text();
    QCOMPARE(takte, QStringList{"Takt 0,2 s"});
  }

  // A look ended early keeps the group it began at, so that the next one begins there again.
  void aLookEndedEarlyKeepsItsGroup() {
    TTrelbinForm form;
    form.SetLook(Einzeln);
    Prepare(form, Pi + "\n");
    const QString text = form.ZerlegtLabel->text();
    QTest::mouseClick(form.ZerlegtLabel, Qt::LeftButton, {},
                      QPoint(form.ZerlegtLabel->breite(text.left(1 + 3 * 3)) + 2, form.ZerlegtLabel->height() / 2));
    Einpraege(form);
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 31 41 59 26");
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(form.ZerlegtLabel->visibleText(), PiGruppen);
    Einpraege(form);
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 31 41 59 26");
    QTRY_VERIFY(Abfrage(form)->Aktiv());
    QCOMPARE(gemeldet.last(), "Zeit abgelaufen. Abfrage, Gruppe 4 bis 11 von 11");
  }

  // The Menu key or a right click ends the look before its menu comes up, so that the number
  // is not covered behind the menu.
  void theMenuEndsTheLook_data() {
    QTest::addColumn<bool>("rechtsklick");
    QTest::newRow("the Menu key") << false;
    QTest::newRow("a right click") << true;
  }
  void theMenuEndsTheLook() {
    QFETCH(bool, rechtsklick);
    TTrelbinForm form;
    form.SetLook(Ganz);
    Prepare(form, Pi + "\n");
    Einpraege(form);
    bool schaute = true, offen = false;
    ImMenue([&form, rechtsklick] {
              if (!rechtsklick) return QTest::keyClick(&form, Qt::Key_Menu);
              QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), form.mapToGlobal(QPoint(5, 5)));
              QApplication::sendEvent(&form, &event);
            },
            [&](QMenu* menu) {
              offen = true;
              schaute = Schaut(form);
              menu->close();
              return true;
            });
    QVERIFY(offen);
    QVERIFY(!schaute);
    QVERIFY(!Schaut(form));
    QCOMPARE(form.ZerlegtLabel->visibleText(), PiGruppen);
    QCOMPARE(ErgebnisText(form), "");
  }

  // A button ends the look as a key does; the load's dialog comes up with the number as it is.
  void aButtonEndsTheLookAndActs_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("nummer");
    QTest::newRow("next Nr.") << "NextNrButton" << "0401234567";
    QTest::newRow("Nummer 1") << "Nr1Button" << QString::fromStdString(Pi);
    QTest::newRow("Trelbin laden, cancelled") << "TrelbinladenButton" << QString::fromStdString(Pi);
  }
  void aButtonEndsTheLookAndActs() {
    QFETCH(QString, button);
    QFETCH(QString, nummer);
    TTrelbinForm form;
    form.SetLook(Ganz);
    Prepare(form, Zwei);
    Einpraege(form);
    bool dialog = false, schaute = true;
    if (button == "TrelbinladenButton")
      test::WhenShown<QFileDialog>([&](QFileDialog* shown) {
        dialog = true;
        schaute = Schaut(form);
        shown->reject();
      });
    QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(dialog, button == "TrelbinladenButton");
    if (dialog) QVERIFY(!schaute);
    QVERIFY(!Schaut(form));
    QVERIFY(!Abfrage(form)->Aktiv());
    QCOMPARE(form.NummerLabel->visibleText(), nummer);
    QCOMPARE(ErgebnisText(form), "");
  }

  // A file loaded during the look ends it; the labels stay as they were, uncovered.
  void aLoadEndsTheLook() {
    TTrelbinForm form;
    form.SetLook(Einzeln);
    Prepare(form, "0401234567\n");
    Einpraege(form);
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 040");
    form.LoadFile(QString::fromStdString(dir_.Write("andere.txt", "555\n").string()));
    QVERIFY(!Schaut(form));
    QVERIFY(!Abfrage(form)->Aktiv());
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 040 12 34 567");
    QCOMPARE(ErgebnisText(form), "");
    QTest::keyClick(&form, Qt::Key_Space);
    QCOMPARE(form.NummerLabel->visibleText(), "555");
  }

  // "Einprägen" acts only with a time or a group at a time chosen, a number shown and no
  // recall typed; while it cannot, Ctrl+P covers nothing and tells nothing.
  void einpraegenActsWhenItCan_data() {
    QTest::addColumn<TEinpraegen::TWahl>("wahl");
    QTest::addColumn<QStringList>("vorher");  // keys before Ctrl+P; "Home" shows number 1
    QTest::addColumn<bool>("kann");
    QTest::newRow("Einprägezeit aus") << Aus << QStringList{"Home"} << false;
    QTest::newRow("a time") << Ganz << QStringList{"Home"} << true;
    QTest::newRow("Gruppe für Gruppe") << Einzeln << QStringList{"Home"} << true;
    QTest::newRow("a time and Gruppe für Gruppe")
        << TEinpraegen::TWahl{1500ms, true, 200ms} << QStringList{"Home"} << true;
    QTest::newRow("no number shown") << Ganz << QStringList{} << false;
    QTest::newRow("during a recall") << Ganz << QStringList{"Home", "Ctrl+R"} << false;
    QTest::newRow("a result standing") << Ganz << QStringList{"Home", "Ctrl+R", "Return"} << true;
  }
  void einpraegenActsWhenItCan() {
    QFETCH(TEinpraegen::TWahl, wahl);
    QFETCH(QStringList, vorher);
    QFETCH(bool, kann);
    TTrelbinForm form;
    form.SetLook(wahl);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("einpraegen.txt", Pi + "\n").string()));
    for (const QString& taste : vorher) QTest::keySequence(&form, QKeySequence(taste));
    QCOMPARE(Einpraegen(form)->isEnabled(), kann);
    const QString gruppen = form.ZerlegtLabel->visibleText();
    gemeldet.clear();
    Einpraege(form);
    QCOMPARE(Schaut(form), kann);
    if (kann) {
      QVERIFY(gemeldet.value(0).startsWith("Einprägen, "));
      QCOMPARE(form.ZerlegtLabel->visibleText(), wahl.GruppeFuerGruppe ? " 31" : PiGruppen);
    } else {
      QCOMPARE(gemeldet, QStringList{});
      QCOMPARE(form.ZerlegtLabel->visibleText(), gruppen);
    }
  }

  // Each choice made in "Üben" by keys is checked there and holds for the next look.
  void theLooksChoicesInUeben_data() {
    QTest::addColumn<QStringList>("wahl");
    QTest::addColumn<QStringList>("angehakt");
    QTest::addColumn<QString>("gesagt");  // at Ctrl+P; empty while "Einprägen" cannot act
    QTest::addColumn<QString>("zeile");
    QTest::newRow("nothing chosen") << QStringList{} << QStringList{"Ganze Nummer", "Einprägezeit aus"} << ""
                                    << "";
    QTest::newRow("Einprägezeit 10 s") << QStringList{"Einprägezeit 10 s"}
                                       << QStringList{"Ganze Nummer", "Einprägezeit 10 s"}
                                       << "Einprägen, 10 Sekunden" << "Einprägen: noch 10 s";
    QTest::newRow("Einprägezeit 60 s") << QStringList{"Einprägezeit 60 s"}
                                       << QStringList{"Ganze Nummer", "Einprägezeit 60 s"}
                                       << "Einprägen, 60 Sekunden" << "Einprägen: noch 60 s";
    QTest::newRow("Einprägezeit 10 s, then aus")
        << QStringList{"Einprägezeit 10 s", "Einprägezeit aus"} << QStringList{"Ganze Nummer", "Einprägezeit aus"}
        << "" << "";
    // A group a second, for the number's four groups.
    QTest::newRow("Gruppe für Gruppe") << QStringList{"Gruppe für Gruppe"}
                                       << QStringList{"Ganze Nummer", "Einprägezeit aus", "Gruppe für Gruppe"}
                                       << "Einprägen, Gruppe für Gruppe" << "Einprägen: noch 4 s";
    QTest::newRow("Gruppe für Gruppe twice: off again")
        << QStringList{"Gruppe für Gruppe", "Gruppe für Gruppe"} << QStringList{"Ganze Nummer", "Einprägezeit aus"}
        << "" << "";
  }
  void theLooksChoicesInUeben() {
    QFETCH(QStringList, wahl);
    QFETCH(QStringList, angehakt);
    QFETCH(QString, gesagt);
    QFETCH(QString, zeile);
    TTrelbinForm form;
    Prepare(form, "0401234567\n");
    for (const QString& eintrag : wahl) QVERIFY2(WaehleUeben(form, eintrag), qPrintable(eintrag));
    QCOMPARE(Angehakt(form), angehakt);
    QCOMPARE(Einpraegen(form)->isEnabled(), !gesagt.isEmpty());
    gemeldet.clear();
    Einpraege(form);
    QCOMPARE(gemeldet, gesagt.isEmpty() ? QStringList{} : QStringList{gesagt});
    QCOMPARE(ErgebnisText(form), zeile);
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!Schaut(form));
  }

  // As the command line gives them, the look's choices are what the menu shows checked.
  void theLooksChoicesGivenAtStartAreChecked_data() {
    QTest::addColumn<TEinpraegen::TWahl>("wahl");
    QTest::addColumn<QStringList>("angehakt");
    QTest::newRow("10 s") << TEinpraegen::TWahl{10s, false, 1000ms} << QStringList{"Ganze Nummer", "Einprägezeit 10 s"};
    QTest::newRow("30 s") << TEinpraegen::TWahl{30s, false, 1000ms} << QStringList{"Ganze Nummer", "Einprägezeit 30 s"};
    QTest::newRow("a time the menu does not offer") << TEinpraegen::TWahl{7s, false, 1000ms}
                                                    << QStringList{"Ganze Nummer", "Einprägezeit 7 s"};
    QTest::newRow("none") << Aus << QStringList{"Ganze Nummer", "Einprägezeit aus"};
    QTest::newRow("Gruppe für Gruppe") << Einzeln
                                       << QStringList{"Ganze Nummer", "Einprägezeit aus", "Gruppe für Gruppe"};
  }
  void theLooksChoicesGivenAtStartAreChecked() {
    QFETCH(TEinpraegen::TWahl, wahl);
    QFETCH(QStringList, angehakt);
    TTrelbinForm form;
    form.SetLook(Einzeln);
    form.SetLook(TEinpraegen::TWahl{60s, false, 1000ms});
    form.SetLook(wahl);
    QCOMPARE(Angehakt(form), angehakt);
  }
};

QTEST_MAIN(EinpraegenFensterTest)
#include "einpraegen_fenster_test.moc"
