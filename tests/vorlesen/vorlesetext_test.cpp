// Vorlesetext's tests: German number words, and the text said for each kind of group.
#include <QTest>

#include "app/vorlesen/Vorlesetext.h"

using trelbin::Vorlesetexte;
using trelbin::Zahlwort;

// Checks the number words and the spoken texts as plain functions, string in and string out,
// without a window or a speech engine. Qt Test runs each slot ending in _data first, then the slot
// of the same name once for each row it added, and QFETCH picks the row's values up by column
// name. One pair of slots calls Zahlwort with an int; the other two pairs give Vorlesetexte a
// grouped number and compare the whole list, so a missing, extra or misplaced text fails as well.
class TVorlesetextTest : public QObject {
  Q_OBJECT

 private slots:
  // The words German spelling bends: sechzehn, siebzig, dreißig, "eins" only at the end.
  void numbersInGermanWords_data() {
    QTest::addColumn<int>("zahl");
    QTest::addColumn<QString>("wort");
    const std::pair<int, const char*> zeilen[] = {
        {0, "null"}, {1, "eins"}, {7, "sieben"}, {11, "elf"}, {12, "zwölf"}, {16, "sechzehn"},
        {17, "siebzehn"}, {20, "zwanzig"}, {21, "einundzwanzig"}, {30, "dreißig"}, {34, "vierunddreißig"},
        {60, "sechzig"}, {70, "siebzig"}, {99, "neunundneunzig"}, {100, "einhundert"}, {101, "einhunderteins"},
        {111, "einhundertelf"}, {200, "zweihundert"}, {567, "fünfhundertsiebenundsechzig"},
        {1000, "eintausend"}, {1001, "eintausendeins"}, {1100, "eintausendeinhundert"},
        {2345, "zweitausenddreihundertfünfundvierzig"}, {10000, "zehntausend"},
        {21000, "einundzwanzigtausend"}, {31001, "einunddreißigtausendeins"},
        {99999, "neunundneunzigtausendneunhundertneunundneunzig"}, {101000, "einhunderteintausend"},
        {999999, "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        // The millions apart, and "eine" before them.
        {1000000, "eine Million"}, {1000001, "eine Million eins"}, {2000000, "zwei Millionen"},
        {11000000, "elf Millionen"}, {21000000, "einundzwanzig Millionen"}, {101000000, "einhunderteine Millionen"},
        {1234567, "eine Million zweihundertvierunddreißigtausendfünfhundertsiebenundsechzig"},
        {999999999, "neunhundertneunundneunzig Millionen neunhundertneunundneunzigtausendneunhundertneunundneunzig"}};
    // The number itself names the row, so a failure shows which one went wrong. The word becomes a
    // QString here because a row's values must have exactly the types of its columns.
    for (const auto& [zahl, wort] : zeilen) QTest::addRow("%d", zahl) << zahl << QString::fromUtf8(wort);
  }
  void numbersInGermanWords() {
    QFETCH(int, zahl);
    QFETCH(QString, wort);
    QCOMPARE(Zahlwort(zahl), wort);
  }

  // Each teen is a word of its own, whatever stands before it: neunzehn, not "neunundzehn"
  // or "neunzig", alone, after the hundreds and beside the thousands.
  void theTeensInEveryPlace_data() {
    QTest::addColumn<QString>("zerlegt");
    QTest::addColumn<QStringList>("texte");
    const char* const zehner[] = {"elf",      "zwölf",    "dreizehn", "vierzehn", "fünfzehn",
                                  "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    // Indexed by the hundreds digit: the empty first entry leaves the teen alone, as in 12 beside
    // 112.
    const char* const hunderter[] = {"",            "einhundert",  "zweihundert", "dreihundert", "vierhundert",
                                     "fünfhundert", "sechshundert", "siebenhundert", "achthundert", "neunhundert"};
    for (int zehn = 11; zehn <= 19; ++zehn) {
      const QString wort = QString::fromUtf8(zehner[zehn - 11]);
      QString zerlegt;
      QStringList texte;
      for (int hundert = 0; hundert <= 9; ++hundert) {
        // For zehn = 12 the loop builds " 12 112 212" and so on up to 912, with "zwölf",
        // "einhundertzwölf" and so on beside them. Each group brings its own leading space.
        zerlegt += QStringLiteral(" %1").arg(hundert * 100 + zehn);
        texte << QString::fromUtf8(hunderter[hundert]) + wort;
      }
      // The teen once as the count of thousands and once behind them: for 12 these are 12000,
      // "zwölftausend", and 1012, "eintausendzwölf".
      zerlegt += QStringLiteral(" %1 %2").arg(zehn * 1000).arg(1000 + zehn);
      texte << wort + "tausend" << "eintausend" + wort;
      QTest::newRow(zehner[zehn - 11]) << zerlegt << texte;
    }
  }
  void theTeensInEveryPlace() {
    QFETCH(QString, zerlegt);
    QFETCH(QStringList, texte);
    QCOMPARE(Vorlesetexte(zerlegt), texte);
  }

  void oneTextForEachGroup_data() {
    QTest::addColumn<QString>("zerlegt");
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("the groups of 0401234567")
        << " 040 12 34 567" << QStringList{"null vier null", "zwölf", "vierunddreißig", "fünfhundertsiebenundsechzig"};
    QTest::newRow("a leading zero is read digit by digit")
        << " 0000 07 00" << QStringList{"null null null null", "null sieben", "null null"};
    QTest::newRow("a digit with its zeros is one number")
        << " 10 100 1000 10000" << QStringList{"zehn", "einhundert", "eintausend", "zehntausend"};
    // Nine digits are the longest group said as a number. In 9000019 the thousands are all zero
    // and add no word, so "neunzehn" follows the millions directly.
    QTest::newRow("seven to nine digits are one number, ten digit by digit")
        << " 1234567 9000019 123456789 1234567890"
        << QStringList{"eine Million zweihundertvierunddreißigtausendfünfhundertsiebenundsechzig",
                       "neun Millionen neunzehn",
                       "einhundertdreiundzwanzig Millionen vierhundertsechsundfünfzigtausendsiebenhundertneunundachtzig",
                       "eins zwei drei vier fünf sechs sieben acht neun null"};
    // One other character is enough to split the whole group into single characters with a space
    // between them: 1.0 gives "eins . null".
    QTest::newRow("other characters as they stand, the digits beside them by name")
        << " A1 -5 ß€ 1.0" << QStringList{"A eins", "- fünf", "ß €", "eins . null"};
    QTest::newRow("no number") << "" << QStringList{};
    // Doubled and trailing spaces must not produce empty texts in the list.
    QTest::newRow("spaces of the number's own say nothing") << "  12  34 " << QStringList{"zwölf", "vierunddreißig"};
    // QChar::isDigit is true for these digits too, so a test for digits by that alone would fail
    // this row.
    QTest::newRow("digits of other scripts are not read as numbers")
        << " ١٢ 12" << QStringList{QString::fromUtf8("١ ٢"), "zwölf"};
  }
  void oneTextForEachGroup() {
    QFETCH(QString, zerlegt);
    QFETCH(QStringList, texte);
    QCOMPARE(Vorlesetexte(zerlegt), texte);
  }
};

// No application object is created, as nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(TVorlesetextTest)
#include "vorlesetext_test.moc"
