// Tests of TWertLabel: a new text, however it reaches the label, leaves no rows or marks of the one before; rows drawn a step apart, each with its place in the margin; marks, highlights and hints in their row; the marks' colour by the window's lightness.
#include "app/anzeige/WertLabel.h"

#include <QAccessible>
#include <QImage>
#include <QtTest>

using namespace trelbin;

namespace {

constexpr int Schritt = 40;
using Zeilen = QList<TWertLabel::TZeile>;

QFont Mono() {
  QFont mono("DejaVu Sans Mono");
  mono.setPixelSize(20);
  return mono;
}

// Black on white, places in blue, highlights green, so that each is told by its colour.
void Farben(TWertLabel& label) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::PlaceholderText, Qt::blue);
  palette.setColor(QPalette::Highlight, Qt::green);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  label.setPalette(palette);
  label.setFont(Mono());
}

// Rows of these texts, with these places, in a font whose digits are all as wide.
void Zeige(TWertLabel& label, const QStringList& texte, int einzug = 0, const QStringList& stellen = {},
           const QString& trenner = {}) {
  Farben(label);
  Zeilen zeilen;
  for (qsizetype i = 0; i < texte.size(); ++i) zeilen.append({texte[i], {}, {}, stellen.value(i), {}});
  label.setZeilen(zeilen, Schritt, einzug, label.breite(texte.value(0)), trenner);
}

QImage Bild(TWertLabel& label) { return label.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The band of `bild` where its row `zeile` is drawn, one text height high.
QImage Band(const QImage& bild, int zeile, int hoehe) { return bild.copy(0, zeile * Schritt, bild.width(), hoehe); }

// The smallest rectangle holding every pixel of which `ist` holds.
template <typename F>
QRect Umriss(const QImage& bild, F ist) {
  QRect umriss;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (ist(QColor(bild.pixel(x, y)))) umriss |= QRect(x, y, 1, 1);
  return umriss;
}

bool Leer(const QImage& bild) {
  return Umriss(bild, [&](const QColor& c) { return c != QColor(bild.pixel(0, 0)); }).isEmpty();
}

bool Blau(const QColor& c) { return c.blue() - c.red() > 64; }
bool Schwarz(const QColor& c) { return c.red() < 128 && c.blue() < 128 && c.green() < 128; }

QColor Markenfarbe(const QColor& fenster) {
  TWertLabel label;
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, fenster);
  label.setPalette(palette);
  return label.markenfarbe();
}

}  // namespace

class WertLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void aNewTextHasNeitherRowsNorMarks_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("text");
    QTest::newRow("the label's own setText") << "TWertLabel" << "123456789";
    QTest::newRow("setText of the label it is made from") << "TPrefixLabel" << "123456789";
    QTest::newRow("the text property") << "Eigenschaft" << "123456789";
    QTest::newRow("the same text again") << "TWertLabel" << "0401234567";
    QTest::newRow("the same text again, through the label it is made from") << "TPrefixLabel" << "0401234567";
  }
  void aNewTextHasNeitherRowsNorMarks() {
    QFETCH(QString, weg);
    QFETCH(QString, text);
    TWertLabel label;
    label.setZeilen({{"0401", {{0, 3}}, {}, "1", {}}, {"234", {}, {{0, 2}}, "5", {{1, 2}}}, {"567", {}, {}, "8", {}}}, 30,
                    25, 60, QString());
    QCOMPARE(label.text(), QStringLiteral("0401234567"));
    QVERIFY(label.hatZeilen());
    label.setMarken({{4, 2}});
    label.setHervorgehoben({{0, 3}});
    label.setTipps({{6, 3}});

    if (weg == "TWertLabel") label.setText(text);
    if (weg == "TPrefixLabel") static_cast<TPrefixLabel&>(label).setText(text);
    if (weg == "Eigenschaft") QVERIFY(label.setProperty("text", text));
    QCOMPARE(label.text(), text);
    QVERIFY(!label.hatZeilen());
    QCOMPARE(label.gezeigteZeilen(), Zeilen{});
    QCOMPARE(label.einzug(), 0);
    QCOMPARE(label.marken(), QList<TWertLabel::Bereich>{});
    // Sized and drawn as a plain label with the text: no place, mark, highlight or hint left.
    TPrefixLabel plain;
    plain.setFont(label.font());
    plain.setText(text);
    QCOMPARE(label.size(), plain.size());
    QCOMPARE(label.grab().toImage(), plain.grab().toImage());
  }

  // Each row is drawn one step below the one before, and nothing between them, the first
  // as the label draws its text on one line; the rows of a later view are drawn as the
  // same rows were in an earlier one, from the top.
  void rowsAreDrawnOneStepApart() {
    TWertLabel label;
    Zeige(label, {"11", "22", "33"});
    const int hoehe = label.fontMetrics().height();
    QVERIFY(hoehe < Schritt);
    QCOMPARE(label.size(), QSize(label.breite("11"), 2 * Schritt + hoehe));
    const QImage alle = Bild(label);
    for (int z = 0; z < 3; ++z) QVERIFY2(!Leer(Band(alle, z, hoehe)), qPrintable(QString("row %1").arg(z)));
    for (int z = 0; z < 2; ++z)
      QVERIFY2(Leer(alle.copy(0, z * Schritt + hoehe, alle.width(), Schritt - hoehe)),
               qPrintable(QString("below row %1").arg(z)));

    // Rows alike, so that a row drawn a pixel off shows.
    TWertLabel gleich;
    Zeige(gleich, {"11", "11", "11"});
    const QImage einsen = Bild(gleich);
    QCOMPARE(Band(einsen, 1, hoehe), Band(einsen, 0, hoehe));
    QCOMPARE(Band(einsen, 2, hoehe), Band(einsen, 0, hoehe));
    TWertLabel eine;
    Farben(eine);
    eine.setText("11");
    QCOMPARE(Band(einsen, 0, hoehe), Bild(eine));

    Zeige(label, {"22", "33"});
    QCOMPARE(label.height(), Schritt + hoehe);
    const QImage ab1 = Bild(label);
    QCOMPARE(Band(ab1, 0, hoehe), Band(alle, 1, hoehe));
    QCOMPARE(Band(ab1, 1, hoehe), Band(alle, 2, hoehe));
  }

  // A row's place stands in the margin at its left, right-aligned, smaller than the row and
  // in the palette's colour for secondary text; the row after the margin is drawn as it is
  // without a place. The place is never a part of the label's text, nor of what a screen
  // reader is told: that is the rows' texts, the separator between them.
  void eachRowsPlaceStandsInTheMarginOutsideTheText_data() {
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("trenner");
    QTest::newRow("the number's rows") << QStringList{"1234", "5678", "90"} << QString();
    QTest::newRow("the groups' rows") << QStringList{"12 34", "56 78", "90"} << " ";
  }
  void eachRowsPlaceStandsInTheMarginOutsideTheText() {
    QFETCH(QStringList, zeilen);
    QFETCH(QString, trenner);
    const int einzug = 80;
    TWertLabel mit, ohne;
    Zeige(mit, zeilen, einzug, {"1", "41", "1.001"}, trenner);
    Zeige(ohne, zeilen, einzug, {}, trenner);
    QCOMPARE(mit.width(), einzug + mit.breite(zeilen[0]));
    QCOMPARE(mit.text(), zeilen.join(trenner));
    QCOMPARE(QAccessible::queryAccessibleInterface(&mit)->text(QAccessible::Name), zeilen.join(trenner));

    const int hoehe = mit.fontMetrics().height();
    const QImage bild = Bild(mit), ohneBild = Bild(ohne);
    QCOMPARE(bild.copy(einzug, 0, bild.width() - einzug, bild.height()),
             ohneBild.copy(einzug, 0, ohneBild.width() - einzug, ohneBild.height()));
    QVERIFY(Leer(ohneBild.copy(0, 0, einzug, ohneBild.height())));
    const QRect ziffern = Umriss(Band(bild, 0, hoehe).copy(einzug, 0, bild.width() - einzug, hoehe), Schwarz);
    for (int z = 0; z < 3; ++z) {
      const QImage rand = Band(bild, z, hoehe).copy(0, 0, einzug, hoehe);
      const QRect stelle = Umriss(rand, Blau);
      QVERIFY2(!stelle.isEmpty(), qPrintable(QString("row %1").arg(z)));
      QVERIFY(Umriss(rand, Schwarz).isEmpty());
      QVERIFY2(stelle.height() < ziffern.height(), qPrintable(QString("%1 of %2").arg(stelle.height()).arg(ziffern.height())));
      QVERIFY2(stelle.right() < einzug && stelle.right() > einzug - 2 * mit.fontMetrics().averageCharWidth(),
               qPrintable(QString("place ends at %1, the margin at %2").arg(stelle.right()).arg(einzug)));
    }
    // The longer place stands further left, as the shorter ones end where it ends.
    QVERIFY(Umriss(Band(bild, 2, hoehe).copy(0, 0, einzug, hoehe), Blau).left() <
            Umriss(Band(bild, 0, hoehe).copy(0, 0, einzug, hoehe), Blau).left());
  }

  // A row's marks, highlight and hints are drawn in that row only: the marks in their colour,
  // the highlight as a selection is, on the palette's highlight, and a hint slanted in the
  // palette's colour for secondary text, so that it is seen without its colour too.
  void aRowsMarksHighlightAndHintsStayInItsRow() {
    TWertLabel label;
    Farben(label);
    label.setZeilen({{"11 22", {}, {}, {}, {}},
                     {"33 44", {{0, 2}}, {}, {}, {}},
                     {"55 66", {}, {{3, 2}}, {}, {}},
                     {"77 88", {}, {}, {}, {{0, 2}}},
                     {"77 88", {}, {}, {}, {}}},
                    Schritt, 0, label.breite("11 22"), " ");
    const int hoehe = label.fontMetrics().height();
    const QImage bild = Bild(label);
    QVERIFY(label.markenfarbe().red() - label.markenfarbe().green() > 64);
    const auto rot = [](const QColor& c) { return c.red() - c.green() > 64; };
    const auto gruen = [](const QColor& c) { return c == QColor(Qt::green); };
    QList<QRect> marken, hervor, tipps;
    for (int z = 0; z < 5; ++z) {
      marken << Umriss(Band(bild, z, hoehe), rot);
      hervor << Umriss(Band(bild, z, hoehe), gruen);
      tipps << Umriss(Band(bild, z, hoehe), Blau);
    }
    const QRect keins;
    QCOMPARE(marken, (QList<QRect>{keins, marken[1], keins, keins, keins}));
    QCOMPARE(hervor, (QList<QRect>{keins, keins, hervor[2], keins, keins}));
    QCOMPARE(tipps, (QList<QRect>{keins, keins, keins, tipps[3], keins}));
    QVERIFY(!marken[1].isEmpty() && !hervor[2].isEmpty() && !tipps[3].isEmpty());
    // Over the first group, and over the second.
    const int luecke = label.breite("33 ");
    QVERIFY2(marken[1].right() < luecke, qPrintable(QString("mark to %1, the second group at %2").arg(marken[1].right()).arg(luecke)));
    QVERIFY(hervor[2].left() >= luecke - 1);
    QVERIFY2(tipps[3].right() < luecke, qPrintable(QString("hint to %1, the second group at %2").arg(tipps[3].right()).arg(luecke)));
    // The hinted group's ink has another shape than the same group's unhinted; the group
    // after it is drawn as it is.
    const auto tinte = [&](int zeile, int von, int bis) {
      QImage maske = Band(bild, zeile, hoehe).copy(von, 0, bis - von, hoehe);
      for (int y = 0; y < maske.height(); ++y)
        for (int x = 0; x < maske.width(); ++x)
          maske.setPixel(x, y, QColor(maske.pixel(x, y)) == Qt::white ? 0xFFFFFFFF : 0xFF000000);
      return maske;
    };
    QVERIFY(tinte(3, 0, luecke) != tinte(4, 0, luecke));
    QCOMPARE(tinte(3, luecke, bild.width()), tinte(4, luecke, bild.width()));
  }

  // The marks are dark red on a light window and light red on a dark one; a window of
  // lightness 128, the middle, counts as light.
  void aWindowOfLightness128CountsAsLight_data() {
    QTest::addColumn<QColor>("fenster");
    QTest::addColumn<int>("helligkeit");
    QTest::addColumn<bool>("hell");
    QTest::newRow("grey 127") << QColor(127, 127, 127) << 127 << false;
    QTest::newRow("grey 128") << QColor(128, 128, 128) << 128 << true;
    QTest::newRow("a blue of lightness 128") << QColor(0, 0, 255) << 128 << true;
    QTest::newRow("a dark blue of lightness 127") << QColor(0, 0, 254) << 127 << false;
  }
  void aWindowOfLightness128CountsAsLight() {
    QFETCH(QColor, fenster);
    QFETCH(int, helligkeit);
    QFETCH(bool, hell);
    QCOMPARE(fenster.lightness(), helligkeit);
    const QColor hellesFenster = Markenfarbe(Qt::white), dunklesFenster = Markenfarbe(Qt::black);
    QVERIFY(hellesFenster != dunklesFenster);
    QCOMPARE(Markenfarbe(fenster), hell ? hellesFenster : dunklesFenster);
  }
};

QTEST_MAIN(WertLabelTest)
#include "wertlabel_test.moc"
