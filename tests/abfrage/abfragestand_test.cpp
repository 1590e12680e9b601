// Tests of TAbfragestand without a window: keys played on a number and what each group then shows, the part and the result; random keys on random numbers.
#include "app/abfrage/Abfragestand.h"

#include <QtTest>

#include <random>
#include <string>

#include "numberlist/Vergleich.h"
#include "zerlegen/Zerlegen.h"

using namespace trelbin;

namespace {

std::shared_ptr<const TLangzahl> Zahl(const std::string& nummer) { return Langzahl(nummer, Zerlegen(nummer)); }

QString Gruppe(const TLangzahl& zahl, std::size_t g) { return zahl.Text(zahl.GruppenAnfang(g), zahl.GruppenAnfang(g + 1)); }

// The characters of `text`, a pair of surrogates as one.
QStringList Zeichen(const QString& text) {
  QStringList zeichen;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype laenge = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    zeichen << text.mid(i, laenge);
    i += laenge - 1;
  }
  return zeichen;
}

// Plays keys, one word each: "t:TEXT" types TEXT a character at a time ("_" for a space),
// "r" Return, "b" Bis hier prüfen, "T" Tipp, "w" Weiter, "v" Vergleichen, "f" Falsche
// üben, "x" Backspace, "e" Escape. False for a word it does not know.
bool Spiele(TAbfragestand& stand, const QString& tasten) {
  for (const QString& wort : tasten.split(u' ', Qt::SkipEmptyParts)) {
    if (wort.startsWith("t:")) {
      for (const QString& c : Zeichen(wort.mid(2))) stand.Tippe(c == "_" ? QStringLiteral(" ") : c);
    } else if (wort == "r") {
      stand.Pruefe();
    } else if (wort == "b") {
      stand.Pruefe(true);
    } else if (wort == "T") {
      stand.Tipp();
    } else if (wort == "w") {
      stand.Weiter();
    } else if (wort == "v") {
      stand.Vergleiche();
    } else if (wort == "f") {
      stand.UebeFalsche();
    } else if (wort == "x") {
      stand.Loesche();
    } else if (wort == "e") {
      // As the window takes Escape: while practising, back to the result it began from;
      // a result stays.
      if (stand.Uebt())
        stand.UebenAbbrechen();
      else if (stand.Phase() == TAbfragestand::TPhase::Tippen)
        stand.Beende();
    } else {
      return false;
    }
  }
  return true;
}

// The phase and the part: "Tippen 0..5" while typing, "Üben 3..4" while a wrong group is
// practised, "Ergebnis 0..5" after the check, "Vergleich 0..5" while what was typed is shown
// beside what is right, "Aus".
QString Stand(const TAbfragestand& stand) {
  const QString teil = QString(" %1..%2").arg(stand.Von()).arg(stand.Bis());
  switch (stand.Phase()) {
    case TAbfragestand::TPhase::Aus:
      return "Aus";
    case TAbfragestand::TPhase::Tippen:
      return (stand.Uebt() ? "Üben" : "Tippen") + teil;
    case TAbfragestand::TPhase::Ergebnis:
      return (stand.Vergleicht() ? "Vergleich" : "Ergebnis") + teil;
  }
  return "?";
}

// The result line once there is one: after a check, or a check as far as typed.
QString Ergebnis(const TAbfragestand& stand) {
  const bool geprueft = stand.Phase() == TAbfragestand::TPhase::Ergebnis || stand.Ergebnis().BisHier;
  return geprueft ? Ergebnistext(stand.Ergebnis()) : QString();
}

// What each group shows, joined by "|": the group itself; its shape, "•" for a character
// typed, "◦" for one not yet, its spaces kept; "_" where it is hidden. In front "!" where it
// is marked wrong, "?" where a hint gave it; after it "=" and what stands in its place in
// the number's label, "≠" where that is drawn as wrong.
QString Sichten(const TAbfragestand& stand, const TLangzahl& zahl) {
  QStringList gruppen;
  for (std::size_t g = 0; g < zahl.Gruppen(); ++g) {
    const TAbdeckung::TSicht sicht = stand.Sicht(g);
    const QString eigen = Gruppe(zahl, g);
    QString text = sicht.Marke == TAbdeckung::TMarke::Falsch ? "!" : sicht.Marke == TAbdeckung::TMarke::Tipp ? "?" : "";
    if (sicht.Art == TAbdeckung::TArt::Leer) {
      text += u'_';
    } else if (sicht.Art == TAbdeckung::TArt::Form) {
      int gefuellt = sicht.Gefuellt;
      for (const QString& c : Zeichen(eigen)) text += c == " " ? QStringLiteral(" ") : gefuellt-- > 0 ? "•" : "◦";
    } else {
      text += eigen;
    }
    if (sicht.Getippt && (sicht.GetipptFalsch || !sicht.Getippt->isEmpty()))
      text += (sicht.GetipptFalsch ? "≠" : "=") + *sicht.Getippt;
    gruppen << text;
  }
  return gruppen.join(u'|');
}

