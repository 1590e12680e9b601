// Tests of Anzeigetext: a number's bytes cut to what a label shows, never inside a character.
#include "app/anzeige/Anzeigetext.h"

#include <QtTest>

#include <string>

using namespace trelbin;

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
};

QTEST_GUILESS_MAIN(AnzeigetextTest)
#include "anzeigetext_test.moc"
