// Tests of Anzeigetext: the clipboard's copy of a number decoded by all of its bytes.
#include "app/anzeige/Anzeigetext.h"

#include <QtTest>

#include <string>

using namespace trelbin;

class AnzeigetextTest : public QObject {
  Q_OBJECT

 private slots:
  // The clipboard gets all of the number, decoded by all of its bytes: one that is not
  // UTF-8, however far into the number, makes all of it Windows-1252.
  void theCopyIsDecodedByAllItsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("copied");
    const QByteArray ones(16'400, '1');
    const QString onesText(16'400, u'1');
    QTest::newRow("not UTF-8 far into the number") << ones + "\xe4" "23" << onesText + QStringLiteral("ä23");
    QTest::newRow("not UTF-8 just beyond what one line holds")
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
