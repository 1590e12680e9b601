// Tests of TLangzahl: where its groups begin, how it is decoded, and what its bit counts answer at word and block edges.
#include "app/anzeige/Langzahl.h"

#include <QtTest>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/anzeige/Anzeigetext.h"
#include "zerlegen/Zerlegen.h"

using namespace trelbin;

namespace {

using Anfaenge = QList<qsizetype>;

std::string Bytes(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

TLangzahl Gruppiert(const std::string& nummer) { return TLangzahl(nummer, Zerlegen(nummer)); }

// Where each group of a grouped text without spaces of its own begins in the number.
Anfaenge AnfaengeIn(const std::string& zerlegt) {
  Anfaenge anfaenge;
  qsizetype byte = 0;
  for (std::size_t i = 0; i < zerlegt.size(); ++i) {
    if (zerlegt[i] == ' ') continue;
    if (i == 0 || zerlegt[i - 1] == ' ') anfaenge << byte;
    ++byte;
  }
  return anfaenge;
}

// Where the number says its groups begin, asked byte by byte.
Anfaenge AnfaengeVon(const TLangzahl& zahl) {
  Anfaenge anfaenge;
  for (std::size_t b = 0; b < zahl.Bytes(); ++b)
    if (zahl.GruppeVon(b) == b) anfaenge << static_cast<qsizetype>(b);
  return anfaenge;
}

// Empty where GruppeAb, GruppeVon and GruppenVor agree with `anfaenge` at every byte and
// a few beyond the end, else the first byte where they do not.
QString BitFehler(const TLangzahl& zahl, const Anfaenge& anfaenge) {
  const std::size_t n = zahl.Bytes();
  for (std::size_t b = 0; b <= n + 2; ++b) {
    const auto ab = std::lower_bound(anfaenge.begin(), anfaenge.end(), static_cast<qsizetype>(b));
    const std::size_t sollAb = ab == anfaenge.end() ? n : static_cast<std::size_t>(*ab);
    if (zahl.GruppeAb(b) != sollAb) return QString("GruppeAb(%1) is %2, not %3").arg(b).arg(zahl.GruppeAb(b)).arg(sollAb);
    const auto vor = static_cast<std::size_t>(ab - anfaenge.begin());
    if (zahl.GruppenVor(b) != vor)
      return QString("GruppenVor(%1) is %2, not %3").arg(b).arg(zahl.GruppenVor(b)).arg(vor);
    if (n == 0) continue;
    const auto von = std::upper_bound(anfaenge.begin(), anfaenge.end(), static_cast<qsizetype>(std::min(b, n - 1)));
    const auto sollVon = static_cast<std::size_t>(*std::prev(von));
    if (zahl.GruppeVon(b) != sollVon)
      return QString("GruppeVon(%1) is %2, not %3").arg(b).arg(zahl.GruppeVon(b)).arg(sollVon);
  }
  return {};
}

// Digits with runs of zeros, which a digit keeps behind it.
std::string MitNullen(std::size_t n, unsigned saat) {
  std::mt19937 zufall(saat);
  std::string ziffern(n, '0');
  for (char& c : ziffern) c = zufall() % 2 ? '0' : static_cast<char>('1' + zufall() % 9);
  return ziffern;
}

// UTF-8 characters of one to four bytes in random order, `zeichen` of them.
QByteArray Gemischt(int zeichen, unsigned saat) {
  const QByteArray arten[] = {"7", "\xc3\xa4", "\xe2\x82\xac", "\xf0\x9f\x98\x80"};
  std::mt19937 zufall(saat);
  QByteArray bytes;
  for (int i = 0; i < zeichen; ++i) bytes += arten[zufall() % 4];
  return bytes;
}

}  // namespace

class LangzahlTest : public QObject {
  Q_OBJECT

