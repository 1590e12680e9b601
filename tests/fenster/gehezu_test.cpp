// Tests of going to a place: Ctrl+G's dialog, the row it shows with the place's group highlighted, what a screen reader is told.
#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLocale>
#include <QSpinBox>
#include <QtTest>

#include <random>
#include <string>
#include <vector>

#include "QtHilfen.h"
#include "TempDir.h"
#include "Zugaenglichkeit.h"
#include "app/fenster/TrelbinUnit.h"
#include "zerlegen/Zerlegen.h"

using namespace trelbin;
using test::WhenShown;

namespace {

// The texts of the notifications that came up, which a screen reader reads wherever the focus is.
QStringList gemeldet;

void Hoere(QAccessibleEvent* event) {
  if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()->role() == QAccessible::Notification)
    gemeldet << event->accessibleInterface()->text(QAccessible::Name);
}

// Random digits, the same for the same length.
std::string Ziffern(std::size_t laenge) {
  std::string ziffern(laenge, '0');
  std::mt19937 zufall(static_cast<std::mt19937::result_type>(laenge));
  for (char& c : ziffern) c = static_cast<char>('0' + zufall() % 10);
  return ziffern;
}

// What the dialog showed, read as soon as it is up.
struct TGefragt {
  bool gezeigt = false;
  QString name, titel, frage;
  int angeboten = 0;
};

// The place in the dialog as a user gives it: typed over what it offers, then Return, or
// Escape for `eingabe` empty.
std::shared_ptr<TGefragt> Antworte(const QString& eingabe) {
  auto gefragt = std::make_shared<TGefragt>();
  WhenShown<QInputDialog>([gefragt, eingabe](QInputDialog* dialog) {
    *gefragt = {true, dialog->objectName(), dialog->windowTitle(), dialog->labelText(), dialog->intValue()};
    auto* feld = dialog->findChild<QSpinBox*>();
    QVERIFY(feld);
    if (eingabe.isEmpty()) {
      QTest::keyClick(feld, Qt::Key_Escape);
      return;
    }
    feld->selectAll();
    QTest::keyClicks(feld, eingabe);
    QTest::keyClick(feld, Qt::Key_Return);
  });
  return gefragt;
}

// The highlighted stretch of each row shown, as its text.
QStringList Hervorgehoben(const TWertLabel* label) {
  QStringList texte;
  for (const TWertLabel::TZeile& zeile : label->gezeigteZeilen())
    for (const auto& [von, laenge] : zeile.Hervorgehoben) texte << zeile.Text.mid(von, laenge);
  return texte;
}

}  // namespace

class GeheZuTest : public QObject {
  Q_OBJECT

  test::TTempDir dir_;

