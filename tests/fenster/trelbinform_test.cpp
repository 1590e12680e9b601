// Tests of the main window: the real form, driven through its buttons, keys, file dialog and boxes.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "KeineThreads.h"
#include "QtHilfen.h"
#include "TempDir.h"
#include "app/anzeige/Anzeigetext.h"
#include "app/anzeige/Wertezeilen.h"
#include "app/fenster/Anwendungstitel.h"
#include "app/fenster/TrelbinUnit.h"
#include "app/start/Anwendung.h"
#include "zerlegen/Zerlegen.h"

using namespace trelbin;
using test::WhenShown;

namespace {

void TypeAndAccept(QFileDialog* dialog, const QString& name) {
  auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
  QVERIFY(edit);
  // As a user types into the name field: the field has the focus, so the dialog's earlier
  // selection gives way to the new name.
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog));
  edit->setFocus();
  edit->setText(name);
  QTest::keyClick(edit, Qt::Key_Return);
  // A folder's name opens the folder, and a name too long for any folder is refused:
  // the dialog stays, and the user gives up.
  if (dialog->isVisible()) dialog->reject();
}

struct TBox {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Presses OK on the next message box and tells what it said.
std::shared_ptr<TBox> PressOkOnBox(QPointer<QTimer>* waiting = nullptr) {
  auto seen = std::make_shared<TBox>();
  auto timer = WhenShown<QMessageBox>([seen](QMessageBox* box) {
    *seen = {box->windowTitle(), box->text(), box->icon()};
    box->button(QMessageBox::Ok)->click();
  });
  if (waiting) *waiting = timer;
  return seen;
}

// File access as user nobody on this thread, and on the threads it starts, while this
// lives, so that root, too, is refused a file it may not read.
class TAlsNobody {
 public:
  TAlsNobody() : war_(static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)))) {
    if (war_ == 0) ::setfsuid(65534);
  }
  ~TAlsNobody() { ::setfsuid(war_); }
  TAlsNobody(const TAlsNobody&) = delete;
  TAlsNobody& operator=(const TAlsNobody&) = delete;

 private:
  uid_t war_;
};

// The first row a value label shows, as it is seen, or its one line.
QString ErsteZeile(const TWertLabel* label) {
  return label->hatZeilen() ? TPrefixLabel::Sichtbar(label->gezeigteZeilen().first().Text) : label->visibleText();
}

// Random digits, the same for the same length.
std::string Ziffern(std::size_t laenge) {
  std::string ziffern(laenge, '0');
  std::mt19937 zufall(static_cast<std::mt19937::result_type>(laenge));
  for (char& c : ziffern) c = static_cast<char>('0' + zufall() % 10);
  return ziffern;
}

// Where the groups of `ziffern` begin, as the grouping gives them.
std::vector<bool> Gruppenanfaenge(const std::string& ziffern) {
  std::vector<bool> anfaenge(ziffern.size() + 1, false);
  std::size_t an = 0;
  for (const char c : Zerlegen(ziffern)) {
    if (c == ' ') anfaenge[an] = true;
    an += c != ' ';
  }
  anfaenge[0] = anfaenge[ziffern.size()] = true;
  return anfaenge;
}

// The rows on screen, number above groups: each number row the digits from its place on,
// right after the row above it; its groups the same digits, cut where the grouping cuts.
void PruefeZeilen(const TTrelbinForm& form, const std::string& ziffern, const std::vector<bool>& anfaenge) {
  const QList<TWertLabel::TZeile> nummern = form.NummerLabel->gezeigteZeilen();
  const QList<TWertLabel::TZeile> gruppen = form.ZerlegtLabel->gezeigteZeilen();
  QVERIFY(!nummern.isEmpty());
  QCOMPARE(gruppen.size(), nummern.size());
  qlonglong naechste = -1;
  for (qsizetype z = 0; z < nummern.size(); ++z) {
    bool ok = false;
    const qlonglong stelle = QLocale().toLongLong(nummern[z].Stelle, &ok);
    QVERIFY2(ok, qPrintable(nummern[z].Stelle));
    if (naechste >= 0) QCOMPARE(stelle, naechste);
    const auto von = static_cast<std::size_t>(stelle - 1);
    const QString text = nummern[z].Text;
    QCOMPARE(text, QString::fromLatin1(ziffern.substr(von, static_cast<std::size_t>(text.size()))));
    QVERIFY2(anfaenge[von] && anfaenge[von + static_cast<std::size_t>(text.size())],
             qPrintable(QString("row %1 cuts a group").arg(nummern[z].Stelle)));
    std::size_t an = von;
    QString erwartet;
    for (const QChar c : text) {
      if (an != von && anfaenge[an]) erwartet += u' ';
      erwartet += c;
      ++an;
    }
    QCOMPARE(gruppen[z].Text, erwartet);
    QVERIFY(gruppen[z].Stelle.isEmpty());
    naechste = stelle + text.size();
  }
}

}  // namespace

class TrelbinFormTest : public QObject {
  Q_OBJECT

 private:
  // Loads `file` through the dialog as a user would type its name.
  void LoadThroughDialog(TTrelbinForm& form, const QString& name) {
    WhenShown<QFileDialog>([name](QFileDialog* dialog) { TypeAndAccept(dialog, name); });
    form.TrelbinladenButton->click();
  }
  QString Write(const std::string& name, std::string_view bytes) { return QString::fromStdString(dir_.Write(name, bytes)); }

  // The form shown, active again after any dialog, and with the focus on itself rather
  // than on a button.
  void FocusOnTheForm(TTrelbinForm& form) {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.setFocus();
    QCOMPARE(QApplication::focusWidget(), &form);
  }

  test::TTempDir dir_;
  std::filesystem::path home_;

 public:
  explicit TrelbinFormTest(std::filesystem::path home) : home_(std::move(home)) {}


