// Tests of what a screen reader is told: the window's role, the captions' relations, a new number announced, what is shown told.
#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <vector>

#include "TempDir.h"
#include "Zugaenglichkeit.h"
#include "app/fenster/TrelbinUnit.h"

using namespace trelbin;

namespace {

// Holds the name changes in the order they came, each with the object it came from. The pointer is
// there for comparing with a form's labels. Hoere goes on adding to it in every test, so a test
// clears it just before the step it looks at.
std::vector<std::pair<const QObject*, QString>> namen;
// The texts of the notifications that came up, which a screen reader reads wherever the focus is.
QStringList gemeldet;

// Is handed to Qt as a plain function pointer and so can carry no state of its own, which is why
// the results go into the two variables above. It reads the name while the event is being
// delivered, so a later change of text cannot alter what was noted.
void Hoere(QAccessibleEvent* event) {
  if (event->type() == QAccessible::NameChanged)
    namen.emplace_back(event->object(), event->accessibleInterface()->text(QAccessible::Name));
  // Showing a form raises ObjectShow for ordinary widgets too, so the role decides whether the
  // text counts as told.
  if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()->role() == QAccessible::Notification)
    gemeldet << event->accessibleInterface()->text(QAccessible::Name);
}

// Turns the interfaces that Qt returns into their objects, so that a test can compare the result
// directly with the form's members. No relation of the kind asked for gives an empty list.
QList<std::pair<QObject*, QAccessible::Relation>> Beziehungen(QWidget* widget, QAccessible::Relation art) {
  QList<std::pair<QObject*, QAccessible::Relation>> beziehungen;
  for (const auto& [andere, relation] : QAccessible::queryAccessibleInterface(widget)->relations(art))
    beziehungen.append({andere->object(), relation});
  return beziehungen;
}

}  // namespace

class ZugangTest : public QObject {
  Q_OBJECT

  test::TTempDir dir_;

 private slots:
  // QtTest runs this once before the other tests and skips them all if it fails, so none of them
  // runs without the handler or with accessibility off.
  void initTestCase() {
    QAccessible::installUpdateHandler(Hoere);
    QVERIFY(test::ZugaenglichkeitAn());
  }

  // AT-SPI calls a window "frame", and a plain widget "filler".
  void theWindowIsAWindow() {
    TTrelbinForm form;
    form.show();
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(fenster->role(), QAccessible::Window);
    QCOMPARE(fenster->text(QAccessible::Name), "Trelbin merken");
    // The designed components and nothing else while the new actions are not used.
    const auto kinder = [fenster] {
      // Reads the children anew at each call, so the same lambda serves before and after the
      // click. Its local list hides the file's variable of the same name.
      QStringList namen;
      for (int i = 0; i < fenster->childCount(); ++i) namen << fenster->child(i)->object()->objectName();
      return namen;
    };
    // The comparison covers order as well as content, so a child moved, added or renamed fails the
    // test.
    const QStringList entwurf{"TrelbinladenButton", "Nr1Button", "NextNrButton", "Label1", "Label2", "NummerLabel",
                              "ZerlegtLabel"};
    QCOMPARE(kinder(), entwurf);
    form.LoadFile(QString::fromStdString(dir_.Write("kurz.txt", "0401234567\n").string()));
    // Showing the first number brings up an eighth child, which comes after the seven designed
    // ones.
    form.Nr1Button->click();
    // And what tells the number shown.
    QCOMPARE(kinder(), entwurf + QStringList{"Ansage"});
  }

  void eachCaptionLabelsItsValue() {
    TTrelbinForm form;
    using B = QList<std::pair<QObject*, QAccessible::Relation>>;
    // Asked for Label, a value answers with the caption that names it. The captions are asked
    // below for Labelled, the same bond seen from the other end, since a screen reader may start
    // from either.
    QCOMPARE(Beziehungen(form.NummerLabel, QAccessible::Label), (B{{form.Label1, QAccessible::Label}}));
    QCOMPARE(Beziehungen(form.ZerlegtLabel, QAccessible::Label), (B{{form.Label2, QAccessible::Label}}));
    QCOMPARE(Beziehungen(form.Label1, QAccessible::Labelled), (B{{form.NummerLabel, QAccessible::Labelled}}));
    QCOMPARE(Beziehungen(form.Label2, QAccessible::Labelled), (B{{form.ZerlegtLabel, QAccessible::Labelled}}));
    // The relation must not also run backwards: a caption has no caption of its own, and neither
    // has a button, which carries its own text.
    QCOMPARE(Beziehungen(form.Label1, QAccessible::Label), B{});
    QCOMPARE(Beziehungen(form.TrelbinladenButton, QAccessible::Label), B{});
  }

