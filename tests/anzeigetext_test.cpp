// Tests of Anzeigetext: a number's bytes cut to what a label shows, never inside a character.
#include "app/Anzeigetext.h"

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
};

QTEST_GUILESS_MAIN(AnzeigetextTest)
#include "anzeigetext_test.moc"