 private slots:
  // Every test has run, dialogs used, files loaded, numbers shown, windows closed.
  void cleanupTestCase() {
    QStringList written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home_))
      written << QString::fromStdString(entry.path().string());
    QVERIFY2(written.isEmpty(), qPrintable(written.join(", ")));
  }


  // ---- Components and layout ----

  void hasTheDesignedComponents() {
    TTrelbinForm form;
    QCOMPARE(form.windowTitle(), "Trelbin merken");
    const std::tuple<QPushButton*, const char*, QString> table[] = {
        {form.TrelbinladenButton, "TrelbinladenButton", "Trelbin laden"},
        {form.Nr1Button, "Nr1Button", "Nummer 1"},
        {form.NextNrButton, "NextNrButton", "next Nr."},
    };
    for (const auto& [button, name, text] : table) {
      QCOMPARE(button->objectName(), name);
      QCOMPARE(button->text(), text);
    }
    QCOMPARE(form.Label1->visibleText(), "Nummer:");
    QCOMPARE(form.Label2->visibleText(), "zerlegt:");
    QCOMPARE(form.NummerLabel->width(), 3);
    QCOMPARE(form.TrelbinladenButton->nextInFocusChain(), form.Nr1Button);
    QCOMPARE(form.Nr1Button->nextInFocusChain(), form.NextNrButton);
  }

  void theFileDialogIsTheDesignedOne() {
    TTrelbinForm form;
    QVERIFY(!form.TrelbinOpenDialog);
    struct {
      bool ours = false;
      QString name;
      QStringList filters;
      QString suffix;
      QDir directory;
    } seen;
    WhenShown<QFileDialog>([&form, &seen](QFileDialog* dialog) {
      seen = {dialog == form.TrelbinOpenDialog, dialog->objectName(), dialog->nameFilters(), dialog->defaultSuffix(),
              dialog->directory()};
      dialog->reject();
    });
    form.TrelbinladenButton->click();
    QVERIFY(seen.ours);
    QCOMPARE(seen.name, "TrelbinOpenDialog");
    QCOMPARE(seen.filters, QStringList{"Trelbin (*.txt)"});
    QCOMPARE(seen.suffix, "txt");
    QVERIFY2(seen.directory == QDir("."), qPrintable(seen.directory.path()));
    // Each use of the dialog has one of its own, gone once the choice is made.
    QVERIFY(!form.TrelbinOpenDialog);
  }

  void theWindowWidensForANumberUpToItsScreen() {
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("breit.txt", "12\n" + std::string(4000, '1') + "\n12\n"));
    const QSize start = form.size();
    form.Nr1Button->click();
    QCOMPARE(form.size(), start);
    form.NextNrButton->click();
    // Wider than any screen: the window stays on its screen, and the number goes into rows
    // that are not cut at the window's edge. Both runs of this test have a screen 1920 wide
    // in Qt's units.
    const QRect available = form.screen()->availableGeometry();
    QCOMPARE(available, QRect(0, 0, 1920, 1080));
    QVERIFY(available.contains(form.frameGeometry()));
    QVERIFY(form.frameGeometry().width() > available.width() * 3 / 4);
    QVERIFY(form.NummerLabel->geometry().right() < form.width());
    QVERIFY(form.ZerlegtLabel->geometry().right() < form.width());
    QVERIFY(form.height() > start.height());
    // A short number after it takes the window back to the size it needs.
    form.NextNrButton->click();
    QCOMPARE(form.size(), start);
  }

  // A recall shows the number's shape, then the answer typed, then the result, each of
  // another width: the window keeps the width and the place it had for the number, and
  // grows only for the result line.
  void aRecallDoesNotShrinkTheWindow() {
    TTrelbinForm form;
    FocusOnTheForm(form);
    const std::string nummer(150, '7');
    LoadThroughDialog(form, Write("abfrage.txt", nummer + "\n"));
    FocusOnTheForm(form);
    form.Nr1Button->click();
    const QSize gezeigt = form.size();
    const QPoint lage = form.pos();
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.size(), gezeigt);
    QTest::keyClicks(&form, QString::fromStdString(nummer.substr(0, 20)));
    QCOMPARE(form.size(), gezeigt);
    QTest::keyClicks(&form, QString::fromStdString(nummer.substr(20)));
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(form.width(), gezeigt.width());
    QVERIFY(form.height() > gezeigt.height());
    QCOMPARE(form.pos(), lage);
  }

  // Rows that scroll keep the result line's room below them: a result neither grows nor
  // moves the window, which on X11 moved it up by the line's height.
  void aResultBelowRowsThatScrollMovesNothing() {
    TTrelbinForm form;
    FocusOnTheForm(form);
    const std::string nummer(5000, '7');
    LoadThroughDialog(form, Write("rollend.txt", nummer + "\n"));
    FocusOnTheForm(form);
    form.Nr1Button->click();
    QVERIFY(form.findChild<QScrollBar*>("WerteRollbalken")->isVisible());
    const QRect vorher = form.geometry();
    const int zeilen = static_cast<int>(form.ZerlegtLabel->gezeigteZeilen().size());
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClicks(&form, "7777");
    QTest::keyClick(&form, Qt::Key_Return);
    QVERIFY(form.findChild<QWidget*>("ErgebnisLabel")->isVisible());
    QCOMPARE(form.geometry(), vorher);
    QCOMPARE(form.ZerlegtLabel->gezeigteZeilen().size(), zeilen);
    QVERIFY(form.findChild<QWidget*>("ErgebnisLabel")->geometry().bottom() < form.height());
  }

  // Once the user sized the window, a short number leaves it at their size, and a long one
  // still widens it for its rows.
  void aWindowSizedByTheUserKeepsItsSizeForAShortNumber() {
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    LoadThroughDialog(form, Write("vonhand.txt", "12\n" + std::string(4000, '1') + "\n12\n"));
    form.Nr1Button->click();
    const QSize vonHand = form.size() + QSize(200, 100);
    form.windowHandle()->resize(vonHand);
    QTRY_COMPARE(form.size(), vonHand);
    // A long number's rows follow the user's size, and scroll.
    form.NextNrButton->click();
    QCOMPARE(form.size(), vonHand);
    for (const TWertLabel* label : {form.NummerLabel, form.ZerlegtLabel})
      QVERIFY2(label->geometry().right() < form.width(), qPrintable(label->objectName()));
    auto* rollbalken = form.findChild<QScrollBar*>("WerteRollbalken");
    QVERIFY(rollbalken && rollbalken->isVisible());
    QVERIFY(form.rect().contains(rollbalken->geometry()));
    // Made narrower by hand, the rows follow at once.
    const QSize schmaler = vonHand - QSize(150, 0);
    form.windowHandle()->resize(schmaler);
    QTRY_COMPARE(form.size(), schmaler);
    for (const TWertLabel* label : {form.NummerLabel, form.ZerlegtLabel})
      QVERIFY2(label->geometry().right() < form.width(), qPrintable(label->objectName()));
    form.NextNrButton->click();
    QCOMPARE(form.size(), schmaler);
  }

  // With fonts up to 16 points the window fits its screen: a small one at twice the pixels
  // leaves the form as designed no room for its values, which then break into more rows.
  // Its buttons, captions and scroll bar are all on the screen.
  void theWindowFitsItsScreen_data() {
    QTest::addColumn<QFont>("font");
    QTest::newRow("DejaVu Sans 8") << QFont("DejaVu Sans", 8);
    QTest::newRow("DejaVu Sans 12") << QFont("DejaVu Sans", 12);
    QTest::newRow("DejaVu Sans 16") << QFont("DejaVu Sans", 16);
  }
  void theWindowFitsItsScreen() {
    QFETCH(QFont, font);
    const auto restore = test::Schrift(font);
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    const QSize rahmen = form.frameGeometry().size() - form.size();
    QVERIFY2(form.minimumWidth() + rahmen.width() <= available.width() &&
                 form.minimumHeight() + rahmen.height() <= available.height(),
             qPrintable(QString("minimum %1x%2 on %3x%4")
                            .arg(form.minimumWidth())
                            .arg(form.minimumHeight())
                            .arg(available.width())
                            .arg(available.height())));
    LoadThroughDialog(form, Write("schirm.txt", std::string(3000, '7') + "\n"));
    form.Nr1Button->click();
    QVERIFY(available.contains(form.frameGeometry()));
    const auto* rollbalken = form.findChild<QWidget*>("WerteRollbalken");
    QVERIFY(rollbalken && rollbalken->isVisible());
    const QWidget* const teile[] = {form.TrelbinladenButton, form.Nr1Button, form.NextNrButton, form.Label1,
                                    form.Label2,             form.NummerLabel, form.ZerlegtLabel, rollbalken};
    for (const QWidget* teil : teile)
      QVERIFY2(form.rect().contains(teil->geometry()), qPrintable(teil->objectName()));
    QVERIFY(form.ZerlegtLabel->geometry().right() < rollbalken->x());
  }

  // Moved to a smaller screen, the window is laid out anew to fit that one.
  void aWindowMovedToASmallerScreenFitsIt() {
    if (QGuiApplication::screens().size() < 2) QSKIP("needs two screens");
    const auto restore = test::Schrift(QFont("DejaVu Sans", 16));
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.screen()->name(), "rechts");
    QVERIFY(form.minimumWidth() > 1024);
    form.move(100, 100);
    QTRY_COMPARE(form.screen()->name(), "links");
    QVERIFY(form.minimumWidth() <= 1024);
    QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
  }

  // Full screen, the window keeps its size for a longer number, and its rows are laid out
  // for that size: as many as its height holds, each as long as its width allows beside
  // the scroll bar, in stretches of tens so that their places read 1, 41, 81. At 14 points
  // the rows shown end a few pixels above the margin, so that rows laid out for any less
  // height would be one fewer.
  void aFullScreenWindowKeepsItsSizeForALongerNumber_data() {
    QTest::addColumn<QFont>("font");
    QTest::newRow("DejaVu Sans 8") << QFont("DejaVu Sans", 8);
    QTest::newRow("DejaVu Sans 14") << QFont("DejaVu Sans", 14);
  }
  void aFullScreenWindowKeepsItsSizeForALongerNumber() {
    QFETCH(QFont, font);
    const auto restore = test::Schrift(font);
    TTrelbinForm form;
    form.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    LoadThroughDialog(form, Write("vollbild.txt", "12\n" + std::string(3000, '3') + "\n"));
    form.Nr1Button->click();
    QTRY_COMPARE(form.size(), form.screen()->geometry().size());
    const QSize voll = form.size();
    form.NextNrButton->click();
    QCOMPARE(form.size(), voll);

    const TWertLabel* zerlegt = form.ZerlegtLabel;
    const int rand = form.TrelbinladenButton->x();
    const int unten = zerlegt->geometry().bottom() + 1;
    const QList<TWertLabel::TZeile> zeilen = zerlegt->gezeigteZeilen();
    QVERIFY(zeilen.size() > 1);
    // Below the rows the result line's room is kept, so that a result moves nothing.
    const int ergebnis = rand / 2 + form.fontMetrics().height();
    QVERIFY2(unten + ergebnis + rand <= form.height() && unten + ergebnis + zerlegt->schritt() + rand > form.height(),
             qPrintable(QString("rows end at %1 of %2").arg(unten).arg(form.height())));
    const auto* rollbalken = form.findChild<QScrollBar*>("WerteRollbalken");
    QVERIFY(rollbalken && rollbalken->isVisible());
    const int breite = form.width() - rollbalken->width();
    const auto rechts = [](const TWertLabel* label, const QString& text) {
      return label->x() + label->einzug() + label->breite(text);
    };
    const QList<TWertLabel::TZeile> nummern = form.NummerLabel->gezeigteZeilen();
    QString laengste;
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
      QVERIFY(rechts(form.NummerLabel, nummern[z].Text) + rand <= breite);
      QVERIFY2(rechts(zerlegt, zeilen[z].Text) + rand <= breite, qPrintable(QString("row %1").arg(z)));
      if (zeilen[z].Text.size() > laengste.size()) laengste = zeilen[z].Text;
    }
    // Ten digits more, in groups of two, would not fit.
    QVERIFY(rechts(zerlegt, laengste + " 33 33 33 33 33") + rand > breite);
    const qsizetype spalten = nummern[0].Text.size();
    QCOMPARE(nummern[0].Stelle, "1");
    QCOMPARE(spalten % 10, 0);
    QCOMPARE(nummern[1].Stelle, QLocale().toString(spalten + 1));
  }

  // The window grows for a recall's result line below the rows of a long number, and leaves
  // the full margin below it, as wide as the one left of the buttons.
  void theResultLineHasTheFullMarginBelowIt() {
    TTrelbinForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const std::string nummer(200, '7');
    LoadThroughDialog(form, Write("ergebnis.txt", nummer + "\n"));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Nr1Button->click();
    QVERIFY(form.ZerlegtLabel->gezeigteZeilen().size() > 1);
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClicks(&form, QString::fromStdString(nummer));
    QTest::keyClick(&form, Qt::Key_Return);
    const auto* ergebnis = form.findChild<TPrefixLabel*>("ErgebnisLabel");
    QVERIFY(ergebnis && ergebnis->isVisible());
    QVERIFY(ergebnis->y() > form.ZerlegtLabel->geometry().bottom());
    QCOMPARE(form.height() - ergebnis->geometry().bottom() - 1, form.TrelbinladenButton->x());
  }

  // ---- Loading ----

  void loadsAndStepsThroughTheNumbers() {
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("zwei.txt", "0401234567\r\n123456789\r\n"));
    // A load leaves the labels alone.
    QCOMPARE(form.NummerLabel->visibleText(), "");

    form.Nr1Button->click();
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 040 12 34 567");
    form.NextNrButton->click();
    QCOMPARE(form.NummerLabel->visibleText(), "123456789");
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 12 34 56 789");
    QCOMPARE(form.NummerLabel->accessibleName(), "123456789");

    LoadThroughDialog(form, Write("andere.txt", "555\n"));
    QCOMPARE(form.NummerLabel->visibleText(), "123456789");
    form.NextNrButton->click();
    QCOMPARE(form.NummerLabel->visibleText(), "555");
  }

  // Typed and confirmed with Return, as a user does: the name completer's popup may come up
  // on the way, and it goes with the dialog.
  void aConfirmedDialogLeavesNothingOnScreen() {
    TTrelbinForm form;
    form.show();
    const QString first = Write("eins.txt", "1\n");
    const QString second = Write("einzwei.txt", "12\n");
    for (const QString& name : {first, second, first}) {
      WhenShown<QFileDialog>([name](QFileDialog* dialog) {
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        edit->setFocus();
        edit->selectAll();
        QWindow* window = dialog->windowHandle();
        for (const QChar c : name) QTest::keyClick(window, c.toLatin1());
        // Return first takes down the popup, where one is up; the next one confirms.
        for (int tries = 0; tries < 3 && dialog->isVisible(); ++tries) QTest::keyClick(window, Qt::Key_Return);
      });
      form.TrelbinladenButton->click();
      QVERIFY(!QApplication::activePopupWidget());
      QVERIFY(!QApplication::activeModalWidget());
      for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(widget == &form || !widget->isVisible(), widget->metaObject()->className());
      form.Nr1Button->click();
      QCOMPARE(form.NummerLabel->visibleText(), name == first ? "1" : "12");
    }
  }

  void cancelKeepsTheEarlierName() {
    TTrelbinForm form;
    form.show();
    const QString first = Write("erste.txt", "1\n");
    LoadThroughDialog(form, first);
    WhenShown<QFileDialog>([](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText("verworfen.txt");
      dialog->reject();
    });
    form.TrelbinladenButton->click();
    QString offered;
    WhenShown<QFileDialog>([&offered](QFileDialog* dialog) {
      offered = dialog->selectedFiles().value(0);
      dialog->reject();
    });
    form.TrelbinladenButton->click();
    QCOMPARE(offered, first);
  }

  void loadErrorsShowABoxAndKeepTheState_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "fehlt.txt" << "Datei nicht gefunden.";
    QTest::newRow("missing folder") << "fehlt/liste.txt" << "Ungültiger Dateiname.";
  }
  void loadErrorsShowABoxAndKeepTheState() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("gut.txt", "12\n34\n"));
    form.NextNrButton->click();

    const auto box = PressOkOnBox();
    LoadThroughDialog(form, QString::fromStdString(dir_.Path().string()) + "/" + name);
    QCOMPARE(box->text, message);
    QCOMPARE(box->title, Anwendungstitel());
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(form.NummerLabel->visibleText(), "12");
    form.NextNrButton->click();
    QCOMPARE(form.NummerLabel->visibleText(), "34");  // the earlier numbers stay
  }

  void aFileDeletedBeforeTheLoadIsReported() {
    TTrelbinForm form;
    form.show();
    const QString name = Write("weg.txt", "1\n");
    const auto box = PressOkOnBox();
    WhenShown<QFileDialog>([name](QFileDialog* dialog) {
      QFile::remove(name);
      TypeAndAccept(dialog, name);
    });
    form.TrelbinladenButton->click();
    QCOMPARE(box->text, "Datei nicht gefunden.");
  }

  void moreThanTenNumbersAreReported() {
    TTrelbinForm form;
    form.show();
    std::string bytes;
    for (int i = 1; i <= 12; ++i) bytes += std::to_string(i) + "\n";
    const auto box = PressOkOnBox();
    LoadThroughDialog(form, Write("zwoelf.txt", bytes));
    QCOMPARE(box->icon, QMessageBox::Information);
    QCOMPARE(box->text, "Die Datei enthält 12 Nummern. Geladen wurden die ersten 10.");
    form.Nr1Button->click();
    QCOMPARE(form.NummerLabel->visibleText(), "1");
  }

  // Whatever is picked, the window neither hangs nor dies: a box says what went wrong
  // and the earlier numbers stay, or the new ones are loaded, or the dialog keeps it.
  void hostileChoicesLeaveTheWindowWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The first row "Nummer 1" shows afterwards, up to its first 20 characters; "12" is the earlier file's.
    QTest::addColumn<QString>("first");
    const auto at = [this](const std::filesystem::path& name) { return QString::fromStdString((dir_.Path() / name).string()); };
    const QString refused = "Dateizugriff verweigert.";

    {
      // Ten lines in 1 GiB, sparse on disk: each a digit followed by NUL bytes.
      const off_t line = (off_t{1} << 30) / 10;
      const int fd = ::open((dir_.Path() / "gross.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      QVERIFY(fd >= 0 && ::ftruncate(fd, 10 * line) == 0);
      for (int i = 0; i < 10; ++i) {
        QVERIFY(::pwrite(fd, std::to_string(i).data(), 1, i * line) == 1);
        QVERIFY(::pwrite(fd, "\n", 1, (i + 1) * line - 1) == 1);
      }
      ::close(fd);
      QTest::newRow("1 GiB of ten lines") << at("gross.txt") << "" << "0";
    }
    {
      std::string digits(200u << 20, '0');
      std::mt19937 rng(314);
      for (auto& c : digits) c = static_cast<char>('0' + rng() % 10);
      dir_.Write("eine-zeile.txt", digits);
      QTest::newRow("one line of 200 MiB") << at("eine-zeile.txt") << "" << QString::fromLatin1(digits.substr(0, 20));
    }
    std::filesystem::copy_file("/bin/ls", dir_.Path() / "programm.txt", std::filesystem::copy_options::overwrite_existing);
    // Shown: its first line up to the first NUL, the ELF magic and a few bytes after it.
    QTest::newRow("an executable") << at("programm.txt") << "" << QStringLiteral("\x7f" "ELF\x02\x01\x01");
    QTest::newRow("only NUL bytes") << Write("nul.txt", std::string(1 << 20, '\0')) << "" << "";
    std::filesystem::create_symlink("/dev/zero", dir_.Path() / "zero.txt");
    QTest::newRow("/dev/zero") << at("zero.txt") << refused << "12";
    std::filesystem::create_symlink("/dev/urandom", dir_.Path() / "urandom.txt");
    QTest::newRow("/dev/urandom") << at("urandom.txt") << refused << "12";
    QVERIFY(::mkfifo((dir_.Path() / "fifo.txt").c_str(), 0644) == 0);
    QTest::newRow("a FIFO without a writer") << at("fifo.txt") << refused << "12";
    std::filesystem::create_directory(dir_.Path() / "ordner.txt");
    QTest::newRow("a folder") << at("ordner.txt") << "" << "12";
    const QString locked = Write("gesperrt.txt", "99\n");
    std::filesystem::permissions(locked.toStdString(), std::filesystem::perms::none);
    QTest::newRow("no read permission") << locked << refused << "12";

    std::filesystem::path deep;
    while ((dir_.Path() / deep).string().size() < 3780) deep /= std::string(200, 'd');
    std::filesystem::create_directories(dir_.Path() / deep);
    const QString longPath = Write((deep / std::string(4000 - (dir_.Path() / deep).string().size() - 1 - 4, 'n')).string() + ".txt", "4000\n");
    QCOMPARE(longPath.size(), 4000);
    QTest::newRow("a path of 4,000 characters") << longPath << "" << "4000";
    std::filesystem::path tooDeep;
    while (tooDeep.string().size() < 5000) tooDeep /= std::string(200, 'e');
    QTest::newRow("a path longer than any") << at(tooDeep / "liste.txt") << "Ungültiger Dateiname." << "12";
    QTest::newRow("a name too long for a folder") << at(std::string(300, 'x') + ".txt") << "" << "12";
    QTest::newRow("a name with newlines") << Write("zwei\nzeilen\n.txt", "2\n") << "" << "2";
    const std::string bytes = "gr\xf6\xdf" "e\xff.txt";
    dir_.Write(bytes, "1252\n");
    dir_.Write("\xfe.txt", "1\n");
    dir_.Write("\xfd.txt", "2\n");
    QTest::newRow("two names shown alike") << at(QFile::decodeName("\xfe.txt").toStdString()) << "Datei nicht gefunden." << "12";
    QTest::newRow("a name that is not UTF-8") << QString::fromStdString(dir_.Path().string()) + "/" + QFile::decodeName(bytes.c_str()) << "" << "1252";
  }
  void hostileChoicesLeaveTheWindowWhole() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, first);
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("gut.txt", "12\n34\n"));
    form.Nr1Button->click();

    // The test runs as whoever runs it, root in CI; the permission row must see a refusal.
    std::optional<TAlsNobody> nobody;
    if (QTest::currentDataTag() == QByteArray("no read permission")) {
      std::filesystem::permissions(dir_.Path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
      nobody.emplace();
    }

    QPointer<QTimer> waiting;
    const auto box = PressOkOnBox(&waiting);
    LoadThroughDialog(form, name);
    delete waiting;
    nobody.reset();
    QCOMPARE(box->text, message);
    QCOMPARE(form.NummerLabel->visibleText(), "12");  // a load never touches the labels
    form.Nr1Button->click();
    QCOMPARE(ErsteZeile(form.NummerLabel).left(20), first);
    form.repaint();
  }

  // ---- Showing ----

  void nummer1BeforeAnyLoadShowsEmptyLabels() {
    TTrelbinForm form;
    form.Nr1Button->click();
    QCOMPARE(form.NummerLabel->visibleText(), "");
    QCOMPARE(form.ZerlegtLabel->visibleText(), "");
  }

  void labelsApplyPrefixNulAndTabs_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("zerlegt");
    QTest::newRow("single & underlines the next") << QByteArray("12&34") << "1234" << " 12 34";
    QTest::newRow("&& draws one &") << QByteArray("1&&2") << "1&2" << " 1&2";
    QTest::newRow("a tab stays for the label to expand") << QByteArray("12\t34") << "12\t34" << " 12 \t34";
    QTest::newRow("NUL ends the text") << QByteArray("12\0" "345", 6) << "12" << " 12";
    QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xb6\xc3\x9f" "e") << "Größe" << " Gr ö ße";
    // A group boundary inside a character spoils that character and nothing after it.
    QTest::newRow("UTF-8 split by a group") << QByteArray("1\xc3\xa4" "23") << "1ä23" << " 1\uFFFD \uFFFD23";
    QTest::newRow("Windows-1252") << QByteArray("Gr\xf6\xdf" "e\x80") << "Größe€" << " Gr öße€";
  }
  void labelsApplyPrefixNulAndTabs() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, nummer);
    QFETCH(QString, zerlegt);
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("zeichen.txt", std::string_view(bytes.constData(), bytes.size())));
    form.Nr1Button->click();
    QCOMPARE(form.NummerLabel->visibleText(), nummer);
    QCOMPARE(form.ZerlegtLabel->visibleText(), zerlegt);
    QCOMPARE(form.NummerLabel->accessibleName(), nummer);
  }

  void labelsAreTextToAScreenReader() {
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("vorlesen.txt", "0401234567\n"));
    form.Nr1Button->click();
    const std::pair<TPrefixLabel*, QString> labels[] = {{form.Label1, "Nummer:"},
                                                        {form.Label2, "zerlegt:"},
                                                        {form.NummerLabel, "0401234567"},
                                                        {form.ZerlegtLabel, " 040 12 34 567"}};
    for (const auto& [label, name] : labels) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
      QVERIFY(accessible);
      QCOMPARE(accessible->role(), QAccessible::StaticText);
      QCOMPARE(accessible->text(QAccessible::Name), name);
    }
  }

  // Qt's own buttons keep their role; a screen reader says "button" on each.
  void buttonsArePushButtonsToAScreenReader() {
    TTrelbinForm form;
    for (QPushButton* button : {form.TrelbinladenButton, form.Nr1Button, form.NextNrButton}) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
      QVERIFY(accessible);
      QCOMPARE(accessible->role(), QAccessible::Button);
      QCOMPARE(accessible->text(QAccessible::Name), button->text());
    }
  }

  // Each digit of a long number is on screen somewhere: the first row shows the first, the
  // last row, after Ctrl+End, the last; each row is labelled with the place of its first
  // digit and has its groups below it as the whole number's grouping has them. Up to 4,096
  // characters were once all that was shown, and 16,388 bytes are the most one line holds.
  void everyDigitOfALongNumberIsReachable_data() {
    QTest::addColumn<int>("laenge");
    for (const int laenge : {4'096, 4'097, 16'389, 10'000'000}) QTest::addRow("%d digits", laenge) << laenge;
  }
  void everyDigitOfALongNumberIsReachable() {
    QFETCH(int, laenge);
    const std::string ziffern = Ziffern(static_cast<std::size_t>(laenge));
    const std::vector<bool> anfaenge = Gruppenanfaenge(ziffern);
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("lang.txt", ziffern + "\n"));
    form.Nr1Button->click();
    FocusOnTheForm(form);
    QVERIFY(form.NummerLabel->hatZeilen());
    PruefeZeilen(form, ziffern, anfaenge);
    QCOMPARE(form.NummerLabel->gezeigteZeilen().first().Stelle, "1");

    QTest::keyClick(&form, Qt::Key_End, Qt::ControlModifier);
    PruefeZeilen(form, ziffern, anfaenge);
    const TWertLabel::TZeile letzte = form.NummerLabel->gezeigteZeilen().last();
    QCOMPARE(QLocale().toLongLong(letzte.Stelle) - 1 + letzte.Text.size(), laenge);
    // A screen reader is told the rows on screen, not the whole number.
    QString gezeigt;
    for (const TWertLabel::TZeile& zeile : form.NummerLabel->gezeigteZeilen()) gezeigt += zeile.Text;
    QCOMPARE(form.NummerLabel->accessibleName(), gezeigt);
    QVERIFY(gezeigt.size() < 10'000);

    QTest::keyClick(&form, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(form.NummerLabel->gezeigteZeilen().first().Stelle, "1");
    form.repaint();
  }

  // Each of the rows' inputs scrolls from a middle row: the keys a row or a page up or down
  // or to either end, a notch of the wheel, and a touchpad's pixels, of which two half rows
  // make a row.
  void theRowsScroll_data() {
    QTest::addColumn<QString>("wie");
    QTest::addColumn<QString>("wohin");
    QTest::newRow("Ctrl+Up") << "Ctrl+Up" << "-1";
    QTest::newRow("Ctrl+Down") << "Ctrl+Down" << "+1";
    QTest::newRow("Ctrl+PgUp") << "Ctrl+PgUp" << "-Seite";
    QTest::newRow("Ctrl+PgDown") << "Ctrl+PgDown" << "+Seite";
    QTest::newRow("Ctrl+Home") << "Ctrl+Home" << "Anfang";
    QTest::newRow("Ctrl+End") << "Ctrl+End" << "Ende";
    QTest::newRow("a notch of the wheel down") << "Rad -120" << "+1";
    QTest::newRow("a notch of the wheel up") << "Rad 120" << "-1";
    QTest::newRow("a touchpad a row down") << "Touchpad -1" << "+1";
    QTest::newRow("a touchpad half a row down twice") << "Touchpad -0.5 -0.5" << "+1";
    QTest::newRow("a touchpad half a row down once") << "Touchpad -0.5" << "0";
  }
  void theRowsScroll() {
    QFETCH(QString, wie);
    QFETCH(QString, wohin);
    const std::string ziffern = Ziffern(100'000);
    const std::vector<bool> anfaenge = Gruppenanfaenge(ziffern);
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("rollen.txt", ziffern + "\n"));
    form.Nr1Button->click();
    FocusOnTheForm(form);
    const auto* zeilen = form.findChild<TWerteZeilen*>();
    QVERIFY(zeilen && zeilen->Rollt());
    const std::int64_t spalten = static_cast<std::int64_t>(zeilen->Spalten());
    const std::int64_t alle = (100'000 + spalten - 1) / spalten;
    const std::int64_t seite = form.NummerLabel->gezeigteZeilen().size();
    // Row k holds the groups that begin in its stretch of the number.
    const auto stelle = [&](std::int64_t zeile) {
      std::size_t an = static_cast<std::size_t>(zeile * spalten);
      while (!anfaenge[an]) ++an;
      return QLocale().toString(static_cast<qlonglong>(an + 1));
    };
    QTest::keyClick(&form, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_PageDown, Qt::ControlModifier);
    const std::int64_t von = 2 * seite;
    QCOMPARE(form.NummerLabel->gezeigteZeilen().first().Stelle, stelle(von));

    const QStringList teile = wie.split(u' ');
    if (teile[0] == "Rad" || teile[0] == "Touchpad") {
      const bool touchpad = teile[0] == "Touchpad";
      for (const QString& teil : teile.sliced(1)) {
        const QPoint pixel = touchpad ? QPoint(0, qRound(teil.toDouble() * form.NummerLabel->schritt())) : QPoint();
        const QPoint winkel(0, touchpad ? pixel.y() : teil.toInt());
        // As the window system hands it over, where the pointer is over the number.
        const QPoint an = form.NummerLabel->mapTo(&form, form.NummerLabel->rect().center());
        QWindowSystemInterface::handleWheelEvent(
            form.windowHandle(), an, form.mapToGlobal(an), pixel, winkel, Qt::NoModifier,
            touchpad ? Qt::ScrollUpdate : Qt::NoScrollPhase,
            touchpad ? Qt::MouseEventSynthesizedBySystem : Qt::MouseEventNotSynthesized);
        QWindowSystemInterface::flushWindowSystemEvents();
      }
    } else {
      QTest::keySequence(&form, QKeySequence(wie));
    }
    const std::int64_t nach = wohin == "Anfang"   ? 0
                              : wohin == "Ende"   ? alle - seite
                              : wohin == "-Seite" ? von - seite
                              : wohin == "+Seite" ? von + seite
                                                  : von + wohin.toInt();
    QCOMPARE(form.NummerLabel->gezeigteZeilen().first().Stelle, stelle(nach));
    QCOMPARE(form.NummerLabel->gezeigteZeilen().size(), seite);
    PruefeZeilen(form, ziffern, anfaenge);
  }

  // Made narrower, then wider by hand, the rows flow anew, and each time the first one
  // shown holds the digit that was first before.
  void aResizedWindowKeepsThePlaceAtTheTop() {
    const std::string ziffern = Ziffern(100'000);
    const std::vector<bool> anfaenge = Gruppenanfaenge(ziffern);
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    LoadThroughDialog(form, Write("umbruch.txt", ziffern + "\n"));
    form.Nr1Button->click();
    FocusOnTheForm(form);
    for (int i = 0; i < 3; ++i) QTest::keyClick(&form, Qt::Key_PageDown, Qt::ControlModifier);
    qlonglong oben = QLocale().toLongLong(form.NummerLabel->gezeigteZeilen().first().Stelle);
    QVERIFY(oben > 1);
    qsizetype breit = form.NummerLabel->gezeigteZeilen().first().Text.size();
    for (const int mehr : {-400, 300}) {
      const QSize groesse = form.size() + QSize(mehr, 0);
      form.windowHandle()->resize(groesse);
      QTRY_COMPARE(form.size(), groesse);
      const TWertLabel::TZeile erste = form.NummerLabel->gezeigteZeilen().first();
      const qlonglong stelle = QLocale().toLongLong(erste.Stelle);
      QVERIFY2(stelle <= oben && oben < stelle + erste.Text.size(),
               qPrintable(QString("%1 is not in the row from %2 on").arg(oben).arg(erste.Stelle)));
      QCOMPARE(erste.Text.size() < breit, mehr < 0);
      PruefeZeilen(form, ziffern, anfaenge);
      oben = stelle;
      breit = erste.Text.size();
    }
  }

  // Decoded by all of its bytes as the copy is, a number whose first rows are ASCII and
  // whose late byte is not UTF-8 shows that byte in Windows-1252 in its last row.
  void aLateByteThatIsNotUtf8ShowsAsWindows1252() {
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("spaet.txt", std::string(16'400, '1') + "\xe4" "23"));
    form.Nr1Button->click();
    FocusOnTheForm(form);
    const TWertLabel::TZeile erste = form.NummerLabel->gezeigteZeilen().first();
    QCOMPARE(erste.Text, QString(erste.Text.size(), u'1'));
    QTest::keyClick(&form, Qt::Key_End, Qt::ControlModifier);
    QString gezeigt;
    for (const TWertLabel::TZeile& zeile : form.NummerLabel->gezeigteZeilen()) gezeigt += zeile.Text;
    QVERIFY2(gezeigt.endsWith(QStringLiteral("11ä23")), qPrintable(gezeigt.right(20)));
    QVERIFY(form.ZerlegtLabel->gezeigteZeilen().last().Text.endsWith(QStringLiteral("ä23")));
  }

  // Ctrl+C copies the number as loaded, never its groups, at any length, and also while its
  // rows are scrolled elsewhere; as UTF-8 where all of it is UTF-8, else as Windows-1252.
  void copyGivesTheWholeNumberAsLoaded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kopiert");
    const std::string million = Ziffern(1'000'000);
    QTest::newRow("ten digits") << QByteArray("0401234567") << "0401234567";
    QTest::newRow("spaces and ampersands as they are") << QByteArray("12 3&4") << "12 3&4";
    QTest::newRow("a million digits") << QByteArray::fromStdString(million) << QString::fromLatin1(million);
    QTest::newRow("a million digits and a last byte that is not UTF-8")
        << QByteArray::fromStdString(million + "\x80") << QString::fromLatin1(million) + QStringLiteral("€");
    std::string umlaute;
    for (int i = 0; i < 500'000; ++i) umlaute += "\xc3\xa4";
    QTest::newRow("a million bytes of UTF-8") << QByteArray::fromStdString(umlaute) << QString(500'000, u'ä');
  }
  void copyGivesTheWholeNumberAsLoaded() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kopiert);
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("kopie.txt", bytes.toStdString() + "\n"));
    form.Nr1Button->click();
    FocusOnTheForm(form);
    QTest::keyClick(&form, Qt::Key_End, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kopiert);
  }

  // No row splits a character: the number's rows, scrolled through from the first to the
  // last, are each whole UTF-16 and make up the number, each character once.
  void noRowSplitsACharacter_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const std::string vor(MaxAnzeigeZeichen - 1, '7');
    QTest::newRow("an emoji as the 4,096th character")
        << QByteArray::fromStdString(vor + "\xf0\x9f\x98\x80" "7") << QString::fromLatin1(vor) + QStringLiteral("\U0001F600" "7");
    QString umlaute;
    std::string utf8;
    for (int i = 0; i < 3'000; ++i) {
      umlaute += QStringLiteral("ä7");
      utf8 += "\xc3\xa4" "7";
    }
    QTest::newRow("two bytes a character") << QByteArray::fromStdString(utf8) << umlaute;
    std::string cp1252;
    for (int i = 0; i < 3'000; ++i) cp1252 += "\xe4" "7";
    QTest::newRow("Windows-1252") << QByteArray::fromStdString(cp1252) << umlaute;
  }
  void noRowSplitsACharacter() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("zeichen.txt", bytes.toStdString() + "\n"));
    form.Nr1Button->click();
    FocusOnTheForm(form);
    QVERIFY(form.NummerLabel->hatZeilen());
    QStringList stellen;
    QString alle;
    QTest::keyClick(&form, Qt::Key_Home, Qt::ControlModifier);
    for (bool neu = true; neu;) {
      neu = false;
      const QList<TWertLabel::TZeile> nummern = form.NummerLabel->gezeigteZeilen();
      const QList<TWertLabel::TZeile> gruppen = form.ZerlegtLabel->gezeigteZeilen();
      QCOMPARE(gruppen.size(), nummern.size());
      for (qsizetype z = 0; z < nummern.size(); ++z) {
        QVERIFY(QStringView(nummern[z].Text).isValidUtf16());
        QVERIFY(QStringView(gruppen[z].Text).isValidUtf16());
        if (stellen.contains(nummern[z].Stelle)) continue;
        QCOMPARE(nummern[z].Stelle, QLocale().toString(QStringView(alle).toUcs4().size() + 1));
        stellen << nummern[z].Stelle;
        alle += nummern[z].Text;
        neu = true;
      }
      QTest::keyClick(&form, Qt::Key_PageDown, Qt::ControlModifier);
    }
    QCOMPARE(alle, text);
  }

  // A user at the limit of processes gets no thread for the work; the number shows all
  // the same, rather than the refusal ending the program.
  void aNumberShowsWithoutAThreadForTheWork() {
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("ohne-thread.txt", "0401234567\n123456789\n"));
    {
      const test::TKeineThreads keine;
      QVERIFY(keine.Verweigert());
      form.Nr1Button->click();
      form.NextNrButton->click();
    }
    QCOMPARE(form.NummerLabel->visibleText(), "123456789");
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 12 34 56 789");
  }

  // ---- Keys and focus ----

  void keysRunTheHandlersAndCopyTheNumber() {
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("tasten.txt", "0401234567\n123456789\n"));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QTest::keyClick(&form, Qt::Key_Home);
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
    QCOMPARE(form.NummerLabel->accessibleName(), "0401234567");

    QTest::keyClick(&form, Qt::Key_Right);
    QCOMPARE(form.NummerLabel->visibleText(), "123456789");
    QTest::keyClick(&form, Qt::Key_PageDown);
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
    form.setFocus();
    QTest::keyClick(&form, Qt::Key_Space);
    QCOMPARE(form.NummerLabel->visibleText(), "123456789");
    // On a focused button Space presses that button.
    form.Nr1Button->setFocus();
    QTest::keyClick(form.Nr1Button, Qt::Key_Space);
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");

    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "0401234567");

    bool offered = false;
    WhenShown<QFileDialog>([&offered](QFileDialog* dialog) {
      offered = true;
      dialog->reject();
    });
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(offered);
  }

  // Space means "next Nr." unless the user has gone to a button with Tab.
  void spaceStepsUnlessTabReachedAButton() {
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("leertaste.txt", "1\n2\n3\n"));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWindow* window = form.windowHandle();
    const auto space = [window, &form] {
      QTest::keyClick(window, Qt::Key_Space);
      return form.NummerLabel->visibleText();
    };
    QCOMPARE(space(), "1");
    QTest::mouseClick(form.Nr1Button, Qt::LeftButton);
    QCOMPARE(form.NummerLabel->visibleText(), "1");
    QCOMPARE(space(), "2");
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(form.width() - 5, form.height() - 5));
    QCOMPARE(space(), "3");

    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.TrelbinladenButton);
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Nr1Button);
    QCOMPARE(space(), "1");  // the button reached with Tab is pressed
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.NextNrButton);
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.TrelbinladenButton);
    QTest::keyClick(window, Qt::Key_Tab);
    // A click, even on the button that holds the focus, gives Space back to "next Nr.".
    QTest::mouseClick(form.Nr1Button, Qt::LeftButton);
    QCOMPARE(form.NummerLabel->visibleText(), "1");
    QCOMPARE(space(), "2");
  }

  void onlyTheBoundKeysStep_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("a letter") << int(Qt::Key_N) << Qt::KeyboardModifiers();
    QTest::newRow("a capital letter") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::ShiftModifier);
  }
  void onlyTheBoundKeysStep() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("tasten.txt", "0401234567\n123456789\n"));
    form.Nr1Button->click();
    FocusOnTheForm(form);

    QTest::keyClick(&form, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 040 12 34 567");
    // Space itself does step here, so the key above did reach the form.
    QTest::keyClick(&form, Qt::Key_Space);
    QCOMPARE(form.NummerLabel->visibleText(), "123456789");
  }

  void copyBeforeAnyNumberWasShownDoesNothing() {
    TTrelbinForm form;
    FocusOnTheForm(form);
    QGuiApplication::clipboard()->setText("vorher");
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "vorher");
    LoadThroughDialog(form, Write("kopie.txt", "0401234567\n"));
    FocusOnTheForm(form);
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "vorher");
    QCOMPARE(form.NummerLabel->visibleText(), "");

    form.Nr1Button->click();
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "0401234567");
  }

  // ---- Drops and the command line ----

  void dropsLoadTheFirstFile_data() {
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("nummer1");
    const QString dir = QString::fromStdString(dir_.Path().string());
    const QString eins = Write("gezogen.txt", "0401234567\n");
    const QString zwei = Write("auch.txt", "555\n");
    QTest::newRow("one file") << QStringList{eins} << "" << "0401234567";
    QTest::newRow("first of several") << QStringList{zwei, eins} << "" << "555";
    QTest::newRow("a folder") << QStringList{dir} << "Dateizugriff verweigert." << "12";
    QTest::newRow("a missing file") << QStringList{dir + "/fehlt.txt"} << "Datei nicht gefunden." << "12";
  }
  void dropsLoadTheFirstFile() {
    QFETCH(QStringList, dropped);
    QFETCH(QString, message);
    QFETCH(QString, nummer1);
    TTrelbinForm form;
    form.show();
    LoadThroughDialog(form, Write("vorher.txt", "12\n"));
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& name : dropped) urls << QUrl::fromLocalFile(name);
    data.setUrls(urls);
    const QPoint middle = form.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    QVERIFY(drop.isAccepted());

    QPointer<QTimer> waiting;
    const auto box = PressOkOnBox(&waiting);
    // The load follows once the drop has ended.
    QCoreApplication::sendPostedEvents(&form, QEvent::MetaCall);
    delete waiting;
    QCOMPARE(box->text, message);
    form.Nr1Button->click();
    QCOMPARE(form.NummerLabel->visibleText(), nummer1);
    if (!message.isEmpty()) return;
    // The dialog offers the dropped name the next time.
    QString offered;
    WhenShown<QFileDialog>([&offered](QFileDialog* dialog) {
      offered = dialog->selectedFiles().value(0);
      dialog->reject();
    });
    form.TrelbinladenButton->click();
    QCOMPARE(offered, dropped.first());
  }

  // The command line hands its name to the same load as the dialog, relative to the
  // current folder, and the dialog offers the whole name the next time, which loads the
  // same file again; also a name whose bytes are not UTF-8, which Qt shows with U+FFFD.
  void aFileNamedOnTheCommandLineLoadsAsFromTheDialog_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << QByteArray("befehlszeile.txt");
    QTest::newRow("not UTF-8") << QByteArray("gr\xf6\xdf" "e.txt");
  }
  void aFileNamedOnTheCommandLineLoadsAsFromTheDialog() {
    QFETCH(QByteArray, bytes);
    TTrelbinForm form;
    form.show();
    const std::filesystem::path file = dir_.Write(bytes.toStdString(), "0401234567\n");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QFile::decodeName(dir_.Path().c_str())));
    const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
    // A box would say the name was not found.
    QPointer<QTimer> waiting;
    const auto box = PressOkOnBox(&waiting);
    form.LoadFile(QFile::decodeName(bytes));
    QCOMPARE(box->text, "");
    form.Nr1Button->click();
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");

    std::ofstream(file, std::ios::binary) << "123456789\n";
    QString offered;
    WhenShown<QFileDialog>([&offered](QFileDialog* dialog) {
      offered = dialog->selectedFiles().value(0);
      static_cast<QDialog*>(dialog)->accept();  // as OK does
    });
    form.TrelbinladenButton->click();
    delete waiting;
    QCOMPARE(offered, QFile::decodeName(file.c_str()));
    QCOMPARE(box->text, "");
    form.Nr1Button->click();
    QCOMPARE(form.NummerLabel->visibleText(), "123456789");
  }

  void onlyLocalFilesMayBeDropped() {
    TTrelbinForm form;
    QMimeData data;
    data.setUrls({QUrl("https://example.invalid/liste.txt")});
    QDragEnterEvent web(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &web);
    QVERIFY(!web.isAccepted());
    data.setText("0401234567");
    data.setUrls({});
    QDragEnterEvent text(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &text);
    QVERIFY(!text.isAccepted());
  }
};

// The tests run as the program does, set up by the same call, in a home folder of their own
// that Qt learns of before it starts: the program writes nothing, so that folder stays empty.
int main(int argc, char* argv[]) {
  const test::TTempDir home;
  const std::string root = home.Path().string();
  ::setenv("HOME", root.c_str(), 1);
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
    ::setenv(name, (root + "/" + name).c_str(), 1);
  QApplication application(argc, argv);
  Einrichten(application);
  TrelbinFormTest test(home.Path());
  return QTest::qExec(&test, argc, argv);
}
#include "trelbinform_test.moc"
