// Tests of long numbers: the number and its groups whole, in matching rows with their places, made only where they are on screen, and scrolled past the screen's height.
#include "app/anzeige/Wertezeilen.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <array>
#include <map>
#include <random>

#include "QtHilfen.h"
#include "TempDir.h"
#include "Zugaenglichkeit.h"
#include "app/anzeige/Anzeigetext.h"
#include "app/anzeige/Langzahl.h"
#include "app/anzeige/WertLabel.h"
#include "app/fenster/TrelbinUnit.h"
#include "zerlegen/Zerlegen.h"

using namespace trelbin;

namespace {

// The texts of the rows a label shows, in their order.
QStringList Texte(const TWertLabel* label) {
  QStringList texte;
  for (const TWertLabel::TZeile& zeile : label->gezeigteZeilen()) texte << zeile.Text;
  return texte;
}

// Random digits, `nullen` in ten of them zeros, so that runs of zeros come up, which the
// digit in front of them keeps in its group.
std::string Ziffern(std::size_t n, unsigned saat, unsigned nullen = 1) {
  std::mt19937 zufall(saat);
  std::string ziffern(n, '0');
  for (char& c : ziffern) c = zufall() % 10 < nullen ? '0' : static_cast<char>('1' + zufall() % 9);
  return ziffern;
}

// The characters `bytes` stands for, as the window decodes a number.
QString Dekodiert(std::string_view bytes, bool utf8) {
  return utf8 ? QString::fromUtf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))) : Volltext(bytes);
}

// The grouped text of a number without the space in front, as its groups' rows joined by a space read.
QString Gruppentext(const std::string& nummer, bool utf8) {
  const QString gruppiert = Dekodiert(Zerlegen(nummer), utf8);
  return gruppiert.startsWith(u' ') ? gruppiert.mid(1) : gruppiert;
}

// The group of the grouped text `zerlegt` that holds the byte `stelle` of the number.
QString GruppeUm(const std::string& zerlegt, std::size_t stelle) {
  std::size_t byte = 0;
  std::string gruppe;
  for (const char c : zerlegt) {
    if (c == ' ') {
      if (byte > stelle) break;
      gruppe.clear();
      continue;
    }
    gruppe += c;
    ++byte;
  }
  return QString::fromStdString(gruppe);
}

// The place each row should be labelled with: one more than the characters in front of it.
QStringList Stellen(const QStringList& nummern) {
  QStringList stellen;
  qlonglong vor = 0;
  for (const QString& zeile : nummern) {
    stellen << QLocale().toString(vor + 1);
    vor += zeile.toUcs4().size();
  }
  return stellen;
}

// Every row of a number as the labels show them, scrolled from the first row to the last a
// page at a time: the number's rows, the groups' rows and the places. A row no page
// showed is "<missing>".
struct TAlle {
  QStringList nummern, gruppen, stellen;
};
TAlle Alle(TWerteZeilen* zeilen, const TWertLabel* nummer, const TWertLabel* zerlegt) {
  std::map<std::int64_t, std::array<QString, 3>> gesehen;
  zeilen->Rolle(QAbstractSlider::SliderToMinimum);
  for (std::int64_t erste = -1; erste != zeilen->ErsteZeile();) {
    erste = zeilen->ErsteZeile();
    const auto& n = nummer->gezeigteZeilen();
    const auto& g = zerlegt->gezeigteZeilen();
    for (qsizetype i = 0; i < std::max(n.size(), g.size()); ++i)
      gesehen[erste + i] = {n.value(i).Text, g.value(i).Text, n.value(i).Stelle};
    zeilen->Rolle(QAbstractSlider::SliderPageStepAdd);
  }
  TAlle alle;
  const std::int64_t anzahl = std::max(zeilen->Zeilen(), gesehen.empty() ? 0 : gesehen.rbegin()->first + 1);
  for (std::int64_t z = 0; z < anzahl; ++z) {
    const auto zeile = gesehen.find(z);
    const bool da = zeile != gesehen.end();
    alle.nummern << (da ? zeile->second[0] : "<missing>");
    alle.gruppen << (da ? zeile->second[1] : "<missing>");
    alle.stellen << (da ? zeile->second[2] : "<missing>");
  }
  return alle;
}

// Where two texts first differ, with a few characters around it.
QString Unterschied(const QString& ist, const QString& soll) {
  qsizetype i = 0;
  while (i < ist.size() && i < soll.size() && ist[i] == soll[i]) ++i;
  const qsizetype von = std::max<qsizetype>(0, i - 20);
  return QString("at %1 of %2: \"…%3…\", not \"…%4…\"")
      .arg(i)
      .arg(soll.size())
      .arg(ist.mid(von, 40), soll.mid(von, 40));
}

// Empty where the rows are the whole number `text` and its groups `gruppiert`: the number's
// rows one after the other are the number, the groups' rows joined by a space the grouped
// text, so that no group is split between rows, and each row is labelled with the place of
// its first character; where `gleich`, each row's groups are its row of the number.
QString ZeilenFehler(const TAlle& alle, const QString& text, const QString& gruppiert, bool gleich = true) {
  if (alle.nummern.size() < 2) return QString("%1 rows").arg(alle.nummern.size());
  if (alle.nummern.join(QString()) != text) return "the rows " + Unterschied(alle.nummern.join(QString()), text);
  if (alle.gruppen.join(u' ') != gruppiert)
    return "the groups' rows " + Unterschied(alle.gruppen.join(u' '), gruppiert);
  const QStringList stellen = Stellen(alle.nummern);
  for (qsizetype k = 0; k < alle.nummern.size(); ++k) {
    if (alle.nummern[k].isEmpty()) return QString("row %1 is empty").arg(k);
    if (alle.stellen[k] != stellen[k])
      return QString("row %1 is labelled %2, not %3").arg(k).arg(alle.stellen[k], stellen[k]);
    if (gleich && QString(alle.gruppen[k]).remove(u' ') != alle.nummern[k])
      return QString("row %1: groups \"%2\" under \"%3\"").arg(k).arg(alle.gruppen[k], alle.nummern[k]);
  }
  return {};
}

// Empty where the first row each label shows is row `zeile` of the number, labelled with the
// place of its first character, and both labels show as many rows; else what they show.
QString ZeigtZeile(const TWerteZeilen* zeilen, const TWertLabel* nummer, const TWertLabel* zerlegt,
                   std::int64_t zeile) {
  const TLangzahl* zahl = zeilen->Zahl();
  const auto [von, bis] = zeilen->Zeile(zeile);
  const auto& n = nummer->gezeigteZeilen();
  const auto& g = zerlegt->gezeigteZeilen();
  if (zeilen->ErsteZeile() != zeile) return QString("shown from row %1, not %2").arg(zeilen->ErsteZeile()).arg(zeile);
  if (n.isEmpty() || n.size() != g.size()) return QString("%1 and %2 rows shown").arg(n.size()).arg(g.size());
  if (n[0].Stelle != QLocale().toString(static_cast<qlonglong>(zahl->Stelle(von) + 1)) ||
      n[0].Text != zahl->Text(von, bis) || g[0].Text != zahl->Gruppiert(von, bis, false))
    return QString("the first rows are %1 \"%2\" and \"%3\"").arg(n[0].Stelle, n[0].Text, g[0].Text);
  return {};
}

