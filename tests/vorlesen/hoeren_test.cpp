// Speech in practice, through the window and the tests' engine: a number heard, then recalled; what stops a hearing; the speed and the pause; the group marked as it is read; the mistakes read aloud; all of it without an engine.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <random>
#include <string>
#include <string_view>

#include "TempDir.h"
#include "Zugaenglichkeit.h"
#include "app/abfrage/Abfrage.h"
#include "app/anzeige/Wertezeilen.h"
#include "app/fenster/TrelbinUnit.h"
#include "app/vorlesen/Vorleser.h"
#include "app/vorlesen/Vorlesetext.h"
#include "testsprecher/Sprechprotokoll.h"

using namespace trelbin;
using namespace std::chrono_literals;

namespace {

// 31 41 59 26 53 58 97 93 23 84 6264, on one line.
const std::string Pi = "314159265358979323846264";
const QString PiGruppen = " 31 41 59 26 53 58 97 93 23 84 6264";

QStringList In(const QStringList& texte) {
  QStringList gesagt;
  for (const QString& text : texte) gesagt << "de_DE: " + text;
  return gesagt;
}

// What a screen reader is told, wherever the focus is.
QStringList gemeldet;
void Hoere(QAccessibleEvent* event) {
  if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()->role() == QAccessible::Notification)
    gemeldet << event->accessibleInterface()->text(QAccessible::Name);
}

// The window with a file loaded, its engine loaded, and the first number shown.
class TFenster {
 public:
  explicit TFenster(const TSprechprotokoll::TEinstellung& einstellung, std::string_view datei = Pi + "\n2718281828\n") {
    TSprechprotokoll::Eines().Einstellen(einstellung);
    TSprechprotokoll::Eines().Neu();
    form_.LoadFile(QString::fromStdString(dir_.Write("nummern.txt", std::string(datei)).string()));
    vorleser_ = form_.findChild<TVorleser*>();
    QSignalSpy bereit(vorleser_, &TVorleser::Bereit);
    form_.show();
    form_.activateWindow();
    if (!QTest::qWaitForWindowActive(&form_) || !bereit.wait()) return;
    form_.Nr1ButtonClick();
    gemeldet.clear();
  }

  TTrelbinForm& Form() { return form_; }
  TVorleser& Vorleser() { return *vorleser_; }
  const TAbfrage& Abfrage() { return *form_.findChild<TAbfrage*>(); }
  QString Gruppen() { return form_.ZerlegtLabel->text(); }
  // An item of the window's menu or of a menu in it, by its text.
  QAction* Aktion(const QString& text) {
    for (QAction* aktion : form_.findChildren<QAction*>())
      if (aktion->text() == text) return aktion;
    return nullptr;
  }
  // The text of the group marked as read, in the groups' label.
  QString Markiert() {
    const QList<TWertLabel::Bereich> bereiche = form_.ZerlegtLabel->gelesen();
    if (bereiche.size() != 1) return QString("%1 marks").arg(bereiche.size());
    return Gruppen().mid(bereiche.first().first, bereiche.first().second);
  }

 private:
  test::TTempDir dir_;
  TTrelbinForm form_;
  TVorleser* vorleser_ = nullptr;
};

TSprechprotokoll::TEinstellung Gehalten() {
  TSprechprotokoll::TEinstellung einstellung;
  einstellung.Festhalten = true;
  return einstellung;
}

// A number of 100 000 digits from 1 to 9, long enough to scroll, on a line of its own.
std::string Zufallsziffern(unsigned saat) {
  std::string ziffern(100'000, '0');
  std::mt19937 zufall(saat);
  for (char& c : ziffern) c = static_cast<char>('1' + zufall() % 9);
  return ziffern + "\n";
}

qsizetype GruppenGezeigt(const TWertLabel& gruppen) {
  qsizetype gezeigt = 0;
  for (const TWertLabel::TZeile& zeile : gruppen.gezeigteZeilen()) gezeigt += zeile.Text.split(u' ', Qt::SkipEmptyParts).size();
  return gezeigt;
}

// Lets the engine end each of the first `texte` texts once it was given. Waited for in
// short steps: there are a few hundred groups on screen.
bool SageAus(qsizetype texte) {
  for (qsizetype k = 1; k <= texte; ++k) {
    if (!QTest::qWaitFor([k] { return TSprechprotokoll::Eines().Texte().size() == k; })) return false;
    TSprechprotokoll::Eines().Ausreden();
  }
  return true;
}

// The number's groups checked with groups 3 and 5 typed the wrong way round.
void PruefeMitZweiFehlern(TTrelbinForm& form) {
  QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
  QTest::keyClicks(&form, "314195263558979323846264");
  QTest::keyClick(&form, Qt::Key_Return);
}

}  // namespace

class THoerenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QAccessible::installUpdateHandler(Hoere);
    QVERIFY(test::ZugaenglichkeitAn());
  }
  void init() { TSprechprotokoll::Eines().Einstellen({}); }

  // The groups a recall asks are read one by one, at the speed and with the pause chosen,
  // each one's dots filled as it is read; the recall begins after the last.
  void heardThenRecalled_data() {
    QTest::addColumn<std::size_t>("teil");
    QTest::addColumn<int>("gruppen");
    QTest::addColumn<QString>("abfrage");
    QTest::newRow("the whole number") << std::size_t{0} << 11 << "Abfrage";
    QTest::newRow("a part of five groups") << std::size_t{5} << 5 << "Abfrage, Gruppe 1 bis 5 von 11";
  }
  void heardThenRecalled() {
    QFETCH(std::size_t, teil);
    QFETCH(int, gruppen);
    QFETCH(QString, abfrage);
    TFenster fenster(Gehalten());
    TTrelbinForm& form = fenster.Form();
    form.SetPractice({teil, false, false});
    form.SetSpeech(-0.4, 150ms);
    QVERIFY(fenster.Aktion("Hören und abfragen")->isEnabled());
    QCOMPARE(fenster.Aktion("Hören und abfragen")->shortcut(), QKeySequence("Ctrl+H"));

    QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(gemeldet, QStringList{QString("Hören, %1 Gruppen").arg(gruppen)});
    const QStringList texte = Vorlesetexte(PiGruppen).mid(0, gruppen);
    // The groups past the part stay hidden, as in its recall.
    const QString form11 = Form(PiGruppen);
    const QString gezeigt = teil == 0 ? form11 : form11.left(3 * gruppen);
    for (int k = 1; k <= gruppen; ++k) {
      QTRY_COMPARE(TSprechprotokoll::Eines().Texte(), In(texte.mid(0, k)));
      QTRY_COMPARE(fenster.Gruppen(), Form(gezeigt, k < 11 ? 2 * k : 24));
      QVERIFY(!fenster.Abfrage().Aktiv());
      QCOMPARE(form.NummerLabel->text(), QString());
      TSprechprotokoll::Eines().Ausreden();
    }
    QTRY_VERIFY(fenster.Abfrage().Aktiv());
    QCOMPARE(fenster.Gruppen(), gezeigt);
    QCOMPARE(gemeldet.last(), abfrage);
    const QList<TAuftrag> auftraege = TSprechprotokoll::Eines().Auftraege();
    for (qsizetype i = 0; i < auftraege.size(); ++i) {
      QVERIFY2(qFuzzyCompare(auftraege[i].Tempo, -0.4), qPrintable(auftraege[i].Text));
      if (i > 0) QVERIFY2(auftraege[i].NachEnde && *auftraege[i].NachEnde >= 150, qPrintable(auftraege[i].Text));
    }
    // Recalled as any recall.
    QTest::keyClicks(&form, QString::fromStdString(Pi).left(gruppen < 11 ? 2 * gruppen : 24));
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(gemeldet.last(), QString("%1 von %1 Gruppen richtig").arg(gruppen));
  }

  // A key or an item while the groups are heard ends the hearing and its reading, then acts.
  void aKeyEndsTheHearing_data() {
    QTest::addColumn<QKeySequence>("taste");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<bool>("abfrage");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape) << QString::fromStdString(Pi) << false;
    QTest::newRow("a digit") << QKeySequence(Qt::Key_3) << QString::fromStdString(Pi) << false;
    QTest::newRow("Space, the next number") << QKeySequence(Qt::Key_Space) << "2718281828" << false;
    QTest::newRow("Ctrl+R, the recall at once") << QKeySequence("Ctrl+R") << QString() << true;
    QTest::newRow("Ctrl+L, read aloud") << QKeySequence("Ctrl+L") << QString::fromStdString(Pi) << false;
  }
  void aKeyEndsTheHearing() {
    QFETCH(QKeySequence, taste);
    QFETCH(QString, nummer);
    QFETCH(bool, abfrage);
    TFenster fenster(Gehalten());
    TTrelbinForm& form = fenster.Form();
    QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte(), In({"einunddreißig"}));

    QTest::keySequence(&form, taste);
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte().value(1), "Halt");
    QVERIFY(!fenster.Abfrage().Hoert());
    QCOMPARE(form.NummerLabel->text(), nummer);
    QCOMPARE(fenster.Abfrage().Aktiv(), abfrage);
  }

  // The engine failing on the way ends the hearing as a key does: no recall of groups never heard.
  void anEngineThatFailsEndsTheHearing() {
    TSprechprotokoll::TEinstellung einstellung;
    einstellung.VersagtBei = "neunundfünfzig";
    TFenster fenster(einstellung);
    TTrelbinForm& form = fenster.Form();
    QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
    QTRY_VERIFY(!fenster.Abfrage().Hoert());
    QCOMPARE(TSprechprotokoll::Eines().Texte(), In({"einunddreißig", "einundvierzig", "neunundfünfzig"}));
    QVERIFY(!fenster.Abfrage().Aktiv());
    QCOMPARE(form.NummerLabel->text(), QString::fromStdString(Pi));
    QVERIFY(fenster.Aktion("Hören und abfragen")->isEnabled());
  }

  // A modifier alone, such as the Ctrl that silences a screen reader, ends no hearing.
  void aModifierAloneEndsNoHearing() {
    TFenster fenster(Gehalten());
    TTrelbinForm& form = fenster.Form();
    QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte().size(), 1);
    for (const Qt::Key taste : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt}) QTest::keyClick(&form, taste);
    QVERIFY(fenster.Abfrage().Hoert());
    TSprechprotokoll::Eines().Ausreden();
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte().size(), 2);
  }

  // A look stops the reading of "Vorlesen": a group at a time, it would give away what is hidden.
  void aLookStopsTheReading() {
    TFenster fenster(Gehalten());
    TTrelbinForm& form = fenster.Form();
    form.SetLook({0ms, true, 1000ms});
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte().size(), 1);
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(fenster.Abfrage().Schaut());
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte().value(1), "Halt");
    QVERIFY(!fenster.Vorleser().Liest());
    QVERIFY(!fenster.Aktion("Vorlesen")->isEnabled());
    QCOMPARE(fenster.Markiert(), "0 marks");
  }

  // "Langsamer" and "Schneller" step the speed of the next reading from the engine's own to
  // its ends, where they stop; the item after them says where it stands.
  void theSpeedInSteps() {
    TFenster fenster({});
    QAction* langsamer = fenster.Aktion("Langsamer");
    QAction* schneller = fenster.Aktion("Schneller");
    QVERIFY(fenster.Aktion("Vorlesetempo normal"));
    langsamer->trigger();
    langsamer->trigger();
    QVERIFY(qFuzzyCompare(fenster.Vorleser().Tempo(), -0.4));
    QCOMPARE(gemeldet, (QStringList{"Vorlesetempo -0,2", "Vorlesetempo -0,4"}));
    QVERIFY(fenster.Aktion("Vorlesetempo -0,4"));
    QTest::keyClick(&fenster.Form(), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(!fenster.Vorleser().Liest());
    QVERIFY(qFuzzyCompare(TSprechprotokoll::Eines().Auftraege().first().Tempo, -0.4));

    for (int i = 0; i < 3; ++i) langsamer->trigger();
    QCOMPARE(fenster.Vorleser().Tempo(), -1.0);
    QVERIFY(!langsamer->isEnabled());
    QVERIFY(schneller->isEnabled());
    for (int i = 0; i < 10; ++i) schneller->trigger();
    QCOMPARE(fenster.Vorleser().Tempo(), 1.0);
    QVERIFY(!schneller->isEnabled());
    QCOMPARE(gemeldet.last(), "Vorlesetempo 1,0");

    // From a speed between the steps, as the command line may give it, to the next step.
    fenster.Form().SetSpeech(0.3, TVorleser::GruppenPause);
    QVERIFY(fenster.Aktion("Vorlesetempo 0,3"));
    langsamer->trigger();
    QVERIFY(qFuzzyCompare(fenster.Vorleser().Tempo(), 0.2));
    fenster.Form().SetSpeech(0.3, TVorleser::GruppenPause);
    schneller->trigger();
    QVERIFY(qFuzzyCompare(fenster.Vorleser().Tempo(), 0.4));
    fenster.Form().SetSpeech(0.04, TVorleser::GruppenPause);
    QVERIFY(fenster.Aktion("Vorlesetempo 0,04"));
  }

  // The pause between groups is chosen in "Üben"; one the command line gave stands there too.
  void thePauseBetweenGroups() {
    TFenster fenster({});
    QCOMPARE(fenster.Vorleser().Pause(), TVorleser::GruppenPause);
    QVERIFY(fenster.Aktion("Pause 0,4 s")->isChecked());
    fenster.Aktion("Pause 1 s")->trigger();
    QCOMPARE(fenster.Vorleser().Pause(), 1000ms);
    QVERIFY(!fenster.Aktion("Pause 0,4 s")->isChecked());

    fenster.Form().SetSpeech(0, 250ms);
    QVERIFY(fenster.Aktion("Pause 0,25 s")->isChecked());
    QVERIFY(!fenster.Aktion("Pause 1 s")->isChecked());
    QTest::keyClick(&fenster.Form(), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(!fenster.Vorleser().Liest());
    const QList<TAuftrag> auftraege = TSprechprotokoll::Eines().Auftraege();
    QCOMPARE(auftraege.size(), 11);
    for (qsizetype i = 1; i < auftraege.size(); ++i)
      QVERIFY2(auftraege[i].NachEnde && *auftraege[i].NachEnde >= 250, qPrintable(auftraege[i].Text));
  }

  // "Vorlesen" marks the group it reads, by the highlight a group gone to has, and takes
  // the mark away when it stops.
  void theGroupReadIsMarked() {
    TFenster fenster(Gehalten());
    TTrelbinForm& form = fenster.Form();
    QCOMPARE(fenster.Markiert(), "0 marks");
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE(fenster.Markiert(), "31");
    TSprechprotokoll::Eines().Ausreden();
    QTRY_COMPARE(fenster.Markiert(), "41");
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(fenster.Markiert(), "0 marks");
    // Read to its end, the last mark goes too.
    TSprechprotokoll::Eines().Einstellen({});
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    TSprechprotokoll::Eines().Ausreden();
    QTRY_VERIFY(!fenster.Vorleser().Liest());
    QCOMPARE(fenster.Markiert(), "0 marks");
  }

  // In a long number the rows follow the reading: the group read past the last row shown
  // brings its row on screen, and the rows move by that row only.
  void theRowsFollowTheReading() {
    TFenster fenster(Gehalten(), Zufallsziffern(7));
    TTrelbinForm& form = fenster.Form();
    form.SetSpeech(0, 0ms);
    const QList<TWertLabel::TZeile> vorher = form.ZerlegtLabel->gezeigteZeilen();
    QVERIFY(vorher.size() > 1);
    const qsizetype gezeigt = GruppenGezeigt(*form.ZerlegtLabel);
    const QString zweiteStelle = form.NummerLabel->gezeigteZeilen().value(1).Stelle;

    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(SageAus(gezeigt));
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte().size(), gezeigt + 1);
    QTRY_COMPARE(form.NummerLabel->gezeigteZeilen().first().Stelle, zweiteStelle);
    const QList<TWertLabel::TZeile> nachher = form.ZerlegtLabel->gezeigteZeilen();
    QCOMPARE(nachher.last().Gelesen.size(), 1);
    const auto [von, laenge] = nachher.last().Gelesen.first();
    QCOMPARE(nachher.last().Text.mid(von, laenge), nachher.last().Text.section(u' ', 0, 0, QString::SectionSkipEmpty));
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
  }

  // In a long number the rows follow a hearing as they follow a reading.
  void theRowsFollowAHearing() {
    TFenster fenster(Gehalten(), Zufallsziffern(8));
    TTrelbinForm& form = fenster.Form();
    form.SetSpeech(0, 0ms);
    const qsizetype gezeigt = GruppenGezeigt(*form.ZerlegtLabel);
    const QString zweiteStelle = form.NummerLabel->gezeigteZeilen().value(1).Stelle;
    QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(SageAus(gezeigt));
    QTRY_COMPARE(form.NummerLabel->gezeigteZeilen().first().Stelle, zweiteStelle);
    // The last row shown holds the group being read, the first after those shown at first.
    QVERIFY(form.ZerlegtLabel->gezeigteZeilen().last().Text.contains(Platzhalter));
    QVERIFY(fenster.Abfrage().Hoert());
    QTest::keyClick(&form, Qt::Key_Escape);
  }

  // After a check, the wrong groups are read with what was typed, each marked while it is
  // read; pressed again it stops, and so it does when the result goes.
  void theMistakesReadAloud() {
    TFenster fenster(Gehalten());
    TTrelbinForm& form = fenster.Form();
    QAction* fehler = fenster.Aktion("Fehler vorlesen");
    QVERIFY(!fehler->isVisible());
    PruefeMitZweiFehlern(form);
    QVERIFY(fehler->isVisible());
    QVERIFY(fehler->isEnabled());
    QCOMPARE(fehler->shortcut(), QKeySequence("Ctrl+Shift+L"));

    QTest::keySequence(&form, QKeySequence("Ctrl+Shift+L"));
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte(), In({"Gruppe 3: fünfundneunzig statt neunundfünfzig"}));
    QTRY_COMPARE(fenster.Markiert(), "59");
    TSprechprotokoll::Eines().Ausreden();
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte().value(1), "de_DE: Gruppe 5: fünfunddreißig statt dreiundfünfzig");
    QTRY_COMPARE(fenster.Markiert(), "53");
    QTest::keySequence(&form, QKeySequence("Ctrl+Shift+L"));
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte().value(2), "Halt");
    QCOMPARE(fenster.Markiert(), "0 marks");

    // "Weiter" takes the result away, and with it the reading.
    TSprechprotokoll::Eines().Neu();
    QTest::keySequence(&form, QKeySequence("Ctrl+Shift+L"));
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte().size(), 1);
    QTest::keySequence(&form, QKeySequence("Ctrl+Return"));
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte().value(1), "Halt");
    QVERIFY(!fehler->isVisible());
  }

  // Without an engine the speech's items are disabled, and the timed look works as before.
  void withoutAnEngine() {
    TSprechprotokoll::TEinstellung kaputt;
    kaputt.Kaputt = true;
    TFenster fenster(kaputt);
    TTrelbinForm& form = fenster.Form();
    for (const char* text : {"Hören und abfragen", "Langsamer", "Schneller", "Pause", "Pause 0,4 s", "Vorlesen"})
      QVERIFY2(!fenster.Aktion(text)->isEnabled(), qPrintable(text));
    QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!fenster.Abfrage().Hoert());
    QCOMPARE(form.NummerLabel->text(), QString::fromStdString(Pi));

    PruefeMitZweiFehlern(form);
    QVERIFY(fenster.Aktion("Fehler vorlesen")->isVisible());
    QVERIFY(!fenster.Aktion("Fehler vorlesen")->isEnabled());
    QTest::keyClick(&form, Qt::Key_Escape);

    form.SetLook({1000ms, false, 1000ms});
    QVERIFY(fenster.Aktion("Einprägen")->isEnabled());
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(fenster.Abfrage().Schaut());
    QCOMPARE(TSprechprotokoll::Eines().Texte(), QStringList{});
  }
};

QTEST_MAIN(THoerenTest)
#include "hoeren_test.moc"