  // The window active with its focus on itself, a file loaded and number 1 shown.
  void Prepare(TTrelbinForm& form, std::string_view bytes) {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("stelle.txt", bytes).string()));
    QTest::keyClick(&form, Qt::Key_Home);
  }
  // Ctrl+G in the window, active again after any dialog before, and the dialog answered
  // with `eingabe`.
  static std::shared_ptr<TGefragt> GeheZu(TTrelbinForm& form, const QString& eingabe = {}) {
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return std::make_shared<TGefragt>();
    const auto gefragt = Antworte(eingabe);
    QTest::keyClick(&form, Qt::Key_G, Qt::ControlModifier);
    return gefragt;
  }

 private slots:
  // The places in the rows, the dialog and what is told are in the user's number format,
  // here a German one.
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QAccessible::installUpdateHandler(Hoere);
    QVERIFY(test::ZugaenglichkeitAn());
  }

  // The dialog asks for a place from 1 to the number's last, offering 1 for a new number
  // and the place gone to last after that; given up, it goes nowhere and tells nothing.
  void theDialogAsksForAPlaceInTheNumber() {
    TTrelbinForm form;
    Prepare(form, Ziffern(100'000) + "\n0401234567\n");
    const QString vorher = form.NummerLabel->gezeigteZeilen().first().Stelle;
    gemeldet.clear();
    auto gefragt = GeheZu(form);
    QVERIFY(gefragt->gezeigt);
    QCOMPARE(gefragt->name, "GeheZuDialog");
    QCOMPARE(gefragt->titel, "Gehe zu Stelle");
    QCOMPARE(gefragt->frage, "Stelle (1 bis 100.000):");
    QCOMPARE(gefragt->angeboten, 1);
    QCOMPARE(form.NummerLabel->gezeigteZeilen().first().Stelle, vorher);
    QCOMPARE(Hervorgehoben(form.NummerLabel), QStringList{});
    QCOMPARE(gemeldet, QStringList{});

    QVERIFY(GeheZu(form, "50001")->gezeigt);
    gefragt = GeheZu(form);
    QCOMPARE(gefragt->angeboten, 50'001);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Right);
    gefragt = GeheZu(form);
    QCOMPARE(gefragt->frage, "Stelle (1 bis 10):");
    QCOMPARE(gefragt->angeboten, 1);
  }

  // The row that holds the place is shown, the first on screen where the rows go on below
  // it; the place's group is highlighted in it and in the groups' row below, and nowhere
  // else; a screen reader is told the place.
  void goesToThePlace_data() {
    QTest::addColumn<int>("stelle");
    QTest::newRow("the first") << 1;
    QTest::newRow("one in the middle") << 500'001;
    QTest::newRow("one in the middle of a group") << 777'778;
    QTest::newRow("the first of the last row") << 999'961;
    QTest::newRow("the last") << 1'000'000;
  }
  void goesToThePlace() {
    QFETCH(int, stelle);
    const std::string ziffern = Ziffern(1'000'000);
    std::vector<bool> anfang(ziffern.size() + 1, false);
    std::size_t an = 0;
    for (const char c : Zerlegen(ziffern)) {
      if (c == ' ') anfang[an] = true;
      an += c != ' ';
    }
    anfang[0] = anfang[ziffern.size()] = true;
    // The group that holds the place.
    std::size_t von = static_cast<std::size_t>(stelle) - 1, bis = von + 1;
    while (!anfang[von]) --von;
    while (!anfang[bis]) ++bis;
    const QString gruppe = QString::fromLatin1(ziffern.substr(von, bis - von));

    TTrelbinForm form;
    Prepare(form, ziffern + "\n");
    QTest::keyClick(&form, Qt::Key_PageDown, Qt::ControlModifier);
    gemeldet.clear();
    QVERIFY(GeheZu(form, QString::number(stelle))->gezeigt);
    // The place and the group that holds it.
    QCOMPARE(gemeldet, QStringList{QString("Stelle %1: %2").arg(QLocale().toString(stelle), gruppe)});

    const QList<TWertLabel::TZeile> nummern = form.NummerLabel->gezeigteZeilen();
    QVERIFY(nummern.size() > 1);
    qsizetype zeile = -1;
    for (qsizetype z = 0; z < nummern.size(); ++z) {
      const qlonglong erste = QLocale().toLongLong(nummern[z].Stelle);
      QCOMPARE(nummern[z].Text, QString::fromLatin1(ziffern.substr(static_cast<std::size_t>(erste - 1),
                                                                  static_cast<std::size_t>(nummern[z].Text.size()))));
      if (erste <= stelle && stelle < erste + nummern[z].Text.size()) zeile = z;
    }
    QVERIFY2(zeile >= 0, qPrintable(QString("no row on screen holds %1").arg(stelle)));
    const TWertLabel::TZeile letzte = nummern.last();
    const bool amEnde = QLocale().toLongLong(letzte.Stelle) - 1 + letzte.Text.size() == 1'000'000;
    QVERIFY(zeile == 0 || amEnde);
    QCOMPARE(Hervorgehoben(form.NummerLabel), QStringList{gruppe});
    QCOMPARE(Hervorgehoben(form.ZerlegtLabel), QStringList{gruppe});
    const auto [anfangImText, laenge] = nummern[zeile].Hervorgehoben.first();
    const qlonglong erste = QLocale().toLongLong(nummern[zeile].Stelle);
    QVERIFY(erste + anfangImText <= stelle && stelle < erste + anfangImText + laenge);
    // Scrolled away and back, the group stays highlighted.
    QTest::keyClick(&form, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_End, Qt::ControlModifier);
    if (amEnde) QCOMPARE(Hervorgehoben(form.ZerlegtLabel), QStringList{gruppe});
  }

  // A number on one line has its group highlighted where it stands.
  void aNumberOnOneLineHasTheGroupHighlighted() {
    TTrelbinForm form;
    Prepare(form, "0401234567\n");
    const QColor markiert = form.ZerlegtLabel->palette().color(QPalette::Highlight);
    const auto hervorgehoben = [&form, markiert] {
      const QImage bild = form.ZerlegtLabel->grab().toImage();
      int pixel = 0;
      for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) pixel += bild.pixelColor(x, y) == markiert;
      return pixel;
    };
    QCOMPARE(hervorgehoben(), 0);
    gemeldet.clear();
    QVERIFY(GeheZu(form, "6")->gezeigt);
    QCOMPARE(gemeldet, QStringList{"Stelle 6: 34"});
    QVERIFY(hervorgehoben() > 0);
    QCOMPARE(form.NummerLabel->visibleText(), "0401234567");
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 040 12 34 567");
  }

  // With no number shown, an empty one, or during a recall there is no place to go to:
  // Ctrl+G opens nothing, and a recall takes it for no part of the answer.
  void noPlaceToGoTo_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QStringList>("schritte");
    QTest::newRow("nothing shown") << QByteArray("0401234567\n") << QStringList{};
    QTest::newRow("an empty number") << QByteArray("0401234567\n\n") << QStringList{"Home", "Right"};
    QTest::newRow("a recall") << QByteArray("0401234567\n") << QStringList{"Home", "Ctrl+R", "4"};
    QTest::newRow("a long number's recall") << QByteArray::fromStdString(Ziffern(100'000))
                                            << QStringList{"Home", "Ctrl+R", "4"};
  }
  void noPlaceToGoTo() {
    QFETCH(QByteArray, datei);
    QFETCH(QStringList, schritte);
    TTrelbinForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.LoadFile(QString::fromStdString(dir_.Write("keine.txt", datei.toStdString()).string()));
    for (const QString& schritt : schritte) QTest::keySequence(&form, QKeySequence(schritt));
    const QString nummer = form.NummerLabel->text(), gruppen = form.ZerlegtLabel->text();
    bool gezeigt = false;
    const QPointer<QTimer> warten = WhenShown<QInputDialog>([&gezeigt](QInputDialog* dialog) {
      gezeigt = true;
      dialog->reject();
    });
    QTest::keyClick(&form, Qt::Key_G, Qt::ControlModifier);
    delete warten;
    QVERIFY(!gezeigt);
    QCOMPARE(form.NummerLabel->text(), nummer);
    QCOMPARE(form.ZerlegtLabel->text(), gruppen);
  }
};

QTEST_MAIN(GeheZuTest)
#include "gehezu_test.moc"