// The two value labels, the groups' caption and a result line in a window of their own,
// placed as on the form: the number's rows and its groups' rows 40 apart. A font whose
// digits are all as wide, black on white, so that what is drawn can be told apart.
struct TZeilenFenster {
  static constexpr int Rand = 16;

  QWidget fenster;
  TWertLabel* nummer = new TWertLabel(&fenster);
  TWertLabel* zerlegt = new TWertLabel(&fenster);
  QWidget* beschriftung = new QWidget(&fenster);
  QWidget* ergebnis = new QWidget(&fenster);
  TWerteZeilen* zeilen = new TWerteZeilen(&fenster, nummer, zerlegt, beschriftung);

  explicit TZeilenFenster(std::shared_ptr<const TLangzahl> zahl) {
    QPalette palette = fenster.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, Qt::blue);
    fenster.setPalette(palette);
    for (TWertLabel* label : {nummer, zerlegt}) label->setFont(test::Pixels(20, "DejaVu Sans Mono"));
    nummer->move(200, 56);
    zerlegt->move(208, 96);
    beschriftung->move(144, 96);
    ergebnis->resize(100, 20);
    zeilen->Zahl(std::move(zahl));
  }
  // A number made of its groups, each after a space.
  static std::shared_ptr<const TLangzahl> Gruppen(const QString& gruppen) {
    return Langzahl(QString(gruppen).remove(u' ').toStdString(), gruppen.toStdString());
  }
  static std::shared_ptr<const TLangzahl> Zahl(const std::string& nummer) { return Langzahl(nummer, Zerlegen(nummer)); }

  int Hoehe() const { return zerlegt->fontMetrics().height(); }
  // From a pair of rows to the next: the number's row, its groups' row, and half a line more.
  int Schritt() const { return 2 * (zerlegt->y() - nummer->y()) + Hoehe() / 2; }
  // `breite` wide and room for `anzahl` rows, and `mehr` pixels more high.
  QSize Raum(int breite, int anzahl, int mehr = 0) const {
    return {breite, zerlegt->y() + Hoehe() + (anzahl - 1) * Schritt() + Rand + mehr};
  }
  QSize Lege(QSize raum, QWidget* ergebnisZeile = nullptr) { return zeilen->Lege(raum, Rand, ergebnisZeile); }
  // What rows that scroll keep below them for a result line.
  int Ergebnisraum() const { return Rand / 2 + fenster.fontMetrics().height(); }
  QScrollBar* Rollbalken() const { return fenster.findChild<QScrollBar*>("WerteRollbalken"); }
  bool Rollt() const { return Rollbalken() && !Rollbalken()->isHidden(); }
  QString Zeigt(std::int64_t zeile) const { return ZeigtZeile(zeilen, nummer, zerlegt, zeile); }
  // The place of the first character on the first row shown, from 1.
  qlonglong ErsteStelle() const { return QLocale().toLongLong(nummer->gezeigteZeilen().value(0).Stelle); }
};

// Twenty ones, then twenty twos, ...: groups of twenty, so that each row holds one group
// wherever a row holds less than thirty bytes.
QString Zwanziger(int gruppen) {
  QString text;
  for (int g = 0; g < gruppen; ++g) text += u' ' + QString(20, QChar(u'1' + g % 9));
  return text;
}

// Empty where the rows' scroll bar stands whole at the window's right edge, as wide as it
// asks to be and as high as the rows shown, at most to the margin `rand` above the window's
// bottom, and no row runs under it; else what is wrong.
QString RollbalkenFehler(const QWidget& fenster, const TWertLabel* nummer, const TWertLabel* zerlegt, int rand) {
  const auto* rollbalken = fenster.findChild<QScrollBar*>("WerteRollbalken");
  if (!rollbalken || rollbalken->isHidden()) return "no scroll bar";
  const int unten = std::min(zerlegt->geometry().bottom() + 1, fenster.height() - rand);
  const QRect soll(fenster.width() - rollbalken->sizeHint().width(), nummer->y(), rollbalken->sizeHint().width(),
                   unten - nummer->y());
  const auto text = [](const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  if (rollbalken->geometry() != soll || !fenster.rect().contains(soll))
    return QString("scroll bar at %1, not %2, in a window of %3x%4")
        .arg(text(rollbalken->geometry()), text(soll))
        .arg(fenster.width())
        .arg(fenster.height());
  for (const TWertLabel* label : {nummer, zerlegt})
    for (const QString& zeile : Texte(label))
      if (const int ende = label->x() + label->einzug() + label->breite(zeile); ende > rollbalken->x())
        return QString("row \"%1\" ends at %2, under the scroll bar at %3").arg(zeile).arg(ende).arg(rollbalken->x());
  return {};
}

// Whether a pixel is of the rows' black text, not the places' blue.
bool Tinte(QRgb pixel) { return qGray(pixel) < 128 && qBlue(pixel) - qRed(pixel) < 64; }

// The rows of the text drawn in `bild` from `links` to `rechts`, each as its first and last pixel row.
QList<QPair<int, int>> Tintenzeilen(const QImage& bild, int links, int rechts) {
  QList<QPair<int, int>> zeilen;
  for (int y = 0; y < bild.height(); ++y) {
    bool tinte = false;
    for (int x = links; x < rechts && !tinte; ++x) tinte = Tinte(bild.pixel(x, y));
    if (tinte && (zeilen.isEmpty() || zeilen.back().second != y - 1))
      zeilen.append({y, y});
    else if (tinte)
      zeilen.back().second = y;
  }
  return zeilen;
}

// The first column of ink in the pixel rows from `oben` to `unten`, right of `links`.
int ErsteTinte(const QImage& bild, int oben, int unten, int links) {
  for (int x = links; x < bild.width(); ++x)
    for (int y = oben; y <= unten; ++y)
      if (Tinte(bild.pixel(x, y))) return x;
  return -1;
}

}  // namespace

class WerteZeilenTest : public QObject {
  Q_OBJECT

  test::TTempDir dir_;
  int datei_ = 0;

  // Shows `nummer` in the form as a user does: a file of it loaded, its first number shown.
  void Zeige(TTrelbinForm& form, const std::string& nummer) {
    const std::string name = "nummer" + std::to_string(++datei_) + ".txt";
    form.LoadFile(QString::fromStdString(dir_.Write(name, nummer + "\n").string()));
    form.Nr1Button->click();
  }

