// TVorleser's tests through the window: what the engine is asked to say, in which language,
// with which pauses, what stops it, and the item without an engine. The engine is the tests'
// own plugin, which says nothing and records every request.
#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "TempDir.h"
#include "app/fenster/TrelbinUnit.h"
#include "app/vorlesen/Vorleser.h"
#include "app/vorlesen/Vorlesetext.h"
#include "testsprecher/Sprechprotokoll.h"

using namespace trelbin;

namespace {

const QStringList Nr0401234567{"null vier null", "zwölf", "vierunddreißig", "fünfhundertsiebenundsechzig"};
const QStringList Nr123456789{"zwölf", "vierunddreißig", "sechsundfünfzig", "siebenhundertneunundachtzig"};

QStringList In(const QString& sprache, const QStringList& texte) {
  QStringList gesagt;
  for (const QString& text : texte) gesagt << sprache + ": " + text;
  return gesagt;
}

// The window with a file loaded, of two numbers unless another is given, its engine loaded,
// and the first number shown.
class TFenster {
 public:
  explicit TFenster(const TSprechprotokoll::TEinstellung& einstellung = {},
                    std::string_view datei = "0401234567\n123456789\n") {
    TSprechprotokoll::Eines().Einstellen(einstellung);
    TSprechprotokoll::Eines().Neu();
    form_.LoadFile(QString::fromStdString(dir_.Write("nummern.txt", datei).string()));
    vorleser_ = form_.findChild<TVorleser*>();
    QSignalSpy bereit(vorleser_, &TVorleser::Bereit);
    form_.show();
    form_.activateWindow();
    if (!QTest::qWaitForWindowActive(&form_) || !bereit.wait()) return;
    verfuegbar_ = bereit.first().first().toBool();
    form_.Nr1ButtonClick();
  }

  TTrelbinForm& Form() { return form_; }
  TVorleser& Vorleser() { return *vorleser_; }
  bool Verfuegbar() const { return verfuegbar_; }
  QAction* Vorlesen() {
    for (QAction* aktion : form_.actions())
      if (aktion->text() == "Vorlesen") return aktion;
    return nullptr;
  }
  void Taste() { QTest::keyClick(&form_, Qt::Key_L, Qt::ControlModifier); }

 private:
  test::TTempDir dir_;
  TTrelbinForm form_;
  TVorleser* vorleser_ = nullptr;
  bool verfuegbar_ = false;
};

}  // namespace

class TVorleserTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { TSprechprotokoll::Eines().Einstellen({}); }

  // In the German voice the engine has, else in its own; with the pause between all groups.
  void readsTheGroupsOneAfterAnotherWithPauses_data() {
    QTest::addColumn<QList<QLocale>>("stimmen");
    QTest::addColumn<QString>("sprache");
    const QLocale englisch(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("German voice") << QList<QLocale>{englisch, QLocale(QLocale::German, QLocale::Germany)} << "de_DE";
    QTest::newRow("Swiss German voice") << QList<QLocale>{englisch, QLocale(QLocale::German, QLocale::Switzerland)}
                                        << "de_CH";
    QTest::newRow("no German voice") << QList<QLocale>{englisch} << "en_GB";
  }
  void readsTheGroupsOneAfterAnotherWithPauses() {
    QFETCH(QList<QLocale>, stimmen);
    QFETCH(QString, sprache);
    TFenster fenster({false, stimmen, false});
    QVERIFY(fenster.Verfuegbar());
    QVERIFY(fenster.Vorlesen()->isEnabled());
    QCOMPARE(fenster.Vorlesen()->shortcut(), QKeySequence("Ctrl+L"));

    fenster.Taste();
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte(), In(sprache, Nr0401234567));
    const QList<TAuftrag> auftraege = TSprechprotokoll::Eines().Auftraege();
    for (qsizetype i = 1; i < auftraege.size(); ++i) {
      QVERIFY2(auftraege[i].NachEnde.has_value(), qPrintable(auftraege[i].Text));
      QVERIFY2(*auftraege[i].NachEnde >= TVorleser::GruppenPause.count(), qPrintable(auftraege[i].Text));
    }

    // Read to its end, the key reads the number again from its start.
    QTRY_VERIFY(!fenster.Vorleser().Liest());
    fenster.Taste();
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte(), In(sprache, Nr0401234567 + Nr0401234567));
  }

  // The key again, another number shown or the window closed stops the engine in the midst
  // of a group; and a stopped reading does not go on with its next group.
  void stopsAtOnce_data() {
    QTest::addColumn<QString>("wie");
    QTest::addColumn<QStringList>("danach");
    QTest::newRow("the key again") << "Taste" << In("de_DE", Nr0401234567);
    QTest::newRow("another number") << "next Nr." << In("de_DE", Nr123456789);
    QTest::newRow("the window closed") << "schliessen" << QStringList{};
    QTest::newRow("the recall begins") << "Abfragen" << QStringList{};
  }
  void stopsAtOnce() {
    QFETCH(QString, wie);
    QFETCH(QStringList, danach);
    TSprechprotokoll::TEinstellung einstellung;
    einstellung.Festhalten = true;
    TFenster fenster(einstellung);
    fenster.Taste();
    QTRY_VERIFY(TSprechprotokoll::Eines().Spricht());

    if (wie == "Taste") fenster.Taste();
    if (wie == "next Nr.") fenster.Form().NextNrButton->click();
    if (wie == "schliessen") fenster.Form().close();
    if (wie == "Abfragen") QTest::keyClick(&fenster.Form(), Qt::Key_R, Qt::ControlModifier);
    const QStringList gehalten{"de_DE: null vier null", "Halt"};
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte(), gehalten);
    QVERIFY(!fenster.Vorleser().Liest());
    // Read aloud, a covered number would be given away.
    QCOMPARE(fenster.Vorlesen()->isEnabled(), wie != "Abfragen");

    if (danach.isEmpty()) return;
    einstellung.Festhalten = false;
    TSprechprotokoll::Eines().Einstellen(einstellung);
    fenster.Taste();
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte(), gehalten + danach);
    QTRY_VERIFY(!fenster.Vorleser().Liest());
  }

  // A reading begun while a group of the one before is still said: the engine tells the
  // stop's end only after the new first group was given, as speech-dispatcher does. That end
  // is not the new group's, which is said to its end before the next follows the pause.
  void aNewReadingSaysItsFirstGroupToTheEnd() {
    TSprechprotokoll::TEinstellung einstellung;
    einstellung.Festhalten = true;
    einstellung.SpaetesHalt = true;
    // Longer than the pause, so that a group taken for done too soon is cut off by the next.
    einstellung.Dauer = TVorleser::GruppenPause * 3 / 2;
    TFenster fenster(einstellung);
    fenster.Taste();
    QTRY_VERIFY(TSprechprotokoll::Eines().Spricht());
    einstellung.Festhalten = false;
    TSprechprotokoll::Eines().Einstellen(einstellung);

    fenster.Form().NextNrButton->click();
    fenster.Taste();
    const QStringList erwartet = QStringList{"de_DE: null vier null", "Halt"} + In("de_DE", Nr123456789);
    QTRY_VERIFY2_WITH_TIMEOUT(TSprechprotokoll::Eines().Texte() == erwartet,
                              qPrintable(TSprechprotokoll::Eines().Texte().join(" | ")), 30000);
    const QList<TAuftrag> auftraege = TSprechprotokoll::Eines().Auftraege();
    for (qsizetype i = 3; i < auftraege.size(); ++i) {
      QVERIFY2(auftraege[i].NachEnde.has_value(), qPrintable(auftraege[i].Text));
      QVERIFY2(*auftraege[i].NachEnde >= TVorleser::GruppenPause.count(), qPrintable(auftraege[i].Text));
    }
    QTRY_VERIFY(!fenster.Vorleser().Liest());
  }

  // Stopped in the pause after a group, the next group is not said.
  void stopsInThePauseBetweenGroups() {
    TFenster fenster;
    fenster.Taste();
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte().size(), 1);
    QTRY_VERIFY(!TSprechprotokoll::Eines().Spricht());
    fenster.Taste();
    fenster.Taste();
    const QStringList erwartet = QStringList{"de_DE: null vier null", "Halt"} + In("de_DE", Nr0401234567);
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte(), erwartet);
  }

  // A long number is read from the first row on screen, wherever its rows were scrolled to.
  void aLongNumberIsReadFromTheFirstRowOnScreen_data() {
    QTest::addColumn<QKeySequence>("taste");
    QTest::newRow("its first row") << QKeySequence();
    QTest::newRow("a page on") << QKeySequence("Ctrl+PgDown");
    QTest::newRow("its last rows") << QKeySequence("Ctrl+End");
  }
  void aLongNumberIsReadFromTheFirstRowOnScreen() {
    QFETCH(QKeySequence, taste);
    std::string ziffern(100'000, '0');
    std::mt19937 zufall(100'000);
    for (char& c : ziffern) c = static_cast<char>('0' + zufall() % 10);
    TSprechprotokoll::TEinstellung einstellung;
    einstellung.Festhalten = true;
    TFenster fenster(einstellung, ziffern + "\n");
    QVERIFY(fenster.Verfuegbar());
    TTrelbinForm& form = fenster.Form();
    QVERIFY(form.ZerlegtLabel->hatZeilen());
    if (!taste.isEmpty()) QTest::keySequence(&form, taste);
    const QString gruppe = form.ZerlegtLabel->gezeigteZeilen().first().Text.section(u' ', 0, 0);
    const QString stelle = form.NummerLabel->gezeigteZeilen().first().Stelle;
    QCOMPARE(stelle == "1", taste.isEmpty());
    fenster.Taste();
    QTRY_COMPARE(TSprechprotokoll::Eines().Texte(), In("de_DE", Vorlesetexte(" " + gruppe)));
    fenster.Taste();
    QTRY_VERIFY(!fenster.Vorleser().Liest());
  }

  // Before a number is shown there is nothing to read.
  void nothingToReadBeforeANumberIsShown() {
    TSprechprotokoll::Eines().Neu();
    TTrelbinForm form;
    QSignalSpy bereit(form.findChild<TVorleser*>(), &TVorleser::Bereit);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(bereit.wait());
    QCOMPARE(bereit.first().first().toBool(), true);
    for (QAction* aktion : form.actions())
      if (aktion->text() == "Vorlesen") QVERIFY(!aktion->isEnabled());
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!form.findChild<TVorleser*>()->Liest());
    QCOMPARE(TSprechprotokoll::Eines().Texte(), QStringList{});
  }

  // A loaded engine ends with the window, its thread too, so the program ends as usual.
  void aLoadedEngineEndsWithTheWindow() {
    auto fenster = std::make_unique<TFenster>();
    QVERIFY(fenster->Verfuegbar());
    fenster.reset();
    QCOMPARE(TSprechprotokoll::Eines().Motoren(), 0);
    QVERIFY(!TVorleser::Zurueckgelassen());
  }

  // An engine whose start does not return (a speech-dispatcher that does not answer) keeps
  // neither the window's end nor so the program's waiting: the program is told its thread
  // was left. Let go later, the thread cleans up.
  void closesWhileTheEngineHangsInItsStart() {
    TSprechprotokoll::TEinstellung einstellung;
    einstellung.Haengt = true;
    TSprechprotokoll::Eines().Einstellen(einstellung);
    auto form = std::make_unique<TTrelbinForm>();
    form->show();
    QTRY_VERIFY(TSprechprotokoll::Eines().Startet());
    form->close();
    form.reset();
    const bool nochHaengend = TSprechprotokoll::Eines().Startet();
    const bool zurueckgelassen = TVorleser::Zurueckgelassen();
    TSprechprotokoll::Eines().Loslassen();
    QVERIFY(nochHaengend);
    QVERIFY(zurueckgelassen);
    QTRY_COMPARE(TSprechprotokoll::Eines().Motoren(), 0);
    QTRY_VERIFY(!TSprechprotokoll::Eines().Startet());
    QTRY_VERIFY(!TVorleser::Zurueckgelassen());
  }

  // An engine that does not start, or one without a voice: the item is disabled, the key
  // does nothing, and the window works as before.
  void disabledWithoutEngineOrVoice_data() {
    QTest::addColumn<bool>("kaputt");
    QTest::addColumn<QList<QLocale>>("stimmen");
    QTest::newRow("engine fails") << true << QList<QLocale>{QLocale(QLocale::German, QLocale::Germany)};
    QTest::newRow("no voice") << false << QList<QLocale>{};
  }
  void disabledWithoutEngineOrVoice() {
    QFETCH(bool, kaputt);
    QFETCH(QList<QLocale>, stimmen);
    TFenster fenster({kaputt, stimmen, false});
    QVERIFY(!fenster.Verfuegbar());
    QVERIFY(!fenster.Vorlesen()->isEnabled());
    fenster.Taste();
    QVERIFY(!fenster.Vorleser().Liest());
    QCOMPARE(TSprechprotokoll::Eines().Texte(), QStringList{});
    QCOMPARE(fenster.Form().NummerLabel->text(), "0401234567");
    fenster.Form().NextNrButton->click();
    QCOMPARE(fenster.Form().NummerLabel->text(), "123456789");
  }
};

QTEST_MAIN(TVorleserTest)
#include "vorleser_test.moc"