 private slots:
  // The groups begin where Zerlegen's do; a number's own spaces are characters of its
  // groups, never taken for the spaces between them; a NUL ends the number.
  void theGroupsBeginWhereZerlegensDo_data() {
    QTest::addColumn<QByteArray>("nummer");
    QTest::addColumn<Anfaenge>("anfaenge");
    QTest::addColumn<QString>("gruppiert");
    QTest::addColumn<int>("laengste");
    QTest::newRow("digits") << QByteArray("0401234567") << Anfaenge{0, 3, 5, 7} << " 040 12 34 567" << 3;
    QTest::newRow("a zero run kept with its digit") << QByteArray("10000") << Anfaenge{0} << " 10000" << 5;
    QTest::newRow("zero runs inside") << QByteArray("1000010") << Anfaenge{0, 5} << " 10000 10" << 5;
    QTest::newRow("zeros in front") << QByteArray("00012") << Anfaenge{0, 3} << " 000 12" << 3;
    QTest::newRow("a space between groups") << QByteArray("12 34") << Anfaenge{0, 2} << " 12  34" << 3;
    QTest::newRow("a space inside a group") << QByteArray("1 2") << Anfaenge{0} << " 1 2" << 3;
    QTest::newRow("spaces at each group's end") << QByteArray("1 2 3 4") << Anfaenge{0, 2, 4} << " 1  2  3 4" << 3;
    QTest::newRow("a tab is a character") << QByteArray("12\t34") << Anfaenge{0, 2} << " 12 \t34" << 3;
    QTest::newRow("a single character") << QByteArray("7") << Anfaenge{0} << "7" << 1;
    QTest::newRow("empty") << QByteArray() << Anfaenge{} << "" << 0;
    QTest::newRow("a NUL inside") << QByteArray("12\0 345", 7) << Anfaenge{0} << " 12" << 2;
    QTest::newRow("a NUL first") << QByteArray("\0" "12", 3) << Anfaenge{} << "" << 0;
  }
  void theGroupsBeginWhereZerlegensDo() {
    QFETCH(QByteArray, nummer);
    QFETCH(Anfaenge, anfaenge);
    QFETCH(QString, gruppiert);
    QFETCH(int, laengste);
    const std::string bytes = Bytes(nummer);
    const TLangzahl zahl = Gruppiert(bytes);
    QCOMPARE(AnfaengeVon(zahl), anfaenge);
    QCOMPARE(zahl.Gruppen(), static_cast<std::size_t>(anfaenge.size()));
    QCOMPARE(zahl.LaengsteGruppe(), static_cast<std::size_t>(laengste));
    QCOMPARE(zahl.Leer(), anfaenge.isEmpty());
    const QString ganz = zahl.Gruppiert(0, zahl.Bytes(), true);
    QCOMPARE(ganz, gruppiert);
    // As Zerlegen groups what stands in front of the NUL.
    const std::string vorNul = bytes.substr(0, bytes.find('\0'));
    QCOMPARE(ganz, QString::fromStdString(Zerlegen(vorNul)));
    QCOMPARE(QByteArray::fromStdString(std::string(zahl.Roh())), QByteArray::fromStdString(vorNul));
  }

