// Tests of where a key goes: a running recall first, wherever the focus is, then the shortcuts, then Space and the focus.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include "TempDir.h"
#include "app/fenster/TrelbinUnit.h"

using namespace trelbin;

namespace {

// Counts the dialogs that come up while it lives and closes each at once, so that a key
// that pressed "Trelbin laden" fails a test rather than leaving it waiting for a user.
class TDialoge {
 public:
  TDialoge() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
        ++gezeigt_;
        dialog->reject();
      }
    });
    timer_.start();
  }
  int Gezeigt() const { return gezeigt_; }

 private:
  QTimer timer_;
  int gezeigt_ = 0;
};

// The keys as a desktop sends them: to the window, which hands them to its focused widget.
void Druecke(TTrelbinForm& form, const QKeySequence& tasten) {
  for (int i = 0; i < tasten.count(); ++i)
    QTest::keyClick(form.windowHandle(), tasten[i].key(), tasten[i].keyboardModifiers());
}

}  // namespace

class TastenwegTest : public QObject {
  Q_OBJECT

  test::TTempDir dir_;

  // The window active, number 1 of two shown and, with `abfrage`, a recall of it begun and
  // "04" typed; then the focus on the button named `fokus`, or left on the window. During a
  // recall Tab stays with the answer, so the button is focused as a screen reader may.
  void Prepare(TTrelbinForm& form, bool abfrage, const QString& fokus) {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("tasten.txt", "0401234567\n123456789\n").string()));
    Druecke(form, QKeySequence(Qt::Key_Home));
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
    if (abfrage) {
      Druecke(form, QKeySequence("Ctrl+R, 0, 4"));
      QCOMPARE(form.NummerLabel->visibleText(), "04");
    }
    QWidget* ziel = fokus.isEmpty() ? static_cast<QWidget*>(&form) : form.findChild<QPushButton*>(fokus);
    QVERIFY(ziel);
    ziel->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), ziel);
  }
  // The groups' shape, filled where typed and open where not.
  static bool RecallRuns(TTrelbinForm& form) {
    return form.ZerlegtLabel->visibleText().contains(u'\u2022') || form.ZerlegtLabel->visibleText().contains(u'\u25E6');
  }

 private slots:
  void eachKeyGoesWhereTheOrderSays_data() {
    QTest::addColumn<bool>("abfrage");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QKeySequence>("tasten");
    QTest::addColumn<QString>("nummer");
    // A running recall takes its keys before any shortcut and before the focused widget.
    // Space is the answer's, which drops it where the number has none: it neither steps nor
    // presses the focused button.
    QTest::newRow("recall: Space is the answer's") << true << "" << QKeySequence("Space, 0") << "040";
    QTest::newRow("recall: Space on a focused button too") << true << "Nr1Button" << QKeySequence("Space, 0") << "040";
    QTest::newRow("recall: Tab, then Space") << true << "" << QKeySequence("Tab, Space, 0") << "040";
    QTest::newRow("recall: Shift+Tab, then Space") << true << "" << QKeySequence("Shift+Tab, Space, 0") << "040";
    QTest::newRow("recall: Right does not step") << true << "" << QKeySequence("Right, 1") << "041";
    QTest::newRow("recall: Home on a focused button") << true << "NextNrButton" << QKeySequence("Home, 1") << "041";
    // Without one, the window's shortcuts, then Space: on the window it steps, on a button it
    // presses that button.
    QTest::newRow("Right steps") << false << "" << QKeySequence("Right") << "123456789";
    QTest::newRow("Right steps from a focused button") << false << "Nr1Button" << QKeySequence("Right") << "123456789";
    QTest::newRow("Space steps") << false << "" << QKeySequence("Space") << "123456789";
    QTest::newRow("Space presses the focused button") << false << "Nr1Button" << QKeySequence("Space") << "0401234567";
  }
  void eachKeyGoesWhereTheOrderSays() {
    QFETCH(bool, abfrage);
    QFETCH(QString, fokus);
    QFETCH(QKeySequence, tasten);
    QFETCH(QString, nummer);
    TTrelbinForm form;
    Prepare(form, abfrage, fokus);
    QWidget* vorher = QApplication::focusWidget();
    const TDialoge dialoge;
    Druecke(form, tasten);
    QCOMPARE(dialoge.Gezeigt(), 0);
    QCOMPARE(form.NummerLabel->visibleText(), nummer);
    QCOMPARE(RecallRuns(form), abfrage);
    // A recall keeps the focus where it was, Tab included.
    if (abfrage) QCOMPARE(QApplication::focusWidget(), vorher);
  }

  // The keys that are not the recall's still reach the window's actions, and end the recall
  // as the actions' buttons do.
  void otherKeysReachTheWindowsActionsDuringARecall_data() {
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QKeySequence>("taste");
    QTest::newRow("Ctrl+Q") << "" << QKeySequence("Ctrl+Q");
    QTest::newRow("Ctrl+Q on a focused button") << "Nr1Button" << QKeySequence("Ctrl+Q");
    QTest::newRow("Ctrl+O") << "" << QKeySequence("Ctrl+O");
    QTest::newRow("Ctrl+O on a focused button") << "NextNrButton" << QKeySequence("Ctrl+O");
  }
  void otherKeysReachTheWindowsActionsDuringARecall() {
    QFETCH(QString, fokus);
    QFETCH(QKeySequence, taste);
    TTrelbinForm form;
    Prepare(form, true, fokus);
    const TDialoge dialoge;
    Druecke(form, taste);
    QCOMPARE(dialoge.Gezeigt(), taste == QKeySequence::Open ? 1 : 0);
    if (taste == QKeySequence::Open) {
      QVERIFY(form.isVisible());
      QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
      QVERIFY(!RecallRuns(form));
    } else {
      QVERIFY(!form.isVisible());
    }
  }
};

QTEST_MAIN(TastenwegTest)
#include "tastenweg_test.moc"