  void aNewNumberIsAnnounced() {
    TTrelbinForm form;
    form.show();
    form.LoadFile(QString::fromStdString(dir_.Write("zugang.txt", "0401234567\n123456789\n").string()));
    // Drops the name changes from showing the form and loading the list, so that only the two
    // clicks count.
    namen.clear();
    form.Nr1Button->click();
    form.NextNrButton->click();
    // Other objects may change their names as well, so only the events of the two value labels are
    // kept, in their order.
    std::vector<std::pair<const QObject*, QString>> gesagt;
    for (const auto& n : namen)
      if (n.first == form.NummerLabel || n.first == form.ZerlegtLabel) gesagt.push_back(n);
    // For each number the plain digits come first, then the groups with a leading space. Ten
    // digits split as 3-2-2-3, nine as 2-2-2-3.
    const std::vector<std::pair<const QObject*, QString>> erwartet{{form.NummerLabel, "0401234567"},
                                                                   {form.ZerlegtLabel, " 040 12 34 567"},
                                                                   {form.NummerLabel, "123456789"},
                                                                   {form.ZerlegtLabel, " 12 34 56 789"}};
    QVERIFY(gesagt == erwartet);
  }

  // Keys and buttons each as the user gives them; "tippe" types the rest of its step.
  void whatIsShownIsTold_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QStringList>("erwartet");
    // Three numbers leave room to step on twice and back once: from 0401234567 over 123456789 to
    // 555, then back to 123456789.
    const QByteArray drei = "0401234567\n123456789\n555\n";
    QTest::newRow("Home, Right, Space, Left")
        << drei << QStringList{"Home", "Right", "Space", "Left"}
        << QStringList{"0401234567", "123456789", "555", "123456789"};
    QTest::newRow("the buttons") << drei << QStringList{"Nummer 1", "next Nr.", "next Nr."}
                                 << QStringList{"0401234567", "123456789", "555"};
    // With a single number, Right has nowhere to go and 555 is shown again. The text stays the
    // same, yet it must be told a second time.
    QTest::newRow("the same number again") << QByteArray("555\n") << QStringList{"Home", "Right"}
                                           << QStringList{"555", "555"};
    // As the label shows it and names it, its "&" a prefix.
    QTest::newRow("as seen") << QByteArray("1&2\n") << QStringList{"Home"} << QStringList{"12"};
    // The number's groups are 040, 12, 34 and 567. The answer gives 040, 12, 34 and 568 although
    // it is typed with one space, so three are right; the message names the typed 568 first and
    // the correct 567 last.
    QTest::newRow("a recall and its result")
        << drei << QStringList{"Home", "Ctrl+R", "tippe 040 1234568", "Return"}
        << QStringList{"0401234567", "Abfrage",
                       "3 von 4 Gruppen richtig, erster Fehler in Gruppe 4: 568. falsch: Gruppe 4, 567"};
    // Escape brings the number back and tells it again, without any result for the 9 already
    // typed.
    QTest::newRow("a recall given up") << drei << QStringList{"Home", "Ctrl+R", "tippe 9", "Escape"}
                                       << QStringList{"0401234567", "Abfrage", "0401234567"};
    // Return on an empty answer counts as too short and lists all four groups. Right then leads to
    // the second number, so the recall has not moved the place in the list.
    QTest::newRow("the next number after a result")
        << drei << QStringList{"Home", "Ctrl+R", "Return", "Right"}
        << QStringList{"0401234567", "Abfrage",
                       "0 von 4 Gruppen richtig, die Antwort ist zu kurz, erster Fehler in Gruppe 1. falsch: Gruppe 1, 040; "
                       "Gruppe 2, 12; Gruppe 3, 34; Gruppe 4, 567",
                       "123456789"};
    // Told as well with the focus on a button, where a label's new text goes unheard.
    QTest::newRow("Space on a focused button") << drei << QStringList{"Tab", "Tab", "Space"}
                                               << QStringList{"0401234567"};
  }
  void whatIsShownIsTold() {
    QFETCH(QByteArray, datei);
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, erwartet);
    TTrelbinForm form;
    form.show();
    form.activateWindow();
    // Key presses depend on the focus, which the application has only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("gesagt.txt", datei.toStdString()).string()));
    // Cleared after loading, so that the expected list begins with the first step.
    gemeldet.clear();
    // The named steps are matched first, because the last branch takes whatever is left as a key
    // sequence.
    for (const QString& schritt : schritte) {
      // Looked up again for each step, since a step such as Tab or Ctrl+R can move the focus.
      // Without a focused widget the form itself gets the key.
      QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
      if (schritt == "Nummer 1")
        form.Nr1Button->click();
      else if (schritt == "next Nr.")
        form.NextNrButton->click();
      else if (schritt.startsWith("tippe "))
        QTest::keyClicks(ziel, schritt.mid(6));
      else if (schritt == "Ctrl+R")
        QTest::keyClick(ziel, Qt::Key_R, Qt::ControlModifier);
      else
        QTest::keySequence(ziel, QKeySequence(schritt));
    }
    QCOMPARE(gemeldet, erwartet);
  }
};

QTEST_MAIN(ZugangTest)
#include "zugang_test.moc"