// A number of random characters: mostly digits and zeros, by its kind also separators,
// spaces, letters, or a byte that makes it Windows-1252. Not a character of more bytes,
// which the groups, cut between bytes, may cut in two.
std::string Zufallsnummer(std::mt19937& zufall) {
  static const std::vector<std::vector<std::string>> arten{
      {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
      {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", ".", "/"},
      {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", " ", " "},
      {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", " ", "-", "a", "B"},
      {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/", "\xE9"}};
  const std::vector<std::string>& art = arten[zufall() % arten.size()];
  // One draw a statement, so that a seed gives the same numbers whatever the compiler.
  const std::size_t laengste = zufall() % 4 == 0 ? 80 : 25;
  const std::size_t laenge = 1 + zufall() % laengste;
  std::string nummer;
  for (std::size_t i = 0; i < laenge; ++i) {
    const std::string& c = zufall() % 3 == 0 ? art[0] : art[zufall() % art.size()];
    // Never two spaces in a row, which may make a group of spaces alone: the table has it.
    if (c != " " || nummer.empty() || nummer.back() != ' ') nummer += c;
  }
  return nummer;
}

// The bytes of `text` as C escapes, so that a failing number can be put into a table.
QString Bytes(const std::string& text) {
  QString bytes;
  for (const char c : text)
    bytes += c >= 32 && c < 127 ? QString(QChar(c)) : QString("\\x%1").arg(static_cast<unsigned char>(c), 2, 16, QChar(u'0'));
  return bytes;
}

// What must hold whatever keys came: a covered group never shows its own characters in
// either label, the groups before the part are shown and those after it hidden, a group
// of the part is shown while it is typed only where a hint gave it or it was typed.
QString Verletzt(const TAbfragestand& stand, const TLangzahl& zahl) {
  const bool aus = stand.Phase() == TAbfragestand::TPhase::Aus;
  const bool tippen = stand.Phase() == TAbfragestand::TPhase::Tippen;
  if (!aus && !(stand.Von() < stand.Bis() && stand.Bis() <= zahl.Gruppen())) return "the part is not within the number";
  if (tippen && !(stand.Schreibstelle() && *stand.Schreibstelle() < zahl.Bytes())) return "no place to type at";
  for (std::size_t g = 0; g < zahl.Gruppen(); ++g) {
    const TAbdeckung::TSicht sicht = stand.Sicht(g);
    const QString fehler = QString("group %1: ").arg(g + 1);
    const bool eigen = sicht.Art == TAbdeckung::TArt::Eigen, leer = sicht.Art == TAbdeckung::TArt::Leer;
    if (!eigen && !sicht.Getippt) return fehler + "covered, its own characters in the number's label";
    if (leer && (!sicht.Getippt->isEmpty() || sicht.Marke != TAbdeckung::TMarke::Keine)) return fehler + "hidden, not in both labels";
    if (sicht.Art == TAbdeckung::TArt::Form &&
        (sicht.Gefuellt < 0 || sicht.Gefuellt > Zeichen(Gruppe(zahl, g).remove(u' ')).size()))
      return fehler + QString("%1 dots filled").arg(sicht.Gefuellt);
    const bool imTeil = g >= stand.Von() && g < stand.Bis();
    if (aus) {
      if (!eigen || sicht.Getippt || sicht.Marke != TAbdeckung::TMarke::Keine) return fehler + "covered after the recall";
    } else if (stand.Uebt() && leer && g < stand.Von()) {
      return fehler + "hidden in front of the group practised";
    } else if (g < stand.Von() || (stand.Uebt() && !imTeil && !leer)) {
      // Practised, a wrong group has the others of its part around it; what comes after
      // the part stays hidden.
      if (!eigen || sicht.Getippt) return fehler + "not shown around the part";
    } else if (!imTeil) {
      if (!leer) return fehler + "shown after the part";
    } else if (tippen && eigen && sicht.Marke != TAbdeckung::TMarke::Tipp && (!sicht.Getippt || sicht.Getippt->isEmpty())) {
      return fehler + "shown while typed, neither given by a hint nor typed";
    }
  }
  return {};
}

// After a whole check the result is what the comparison gives for the part's groups and
// the answer, and the wrong groups are the ones marked. A group of spaces alone holds
// nothing to compare and is right.
QString Vergleichen(const TAbfragestand& stand, const TLangzahl& zahl) {
  std::string gruppen;
  std::vector<std::size_t> verglichen;
  std::size_t leer = 0;
  for (std::size_t g = stand.Von(); g < stand.Bis(); ++g) {
    const QString text = Gruppe(zahl, g).remove(u' ');
    if (text.isEmpty()) {
      ++leer;
      continue;
    }
    gruppen += ' ' + text.toStdString();
    verglichen.push_back(g);
  }
  const TVergleich vergleich = Vergleiche(gruppen, stand.Antwort().toStdString());
  const TAbfragestand::TErgebnis& ergebnis = stand.Ergebnis();
  if (ergebnis.Gruppen != stand.Bis() - stand.Von() || ergebnis.Richtige != vergleich.RichtigeGruppen() + leer)
    return QString("%1 of %2 right, the comparison says %3 of %4")
        .arg(ergebnis.Richtige)
        .arg(ergebnis.Gruppen)
        .arg(vergleich.RichtigeGruppen() + leer)
        .arg(stand.Bis() - stand.Von());
  for (std::size_t k = 0; k < verglichen.size(); ++k)
    if ((stand.Sicht(verglichen[k]).Marke == TAbdeckung::TMarke::Falsch) == vergleich.Richtig[k])
      return QString("group %1 marked %2").arg(verglichen[k] + 1).arg(vergleich.Richtig[k] ? "wrong" : "right");
  return {};
}

// The groups counted are the part's first, and those of them marked wrong are the ones
// the result does not count right.
QString Gezaehlt(const TAbfragestand& stand) {
  const TAbfragestand::TErgebnis& ergebnis = stand.Ergebnis();
  if (ergebnis.Gruppen > stand.Bis() - stand.Von()) return "more groups counted than the part has";
  std::size_t falsch = 0;
  for (std::size_t g = stand.Von(); g < stand.Von() + ergebnis.Gruppen; ++g)
    falsch += stand.Sicht(g).Marke == TAbdeckung::TMarke::Falsch;
  if (falsch != ergebnis.Gruppen - ergebnis.Richtige)
    return QString("%1 of %2 right, %3 marked wrong").arg(ergebnis.Richtige).arg(ergebnis.Gruppen).arg(falsch);
  return {};
}

// What must hold after the key `wort` of the table's keys, pressed while the recall was
// typing (`tippte`) and practising (`uebte`) or not.
QString Nachher(const TAbfragestand& stand, const TLangzahl& zahl, const QString& wort, bool tippte, bool uebte) {
  QString verletzt = Verletzt(stand, zahl);
  if (verletzt.isEmpty() && wort == "r" && tippte && !uebte) verletzt = Vergleichen(stand, zahl);
  if (verletzt.isEmpty() && wort == "b" && tippte && !uebte)
    verletzt = stand.Ergebnis().BisHier ? Gezaehlt(stand) : "not a check as far as typed";
  // Practice given up, the result it began from is shown as it was; one of practice
  // marks the groups still hard.
  if (verletzt.isEmpty() && wort == "e" && uebte)
    verletzt = stand.Phase() != TAbfragestand::TPhase::Ergebnis ? "not the result again"
               : stand.Ergebnis().Geuebt                         ? QString()
                                                                 : Gezaehlt(stand);
  return verletzt;
}

// The choices of the table's column "wahl", and the group the recall begins at.
std::pair<TAbfragestand::TWahl, std::size_t> Wahl(const QString& wahl) {
  TAbfragestand::TWahl w;
  std::size_t ab = 0;
  for (const QString& teil : wahl.split(u' ', Qt::SkipEmptyParts)) {
    if (teil.startsWith("teil="))
      w.Teil = teil.mid(5).toULongLong();
    else if (teil.startsWith("ab="))
      ab = teil.mid(3).toULongLong();
    else if (teil == "kette")
      w.Kette = true;
    else if (teil == "sofort")
      w.Sofort = true;
    else
      qFatal("no such choice: %s", qPrintable(teil));
  }
  return {w, ab};
}

}  // namespace

class AbfragestandTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row: the number, the choices ("teil=N", "kette", "sofort", and "ab=G" for the
  // group it begins at), the keys, and then the phase with the part, the result line and
  // what each group shows.
  void keysMoveTheRecallOn_data() {
    QTest::addColumn<QByteArray>("nummer");
    QTest::addColumn<QString>("wahl");
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("stand");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<QString>("sicht");
    const QByteArray a = "0401234567";                // 040 12 34 567
    const QByteArray pi = "314159265358979323846264";  // 31 41 59 26 53 58 97 93 23 84 6264
    const QString piZu = "◦◦|◦◦|◦◦|◦◦|◦◦|_|_|_|_|_|_";
    const QString piErster = "31|41|59|26|53|";

    // The whole number.
    QTest::newRow("whole: covered") << a << "" << "" << "Tippen 0..4" << "" << "◦◦◦|◦◦|◦◦|◦◦◦";
    QTest::newRow("whole: the shape fills as typed")
        << a << "" << "t:04012" << "Tippen 0..4" << "" << "•••=040|••=12|◦◦|◦◦◦";
    QTest::newRow("whole: right") << a << "" << "t:0401234567 r" << "Ergebnis 0..4" << "4 von 4 Gruppen richtig"
                                  << "040|12|34|567";
    QTest::newRow("whole: two groups wrong")
        << a << "" << "t:0401334568 r" << "Ergebnis 0..4" << "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13"
        << "040|!12|34|!567";
    QTest::newRow("whole: too short") << a << "" << "t:04012 r" << "Ergebnis 0..4"
                                      << "2 von 4 Gruppen richtig, die Antwort ist zu kurz, erster Fehler in Gruppe 3"
                                      << "040|12|!34|!567";
    QTest::newRow("whole: Return again, and keys after the check, change nothing")
        << a << "" << "t:0401334568 r r t:9 x T b" << "Ergebnis 0..4"
        << "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13" << "040|!12|34|!567";

    // What was typed beside what is right, until asked again.
    QTest::newRow("Vergleichen: what was typed for the wrong groups")
        << a << "" << "t:0401334568 r v" << "Vergleich 0..4" << "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13"
        << "040|!12≠13|34|!567≠568";
    QTest::newRow("Vergleichen: nothing typed there")
        << a << "" << "t:04012 r v" << "Vergleich 0..4"
        << "2 von 4 Gruppen richtig, die Antwort ist zu kurz, erster Fehler in Gruppe 3" << "040|12|!34≠|!567≠";
    QTest::newRow("Vergleichen twice: the marks alone again")
        << a << "" << "t:0401334568 r v v" << "Ergebnis 0..4" << "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13"
        << "040|!12|34|!567";
    QTest::newRow("Vergleichen while typing does nothing")
        << a << "" << "t:04 v" << "Tippen 0..4" << "" << "••◦=04|◦◦|◦◦|◦◦◦";

    // Backspace and Escape.
    QTest::newRow("Backspace") << a << "" << "t:0409 x t:1 x" << "Tippen 0..4" << "" << "•••=040|◦◦|◦◦|◦◦◦";
    QTest::newRow("Backspace with nothing typed") << a << "" << "x x t:0" << "Tippen 0..4" << "" << "•◦◦=0|◦◦|◦◦|◦◦◦";
    QTest::newRow("Escape shows the number") << a << "" << "t:04 e" << "Aus" << "" << "040|12|34|567";
    QTest::newRow("Escape after the check leaves the result")
        << a << "" << "t:0401334568 r e" << "Ergebnis 0..4" << "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13"
        << "040|!12|34|!567";
    QTest::newRow("no key acts after Escape") << a << "" << "e t:04 r T w v f" << "Aus" << "" << "040|12|34|567";

    // Separators count where the number has that very character next, and are dropped
    // elsewhere; the number's own spaces count for nothing, typed or not.
    QTest::newRow("separators dropped where the number has none")
        << a << "" << "t:040-12.34/5_6" << "Tippen 0..4" << "" << "•••=040|••=12|••=34|••◦=56";
    QTest::newRow("separators dropped, then right")
        << a << "" << "t:040_12-34.567/ r" << "Ergebnis 0..4" << "4 von 4 Gruppen richtig" << "040|12|34|567";
    QTest::newRow("separators kept where the number has them")
        << QByteArray("030-1234.56/78") << "" << "t:030-1234.56/78 r" << "Ergebnis 0..6" << "6 von 6 Gruppen richtig"
        << "030|-1|23|4.|56|/78";
    QTest::newRow("a separator where the number has another is dropped")
        << QByteArray("030-1234.56/78") << "" << "t:030.1234" << "Tippen 0..6" << ""
        << "•••=030|••=12|••=34|◦◦|◦◦|◦◦◦";
    QTest::newRow("the number's spaces typed")
        << QByteArray("0049 30 1234567") << "" << "t:0049_30" << "Tippen 0..6" << ""
        << "••=00|•• =49 |••=30| ◦|◦◦|◦◦◦◦";
    QTest::newRow("the number's spaces not typed")
        << QByteArray("0049 30 1234567") << "" << "t:00493012" << "Tippen 0..6" << ""
        << "••=00|•• =49|••=30| •=1|•◦=2|◦◦◦◦";
    QTest::newRow("the number's spaces typed, then right")
        << QByteArray("0049 30 1234567") << "" << "t:0049_30_1234567 r" << "Ergebnis 0..6" << "6 von 6 Gruppen richtig"
        << "00|49 |30| 1|23|4567";
    QTest::newRow("the number's spaces not typed, then right")
        << QByteArray("0049 30 1234567") << "" << "t:0049301234567 r" << "Ergebnis 0..6" << "6 von 6 Gruppen richtig"
        << "00|49 |30| 1|23|4567";
    QTest::newRow("the number's space typed before a group's first digit")
        << QByteArray("0049 30 1234567") << "" << "t:0049_30_" << "Tippen 0..6" << ""
        << "••=00|•• =49 |••=30| ◦= |◦◦|◦◦◦◦";
    QTest::newRow("a space typed twice where the number has one")
        << QByteArray("0049 30 1234567") << "" << "t:0049__30" << "Tippen 0..6" << ""
        << "••=00|•• =49 |••=30| ◦|◦◦|◦◦◦◦";

    // Two spaces in a row may make a group of spaces alone, which holds nothing to type.
    QTest::newRow("a group of spaces alone, the answer reaching it, is right")
        << QByteArray("000 0  20") << "" << "t:0000 r" << "Ergebnis 0..4"
        << "3 von 4 Gruppen richtig, die Antwort ist zu kurz, erster Fehler in Gruppe 4" << "000| 0|  |!20";
    QTest::newRow("a group of spaces alone, the answer not reaching it, is right")
        << QByteArray("000 0  20") << "" << "r" << "Ergebnis 0..4"
        << "1 von 4 Gruppen richtig, die Antwort ist zu kurz, erster Fehler in Gruppe 1" << "!000|! 0|  |!20";

    // Hints: the next group not typed yet, then the one after it; counted in the result.
    QTest::newRow("Tipp: the first group") << a << "" << "T" << "Tippen 0..4" << "" << "?040|◦◦|◦◦|◦◦◦";
    QTest::newRow("Tipp twice: the one after it") << a << "" << "T T" << "Tippen 0..4" << "" << "?040|?12|◦◦|◦◦◦";
    QTest::newRow("Tipp after a group typed") << a << "" << "t:040 T" << "Tippen 0..4" << "" << "•••=040|?12|◦◦|◦◦◦";
    QTest::newRow("Tipp in a group begun") << a << "" << "t:04 T" << "Tippen 0..4" << "" << "?040=04|◦◦|◦◦|◦◦◦";
    QTest::newRow("Tipp counted") << a << "" << "T t:0401234567 r" << "Ergebnis 0..4" << "4 von 4 Gruppen richtig, 1 Tipp"
                                  << "?040|12|34|567";
    QTest::newRow("two hints counted") << a << "" << "T T t:0401234567 r" << "Ergebnis 0..4"
                                       << "4 von 4 Gruppen richtig, 2 Tipps" << "?040|?12|34|567";
    QTest::newRow("no hint past the last group")
        << a << "" << "T T T T T T t:0401234567 r" << "Ergebnis 0..4" << "4 von 4 Gruppen richtig, 4 Tipps"
        << "?040|?12|?34|?567";
    QTest::newRow("no hint with all typed")
        << a << "" << "t:0401234567 T r" << "Ergebnis 0..4" << "4 von 4 Gruppen richtig" << "040|12|34|567";
    QTest::newRow("a hinted group typed wrong is wrong")
        << a << "" << "T t:1401234567 r" << "Ergebnis 0..4" << "3 von 4 Gruppen richtig, 1 Tipp, erster Fehler in Gruppe 1: 140"
        << "!040|12|34|567";

    // Checked as far as typed, and the recall goes on.
    QTest::newRow("Bis hier: the groups typed whole")
        << a << "" << "t:040123 b" << "Tippen 0..4" << "Bis hier 2 von 2 Gruppen richtig" << "040=040|12=12|•◦=3|◦◦◦";
    QTest::newRow("Bis hier: a wrong one")
        << a << "" << "t:0401334 b" << "Tippen 0..4" << "Bis hier 2 von 3 Gruppen richtig, erster Fehler in Gruppe 2: 13"
        << "040=040|!12≠13|34=34|◦◦◦";
    QTest::newRow("Bis hier, then on to the end")
        << a << "" << "t:04012 b t:34567 r" << "Ergebnis 0..4" << "4 von 4 Gruppen richtig" << "040|12|34|567";
    QTest::newRow("Bis hier, a hint after it") << a << "" << "t:040 b T" << "Tippen 0..4"
                                               << "Bis hier 1 von 1 Gruppe richtig" << "040=040|?12|◦◦|◦◦◦";
    QTest::newRow("Bis hier, then Backspace into the group checked")
        << a << "" << "t:04012 b x" << "Tippen 0..4" << "Bis hier 2 von 2 Gruppen richtig" << "040=040|•◦=1|◦◦|◦◦◦";

    // Each group checked as its last character is typed.
    QTest::newRow("Sofort: a right group") << a << "sofort" << "t:0401" << "Tippen 0..4" << "" << "040=040|•◦=1|◦◦|◦◦◦";
    QTest::newRow("Sofort: a wrong group") << a << "sofort" << "t:0411" << "Tippen 0..4" << ""
                                           << "!040≠041|•◦=1|◦◦|◦◦◦";
    QTest::newRow("Sofort: each group as it is completed")
        << a << "sofort" << "t:0411334" << "Tippen 0..4" << "" << "!040≠041|!12≠13|34=34|◦◦◦";
    QTest::newRow("Sofort: Backspace unchecks") << a << "sofort" << "t:0411 x x" << "Tippen 0..4" << ""
                                                << "••◦=04|◦◦|◦◦|◦◦◦";
    QTest::newRow("Sofort: typed right again after Backspace")
        << a << "sofort" << "t:0411 x x t:0" << "Tippen 0..4" << "" << "040=040|◦◦|◦◦|◦◦◦";
    QTest::newRow("Sofort, then Return") << a << "sofort" << "t:0411234567 r" << "Ergebnis 0..4"
                                         << "3 von 4 Gruppen richtig, erster Fehler in Gruppe 1: 041" << "!040|12|34|567";
    QTest::newRow("Sofort with the number's spaces not typed")
        << QByteArray("0049 30 1234567") << "sofort" << "t:00493" << "Tippen 0..6" << ""
        << "00=00|49 =49|•◦=3| ◦|◦◦|◦◦◦◦";

    // A part at a time: the groups before it shown, those after it hidden.
    QTest::newRow("part: covered") << pi << "teil=5" << "" << "Tippen 0..5" << "" << piZu;
    QTest::newRow("part: right") << pi << "teil=5" << "t:3141592653 r" << "Ergebnis 0..5" << "5 von 5 Gruppen richtig"
                                 << piErster + "_|_|_|_|_|_";
    QTest::newRow("part: wrong") << pi << "teil=5" << "t:3141592654 r" << "Ergebnis 0..5"
                                 << "4 von 5 Gruppen richtig, erster Fehler in Gruppe 5: 54" << "31|41|59|26|!53|_|_|_|_|_|_";
    QTest::newRow("part: Weiter after right, the next part")
        << pi << "teil=5" << "t:3141592653 r w" << "Tippen 5..10" << "" << piErster + "◦◦|◦◦|◦◦|◦◦|◦◦|_";
    QTest::newRow("part: Weiter after wrong, the same part again")
        << pi << "teil=5" << "t:3141592654 r w" << "Tippen 0..5" << "" << piZu;
    QTest::newRow("part: the next part checked")
        << pi << "teil=5" << "t:3141592653 r w t:5897932385 r" << "Ergebnis 5..10"
        << "4 von 5 Gruppen richtig, erster Fehler in Gruppe 10: 85" << piErster + "58|97|93|23|!84|_";
    QTest::newRow("part: the last part is the rest")
        << pi << "teil=5" << "t:3141592653 r w t:5897932384 r w" << "Tippen 10..11" << ""
        << piErster + "58|97|93|23|84|◦◦◦◦";
    QTest::newRow("part: no Weiter after the last part right")
        << pi << "teil=5" << "t:3141592653 r w t:5897932384 r w t:6264 r w" << "Ergebnis 10..11"
        << "1 von 1 Gruppe richtig" << piErster + "58|97|93|23|84|6264";
    QTest::newRow("part: Weiter while typing does nothing")
        << pi << "teil=5" << "t:31 w" << "Tippen 0..5" << "" << "••=31|◦◦|◦◦|◦◦|◦◦|_|_|_|_|_|_";
    QTest::newRow("part: hints are the part's")
        << pi << "teil=5" << "T t:3141592653 r w T" << "Tippen 5..10" << "" << piErster + "?58|◦◦|◦◦|◦◦|◦◦|_";
    QTest::newRow("part: hints counted in the part's result")
        << pi << "teil=5" << "T t:3141592653 r w T t:5897932384 r" << "Ergebnis 5..10"
        << "5 von 5 Gruppen richtig, 1 Tipp" << piErster + "?58|97|93|23|84|_";
    QTest::newRow("part: Bis hier")
        << pi << "teil=5" << "t:314159 b" << "Tippen 0..5" << "Bis hier 3 von 3 Gruppen richtig"
        << "31=31|41=41|59=59|◦◦|◦◦|_|_|_|_|_|_";
    QTest::newRow("part: Bis hier, then the part")
        << pi << "teil=5" << "t:314159 b t:2653 r w" << "Tippen 5..10" << "" << piErster + "◦◦|◦◦|◦◦|◦◦|◦◦|_";
    QTest::newRow("part: typed past its end holds no later group")
        << pi << "teil=2" << "t:314159" << "Tippen 0..2" << "" << "••=31|••=4159|_|_|_|_|_|_|_|_|_";

    // Each part from the first on, one part longer each time.
    QTest::newRow("Kette: the first part") << pi << "teil=5 kette" << "" << "Tippen 0..5" << "" << piZu;
    QTest::newRow("Kette: right, the first two parts")
        << pi << "teil=5 kette" << "t:3141592653 r w" << "Tippen 0..10" << "" << "◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|_";
    QTest::newRow("Kette: right again, the whole")
        << pi << "teil=5 kette" << "t:3141592653 r w t:31415926535897932384 r w" << "Tippen 0..11" << ""
        << "◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦◦◦";
    QTest::newRow("Kette: wrong, the same again")
        << pi << "teil=5 kette" << "t:3141592653 r w t:31415926535897932385 r w" << "Tippen 0..10" << ""
        << "◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|_";
    QTest::newRow("Kette from a later group")
        << pi << "teil=2 kette ab=3" << "t:2653 r w" << "Tippen 3..7" << "" << "31|41|59|◦◦|◦◦|◦◦|◦◦|_|_|_|_";

    // From a later group, the groups before it shown throughout.
    QTest::newRow("from group 4") << pi << "ab=3" << "" << "Tippen 3..11" << "" << "31|41|59|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦|◦◦◦◦";
    QTest::newRow("from group 4, right")
        << pi << "ab=3" << "t:265358979323846264 r" << "Ergebnis 3..11" << "8 von 8 Gruppen richtig"
        << "31|41|59|26|53|58|97|93|23|84|6264";
    QTest::newRow("from group 4, wrong")
        << pi << "ab=3" << "t:275358979323846264 r" << "Ergebnis 3..11"
        << "7 von 8 Gruppen richtig, erster Fehler in Gruppe 4: 27" << "31|41|59|!26|53|58|97|93|23|84|6264";
    QTest::newRow("from group 9, a part of 5 is what is left")
        << pi << "teil=5 ab=8" << "" << "Tippen 8..11" << "" << "31|41|59|26|53|58|97|93|◦◦|◦◦|◦◦◦◦";
    QTest::newRow("from past the last group, the last")
        << pi << "ab=20" << "" << "Tippen 10..11" << "" << "31|41|59|26|53|58|97|93|23|84|◦◦◦◦";
    QTest::newRow("from group 4, Weiter after right")
        << pi << "teil=3 ab=3" << "t:265358 r w" << "Tippen 6..9" << "" << "31|41|59|26|53|58|◦◦|◦◦|◦◦|_|_";

    // The wrong groups alone, each in its place among the others, until each was typed
    // right once; then the result of the check they came from.
    QTest::newRow("Falsche üben: the first wrong group")
        << a << "" << "t:0401334568 r f" << "Üben 1..2" << "" << "040|◦◦|34|567";
    QTest::newRow("Falsche üben: right, the next")
        << a << "" << "t:0401334568 r f t:12 r" << "Üben 3..4" << "" << "040|12|34|◦◦◦";
    QTest::newRow("Falsche üben: wrong, the same again")
        << a << "" << "t:0401334568 r f t:13 r" << "Üben 1..2" << "" << "040|◦◦|34|567";
    QTest::newRow("Falsche üben: typing") << a << "" << "t:0401334568 r f t:1" << "Üben 1..2" << "" << "040|•◦=1|34|567";
    QTest::newRow("Falsche üben: a hint") << a << "" << "t:0401334568 r f T" << "Üben 1..2" << "" << "040|?12|34|567";
    QTest::newRow("Falsche üben: all right once, the result again")
        << a << "" << "t:0401334568 r f t:12 r t:567 r" << "Ergebnis 0..4" << "2 von 4 Gruppen richtig, alle falschen geübt"
        << "040|12|34|567";
    QTest::newRow("Falsche üben: one was hard")
        << a << "" << "t:0401334568 r f t:13 r t:12 r t:567 r" << "Ergebnis 0..4"
        << "2 von 4 Gruppen richtig, geübt, 1 noch schwer" << "040|!12|34|567";
    QTest::newRow("Falsche üben again: the hard ones")
        << a << "" << "t:0401334568 r f t:13 r t:12 r t:567 r f" << "Üben 1..2" << "" << "040|◦◦|34|567";
    QTest::newRow("Falsche üben without wrong groups does nothing")
        << a << "" << "t:0401234567 r f" << "Ergebnis 0..4" << "4 von 4 Gruppen richtig" << "040|12|34|567";
    QTest::newRow("Falsche üben after Bis hier does nothing")
        << a << "" << "t:0401334 b f" << "Tippen 0..4" << "Bis hier 2 von 3 Gruppen richtig, erster Fehler in Gruppe 2: 13"
        << "040=040|!12≠13|34=34|◦◦◦";
    QTest::newRow("Falsche üben, Escape: the result again")
        << a << "" << "t:0401334568 r f t:12 r e" << "Ergebnis 0..4"
        << "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13" << "040|!12|34|!567";
    QTest::newRow("Falsche üben, Escape: the result again, with the groups the answer did not reach")
        << a << "" << "r f e" << "Ergebnis 0..4"
        << "0 von 4 Gruppen richtig, die Antwort ist zu kurz, erster Fehler in Gruppe 1" << "!040|!12|!34|!567";
    QTest::newRow("Falsche üben, Escape twice") << a << "" << "t:0401334568 r f e e" << "Ergebnis 0..4"
                                               << "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13" << "040|!12|34|!567";
    QTest::newRow("Falsche üben in a part, back to the part")
        << pi << "teil=5" << "t:3141592753 r f t:26 r" << "Ergebnis 0..5" << "4 von 5 Gruppen richtig, alle falschen geübt"
        << piErster + "_|_|_|_|_|_";
    QTest::newRow("Falsche üben in a part, then Weiter: the same part again")
        << pi << "teil=5" << "t:3141592753 r f t:26 r w" << "Tippen 0..5" << "" << piZu;

    // A number of one group.
    QTest::newRow("one group: right") << QByteArray("7") << "" << "t:7 r" << "Ergebnis 0..1" << "1 von 1 Gruppe richtig" << "7";
    QTest::newRow("one group: nothing typed")
        << QByteArray("7") << "" << "r" << "Ergebnis 0..1"
        << "0 von 1 Gruppe richtig, die Antwort ist zu kurz, erster Fehler in Gruppe 1" << "!7";
    QTest::newRow("one group: a hint, then no more") << QByteArray("7") << "" << "T T t:7 r" << "Ergebnis 0..1"
                                                     << "1 von 1 Gruppe richtig, 1 Tipp" << "?7";
    QTest::newRow("one group: wrong, Weiter") << QByteArray("7") << "teil=5" << "t:8 r w" << "Tippen 0..1" << "" << "◦";
    QTest::newRow("one group: practised")
        << QByteArray("7") << "" << "t:8 r f t:7 r" << "Ergebnis 0..1" << "0 von 1 Gruppe richtig, alle falschen geübt" << "7";
    QTest::newRow("one group: Sofort") << QByteArray("7") << "sofort" << "t:7" << "Tippen 0..1" << "" << "7=7";
  }
  void keysMoveTheRecallOn() {
    QFETCH(QByteArray, nummer);
    QFETCH(QString, wahl);
    QFETCH(QString, tasten);
    QFETCH(QString, stand);
    QFETCH(QString, ergebnis);
    QFETCH(QString, sicht);
    const auto [w, ab] = Wahl(wahl);
    const std::shared_ptr<const TLangzahl> zahl = Zahl(nummer.toStdString());
    TAbfragestand abfrage;
    abfrage.Wahl(w);
    QVERIFY(abfrage.Beginne(zahl, ab));
    QVERIFY2(Spiele(abfrage, tasten), qPrintable(tasten));
    QCOMPARE(Stand(abfrage), stand);
    QCOMPARE(Ergebnis(abfrage), ergebnis);
    QCOMPARE(Sichten(abfrage, *zahl), sicht);
  }

  // Random keys, mostly the right next character, on random numbers with random choices:
  // nothing covered is shown, a whole check says what the comparison says, and a check as
  // far as typed, or practice given up, counts what it marks. A failure names the number, the choices and the
  // keys as a row of the table below.
  void randomKeysKeepTheRecallTrue_data() {
    QTest::addColumn<uint>("saat");
    for (uint saat = 1; saat <= 16; ++saat) QTest::addRow("seed %u", saat) << saat;
  }
  void randomKeysKeepTheRecallTrue() {
    QFETCH(uint, saat);
    std::mt19937 zufall(saat);
    const auto ja = [&zufall](unsigned von) { return zufall() % von == 0; };
    for (int runde = 0; runde < 300; ++runde) {
      const std::string nummer = Zufallsnummer(zufall);
      const std::shared_ptr<const TLangzahl> zahl = Zahl(nummer);
      TAbfragestand::TWahl wahl;
      wahl.Teil = std::vector<std::size_t>{0, 1, 2, 3, 5}[zufall() % 5];
      wahl.Kette = ja(3);
      wahl.Sofort = ja(3);
      const auto ab = [&] { return static_cast<std::size_t>(zufall() % (zahl->Gruppen() + 2)); };
      TAbfragestand stand;
      stand.Wahl(wahl);
      const std::size_t anfang = ab();
      QVERIFY(stand.Beginne(zahl, anfang));
      QStringList tasten;
      const auto merke = [&tasten](const QString& wort) {
        if (wort.startsWith("t:") && !tasten.isEmpty() && tasten.last().startsWith("t:"))
          tasten.last() += wort.mid(2);
        else
          tasten << wort;
      };
      const auto fall = [&] {
        return QString("number \"%1\", teil=%2%3%4 ab=%5, keys \"%6\"")
            .arg(Bytes(nummer))
            .arg(wahl.Teil)
            .arg(wahl.Kette ? " kette" : "")
            .arg(wahl.Sofort ? " sofort" : "")
            .arg(anfang)
            .arg(tasten.join(u' '));
      };
      const int schritte = static_cast<int>(zufall() % 120);
      for (int schritt = 0; schritt < schritte; ++schritt) {
        const bool uebte = stand.Uebt();
        const bool tippte = stand.Phase() == TAbfragestand::TPhase::Tippen;
        const unsigned wurf = zufall() % 100;
        if (wurf < 45) {
          // The part's next character other than a space, as far as typed.
          const QStringList soll =
              Zeichen(zahl->Text(zahl->GruppenAnfang(stand.Von()), zahl->GruppenAnfang(stand.Bis())).remove(u' '));
          const qsizetype getippt = Zeichen(QString(stand.Antwort()).remove(u' ')).size();
          const QString c = getippt < soll.size() && !ja(8) ? soll[getippt] : QStringLiteral("7");
          stand.Tippe(c);
          merke("t:" + (c == " " ? QStringLiteral("_") : c));
        } else if (wurf < 57) {
          const QStringList andere{"0", "1", "9", " ", "-", ".", "/", "a", "ä", "é"};
          const QString c = andere[zufall() % andere.size()];
          stand.Tippe(c);
          merke("t:" + (c == " " ? QStringLiteral("_") : c));
        } else if (wurf < 66) {
          stand.Loesche();
          merke("x");
        } else if (wurf < 71) {
          stand.Tipp();
          merke("T");
        } else if (wurf < 78) {
          stand.Pruefe();
          merke("r");
        } else if (wurf < 82) {
          stand.Pruefe(true);
          merke("b");
        } else if (wurf < 89) {
          stand.Weiter();
          merke("w");
        } else if (wurf < 92) {
          stand.Vergleiche();
          merke("v");
        } else if (wurf < 99) {
          stand.UebeFalsche();
          merke("f");
        } else {
          Spiele(stand, "e");
          merke("e");
        }
        const QString verletzt = Nachher(stand, *zahl, tasten.last().startsWith("t:") ? "t:" : tasten.last(), tippte, uebte);
        QVERIFY2(verletzt.isEmpty(), qPrintable(verletzt + " after " + fall()));
        if (stand.Phase() == TAbfragestand::TPhase::Aus) break;
      }
    }
  }

  // What random keys found, kept: each key, a character at a time, held to the same rules.
  void foundCasesKeepTheRecallTrue_data() {
    QTest::addColumn<QByteArray>("nummer");
    QTest::addColumn<QString>("wahl");
    QTest::addColumn<QString>("tasten");
    QTest::newRow("the number's spaces, typed past") << QByteArray(" 198") << "" << "t:1987";
    QTest::newRow("the number's spaces, Sofort") << QByteArray(" 00 ") << "teil=5 sofort ab=1" << "t:0 f t:-07";
    QTest::newRow("a short answer, a long part") << QByteArray("18 0100240098030 7") << "ab=1" << "t:01007 r";
    QTest::newRow("a short answer, a long part, after Bis hier")
        << QByteArray("950500B000B40 6900700B-003-001700-00082 B-0000770970a005B06-0030") << "ab=3"
        << "t:0 b t:476a v x t:9 x x b t:6 v t:90770 x t:70B- f t:0 r";
    QTest::newRow("a short answer with separators") << QByteArray("107.9080040.059013..3") << "sofort ab=1"
                                                    << "t:799 w t:0 r";
    QTest::newRow("Sofort, a slip before a group of a space and a digit")
        << QByteArray("0049 30 1234567") << "sofort" << "t:004931";
    QTest::newRow("Bis hier, a slip before a group of a space and a digit")
        << QByteArray("0049 30 1234567") << "" << "t:004931 b";
  }
  void foundCasesKeepTheRecallTrue() {
    QFETCH(QByteArray, nummer);
    QFETCH(QString, wahl);
    QFETCH(QString, tasten);
    const auto [w, ab] = Wahl(wahl);
    const std::shared_ptr<const TLangzahl> zahl = Zahl(nummer.toStdString());
    TAbfragestand stand;
    stand.Wahl(w);
    QVERIFY(stand.Beginne(zahl, ab));
    QStringList gespielt;
    QString verletzt;
    for (const QString& wort : tasten.split(u' ', Qt::SkipEmptyParts)) {
      const QStringList einzeln = wort.startsWith("t:") ? Zeichen(wort.mid(2)) : QStringList{wort};
      for (const QString& taste : einzeln) {
        const QString spiel = wort.startsWith("t:") ? "t:" + taste : taste;
        const bool uebte = stand.Uebt(), tippte = stand.Phase() == TAbfragestand::TPhase::Tippen;
        QVERIFY(Spiele(stand, spiel));
        gespielt << spiel;
        if (verletzt.isEmpty()) {
          verletzt = Nachher(stand, *zahl, wort.startsWith("t:") ? "t:" : wort, tippte, uebte);
          if (!verletzt.isEmpty()) verletzt += " after " + gespielt.join(u' ');
        }
      }
    }
    QVERIFY2(verletzt.isEmpty(), qPrintable(verletzt));
  }

  // A number without groups is not recalled; one begun after it is recalled as any other.
  void anEmptyNumberIsNotRecalled() {
    TAbfragestand abfrage;
    QVERIFY(!abfrage.Beginne(nullptr, 0));
    QVERIFY(!abfrage.Beginne(Zahl(""), 0));
    QCOMPARE(Stand(abfrage), "Aus");
    QVERIFY(Spiele(abfrage, "t:1 x T b r w v f e"));
    QCOMPARE(Stand(abfrage), "Aus");
    QVERIFY(abfrage.Beginne(Zahl("12"), 0));
    QCOMPARE(Stand(abfrage), "Tippen 0..1");
  }
};

QTEST_GUILESS_MAIN(AbfragestandTest)
#include "abfragestand_test.moc"
