// Tests of TPrefixLabel by what it draws, how it sizes itself and what it tells a screen reader.
#include "app/anzeige/PrefixLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QtTest>

#include <vector>

#include "Zugaenglichkeit.h"

using trelbin::TPrefixLabel;

namespace {

// Red on white, so that ink is told from background in every shade the smoothing gives.
void Prepare(TPrefixLabel& label, int pixels) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  palette.setColor(QPalette::Window, Qt::white);
  label.setPalette(palette);
  QFont font = label.font();
  font.setPixelSize(pixels);
  label.setFont(font);
}

bool IsInk(QRgb pixel) { return qRed(pixel) - qGreen(pixel) > 64; }

// What the label draws now.
QImage Drawn(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// What the label's window shows on the screen.
QImage OnScreen(QWidget& widget) {
  return widget.screen()->grabWindow(widget.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel of ink; empty when nothing was drawn.
QRect InkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsInk(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

struct TSeen {
  const QObject* object;
  QString name;  // the accessible name at the time of the event
};
std::vector<TSeen> nameChanges;

void RecordNameChange(QAccessibleEvent* event) {
  if (event->type() == QAccessible::NameChanged)
    nameChanges.push_back({event->object(), event->accessibleInterface()->text(QAccessible::Name)});
}

}  // namespace

class PrefixLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QAccessible::installUpdateHandler(RecordNameChange);
    QVERIFY(trelbin::test::ZugaenglichkeitAn());
    QVERIFY(QAccessible::isActive());
  }

  void drawsItsText() {
    TPrefixLabel label;
    Prepare(label, 20);
    QVERIFY(InkBounds(Drawn(label)).isEmpty());
    label.setText("0401234567");
    const QRect ink = InkBounds(Drawn(label));
    QVERIFY(!ink.isEmpty());
    // Ten digits fill the label from its left edge, not a corner of it.
    QVERIFY2(ink.width() > label.width() * 8 / 10, qPrintable(QString("ink %1 of %2").arg(ink.width()).arg(label.width())));
    QVERIFY(ink.left() <= 3);
  }

  void drawsANewTextOfTheSameWidth() {
    TPrefixLabel label;
    Prepare(label, 20);
    label.setText("1234");
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QTRY_COMPARE(OnScreen(label), Drawn(label));
    const QImage before = OnScreen(label);
    const int width = label.width();

    // The same digits with one underlined: as wide in any font, so only a repaint shows
    // the change. (Other digits are not: "4321" is a pixel wider than "1234" in Noto Sans.)
    label.setText("12&34");
    QCOMPARE(label.width(), width);
    QVERIFY(Drawn(label) != before);
    QTRY_COMPARE(OnScreen(label), Drawn(label));
  }

  void growsWithItsFont() {
    TPrefixLabel label;
    Prepare(label, 10);
    label.setText("0401234567");
    const QSize small = label.size();
    const QRect smallInk = InkBounds(Drawn(label));

    Prepare(label, 20);
    QVERIFY2(label.width() > small.width() * 3 / 2, qPrintable(QString("%1 after %2").arg(label.width()).arg(small.width())));
    QVERIFY(label.height() > small.height() * 3 / 2);
    QCOMPARE(label.sizeHint(), label.size());
    // Drawn whole at the new size: nothing is cut off at the old edges.
    const QRect ink = InkBounds(Drawn(label));
    QVERIFY2(ink.width() > smallInk.width() * 3 / 2, qPrintable(QString("ink %1 after %2").arg(ink.width()).arg(smallInk.width())));
    QVERIFY(ink.height() > smallInk.height() * 3 / 2);
  }

  // A new look of the same size: only the label's repaint shows it on the screen.
  void repaintsWhenItsLookChanges_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("an underlined font") << "font";
    QTest::newRow("another text colour") << "palette";
    QTest::newRow("disabled, in the palette's disabled colour") << "disabled";
  }
  void repaintsWhenItsLookChanges() {
    QFETCH(QString, change);
    TPrefixLabel label;
    Prepare(label, 20);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::blue);
    label.setPalette(palette);
    label.setText("0401234567");
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QTRY_COMPARE(OnScreen(label), Drawn(label));
    const QImage before = OnScreen(label);
    const QSize size = label.size();

    if (change == "font") {
      QFont font = label.font();
      font.setUnderline(true);
      label.setFont(font);
    } else if (change == "palette") {
      palette.setColor(QPalette::WindowText, Qt::darkGreen);
      label.setPalette(palette);
    } else {
      label.setEnabled(false);
    }
    QCOMPARE(label.size(), size);
    QVERIFY(Drawn(label) != before);
    QTRY_COMPARE(OnScreen(label), Drawn(label));
  }

  // In a layout, what stands beside the label moves over as the label grows with its font.
  void aLayoutFollowsItsFont() {
    // In a child of the window: a window's own layout would hint its size to the platform.
    QWidget window;
    window.resize(800, 100);
    auto* row = new QWidget(&window);
    row->setGeometry(window.rect());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* label = new TPrefixLabel;
    auto* beside = new TPrefixLabel;
    for (TPrefixLabel* each : {label, beside}) {
      Prepare(*each, 10);
      each->setText("0401234567");
      layout->addWidget(each);
    }
    layout->addStretch();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(beside->x(), label->width());
    const int small = label->width();

    Prepare(*label, 20);
    QTRY_COMPARE(beside->x(), label->sizeHint().width());
    QCOMPARE(label->width(), label->sizeHint().width());
    QVERIFY2(label->width() > small * 3 / 2, qPrintable(QString("%1 after %2").arg(label->width()).arg(small)));
  }

  void aTabReachesTheNextTabStop() {
    TPrefixLabel label;
    Prepare(label, 16);
    const auto widthOf = [&label](const QString& text) {
      label.setText(text);
      return label.width();
    };
    const int two = widthOf("2");
    const int stop = widthOf("\t2") - two;  // where the first tab stop is
    QVERIFY2(stop > widthOf("1") + two, "a tab stop beyond the first character");
    QCOMPARE(widthOf("1\t2"), stop + two);
    QCOMPARE(widthOf("1\t\t2"), 2 * stop + two);

    // What stands after the tab is drawn at the tab stop, as it would be drawn alone,
    // with nothing between the first character and the stop.
    label.setText("2");
    const QImage alone = Drawn(label);
    label.setText("1\t2");
    const QImage withTab = Drawn(label);
    QCOMPARE(withTab.copy(stop, 0, alone.width(), alone.height()), alone);
    label.setText("1");
    const int afterOne = InkBounds(Drawn(label)).right() + 1;
    QVERIFY(InkBounds(withTab.copy(afterOne, 0, stop - afterOne, withTab.height())).isEmpty());
  }

  void aTrailingAmpersandShowsNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawnAs");  // a text that draws the same
    QTest::addColumn<QString>("seen");
    QTest::newRow("digits and &") << "0401&" << "0401" << "0401";
    QTest::newRow("&& and &") << "12&&&" << "12&&" << "12&";
    QTest::newRow("prefix and &") << "&12&" << "&12" << "12";
  }
  void aTrailingAmpersandShowsNothing() {
    QFETCH(QString, text);
    QFETCH(QString, drawnAs);
    QFETCH(QString, seen);
    TPrefixLabel same;
    Prepare(same, 16);
    same.setText(drawnAs);
    TPrefixLabel label;
    Prepare(label, 16);
    label.setText(text);
    QCOMPARE(label.visibleText(), seen);
    QCOMPARE(label.accessibleName(), seen);
    QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), seen);
    QCOMPARE(label.size(), same.size());
    QCOMPARE(Drawn(label), Drawn(same));
  }

  void announcesANewNumberOnce() {
    TPrefixLabel label;
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    const auto changes = [&label] {
      std::vector<QString> names;
      for (const auto& seen : nameChanges)
        if (seen.object == &label) names.push_back(seen.name);
      nameChanges.clear();
      return names;
    };
    changes();

    label.setText("0401234567");
    auto names = changes();
    // Once, with the new name already in place.
    QCOMPARE(names, std::vector<QString>{"0401234567"});

    label.setText("0401234567");
    QCOMPARE(changes().size(), std::size_t{0});

    label.setText("1&2");
    QCOMPARE(changes(), std::vector<QString>{"12"});
    // "&12" looks like "12": no new number to announce.
    label.setText("&12");
    QCOMPARE(changes().size(), std::size_t{0});
  }

  void growsToItsTextWithoutWrapping() {
    TPrefixLabel label;
    label.setText("1\t2");
    const int withTab = label.width();
    label.setText("12");
    QVERIFY(withTab > label.width());
    label.setText("&1");
    const int prefixed = label.width();
    label.setText("1");
    QCOMPARE(prefixed, label.width());
    QCOMPARE(label.height(), label.fontMetrics().height());
  }
};

QTEST_MAIN(PrefixLabelTest)
#include "prefixlabel_test.moc"