 private slots:
  // However long, a number stands whole in rows, every row of it inside the window, on the
  // screen; past the screen's height the rows scroll and the last of them can be reached.
  // So at 4,096 characters, the most one line holds, and on either side of it; and at 4,101,
  // whose last group, of three, begins in the stretch before the last one of rows of 20,
  // 50 or 100 bytes, which leaves the last stretch without a group of its own.
  void longNumbersStandWholeInMatchingRows_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("ziffern");
    const QFont fonts[] = {QFont("DejaVu Sans", 8), QFont("DejaVu Sans", 11), QFont("DejaVu Sans", 14),
                           QFont("DejaVu Sans Mono", 10)};
    for (const QFont& font : fonts)
      for (const int ziffern : {200, 1000, 4096, 4097, 4101})
        QTest::addRow("%s %d, %d digits", qPrintable(font.family()), font.pointSize(), ziffern) << font << ziffern;
  }
  void longNumbersStandWholeInMatchingRows() {
    QFETCH(QFont, font);
    QFETCH(int, ziffern);
    const auto restore = test::Schrift(font);
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const std::string nummer = Ziffern(static_cast<std::size_t>(ziffern), static_cast<unsigned>(ziffern), 3);
    Zeige(form, nummer);
    auto* zeilen = form.findChild<TWerteZeilen*>();
    QVERIFY(zeilen->Zeilen() > 1);

    // The window on its screen, every row inside it and no row cut at its right edge.
    const QRect available = form.screen()->availableGeometry();
    QVERIFY(available.contains(form.frameGeometry()));
    for (const TWertLabel* label : {form.NummerLabel, form.ZerlegtLabel}) {
      QVERIFY2(form.rect().contains(label->geometry()), qPrintable(label->objectName()));
      for (const QString& zeile : Texte(label))
        QVERIFY(label->x() + label->einzug() + label->breite(zeile) <= form.width());
    }
    // A row of the number stands above its groups, and the groups above the next row.
    const int schritt = form.ZerlegtLabel->schritt();
    QVERIFY(form.ZerlegtLabel->y() - form.NummerLabel->y() >= form.NummerLabel->fontMetrics().height());
    QVERIFY(schritt >= 2 * (form.ZerlegtLabel->y() - form.NummerLabel->y()));
    QCOMPARE(form.NummerLabel->schritt(), schritt);

    // Past the screen's height the rows scroll, and the last ones can be reached.
    auto* rollbalken = form.findChild<QScrollBar*>("WerteRollbalken");
    const bool rollt = rollbalken && rollbalken->isVisible();
    const auto alleHoehe = form.ZerlegtLabel->y() + (zeilen->Zeilen() - 1) * schritt;
    QCOMPARE(rollt, alleHoehe > available.height());
    if (rollt) {
      QVERIFY(form.rect().contains(rollbalken->geometry()));
      rollbalken->setValue(rollbalken->maximum());
      QCOMPARE(zeilen->ErsteZeile() + form.ZerlegtLabel->gezeigteZeilen().size(), zeilen->Zeilen());
      QWheelEvent rad(QPointF(5, 5), form.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
      QApplication::sendEvent(&form, &rad);
      QCOMPARE(rollbalken->value(), rollbalken->maximum() - 1);
    }

    // Every row, from the first to the last: the whole number, each group whole on one
    // row, none beginning or ending with a space.
    const TAlle alle = Alle(zeilen, form.NummerLabel, form.ZerlegtLabel);
    const QString fehler = ZeilenFehler(alle, QString::fromStdString(nummer), Gruppentext(nummer, true));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QCOMPARE(alle.nummern.size(), zeilen->Zeilen());
    for (const QString& gruppen : alle.gruppen)
      QVERIFY2(!gruppen.startsWith(u' ') && !gruppen.endsWith(u' '), qPrintable(gruppen));
  }

  // The last digits of a long number are reached by the key for the last row: the last row
  // ends the number, and its groups are the last groups.
  void theLastDigitsOfALongNumberAreShownWithTheirGroups_data() {
    QTest::addColumn<int>("ziffern");
    QTest::newRow("100,000 digits") << 100'000;
    QTest::newRow("1,000,000 digits") << 1'000'000;
  }
  void theLastDigitsOfALongNumberAreShownWithTheirGroups() {
    QFETCH(int, ziffern);
    TTrelbinForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const std::string nummer = Ziffern(static_cast<std::size_t>(ziffern), 41, 3);
    Zeige(form, nummer);
    auto* zeilen = form.findChild<TWerteZeilen*>();
    QVERIFY(zeilen->Rollt());
    QTest::keyClick(&form, Qt::Key_End, Qt::ControlModifier);
    const auto& nummern = form.NummerLabel->gezeigteZeilen();
    const auto& gruppen = form.ZerlegtLabel->gezeigteZeilen();
    QCOMPARE(zeilen->ErsteZeile() + nummern.size(), zeilen->Zeilen());
    QCOMPARE(gruppen.size(), nummern.size());
    const QString letzte = nummern.back().Text;
    QVERIFY(!letzte.isEmpty());
    QVERIFY(QString::fromStdString(nummer).endsWith(letzte));
    QCOMPARE(nummern.back().Stelle, QLocale().toString(static_cast<qlonglong>(ziffern - letzte.size() + 1)));
    QCOMPARE(QString(gruppen.back().Text).remove(u' '), letzte);
    QVERIFY(QString::fromStdString(Zerlegen(nummer)).endsWith(u' ' + gruppen.back().Text));
    for (qsizetype k = 0; k < nummern.size(); ++k) QCOMPARE(QString(gruppen[k].Text).remove(u' '), nummern[k].Text);
  }

  // A row holds the groups that begin in its stretch of the number's bytes, so it may end
  // with a group that reaches into the next stretch; no row is without a group. Where the
  // room is narrower than the longest group, a stretch is as long as that group.
  void aRowHoldsTheGroupsThatBeginInItsStretch_data() {
    QTest::addColumn<QString>("gruppen");
    QTest::addColumn<QStringList>("zerlegt");
    QTest::addColumn<QStringList>("nummer");
    QTest::addColumn<QStringList>("stellen");
    QTest::newRow("the first group the longest")
        << " 12345 67" << QStringList{"12345", "67"} << QStringList{"12345", "67"} << QStringList{"1", "6"};
    QTest::newRow("a group that ends where the next stretch begins")
        << " 123 45 67" << QStringList{"123", "45 67"} << QStringList{"123", "4567"} << QStringList{"1", "4"};
    QTest::newRow("a group that reaches into the next stretch")
        << " 12 34 567" << QStringList{"12 34", "567"} << QStringList{"1234", "567"} << QStringList{"1", "5"};
    QTest::newRow("a last group that reaches over the last stretch")
        << " 12 34 567 8901" << QStringList{"12 34", "567 8901"} << QStringList{"1234", "5678901"}
        << QStringList{"1", "5"};
    QTest::newRow("a zero run kept with its digit")
        << " 10000 12 34" << QStringList{"10000", "12 34"} << QStringList{"10000", "1234"} << QStringList{"1", "6"};
  }
  void aRowHoldsTheGroupsThatBeginInItsStretch() {
    QFETCH(QString, gruppen);
    QFETCH(QStringList, zerlegt);
    QFETCH(QStringList, nummer);
    QFETCH(QStringList, stellen);
    TZeilenFenster f(TZeilenFenster::Gruppen(gruppen));
    f.Lege(f.Raum(f.zerlegt->x() + 40, 6));
    QVERIFY(!f.Rollt());
    QCOMPARE(f.zeilen->Spalten(), f.zeilen->Zahl()->LaengsteGruppe());
    QCOMPARE(f.zeilen->Zeilen(), zerlegt.size());
    QCOMPARE(Texte(f.zerlegt), zerlegt);
    QCOMPARE(Texte(f.nummer), nummer);
    QStringList gezeigt;
    for (const TWertLabel::TZeile& zeile : f.nummer->gezeigteZeilen()) gezeigt << zeile.Stelle;
    QCOMPARE(gezeigt, stellen);
    for (const TWertLabel::TZeile& zeile : f.zerlegt->gezeigteZeilen()) QVERIFY(zeile.Stelle.isEmpty());
  }

  // A row's stretch is as many bytes as the room takes, and a multiple of ten from twenty
  // on, so that the places of the rows are easy to follow; every row fits the room, beside
  // the scroll bar where the rows scroll.
  void everyRowFitsTheRoom_data() {
    QTest::addColumn<int>("breite");
    for (const int breite : {420, 480, 560, 700, 900, 1300, 1900}) QTest::addRow("%d pixels", breite) << breite;
  }
  void everyRowFitsTheRoom() {
    QFETCH(int, breite);
    const std::string nummer = Ziffern(3000, 7, 3);
    TZeilenFenster f(TZeilenFenster::Zahl(nummer));
    f.fenster.resize(f.Raum(breite, 6));
    f.Lege(f.fenster.size());
    QVERIFY(f.Rollt());
    const QString fehler = RollbalkenFehler(f.fenster, f.nummer, f.zerlegt, TZeilenFenster::Rand);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    const std::size_t spalten = f.zeilen->Spalten();
    QVERIFY2(spalten >= f.zeilen->Zahl()->LaengsteGruppe() && (spalten < 20 || spalten % 10 == 0),
             qPrintable(QString::number(spalten)));
    // Rows far apart in the number, each inside the room.
    for (const auto aktion :
         {QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderToMaximum}) {
      f.zeilen->Rolle(aktion);
      for (const TWertLabel* label : {f.nummer, f.zerlegt})
        for (const QString& zeile : Texte(label))
          QVERIFY2(label->x() + label->einzug() + label->breite(zeile) <= breite - TZeilenFenster::Rand,
                   qPrintable(zeile));
    }
    // A wider room never holds fewer bytes a row.
    f.fenster.resize(f.Raum(breite + 200, 6));
    f.Lege(f.fenster.size());
    QVERIFY(f.zeilen->Spalten() >= spalten);
  }

  // A pair of rows, the number's and its groups', stands further from the next pair than
  // its rows from each other, half a line more, and a groups' row begins where the number's
  // row above it begins, after the margin with the places.
  void theRowsStandInPairsAlignedOneAboveTheOther() {
    TZeilenFenster f(TZeilenFenster::Zahl(Ziffern(400, 4)));
    f.fenster.resize(f.Raum(700, 8));
    f.Lege(f.fenster.size());
    QVERIFY(f.zeilen->Zeilen() >= 3);
    QCOMPARE(f.nummer->schritt(), f.Schritt());
    QCOMPARE(f.zerlegt->schritt(), f.Schritt());
    const int links = f.nummer->x() + f.nummer->einzug();
    QVERIFY(f.nummer->einzug() > 0);
    QCOMPARE(f.zerlegt->x() + f.zerlegt->einzug(), links);

    const QImage bild = f.fenster.grab().toImage();
    const QList<QPair<int, int>> tinte = Tintenzeilen(bild, links, f.Rollt() ? f.Rollbalken()->x() : bild.width());
    QCOMPARE(tinte.size(), 2 * f.nummer->gezeigteZeilen().size());
    for (qsizetype z = 0; z + 2 < tinte.size(); z += 2) {
      const int imPaar = tinte[z + 1].first - tinte[z].second, zumNaechsten = tinte[z + 2].first - tinte[z + 1].second;
      QVERIFY2(zumNaechsten >= imPaar + f.Hoehe() / 2 - 1,
               qPrintable(QString("pair %1: %2 within, %3 to the next").arg(z / 2).arg(imPaar).arg(zumNaechsten)));
    }
    // Each row begins with the same character as its groups' row, drawn at the same place.
    for (qsizetype z = 0; z < tinte.size(); z += 2) {
      const int nummerX = ErsteTinte(bild, tinte[z].first, tinte[z].second, links - 4);
      QCOMPARE(ErsteTinte(bild, tinte[z + 1].first, tinte[z + 1].second, links - 4), nummerX);
    }
  }

  // A wheel moves a row a notch, also when a fine wheel sends the notch in parts; a touchpad
  // sends pixels as well as angles, and moves a row for each row's step of pixels. Each event
  // is given as its angle, and its pixels in rows (none for a wheel's event); the rows are
  // counted from the middle, upwards.
  void theWheelAndTheTouchpadScrollTheRows_data() {
    QTest::addColumn<QList<int>>("winkel");
    QTest::addColumn<QList<qreal>>("pixel");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("a notch up") << QList<int>{120} << QList<qreal>{} << 1;
    QTest::newRow("a notch down") << QList<int>{-120} << QList<qreal>{} << -1;
    QTest::newRow("two notches in one event") << QList<int>{240} << QList<qreal>{} << 2;
    QTest::newRow("eight eighths of a notch") << QList<int>(8, 15) << QList<qreal>{} << 1;
    QTest::newRow("seven eighths of a notch") << QList<int>(7, 15) << QList<qreal>{} << 0;
    QTest::newRow("eighths of a notch down") << QList<int>(17, -15) << QList<qreal>{} << -2;
    QTest::newRow("touchpad, three rows' pixels at once") << QList<int>{120} << QList<qreal>{3} << 3;
    QTest::newRow("touchpad, half rows") << QList<int>(5, 10) << QList<qreal>(5, 0.5) << 2;
    QTest::newRow("touchpad, rows down") << QList<int>{-30, -30} << QList<qreal>{-1, -1.5} << -2;
  }
  void theWheelAndTheTouchpadScrollTheRows() {
    QFETCH(QList<int>, winkel);
    QFETCH(QList<qreal>, pixel);
    QFETCH(int, zeilen);
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Zeige(form, Ziffern(20'000, 5));
    auto* rollbalken = form.findChild<QScrollBar*>("WerteRollbalken");
    QVERIFY(rollbalken && rollbalken->isVisible());
    QVERIFY(rollbalken->maximum() >= 10);
    const int mitte = rollbalken->maximum() / 2;
    rollbalken->setValue(mitte);
    const int schritt = form.ZerlegtLabel->schritt();
    QVERIFY(schritt > 0);

    const QPointF innen(5, 5);
    for (qsizetype i = 0; i < winkel.size(); ++i) {
      const QPoint pixels(0, pixel.isEmpty() ? 0 : qRound(pixel[i] * schritt));
      QWheelEvent rad(innen, form.mapToGlobal(innen), pixels, QPoint(0, winkel[i]), Qt::NoButton, {},
                      pixel.isEmpty() ? Qt::NoScrollPhase : Qt::ScrollUpdate, false);
      QApplication::sendEvent(&form, &rad);
    }
    QCOMPARE(mitte - rollbalken->value(), zeilen);
    auto* werte = form.findChild<TWerteZeilen*>();
    const QString fehler = ZeigtZeile(werte, form.NummerLabel, form.ZerlegtLabel, rollbalken->value());
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
  }

  // Each of the scroll bar's own steps moves both labels: a row, a page of the rows shown,
  // to the first or the last row, and no further than these.
  void eachStepScrollsBothLabels_data() {
    QTest::addColumn<int>("aktion");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("nach");
    using A = QAbstractSlider;
    QTest::newRow("a row on") << int{A::SliderSingleStepAdd} << "mitte"
                              << "mitte+1";
    QTest::newRow("a row back") << int{A::SliderSingleStepSub} << "mitte"
                                << "mitte-1";
    QTest::newRow("a page on") << int{A::SliderPageStepAdd} << "mitte"
                               << "mitte+seite";
    QTest::newRow("a page back") << int{A::SliderPageStepSub} << "mitte"
                                 << "mitte-seite";
    QTest::newRow("to the first row") << int{A::SliderToMinimum} << "mitte"
                                      << "erste";
    QTest::newRow("to the last row") << int{A::SliderToMaximum} << "mitte"
                                     << "letzte";
    QTest::newRow("a row back from the first") << int{A::SliderSingleStepSub} << "erste"
                                               << "erste";
    QTest::newRow("a page back near the first") << int{A::SliderPageStepSub} << "erste+1"
                                                << "erste";
    QTest::newRow("a row on from the last") << int{A::SliderSingleStepAdd} << "letzte"
                                            << "letzte";
    QTest::newRow("a page on near the last") << int{A::SliderPageStepAdd} << "letzte-1"
                                             << "letzte";
  }
  void eachStepScrollsBothLabels() {
    QFETCH(int, aktion);
    QFETCH(QString, von);
    QFETCH(QString, nach);
    TZeilenFenster f(TZeilenFenster::Zahl(Ziffern(5000, 8, 3)));
    f.Lege(f.Raum(800, 6, f.Ergebnisraum()));
    QVERIFY(f.Rollt());
    const int letzte = f.Rollbalken()->maximum(), seite = f.Rollbalken()->pageStep();
    QCOMPARE(seite, 6);
    QCOMPARE(letzte + seite, f.zeilen->Zeilen());
    QVERIFY(letzte > 4 * seite);
    // A row named by where it is: "erste", "mitte", "letzte", and so many rows or a page on.
    const auto zeile = [letzte, seite](const QString& wo) {
      const QString basis = wo.section(QRegularExpression("[+-]"), 0, 0);
      int z = basis == "erste" ? 0 : basis == "letzte" ? letzte : letzte / 2;
      if (wo.endsWith("+1")) ++z;
      if (wo.endsWith("-1")) --z;
      if (wo.endsWith("+seite")) z += seite;
      if (wo.endsWith("-seite")) z -= seite;
      return z;
    };
    f.Rollbalken()->setValue(zeile(von));
    QCOMPARE(f.zeilen->ErsteZeile(), zeile(von));
    f.zeilen->Rolle(static_cast<QAbstractSlider::SliderAction>(aktion));
    const QString fehler = f.Zeigt(zeile(nach));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
  }

  // Laid out anew for another room, the rows keep the character at their top on the first
  // row shown, unless the rows end before the room does, where it stays on screen.
  void aNewLayoutKeepsTheCharacterAtTheTop_data() {
    QTest::addColumn<QSize>("vorher");  // in pixels wide and rows high
    QTest::addColumn<QSize>("nachher");
    QTest::addColumn<bool>("ende");  // scrolled to the last row first
    QTest::newRow("narrower") << QSize(900, 5) << QSize(600, 5) << false;
    QTest::newRow("much narrower") << QSize(1400, 5) << QSize(330, 5) << false;
    QTest::newRow("wider") << QSize(600, 5) << QSize(900, 5) << false;
    QTest::newRow("much wider") << QSize(330, 5) << QSize(1800, 5) << false;
    QTest::newRow("lower") << QSize(900, 8) << QSize(900, 3) << false;
    QTest::newRow("higher") << QSize(900, 3) << QSize(900, 8) << false;
    QTest::newRow("wider at the last row") << QSize(600, 5) << QSize(1400, 5) << true;
    QTest::newRow("higher at the last row") << QSize(900, 3) << QSize(900, 8) << true;
  }
  void aNewLayoutKeepsTheCharacterAtTheTop() {
    QFETCH(QSize, vorher);
    QFETCH(QSize, nachher);
    QFETCH(bool, ende);
    TZeilenFenster f(TZeilenFenster::Zahl(Ziffern(6000, 12, 3)));
    f.Lege(f.Raum(vorher.width(), vorher.height()));
    QVERIFY(f.Rollt());
    f.zeilen->Rolle(QAbstractSlider::SliderToMaximum);
    if (!ende) f.Rollbalken()->setValue(f.Rollbalken()->maximum() / 2 + 1);
    const qlonglong oben = f.ErsteStelle();
    QVERIFY(oben > 1);

    f.Lege(f.Raum(nachher.width(), nachher.height()));
    const auto& zeilen = f.nummer->gezeigteZeilen();
    const auto hat = [&](qsizetype z) {
      const qlonglong stelle = QLocale().toLongLong(zeilen[z].Stelle);
      return stelle <= oben && oben < stelle + zeilen[z].Text.size();
    };
    if (!f.Rollt() || f.zeilen->ErsteZeile() == f.Rollbalken()->maximum()) {
      qsizetype z = 0;
      while (z < zeilen.size() && !hat(z)) ++z;
      QVERIFY2(z < zeilen.size(), qPrintable(QString("%1 shown from %2").arg(oben).arg(zeilen[0].Stelle)));
    } else {
      QVERIFY2(hat(0), qPrintable(QString("%1 shown from %2").arg(oben).arg(zeilen[0].Stelle)));
    }
    const QString fehler = f.Zeigt(f.zeilen->ErsteZeile());
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
  }

  // Characters other than digits, of several bytes, Windows-1252's, spaces in the number,
  // and a NUL, behind which nothing is shown: every row of them as the whole number decodes,
  // each row labelled with the place of its first character, as characters are counted.
  void anyCharactersStandInRows_data() {
    QTest::addColumn<QByteArray>("nummer");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<bool>("gleich");  // each row's groups are its row of the number
    const auto zufaellig = [](std::initializer_list<QByteArray> zeichen, int anzahl, unsigned saat) {
      std::mt19937 zufall(saat);
      const QList<QByteArray> liste(zeichen);
      QByteArray bytes;
      for (int i = 0; i < anzahl; ++i) bytes += liste[static_cast<qsizetype>(zufall() % liste.size())];
      return bytes;
    };
    QTest::newRow("letters, umlauts and digits")
        << zufaellig({"7", "a", "0", "\xc3\xa4", "\xc3\x9f"}, 3000, 1) << true << false;
    QTest::newRow("umlauts only") << zufaellig({"\xc3\xa4", "\xc3\xb6", "\xc3\xbc"}, 3000, 2) << true << true;
    QTest::newRow("euro signs and emoji")
        << zufaellig({"1", "\xe2\x82\xac", "\xf0\x9f\x98\x80"}, 3000, 3) << true << false;
    QTest::newRow("Windows-1252") << zufaellig({"1", "0", "\xe4", "\x80", "x"}, 4000, 4) << false << true;
    QTest::newRow("UTF-8 but for one byte at the end")
        << zufaellig({"1", "\xc3\xa4"}, 4000, 5) + "\xff" << false << true;
    QTest::newRow("spaces in the number") << zufaellig({"1", "2", "0", " "}, 4000, 6) << true << false;
    QTest::newRow("a NUL inside") << zufaellig({"1", "2", "0"}, 3000, 7) + QByteArray(1, '\0') + "999" << true << true;
  }
  void anyCharactersStandInRows() {
    QFETCH(QByteArray, nummer);
    QFETCH(bool, utf8);
    QFETCH(bool, gleich);
    const std::string bytes = nummer.toStdString(), gezeigt = bytes.substr(0, bytes.find('\0'));
    TZeilenFenster f(TZeilenFenster::Zahl(bytes));
    QCOMPARE(f.zeilen->Zahl()->Utf8(), utf8);
    f.fenster.resize(f.Raum(900, 5));
    f.Lege(f.fenster.size());
    QVERIFY(f.Rollt());
    QString fehler = RollbalkenFehler(f.fenster, f.nummer, f.zerlegt, TZeilenFenster::Rand);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    const TAlle alle = Alle(f.zeilen, f.nummer, f.zerlegt);
    fehler = ZeilenFehler(alle, Volltext(gezeigt), Gruppentext(gezeigt, utf8), gleich);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
  }

  // A jump to a place shows its row first, or, near the end, with the last row; the group
  // that holds it is highlighted in the groups' row and in the number's, and nowhere else.
  void aJumpShowsTheRowOfThePlaceAndHighlightsItsGroup_data() {
    QTest::addColumn<int>("stelle");  // from 1
    QTest::addColumn<bool>("dialog");
    QTest::newRow("the first") << 1 << false;
    QTest::newRow("a middle one") << 50'001 << false;
    QTest::newRow("a middle one, asked for by Ctrl+G") << 50'001 << true;
    QTest::newRow("inside a run of zeros") << 60'004 << false;
    QTest::newRow("the last") << 100'000 << false;
    QTest::newRow("the last, asked for by Ctrl+G") << 100'000 << true;
  }
  void aJumpShowsTheRowOfThePlaceAndHighlightsItsGroup() {
    QFETCH(int, stelle);
    QFETCH(bool, dialog);
    TTrelbinForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    std::string nummer = Ziffern(100'000, 13);
    nummer.replace(60'000, 8, "70000000");
    Zeige(form, nummer);
    auto* zeilen = form.findChild<TWerteZeilen*>();
    QVERIFY(zeilen->Rollt());
    if (dialog) {
      QString gefragt;
      test::WhenShown<QInputDialog>([stelle, &gefragt](QInputDialog* eingabe) {
        gefragt = eingabe->objectName();
        eingabe->setIntValue(stelle);
        eingabe->accept();
      });
      QTest::keyClick(&form, Qt::Key_G, Qt::ControlModifier);
      QCOMPARE(gefragt, QStringLiteral("GeheZuDialog"));
    } else {
      zeilen->GeheZu(stelle - 1);
    }

    const auto& nummern = form.NummerLabel->gezeigteZeilen();
    const auto& gruppen = form.ZerlegtLabel->gezeigteZeilen();
    QCOMPARE(gruppen.size(), nummern.size());
    qsizetype zeile = -1;
    for (qsizetype z = 0; z < nummern.size(); ++z) {
      const int erste = QLocale().toInt(nummern[z].Stelle);
      if (erste <= stelle && stelle < erste + nummern[z].Text.size()) zeile = z;
    }
    QVERIFY2(zeile >= 0, qPrintable(QString("shown from %1").arg(nummern.value(0).Stelle)));
    if (zeilen->ErsteZeile() < form.findChild<QScrollBar*>("WerteRollbalken")->maximum()) QCOMPARE(zeile, 0);
    const QString gruppe = GruppeUm(Zerlegen(nummer), static_cast<std::size_t>(stelle - 1));
    QVERIFY(gruppe.size() >= 2);
    for (qsizetype z = 0; z < nummern.size(); ++z) {
      const auto& n = nummern[z].Hervorgehoben;
      const auto& g = gruppen[z].Hervorgehoben;
      if (z != zeile) {
        QVERIFY2(n.isEmpty() && g.isEmpty(), qPrintable(QString("row %1").arg(z)));
        continue;
      }
      QCOMPARE(n.size(), 1);
      QCOMPARE(g.size(), 1);
      QCOMPARE(nummern[z].Text.mid(n[0].first, n[0].second), gruppe);
      QCOMPARE(gruppen[z].Text.mid(g[0].first, g[0].second), gruppe);
    }
  }

  // A number that fits is highlighted on its one line, over the group of the place.
  void aJumpInANumberThatFitsHighlightsItsGroup() {
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Zeige(form, "040123456789012345678901234567");
    auto* zeilen = form.findChild<TWerteZeilen*>();
    QCOMPARE(zeilen->Zeilen(), 1);
    const QColor farbe = form.ZerlegtLabel->palette().color(QPalette::Highlight);
    const auto hervor = [&farbe](TWertLabel* label) {
      const QImage bild = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
      QRect umriss;
      for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
          if (QColor(bild.pixel(x, y)) == farbe) umriss |= QRect(x, y, 1, 1);
      return umriss;
    };
    QVERIFY(hervor(form.ZerlegtLabel).isEmpty());
    // The fourth character, in " 040 12 ...", is the first of the group "12".
    zeilen->GeheZu(3);
    const QString gruppiert = form.ZerlegtLabel->text();
    const QRect gruppe = hervor(form.ZerlegtLabel), ziffern = hervor(form.NummerLabel);
    QVERIFY(!gruppe.isEmpty() && !ziffern.isEmpty());
    QVERIFY(qAbs(gruppe.left() - form.ZerlegtLabel->breite(gruppiert.left(5))) <= 1);
    QVERIFY(qAbs(gruppe.right() - form.ZerlegtLabel->breite(gruppiert.left(7))) <= 1);
    QVERIFY(qAbs(ziffern.left() - form.NummerLabel->breite("040")) <= 1);
    QVERIFY(qAbs(ziffern.right() - form.NummerLabel->breite("04012")) <= 1);
  }

  // While a long number is recalled, the rows scroll along with what is typed, each row of
  // the answer above the shape of the groups it is held against.
  void aRecallScrollsToWhereItIsTyped() {
    TTrelbinForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const std::string nummer = Ziffern(20'000, 9);
    form.LoadFile(QString::fromStdString(dir_.Write("abfrage.txt", nummer + "\n").string()));
    QTest::keyClick(&form, Qt::Key_Home);
    auto* rollbalken = form.findChild<QScrollBar*>("WerteRollbalken");
    QVERIFY(rollbalken && rollbalken->isVisible());
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(rollbalken->value(), 0);
    const QString getippt = QString::fromLatin1(nummer.substr(0, 3000));
    QTest::keyClicks(&form, getippt);
    // The row of the last character typed is in view, and the rows shown end the answer.
    QVERIFY(rollbalken->value() > 0);
    const QString gezeigt = Texte(form.NummerLabel).join(QString());
    QVERIFY2(!gezeigt.isEmpty() && getippt.endsWith(gezeigt), qPrintable(gezeigt));
    // Below each row of the answer, the shape of its groups filled as far as that row holds
    // characters, open after them.
    const QStringList formen = Texte(form.ZerlegtLabel);
    const QStringList antworten = Texte(form.NummerLabel);
    QCOMPARE(formen.size(), antworten.size());
    for (qsizetype z = 0; z < formen.size(); ++z) {
      const QString zeichen = QString(formen[z]).remove(u' ');
      const qsizetype gefuellt = antworten[z].size();
      QVERIFY2(!zeichen.isEmpty() && zeichen == QString(gefuellt, Platzhalter) + QString(zeichen.size() - gefuellt, Offen),
               qPrintable(formen[z] + " below " + antworten[z]));
    }
    QTest::keyClick(&form, Qt::Key_Return);
  }

  // The rows' keys scroll by a row, a page, to the first and the last row, also during a
  // recall, which they leave alone; they are in the menu only while the rows scroll.
  void theRowsKeysScrollTheRows() {
    TTrelbinForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const auto aktion = [&form](const QString& text) -> QAction* {
      for (QAction* a : form.actions())
        if (a->text() == text) return a;
      return nullptr;
    };
    const QStringList texte{"Erste Zeile",  "Zeile zurück", "Zeile weiter",
                            "Seite zurück", "Seite weiter", "Letzte Zeile"};
    form.LoadFile(QString::fromStdString(dir_.Write("zwei.txt", "123456\n" + Ziffern(20'000, 3) + "\n").string()));
    form.Nr1Button->click();
    for (const QString& text : texte) QVERIFY2(aktion(text) && !aktion(text)->isVisible(), qPrintable(text));

    form.NextNrButton->click();
    auto* rollbalken = form.findChild<QScrollBar*>("WerteRollbalken");
    auto* zeilen = form.findChild<TWerteZeilen*>();
    QVERIFY(rollbalken && rollbalken->isVisible());
    const int seite = rollbalken->pageStep(), letzte = rollbalken->maximum();
    QVERIFY(seite > 1 && letzte > 2 * seite);
    for (const QString& text : texte) QVERIFY2(aktion(text)->isVisible(), qPrintable(text));
    // The row both labels show first, or -1 where they do not show the same.
    const auto taste = [&form, zeilen](Qt::Key key) -> std::int64_t {
      QTest::keyClick(&form, key, Qt::ControlModifier);
      const std::int64_t erste = zeilen->ErsteZeile();
      return ZeigtZeile(zeilen, form.NummerLabel, form.ZerlegtLabel, erste).isEmpty() ? erste : -1;
    };
    QCOMPARE(taste(Qt::Key_Down), 1);
    QCOMPARE(taste(Qt::Key_PageDown), 1 + seite);
    QCOMPARE(taste(Qt::Key_Up), seite);
    QCOMPARE(taste(Qt::Key_PageUp), 0);
    QCOMPARE(taste(Qt::Key_Up), 0);
    QCOMPARE(taste(Qt::Key_End), letzte);
    QCOMPARE(taste(Qt::Key_Down), letzte);
    QCOMPARE(taste(Qt::Key_Home), 0);

    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClicks(&form, "12");
    // The groups' shape scrolls; what is typed stays in the first row, above the groups it
    // is held against.
    QTest::keyClick(&form, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(rollbalken->value(), letzte);
    QCOMPARE(zeilen->ErsteZeile(), letzte);
    QVERIFY(form.ZerlegtLabel->gezeigteZeilen().value(0).Text.contains(Offen));
    QCOMPARE(form.NummerLabel->text(), QString());
    QTest::keyClick(&form, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(zeilen->ErsteZeile(), 0);
    QCOMPARE(Texte(form.NummerLabel).value(0), QStringLiteral("12"));
    QTest::keyClick(&form, Qt::Key_Escape);

    form.findChild<QPushButton*>("Nr1Button")->click();
    for (const QString& text : texte) QVERIFY2(!aktion(text)->isVisible(), qPrintable(text));
  }

  // A window that keeps its size (here maximised, as on Wayland always) fits the rows to it,
  // and to its new size when it changes.
  void aWindowThatKeepsItsSizeFitsTheRows() {
    TTrelbinForm form;
    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Zeige(form, Ziffern(1000, 7));
    QTRY_VERIFY(form.isMaximized());
    const auto passt = [&form] {
      for (const TWertLabel* label : {form.NummerLabel, form.ZerlegtLabel})
        for (const QString& zeile : Texte(label))
          if (label->x() + label->einzug() + label->breite(zeile) > form.width()) return false;
      return form.ZerlegtLabel->geometry().bottom() < form.height();
    };
    QVERIFY(passt());
    auto* zeilen = form.findChild<TWerteZeilen*>();
    const std::int64_t anzahl = zeilen->Zeilen();
    QVERIFY(anzahl > 1);
    const QSize maximiert = form.size();
    form.showNormal();
    QTRY_VERIFY(!form.isMaximized());
    form.resize(form.minimumSize());
    form.showMaximized();
    QTRY_COMPARE(form.size(), maximiert);
    QVERIFY(passt());
    QCOMPARE(zeilen->Zeilen(), anzahl);
  }

  // A window that keeps the size it is given (as on Wayland) lays the rows out for that size,
  // on each change of it; the scroll bar stands whole at its right edge, the rows left of
  // it. Resized and not laid out again, as a window the user sizes or one given its size
  // before it is shown, the bar follows the edge, and stays inside a window made lower.
  void theScrollBarStandsWholeInAWindowThatKeepsItsSize_data() {
    QTest::addColumn<QList<QSize>>("groessen");  // in pixels wide and rows high
    QTest::newRow("as laid out") << QList<QSize>{{420, 3}};
    QTest::newRow("wider") << QList<QSize>{{420, 3}, {700, 3}};
    QTest::newRow("narrower") << QList<QSize>{{700, 3}, {420, 3}};
    QTest::newRow("lower and higher") << QList<QSize>{{560, 4}, {560, 2}, {560, 5}};
  }
  void theScrollBarStandsWholeInAWindowThatKeepsItsSize() {
    QFETCH(QList<QSize>, groessen);
    TZeilenFenster f(TZeilenFenster::Zahl(Ziffern(300, 1)));
    const auto raum = [&f](QSize groesse) { return f.Raum(groesse.width(), groesse.height()); };
    f.fenster.resize(raum(groessen.first()));
    f.Lege(f.fenster.size());
    f.fenster.resize(f.fenster.size() + QSize(40, 0));
    f.fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.fenster));
    QString fehler = RollbalkenFehler(f.fenster, f.nummer, f.zerlegt, TZeilenFenster::Rand);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    for (const QSize groesse : groessen) {
      f.fenster.resize(raum(groesse));
      f.Lege(f.fenster.size());
      fehler = RollbalkenFehler(f.fenster, f.nummer, f.zerlegt, TZeilenFenster::Rand);
      QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }
    f.fenster.resize(f.fenster.size() + QSize(40, 0));
    fehler = RollbalkenFehler(f.fenster, f.nummer, f.zerlegt, TZeilenFenster::Rand);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    f.fenster.resize(f.fenster.width(), f.fenster.height() - f.Schritt());
    fehler = RollbalkenFehler(f.fenster, f.nummer, f.zerlegt, TZeilenFenster::Rand);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
  }

  // Maximised or full screen, the window keeps its size; a long number's scroll bar stands
  // whole at its right edge, also maximised again after it was back to a smaller size.
  void theScrollBarStandsWholeInAMaximisedWindow_data() {
    QTest::addColumn<Qt::WindowState>("zustand");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
  }
  void theScrollBarStandsWholeInAMaximisedWindow() {
    QFETCH(Qt::WindowState, zustand);
    TTrelbinForm form;
    form.setWindowState(zustand);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Zeige(form, Ziffern(20'000, 11));
    QTRY_COMPARE(form.windowState(), zustand);
    const QSize fest = form.size();
    QVERIFY(fest.width() > form.screen()->availableGeometry().width() / 2);
    QString fehler = RollbalkenFehler(form, form.NummerLabel, form.ZerlegtLabel, form.TrelbinladenButton->x());
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));

    form.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(form.windowState() == Qt::WindowNoState);
    form.resize(form.minimumSize());
    form.setWindowState(zustand);
    QTRY_COMPARE(form.size(), fest);
    fehler = RollbalkenFehler(form, form.NummerLabel, form.ZerlegtLabel, form.TrelbinladenButton->x());
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
  }

  // A number that fits keeps the one line it has always had, and the window its size; both
  // labels are drawn as plain labels draw the same texts.
  void aNumberThatFitsKeepsOneLine() {
    TTrelbinForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize start = form.size();
    Zeige(form, Ziffern(30, 30));
    QCOMPARE(form.findChild<TWerteZeilen*>()->Zeilen(), 1);
    for (TWertLabel* label : {form.NummerLabel, form.ZerlegtLabel}) {
      QVERIFY(!label->hatZeilen());
      QCOMPARE(label->height(), label->fontMetrics().height());
      QCOMPARE(label->width(), label->sizeHint().width());
    }
    QCOMPARE(form.NummerLabel->text().size(), 30);
    QCOMPARE(form.height(), start.height());
    // Nothing new in the window, not even for a screen reader.
    QVERIFY(!form.findChild<QScrollBar*>("WerteRollbalken"));
    for (TWertLabel* label : {form.NummerLabel, form.ZerlegtLabel}) {
      TPrefixLabel plain(&form);
      plain.setFont(label->font());
      plain.setText(label->text());
      QCOMPARE(label->grab().toImage(), plain.grab().toImage());
    }
  }

  // As many rows are shown as the room holds, at least one, the rest reached by the scroll
  // bar: a number of two rows in a room a pixel too low for both shows one row and the bar.
  void asManyRowsAsFitAreShown_data() {
    QTest::addColumn<int>("gruppen");  // of twenty, one a row
    QTest::addColumn<int>("raum");     // rows the room holds
    QTest::addColumn<int>("mehr");     // pixels beyond them
    QTest::addColumn<int>("gezeigt");
    QTest::newRow("two rows, room for both") << 2 << 2 << 0 << 2;
    QTest::newRow("two rows, a pixel too low for both") << 2 << 2 << -1 << 1;
    QTest::newRow("two rows, room for less than one") << 2 << 1 << -20 << 1;
    // Rows that scroll keep the room of a result line below them.
    QTest::newRow("six rows, room for three: two beside the result line's room") << 6 << 3 << 0 << 2;
    QTest::newRow("six rows, a pixel too low for four") << 6 << 4 << -1 << 3;
    QTest::newRow("six rows, a pixel too low for all") << 6 << 6 << -1 << 5;
    QTest::newRow("six rows, room for all") << 6 << 6 << 0 << 6;
  }
  void asManyRowsAsFitAreShown() {
    QFETCH(int, gruppen);
    QFETCH(int, raum);
    QFETCH(int, mehr);
    QFETCH(int, gezeigt);
    TZeilenFenster f(TZeilenFenster::Gruppen(Zwanziger(gruppen)));
    f.Lege(f.Raum(700, raum, mehr));
    QCOMPARE(f.zeilen->Spalten(), std::size_t{20});
    QCOMPARE(f.zeilen->Zeilen(), gruppen);
    QCOMPARE(f.zeilen->ErsteZeile(), 0);
    for (const TWertLabel* label : {f.nummer, f.zerlegt}) {
      QCOMPARE(label->gezeigteZeilen().size(), gezeigt);
      QCOMPARE(label->height(), (gezeigt - 1) * f.Schritt() + f.Hoehe());
    }
    QCOMPARE(f.Rollt(), gezeigt < gruppen);
    if (f.Rollt()) {
      QCOMPARE(f.Rollbalken()->maximum(), gruppen - gezeigt);
      QCOMPARE(f.Rollbalken()->pageStep(), gezeigt);
    }
  }

  // Scrolled down one number, the next is seen from its first row; the same one laid out
  // again, as for a recall, stays where it was scrolled to.
  void anotherNumberIsSeenFromItsFirstRow() {
    TZeilenFenster f(TZeilenFenster::Gruppen(Zwanziger(6)));
    const QSize raum = f.Raum(700, 3);
    f.Lege(raum);
    f.Rollbalken()->setValue(2);
    f.Lege(raum);
    QString fehler = f.Zeigt(2);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    f.zeilen->Zahl(TZeilenFenster::Gruppen(" 21" + Zwanziger(6)));
    f.Lege(raum);
    QCOMPARE(f.Rollbalken()->value(), 0);
    fehler = f.Zeigt(0);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
  }

  // The result line goes below the values, half a margin below them, and the full margin
  // is left below it; the rows shown leave room for both.
  void theFullMarginIsLeftBelowTheResultLine_data() {
    QTest::addColumn<int>("mehr");  // pixels beyond room for both rows, the result line and its margins
    QTest::addColumn<int>("gezeigt");
    QTest::newRow("room for both rows") << 0 << 2;
    QTest::newRow("a pixel too low for both rows") << -1 << 1;
  }
  void theFullMarginIsLeftBelowTheResultLine() {
    QFETCH(int, mehr);
    QFETCH(int, gezeigt);
    TZeilenFenster f(TZeilenFenster::Gruppen(Zwanziger(2)));
    const int rand = TZeilenFenster::Rand;
    const QSize raum = f.Raum(700, 2, rand / 2 + f.ergebnis->height() + mehr);
    const QSize groesse = f.Lege(raum, f.ergebnis);
    QCOMPARE(f.zerlegt->height(), (gezeigt - 1) * f.Schritt() + f.Hoehe());
    QCOMPARE(f.ergebnis->pos(), QPoint(f.beschriftung->x(), f.zerlegt->geometry().bottom() + 1 + rand / 2));
    QCOMPARE(groesse.height(), f.ergebnis->geometry().bottom() + 1 + rand);
    QVERIFY(groesse.height() <= raum.height());
  }

  // A screen reader is told only the rows on screen, never a million digits: the labels'
  // names are their rows' texts, and follow the rows as they scroll. Last, as accessibility
  // stays on once it is.
  void aScreenReaderIsToldOnlyTheRowsOnScreen() {
    QVERIFY(test::ZugaenglichkeitAn());
    TTrelbinForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const std::string nummer = Ziffern(1'000'000, 21);
    Zeige(form, nummer);
    const auto name = [](TWertLabel* label) {
      return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    };
    for (const bool ende : {false, true}) {
      if (ende) QTest::keyClick(&form, Qt::Key_End, Qt::ControlModifier);
      const QString nummern = Texte(form.NummerLabel).join(QString()), gruppen = Texte(form.ZerlegtLabel).join(u' ');
      QVERIFY(!nummern.isEmpty());
      QCOMPARE(name(form.NummerLabel), nummern);
      QCOMPARE(name(form.ZerlegtLabel), gruppen);
      QVERIFY2(nummern.size() < 20'000 && gruppen.size() < 20'000, qPrintable(QString::number(gruppen.size())));
      QCOMPARE(QString::fromStdString(ende ? nummer.substr(nummer.size() - static_cast<std::size_t>(nummern.size()))
                                           : nummer.substr(0, static_cast<std::size_t>(nummern.size()))),
               nummern);
    }
  }
};

QTEST_MAIN(WerteZeilenTest)
#include "wertezeilen_test.moc"
