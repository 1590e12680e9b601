// Tests of Anzeigetext: a number's bytes cut to what a label shows, never inside a character, and its groups cut where it is.
#include "app/anzeige/Anzeigetext.h"

#include <QtTest>

#include <string>

using namespace trelbin;

namespace {

std::string_view Bytes(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

// A number and its groups as Zerlegen makes them, from the groups: a space in front of each.
struct TGruppiert {
  QByteArray nummer, zerlegt;
  TGruppiert& operator<<(const QByteArray& gruppe) {
    nummer += gruppe;
    zerlegt += ' ' + gruppe;
    return *this;
  }
};

// `zeichen` one-byte characters, "100" or "1000" and then "10" after "10", each a group of
// its own as a digit keeps the zeros behind it; so is a character of several bytes after them.
TGruppiert Vorne(qsizetype zeichen) {
  TGruppiert g;
  g << (zeichen % 2 ? "100" : "1000");
  while (g.nummer.size() < zeichen) g << "10";
  return g;
}

}  // namespace

class AnzeigetextTest : public QObject {
  Q_OBJECT

 private slots:
  // An emoji takes two UTF-16 units: where the last place shown holds its first half,
  // the whole emoji is left out rather than half of it shown.
  void neverEndsInHalfACharacter_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    const qsizetype n = MaxAnzeigeZeichen;
    const QByteArray emoji("\xf0\x9f\x98\x80");  // U+1F600
    const QString pair = QString::fromUtf8(emoji);
    const auto sevens = [](qsizetype count) { return QByteArray(count, '7'); };
    QTest::newRow("first half on the last place") << sevens(n - 1) + emoji + "77" << QString(n - 1, u'7');
    QTest::newRow("first half on the last place, at the end") << sevens(n - 1) + emoji << QString(n - 1, u'7');
    QTest::newRow("both halves on the last two places") << sevens(n - 2) + emoji + "7" << QString(n - 2, u'7') + pair;
    QTest::newRow("just beyond the last place") << sevens(n) + emoji << QString(n, u'7');
    QTest::newRow("emojis only") << emoji.repeated(n) << pair.repeated(n / 2);
    QTest::newRow("Windows-1252 has no pairs") << sevens(n - 1) + "\xe4\xf6" << QString(n - 1, u'7') + u'ä';
  }
  void neverEndsInHalfACharacter() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const QString text = Anzeigetext(view, IstUtf8(view));
    QVERIFY(QStringView(text).isValidUtf16());
    QCOMPARE(text.size(), shown.size());
    QCOMPARE(text, shown);
  }

  // The choice between UTF-8 and Windows-1252 is made from what is shown: a byte that is
  // not UTF-8 beyond it does not change it, one on its last place does.
  void theShownPartChoosesItsDecoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    const qsizetype n = MaxAnzeigeZeichen;
    const QByteArray ae("\xc3\xa4");  // ä in UTF-8, "Ã¤" in Windows-1252
    const QString aeShown = QString::fromUtf8(ae);
    const QString aeAs1252 = QString::fromLatin1(ae);
    // A byte that is not UTF-8 followed by others; one alone at the end could be the start
    // of a character cut off there.
    const QByteArray bad("\xe4" "23");
    QTest::newRow("not UTF-8 just beyond the last place") << ae.repeated(n) + bad << aeShown.repeated(n);
    QTest::newRow("not UTF-8 on the last place") << ae.repeated(n - 1) + bad << aeAs1252.repeated(n / 2);
    QTest::newRow("not UTF-8 behind a pair left out") << QByteArray(n - 1, 'x') + "\xf0\x9f\x98\x80" + bad
                                                        << QString(n - 1, u'x');
    QTest::newRow("not UTF-8 behind a NUL") << ae + QByteArray(1, '\0') + bad << aeShown;
    QTest::newRow("not UTF-8 in front") << bad + ae << QStringLiteral("ä23Ã¤");
  }
  void theShownPartChoosesItsDecoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const QString text = Anzeigetext(view, IstUtf8(view));
    QCOMPARE(text.size(), shown.size());
    QCOMPARE(text, shown);
  }

  // The clipboard gets all of the number, decoded by all of its bytes, also where the part
  // shown was decoded otherwise.
  void theCopyIsDecodedByAllItsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("copied");
    const QByteArray ones(16'400, '1');
    const QString onesText(16'400, u'1');
    QTest::newRow("not UTF-8 far behind the part shown") << ones + "\xe4" "23" << onesText + QStringLiteral("ä23");
    QTest::newRow("not UTF-8 just behind the bytes shown")
        << QByteArray(MaxAnzeigeBytes, '1') + "\xe4" << QString(MaxAnzeigeBytes, u'1') + u'ä';
    QTest::newRow("UTF-8 throughout") << ones + "\xc3\xa4" "23" << onesText + QStringLiteral("ä23");
    QTest::newRow("a character cut off at the end") << ones + "\xc3" << onesText + u'Ã';
    QTest::newRow("not UTF-8 behind a NUL") << QByteArray("12\0\xe4", 4) << QStringLiteral("12") + QChar(0) + u'ä';
    QTest::newRow("Windows-1252's own characters") << QByteArray("\x80\x84\x93") << QStringLiteral("€„“");
  }
  void theCopyIsDecodedByAllItsBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, copied);
    const QString text = Volltext(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QCOMPARE(text.size(), copied.size());
    QCOMPARE(text, copied);
  }

  // The groups are cut where the number's bytes shown end, inside a group or after it, and
  // take the space behind the last of them, so that both labels end at the same character.
  void theGroupsEndWhereTheNumberShownEnds_data() {
    QTest::addColumn<QByteArray>("zerlegt");
    QTest::addColumn<QByteArray>("nummer");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QByteArray>("gezeigt");
    const QByteArray zerlegt(" 040 12 34 567"), nummer("0401234567");
    QTest::newRow("inside a group") << zerlegt << nummer << 4 << QByteArray(" 040 1");
    QTest::newRow("at a group's end, with the space behind it") << zerlegt << nummer << 5 << QByteArray(" 040 12 ");
    QTest::newRow("all of the number") << zerlegt << nummer << 10 << zerlegt;
    QTest::newRow("more bytes than the number has") << zerlegt << nummer << 11 << zerlegt;
    QTest::newRow("no bytes: the space in front") << zerlegt << nummer << 0 << QByteArray(" ");
    QTest::newRow("a tab behind the space is the number's") << QByteArray(" 12 \t34") << QByteArray("12\t34") << 2
                                                            << QByteArray(" 12 ");
    QTest::newRow("a NUL ends them, whatever the bytes") << QByteArray(" 12 \0" "345", 7) << QByteArray("12\0" "345", 6)
                                                         << 6 << QByteArray(" 12 ");
    QTest::newRow("a character split by a group") << QByteArray(" 1\xc3 \xa4" "23") << QByteArray("1\xc3\xa4" "23") << 3
                                                  << QByteArray(" 1\xc3 \xa4");
    // At the display's limit, as far as the last byte of the character on the last place.
    const qsizetype n = MaxAnzeigeZeichen;
    const std::pair<const char*, QByteArray> zeichen[] = {
        {"1", "7"}, {"2", "\xc3\xa4"}, {"3", "\xe2\x82\xac"}, {"4", "\xf0\x9f\x98\x80"}};
    for (const auto& [laenge, z] : zeichen) {
      const TGruppiert ganz = Vorne(n - 1) << z << "10";
      QTest::addRow("a %s-byte character on the last place", laenge)
          << ganz.zerlegt << ganz.nummer << int(n - 1 + z.size()) << (Vorne(n - 1) << z).zerlegt + ' ';
    }
  }
  void theGroupsEndWhereTheNumberShownEnds() {
    QFETCH(QByteArray, zerlegt);
    QFETCH(QByteArray, nummer);
    QFETCH(int, bytes);
    QFETCH(QByteArray, gezeigt);
    const std::string_view gruppen = GezeigteGruppen(Bytes(zerlegt), Bytes(nummer), static_cast<std::size_t>(bytes));
    QCOMPARE(QByteArray(gruppen.data(), static_cast<qsizetype>(gruppen.size())), gezeigt);
  }

  // What both labels show of a number: the number up to the display's limit, never half a
  // character, and its groups exactly as far, with the space behind the last, so that the
  // groups without their spaces are the number shown.
  void bothLabelsEndAtTheSameCharacter_data() {
    QTest::addColumn<QByteArray>("nummer");
    QTest::addColumn<QByteArray>("zerlegt");
    QTest::addColumn<QString>("nummerGezeigt");
    QTest::addColumn<QString>("zerlegtGezeigt");
    const qsizetype n = MaxAnzeigeZeichen;
    // `ganz` the number, `gezeigt` the groups of the part of it that is shown.
    const auto zeile = [](const char* name, const TGruppiert& ganz, const TGruppiert& gezeigt, bool utf8 = true) {
      const auto text = [utf8](const QByteArray& b) { return utf8 ? QString::fromUtf8(b) : QString::fromLatin1(b); };
      const QByteArray hinten = gezeigt.nummer.size() < ganz.nummer.size() ? " " : "";
      QTest::newRow(name) << ganz.nummer << ganz.zerlegt << text(gezeigt.nummer) << text(gezeigt.zerlegt + hinten);
    };
    const TGruppiert kurz = TGruppiert{} << "040" << "12" << "34" << "567";
    zeile("short", kurz, kurz);
    zeile("a NUL", TGruppiert{} << "12" << QByteArray("\0" "345", 4), TGruppiert{} << "12");
    const std::pair<const char*, QByteArray> zeichen[] = {{"a 1-byte character on the last place", "7"},
                                                          {"a 2-byte character on the last place", "\xc3\xa4"},
                                                          {"a 3-byte character on the last place", "\xe2\x82\xac"}};
    for (const auto& [name, z] : zeichen) zeile(name, Vorne(n - 1) << z << "10" << "10", Vorne(n - 1) << z);
    const QByteArray emoji("\xf0\x9f\x98\x80");
    zeile("a 4-byte character on the last two places", Vorne(n - 2) << emoji << "10", Vorne(n - 2) << emoji);
    zeile("a 4-byte character whose first half is on the last place", Vorne(n - 1) << emoji << "10", Vorne(n - 1));
    zeile("a 2-byte character just beyond the last place", Vorne(n) << "\xc3\xa4" << "10", Vorne(n));
    // Not UTF-8, so each byte is a character.
    zeile("Windows-1252 on the last place", Vorne(n - 1) << "\xe4" << "10", Vorne(n - 1) << "\xe4", false);
  }
  void bothLabelsEndAtTheSameCharacter() {
    QFETCH(QByteArray, nummer);
    QFETCH(QByteArray, zerlegt);
    QFETCH(QString, nummerGezeigt);
    QFETCH(QString, zerlegtGezeigt);
    const TAnzeigetexte texte = Anzeigetexte(Bytes(nummer), Bytes(zerlegt));
    QCOMPARE(texte.Nummer.size(), nummerGezeigt.size());
    QCOMPARE(texte.Nummer, nummerGezeigt);
    QCOMPARE(texte.Zerlegt.size(), zerlegtGezeigt.size());
    QCOMPARE(texte.Zerlegt, zerlegtGezeigt);
    QCOMPARE(QString(texte.Zerlegt).remove(u' '), texte.Nummer);
  }
};

QTEST_GUILESS_MAIN(AnzeigetextTest)
#include "anzeigetext_test.moc"