  // At any length, across words and blocks and runs of zeros, the groups are Zerlegen's,
  // and the grouped text is Zerlegen's text.
  void theGroupsAreZerlegensAtAnyLength_data() {
    QTest::addColumn<int>("laenge");
    for (const int laenge : {2, 3, 63, 64, 65, 511, 512, 513, 4095, 4096, 4097, 70'000})
      QTest::addRow("%d digits", laenge) << laenge;
  }
  void theGroupsAreZerlegensAtAnyLength() {
    QFETCH(int, laenge);
    const std::string nummer = MitNullen(static_cast<std::size_t>(laenge), static_cast<unsigned>(laenge));
    const std::string zerlegt = Zerlegen(nummer);
    const TLangzahl zahl(nummer, zerlegt);
    const Anfaenge anfaenge = AnfaengeIn(zerlegt);
    const QString fehler = BitFehler(zahl, anfaenge);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QCOMPARE(zahl.Gruppiert(0, zahl.Bytes(), true), QString::fromStdString(zerlegt));
  }

  // GruppeAb, GruppeVon and GruppenVor count bits a word at a time and words a block of
  // 512 bytes at a time: groups that begin on either side of each edge, that span words
  // and blocks, and numbers that end on an edge.
  void theBitCountsHoldAtWordAndBlockEdges_data() {
    QTest::addColumn<int>("laenge");
    QTest::addColumn<Anfaenge>("anfaenge");
    QTest::newRow("on both sides of words' and blocks' edges")
        << 1100 << Anfaenge{0, 63, 64, 65, 127, 128, 191, 192, 511, 512, 513, 1023, 1024, 1099};
    QTest::newRow("one group across words and blocks") << 1500 << Anfaenge{0, 1499};
    QTest::newRow("one group, the whole number") << 2000 << Anfaenge{0};
    QTest::newRow("a word's last byte, a block's last byte") << 1100 << Anfaenge{0, 127, 511, 1023};
    QTest::newRow("a block without a group between two") << 1600 << Anfaenge{0, 10, 1100, 1590};
    QTest::newRow("ending on a word's edge") << 64 << Anfaenge{0, 62, 63};
    QTest::newRow("ending on a block's edge") << 1024 << Anfaenge{0, 511, 512, 1023};
    QTest::newRow("one byte past a block's edge") << 513 << Anfaenge{0, 512};
    Anfaenge jedes;
    for (qsizetype b = 0; b < 600; ++b) jedes << b;
    QTest::newRow("every byte a group") << 600 << jedes;
    Anfaenge verstreut{0};
    std::mt19937 zufall(17);
    while (verstreut.back() < 69'000) verstreut << verstreut.back() + 1 + static_cast<qsizetype>(zufall() % 300);
    QTest::newRow("scattered over many blocks") << 70'000 << verstreut;
  }
  void theBitCountsHoldAtWordAndBlockEdges() {
    QFETCH(int, laenge);
    QFETCH(Anfaenge, anfaenge);
    // A grouped text of ones with a space in front of each group.
    std::string nummer(static_cast<std::size_t>(laenge), '1'), zerlegt;
    for (qsizetype b = 0; b < laenge; ++b) zerlegt += std::string(anfaenge.contains(b) ? " 1" : "1");
    const TLangzahl zahl(nummer, zerlegt);
    const QString fehler = BitFehler(zahl, anfaenge);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QCOMPARE(zahl.Gruppen(), static_cast<std::size_t>(anfaenge.size()));
    qsizetype laengste = 0;
    for (qsizetype i = 0; i < anfaenge.size(); ++i)
      laengste = std::max(laengste, (i + 1 < anfaenge.size() ? anfaenge[i + 1] : laenge) - anfaenge[i]);
    QCOMPARE(zahl.LaengsteGruppe(), static_cast<std::size_t>(laengste));
  }

  // A stretch of the groups: each after a space as in the grouped text, the first without
  // one where asked, and where each group's first character stands in the text.
  void aStretchOfTheGroups_data() {
    QTest::addColumn<QByteArray>("nummer");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<bool>("ersteLuecke");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Anfaenge>("anfaenge");
    const QByteArray nummer("0401234567");
    QTest::newRow("whole") << nummer << 0 << 10 << true << " 040 12 34 567" << Anfaenge{1, 5, 8, 11};
    QTest::newRow("whole, without the first space") << nummer << 0 << 10 << false << "040 12 34 567"
                                                    << Anfaenge{0, 4, 7, 10};
    QTest::newRow("inside") << nummer << 3 << 7 << false << "12 34" << Anfaenge{0, 3};
    QTest::newRow("inside, with the first space") << nummer << 3 << 7 << true << " 12 34" << Anfaenge{1, 4};
    QTest::newRow("to beyond the end") << nummer << 7 << 99 << false << "567" << Anfaenge{0};
    QTest::newRow("nothing") << nummer << 5 << 5 << true << "" << Anfaenge{};
    QTest::newRow("a single character has no space") << QByteArray("7") << 0 << 1 << true << "7" << Anfaenge{0};
    QTest::newRow("UTF-8, a character split between groups")
        << QByteArray("1\xc3\xa4" "23") << 0 << 5 << true << QString::fromUtf8(" 1\xc3 \xa4" "23") << Anfaenge{1, 4};
    const QByteArray fenster("\xe4\x80\x93\xfc\x84");
    QTest::newRow("Windows-1252") << fenster << 0 << 5 << true << QStringLiteral(" ä€ “ü„") << Anfaenge{1, 4};
    QTest::newRow("Windows-1252, inside") << fenster << 2 << 5 << false << QStringLiteral("“ü„") << Anfaenge{0};
  }
  void aStretchOfTheGroups() {
    QFETCH(QByteArray, nummer);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(bool, ersteLuecke);
    QFETCH(QString, text);
    QFETCH(Anfaenge, anfaenge);
    const TLangzahl zahl = Gruppiert(Bytes(nummer));
    std::vector<qsizetype> an;
    QCOMPARE(zahl.Gruppiert(static_cast<std::size_t>(von), static_cast<std::size_t>(bis), ersteLuecke, &an), text);
    QCOMPARE(Anfaenge(an.begin(), an.end()), anfaenge);
  }

  // The whole number is UTF-8 or each byte is a character of Windows-1252: one byte that
  // is not UTF-8, wherever it stands, decodes all of it so, as the clipboard does.
  void aByteThatIsNotUtf8AnywhereDecodesAllAsWindows1252_data() {
    QTest::addColumn<QByteArray>("nummer");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("text");
    const QByteArray ae("\xc3\xa4"), emoji("\xf0\x9f\x98\x80");
    QTest::newRow("ASCII") << QByteArray("0401234567") << true << "0401234567";
    QTest::newRow("UTF-8 of one to four bytes") << "1" + ae + "\xe2\x82\xac" + emoji << true
                                                 << QString::fromUtf8("1ä€😀");
    QTest::newRow("not UTF-8 in front") << QByteArray("\xe4" "23") + ae << false << QStringLiteral("ä23Ã¤");
    QTest::newRow("not UTF-8 at the end") << ae.repeated(3000) + "\xe4" << false
                                          << QStringLiteral("Ã¤").repeated(3000) + u'ä';
    const QByteArray weit(2'500'000, '1');
    QTest::newRow("not UTF-8 far beyond 4096 bytes") << ae + weit + "\xe4" "2" << false
                                                     << QStringLiteral("Ã¤") + QString::fromLatin1(weit) + QStringLiteral("ä2");
    QTest::newRow("a character cut off at the very end") << QByteArray("12\xc3") << false << QStringLiteral("12Ã");
    QTest::newRow("a lone continuation byte") << QByteArray("12\xa4" "3") << false << QStringLiteral("12¤3");
    // Checked a mebibyte at a time, each piece ending before a character.
    const QByteArray mebi((1 << 20) - 1, '1');
    QTest::newRow("a two-byte character across a mebibyte") << mebi + ae + "2" << true
                                                          << QString::fromLatin1(mebi) + u'ä' + u'2';
    QTest::newRow("an emoji across a mebibyte") << mebi.left((1 << 20) - 2) + emoji << true
                                                << QString::fromLatin1(mebi.left((1 << 20) - 2)) + QString::fromUtf8(emoji);
    QTest::newRow("not UTF-8 behind a NUL") << ae + QByteArray(1, '\0') + "\xe4" << true << QStringLiteral("ä");
    QTest::newRow("Windows-1252's own characters") << QByteArray("\x80\x84\x93\x9f") << false << QStringLiteral("€„“Ÿ");
    QTest::newRow("German letters in Windows-1252") << QByteArray("\xe4\xf6\xfc\xdf") << false
                                                    << QStringLiteral("äöüß");
  }
  void aByteThatIsNotUtf8AnywhereDecodesAllAsWindows1252() {
    QFETCH(QByteArray, nummer);
    QFETCH(bool, utf8);
    QFETCH(QString, text);
    const TLangzahl zahl = Gruppiert(Bytes(nummer));
    QCOMPARE(zahl.Utf8(), utf8);
    const QString gezeigt = zahl.Text(0, zahl.Bytes());
    QCOMPARE(gezeigt.size(), text.size());
    QCOMPARE(gezeigt, text);
    QCOMPARE(zahl.Zeichen(), static_cast<std::int64_t>(text.toUcs4().size()));
    QCOMPARE(gezeigt, Volltext(zahl.Roh()));
    // The groups are the grouped text, decoded as the number is.
    const std::string zerlegt = Zerlegen(zahl.Roh());
    QCOMPARE(zahl.Gruppiert(0, zahl.Bytes(), true), utf8 ? QString::fromStdString(zerlegt) : Volltext(zerlegt));
  }

  // Each of the 255 bytes other than NUL is the character the clipboard gets for it.
  void everyByteOfWindows1252IsTheClipboardsCharacter() {
    std::string alle;
    for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
    const TLangzahl zahl = Gruppiert(alle);
    QVERIFY(!zahl.Utf8());
    QCOMPARE(zahl.Zeichen(), std::int64_t{255});
    const QString kopiert = Volltext(alle);
    QCOMPARE(zahl.Text(0, zahl.Bytes()), kopiert);
    for (std::size_t b = 0; b < alle.size(); ++b) QCOMPARE(zahl.Text(b, b + 1), kopiert.mid(static_cast<qsizetype>(b), 1));
  }

  // A place is a character, however many bytes it takes; where the characters are counted
  // ahead, in blocks of 4096 bytes, a character may span the block's edge.
  void placesCountCharactersAcrossBlocks_data() {
    QTest::addColumn<QByteArray>("nummer");
    QTest::addColumn<bool>("utf8");
    const QByteArray emoji("\xf0\x9f\x98\x80");
    QTest::newRow("ASCII") << QByteArray(9000, '7') << true;
    QTest::newRow("two-byte characters") << QByteArray("\xc3\xa4").repeated(5000) << true;
    QTest::newRow("two-byte characters, one byte later") << "1" + QByteArray("\xc3\xa4").repeated(5000) << true;
    QTest::newRow("three-byte characters") << "1" + QByteArray("\xe2\x82\xac").repeated(4000) << true;
    for (const int vorne : {0, 1, 2, 3})
      QTest::addRow("emoji after %d digits", vorne) << QByteArray(vorne, '1') + emoji.repeated(3000) << true;
    QTest::newRow("mixed") << Gemischt(6000, 3) << true;
    QTest::newRow("Windows-1252") << QByteArray("\xe4\x80" "12").repeated(3000) << false;
  }
  void placesCountCharactersAcrossBlocks() {
    QFETCH(QByteArray, nummer);
    QFETCH(bool, utf8);
    const TLangzahl zahl = Gruppiert(Bytes(nummer));
    QCOMPARE(zahl.Utf8(), utf8);
    const std::size_t n = zahl.Bytes();
    std::vector<std::size_t> anfaenge;  // where each character begins
    for (std::size_t b = 0; b < n; ++b)
      if (!utf8 || (static_cast<unsigned char>(nummer[static_cast<qsizetype>(b)]) & 0xC0) != 0x80) anfaenge.push_back(b);
    QCOMPARE(zahl.Zeichen(), static_cast<std::int64_t>(anfaenge.size()));
    for (std::size_t b = 0; b <= n; ++b) {
      const auto ab = std::lower_bound(anfaenge.begin(), anfaenge.end(), b);
      const auto stelle = static_cast<std::int64_t>(ab - anfaenge.begin());
      if (zahl.Stelle(b) != stelle) QFAIL(qPrintable(QString("Stelle(%1) is %2, not %3").arg(b).arg(zahl.Stelle(b)).arg(stelle)));
      const std::size_t anfang = ab == anfaenge.end() ? n : *ab;
      if (zahl.ZeichenAnfang(b) != anfang)
        QFAIL(qPrintable(QString("ZeichenAnfang(%1) is %2, not %3").arg(b).arg(zahl.ZeichenAnfang(b)).arg(anfang)));
    }
    const QList<uint> zeichen = Volltext(zahl.Roh()).toUcs4();
    for (std::size_t k = 0; k < anfaenge.size(); ++k) {
      const auto stelle = static_cast<std::int64_t>(k);
      if (zahl.ByteAn(stelle) != anfaenge[k])
        QFAIL(qPrintable(QString("ByteAn(%1) is %2, not %3").arg(k).arg(zahl.ByteAn(stelle)).arg(anfaenge[k])));
      // Each character decoded on its own is the whole number's character there.
      const QList<uint> eines = zahl.Text(anfaenge[k], zahl.ByteAn(stelle + 1)).toUcs4();
      if (eines != QList<uint>{zeichen[static_cast<qsizetype>(k)]}) QFAIL(qPrintable(QString("character %1").arg(k)));
    }
    QCOMPARE(zahl.ByteAn(-1), std::size_t{0});
    QCOMPARE(zahl.ByteAn(zahl.Zeichen()), n);
    QCOMPARE(zahl.ByteAn(zahl.Zeichen() + 5), n);
    QCOMPARE(zahl.Stelle(n + 5), zahl.Zeichen());
  }

  // Each character the number holds, once, for the widest a row can get; with more than a
  // few thousand different ones, none, so that the font's widest is taken instead.
  void eachCharacterOnceForTheWidths_data() {
    QTest::addColumn<QByteArray>("nummer");
    QTest::addColumn<QString>("zeichen");
    // Digits only, told at one look: all ten stand for them, as wide as each other in most fonts.
    QTest::newRow("digits") << QByteArray("1212340") << "0123456789";
    QTest::newRow("digits and a letter") << QByteArray("1212340x") << "01234x";
    QTest::newRow("UTF-8") << QByteArray("1\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80" "1\xc3\xa4") << QString::fromUtf8("1ä€😀");
    QTest::newRow("Windows-1252") << QByteArray("\xe4\x80\xe4" "1") << QStringLiteral("1ä€");
    QByteArray viele;
    for (char32_t c = 0x4E00; c < 0x4E00 + 10'000; ++c) viele += QString::fromUcs4(&c, 1).toUtf8();
    QTest::newRow("ten thousand different") << viele << QString();
  }
  void eachCharacterOnceForTheWidths() {
    QFETCH(QByteArray, nummer);
    QFETCH(QString, zeichen);
    const TLangzahl zahl = Gruppiert(Bytes(nummer));
    QList<uint> satz = zahl.Zeichensatz().toUcs4(), soll = zeichen.toUcs4();
    std::sort(satz.begin(), satz.end());
    std::sort(soll.begin(), soll.end());
    QCOMPARE(satz, soll);
  }

  // A stretch of the number decoded on its own, as far as the number goes.
  void aStretchOfTheNumber_data() {
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 0 << 10 << "0401234567";
    QTest::newRow("inside") << 3 << 7 << "1234";
    QTest::newRow("to beyond the end") << 7 << 99 << "567";
    QTest::newRow("backwards") << 5 << 3 << "";
    QTest::newRow("beyond the end") << 12 << 20 << "";
  }
  void aStretchOfTheNumber() {
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QString, text);
    QCOMPARE(Gruppiert("0401234567").Text(static_cast<std::size_t>(von), static_cast<std::size_t>(bis)), text);
  }
};

QTEST_GUILESS_MAIN(LangzahlTest)
#include "langzahl_test.moc"
