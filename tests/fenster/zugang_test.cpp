// Tests of what a screen reader is told: the window's role, the captions' relations, a new number announced.
#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <vector>

#include "Zugaenglichkeit.h"
#include "TempDir.h"
#include "app/fenster/TrelbinUnit.h"

using namespace trelbin;

namespace {

std::vector<std::pair<const QObject*, QString>> namen;

void Hoere(QAccessibleEvent* event) {
  if (event->type() == QAccessible::NameChanged)
    namen.emplace_back(event->object(), event->accessibleInterface()->text(QAccessible::Name));
}

QList<std::pair<QObject*, QAccessible::Relation>> Beziehungen(QWidget* widget, QAccessible::Relation art) {
  QList<std::pair<QObject*, QAccessible::Relation>> beziehungen;
  for (const auto& [andere, relation] : QAccessible::queryAccessibleInterface(widget)->relations(art))
    beziehungen.append({andere->object(), relation});
  return beziehungen;
}

}  // namespace

class ZugangTest : public QObject {
  Q_OBJECT

  test::TTempDir dir_;

 private slots:
  void initTestCase() {
    QAccessible::installUpdateHandler(Hoere);
    QVERIFY(test::ZugaenglichkeitAn());
  }

  // AT-SPI calls a window "frame", and a plain widget "filler".
  void theWindowIsAWindow() {
    TTrelbinForm form;
    form.show();
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(fenster->role(), QAccessible::Window);
    QCOMPARE(fenster->text(QAccessible::Name), "Trelbin merken");
    // The designed components and nothing else while the new actions are not used.
    const auto kinder = [fenster] {
      QStringList namen;
      for (int i = 0; i < fenster->childCount(); ++i) namen << fenster->child(i)->object()->objectName();
      return namen;
    };
    const QStringList entwurf{"TrelbinladenButton", "Nr1Button", "NextNrButton", "Label1", "Label2", "NummerLabel",
                              "ZerlegtLabel"};
    QCOMPARE(kinder(), entwurf);
    form.LoadFile(QString::fromStdString(dir_.Write("kurz.txt", "0401234567\n").string()));
    form.Nr1Button->click();
    QCOMPARE(kinder(), entwurf);
  }

  void eachCaptionLabelsItsValue() {
    TTrelbinForm form;
    using B = QList<std::pair<QObject*, QAccessible::Relation>>;
    QCOMPARE(Beziehungen(form.NummerLabel, QAccessible::Label), (B{{form.Label1, QAccessible::Label}}));
    QCOMPARE(Beziehungen(form.ZerlegtLabel, QAccessible::Label), (B{{form.Label2, QAccessible::Label}}));
    QCOMPARE(Beziehungen(form.Label1, QAccessible::Labelled), (B{{form.NummerLabel, QAccessible::Labelled}}));
    QCOMPARE(Beziehungen(form.Label2, QAccessible::Labelled), (B{{form.ZerlegtLabel, QAccessible::Labelled}}));
    QCOMPARE(Beziehungen(form.Label1, QAccessible::Label), B{});
    QCOMPARE(Beziehungen(form.TrelbinladenButton, QAccessible::Label), B{});
  }

  void aNewNumberIsAnnounced() {
    TTrelbinForm form;
    form.show();
    form.LoadFile(QString::fromStdString(dir_.Write("zugang.txt", "0401234567\n123456789\n").string()));
    namen.clear();
    form.Nr1Button->click();
    form.NextNrButton->click();
    std::vector<std::pair<const QObject*, QString>> gesagt;
    for (const auto& n : namen)
      if (n.first == form.NummerLabel || n.first == form.ZerlegtLabel) gesagt.push_back(n);
    const std::vector<std::pair<const QObject*, QString>> erwartet{{form.NummerLabel, "0401234567"},
                                                                   {form.ZerlegtLabel, " 040 12 34 567"},
                                                                   {form.NummerLabel, "123456789"},
                                                                   {form.ZerlegtLabel, " 12 34 56 789"}};
    QVERIFY(gesagt == erwartet);
  }
};

QTEST_MAIN(ZugangTest)
#include "zugang_test.moc"
