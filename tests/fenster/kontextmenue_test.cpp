// Tests of the window's actions: the context menu with every action and its key, disabled states, the previous number, quitting.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

#include "QtHilfen.h"
#include "TempDir.h"
#include "Zugaenglichkeit.h"
#include "app/fenster/TrelbinUnit.h"
#include "app/vorlesen/Vorleser.h"

using namespace trelbin;

namespace {

struct TEintrag {
  QString text, taste;
  bool aktiv;
};

// The items a screen reader is told have the focus, by name; "dead" for an item that no
// longer stands for a menu on screen.
QStringList fokus;

void HoereFokus(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Focus) return;
  QAccessibleInterface* item = event->accessibleInterface();
  fokus << (item && item->isValid() ? item->text(QAccessible::Name) : "dead");
}

// What the context menu showed, read as soon as it is up; then `dort` runs in it, and it is
// closed, or `waehle` picks the item of that text.
QList<TEintrag> Menue(const std::function<void()>& oeffne, const QString& waehle = {},
                      const std::function<void(QMenu*)>& dort = {}) {
  QList<TEintrag> eintraege;
  bool gesehen = false;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // The window's own menu, not another popup that may be up a moment before it.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible() || menu->objectName() != "Kontextmenue") return;
    timer.stop();
    gesehen = true;
    QAction* gewaehlt = nullptr;
    for (QAction* action : menu->actions()) {
      eintraege.append({action->text(), action->shortcut().toString(QKeySequence::PortableText), action->isEnabled()});
      QVERIFY(action->isShortcutVisibleInContextMenu());
      if (action->text() == waehle) gewaehlt = action;
    }
    if (dort) dort(menu);
    if (gewaehlt) {
      menu->setActiveAction(gewaehlt);
      QTest::keyClick(menu, Qt::Key_Return);
    } else {
      menu->close();
    }
  });
  timer.start();
  oeffne();
  if (!gesehen) eintraege.append({"no menu", {}, false});
  return eintraege;
}

// How often a menu came up while `oeffne` ran and what came of it, and where the first
// one stood; each is closed at once.
struct TGeoeffnet {
  int mal = 0;
  QPoint ort;
};
TGeoeffnet Geoeffnet(const std::function<void()>& oeffne) {
  TGeoeffnet geoeffnet;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&geoeffnet] {
    // The window's own menu, not another popup that may be up a moment before it.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible() || menu->objectName() != "Kontextmenue") return;
    if (++geoeffnet.mal == 1) geoeffnet.ort = menu->pos();
    menu->close();
  });
  timer.start();
  oeffne();
  // Whatever the keys left queued comes out too, so a second menu would be counted.
  QCoreApplication::processEvents();
  return geoeffnet;
}

// The items by their texts, those that are disabled in brackets.
QStringList Aktiv(const QList<TEintrag>& eintraege) {
  QStringList aktiv;
  for (const TEintrag& e : eintraege) aktiv << (e.aktiv ? e.text : "(" + e.text + ")");
  return aktiv;
}

}  // namespace

class KontextmenueTest : public QObject {
  Q_OBJECT

  test::TTempDir dir_;

  void Prepare(TTrelbinForm& form, std::string_view bytes) {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The speech engine, the tests' own, is loaded once the window is up.
    QTRY_VERIFY(form.findChild<TVorleser*>()->Geladen());
    form.LoadFile(QString::fromStdString(dir_.Write("menue.txt", bytes).string()));
  }

 private slots:
  void opensFromTheMouseAndTheKeyboard_data() {
    QTest::addColumn<QString>("wie");
    QTest::newRow("right click") << "right click";
    QTest::newRow("Menu key") << "Menu";
    QTest::newRow("Shift+F10") << "Shift+F10";
  }
  void opensFromTheMouseAndTheKeyboard() {
    QFETCH(QString, wie);
    TTrelbinForm form;
    Prepare(form, "0401234567\n");
    const auto oeffne = [&] {
      if (wie == "right click") {
        // A right click on a label goes up to the window.
        const QPoint at = form.Label1->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, form.Label1->mapToGlobal(at));
        QApplication::sendEvent(form.Label1, &event);
      } else if (wie == "Menu") {
        QTest::keyClick(&form, Qt::Key_Menu);
      } else {
        QTest::keyClick(&form, Qt::Key_F10, Qt::ShiftModifier);
      }
    };
    const QList<TEintrag> eintraege = Menue(oeffne);
    QStringList texte, tasten;
    for (const TEintrag& e : eintraege) {
      texte << e.text;
      tasten << e.taste;
    }
    QCOMPARE(texte, (QStringList{"Trelbin laden", "Nummer 1", "next Nr.", "vorige Nr.", "Gehe zu Stelle …",
                                 "Nummer kopieren", "Abfragen", "Einprägen", "Hören und abfragen", "Üben", "Vorlesen",
                                 "Beenden"}));
    QCOMPARE(tasten, (QStringList{"Ctrl+O", "Home", "Right", "Left", "Ctrl+G", "Ctrl+C", "Ctrl+R", "Ctrl+P", "Ctrl+H", "",
                                  "Ctrl+L", "Ctrl+Q"}));
  }

  // From the keyboard the menu opens at the focused button, or with the window focused at
  // the window's place for it, a quarter across and half down, once for each key: Shift+F10
  // and the Menu key as shortcuts, and the Menu key as X11 and Wayland send it, a request
  // for the menu from the keyboard at the focused widget's middle, then the key itself.
  void opensAtTheKeyboardsFocus_data() {
    QTest::addColumn<QString>("wie");
    QTest::addColumn<QString>("fokus");
    for (const char* wie : {"Shift+F10", "Menu", "Menu, as X11 and Wayland send it"})
      for (const char* fokus : {"", "Nr1Button", "TrelbinladenButton"})
        QTest::addRow("%s, %s focused", wie, *fokus ? fokus : "the window") << wie << fokus;
  }
  void opensAtTheKeyboardsFocus() {
    QFETCH(QString, wie);
    QFETCH(QString, fokus);
    TTrelbinForm form;
    Prepare(form, "1\n");
    QWidget* ziel = fokus.isEmpty() ? static_cast<QWidget*>(&form) : form.findChild<QPushButton*>(fokus);
    QVERIFY(ziel);
    ziel->setFocus(Qt::TabFocusReason);
    QWindow* window = form.windowHandle();
    const TGeoeffnet geoeffnet = Geoeffnet([&] {
      if (wie == "Shift+F10") {
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
      } else if (wie == "Menu") {
        QTest::keyClick(window, Qt::Key_Menu);
      } else {
        const QPoint zeiger(5, 5);
        QWindowSystemInterface::handleContextMenuEvent(window, false, zeiger, window->mapToGlobal(zeiger), {});
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, QEvent::KeyRelease, Qt::Key_Menu, Qt::NoModifier);
        QWindowSystemInterface::flushWindowSystemEvents();
      }
    });
    QCOMPARE(geoeffnet.mal, 1);
    const QPoint ort = ziel == &form ? QPoint(form.width() / 4, form.height() / 2) : ziel->rect().center();
    QCOMPARE(geoeffnet.ort, ziel->mapToGlobal(ort));
  }

  // A right click opens it at the pointer, wherever the keyboard's focus is.
  void aRightClickOpensAtThePointer() {
    TTrelbinForm form;
    Prepare(form, "1\n");
    form.Nr1Button->setFocus(Qt::TabFocusReason);
    const QPoint zeiger(20, form.height() - 10);
    const TGeoeffnet geoeffnet = Geoeffnet([&] {
      QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, zeiger);
    });
    QCOMPARE(geoeffnet.mal, 1);
    QCOMPARE(geoeffnet.ort, form.mapToGlobal(zeiger));
  }

  // Nowhere to go, nothing to copy, recall or read aloud before a number is shown, nor
  // during a recall, which has its own items meanwhile; an empty number has no place to go
  // to and cannot be recalled or read. The choices for a recall are there throughout.
  void itemsThatCannotActAreDisabled() {
    TTrelbinForm form;
    Prepare(form, "0401234567\n\n");
    const auto rechtsklick = [&form] {
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), form.mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(&form, &event);
    };
    QCOMPARE(Aktiv(Menue(rechtsklick)),
             (QStringList{"Trelbin laden", "Nummer 1", "next Nr.", "vorige Nr.", "(Gehe zu Stelle …)", "(Nummer kopieren)",
                          "(Abfragen)", "(Einprägen)", "(Hören und abfragen)", "Üben", "(Vorlesen)", "Beenden"}));
    QTest::keyClick(&form, Qt::Key_Home);
    QCOMPARE(Aktiv(Menue(rechtsklick)),
             (QStringList{"Trelbin laden", "Nummer 1", "next Nr.", "vorige Nr.", "Gehe zu Stelle …", "Nummer kopieren",
                          "Abfragen", "(Einprägen)", "Hören und abfragen", "Üben", "Vorlesen", "Beenden"}));
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(Aktiv(Menue(rechtsklick)),
             (QStringList{"Trelbin laden", "Nummer 1", "next Nr.", "vorige Nr.", "(Gehe zu Stelle …)", "(Nummer kopieren)",
                          "(Abfragen)", "(Einprägen)", "(Hören und abfragen)", "Bis hier prüfen", "Tipp", "Üben",
                          "(Vorlesen)", "Beenden"}));
    QTest::keyClick(&form, Qt::Key_Escape);
    QTest::keyClick(&form, Qt::Key_Right);
    QCOMPARE(form.NummerLabel->visibleText(), "");
    QCOMPARE(Aktiv(Menue(rechtsklick)),
             (QStringList{"Trelbin laden", "Nummer 1", "next Nr.", "vorige Nr.", "(Gehe zu Stelle …)", "Nummer kopieren",
                          "(Abfragen)", "(Einprägen)", "(Hören und abfragen)", "Üben", "(Vorlesen)", "Beenden"}));
  }

  void theItemsAct() {
    TTrelbinForm form;
    Prepare(form, "1\n2\n3\n");
    const auto rechtsklick = [&form] {
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), form.mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(&form, &event);
    };
    Menue(rechtsklick, "vorige Nr.");
    QCOMPARE(form.NummerLabel->visibleText(), "3");
    Menue(rechtsklick, "Nummer 1");
    QCOMPARE(form.NummerLabel->visibleText(), "1");
    Menue(rechtsklick, "next Nr.");
    QCOMPARE(form.NummerLabel->visibleText(), "2");
    QString gefragt;
    test::WhenShown<QInputDialog>([&gefragt](QInputDialog* dialog) {
      gefragt = dialog->objectName();
      dialog->reject();
    });
    Menue(rechtsklick, "Gehe zu Stelle …");
    QCOMPARE(gefragt, "GeheZuDialog");
    Menue(rechtsklick, "Nummer kopieren");
    QCOMPARE(QGuiApplication::clipboard()->text(), "2");
    Menue(rechtsklick, "Abfragen");
    QCOMPARE(form.ZerlegtLabel->visibleText(), "\u25E6");  // a lone character is its own group
    // A recall ends when a menu item acts, as it does for a button.
    Menue(rechtsklick, "next Nr.");
    QCOMPARE(form.NummerLabel->visibleText(), "3");
    QCOMPARE(form.ZerlegtLabel->visibleText(), "3");
    Menue(rechtsklick, "Beenden");
    QVERIFY(!form.isVisible());
  }

  // Every showing reaches a screen reader: Qt keeps one accessible item per action, bound to
  // the menu it was first shown in, so a menu made anew each time had dead items from then on.
  void eachShowingTellsAScreenReaderItsItems() {
    QAccessible::installUpdateHandler(HoereFokus);
    const auto zurueck = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });
    QVERIFY(test::ZugaenglichkeitAn());
    TTrelbinForm form;
    Prepare(form, "1\n2\n");
    for (int showing = 1; showing <= 3; ++showing) {
      fokus.clear();
      Menue([&form] { QTest::keyClick(&form, Qt::Key_Menu); }, {}, [](QMenu* menu) {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
      });
      // Closed, the menu gives the focus back to the window.
      QCOMPARE(fokus, (QStringList{"Trelbin laden", "Nummer 1", "Trelbin merken"}));
    }
  }

  // An action the window gets later is in the menu without more ado.
  void aLaterActionIsListed() {
    TTrelbinForm form;
    Prepare(form, "1\n");
    auto* spaeter = new QAction("Später", &form);
    spaeter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    form.addAction(spaeter);
    const QList<TEintrag> eintraege = Menue([&form] { QTest::keyClick(&form, Qt::Key_Menu); });
    QCOMPARE(eintraege.size(), 13);
    QCOMPARE(eintraege.last().text, "Später");
    QCOMPARE(eintraege.last().taste, "Ctrl+J");
  }

  // The rows' items come in after the number's steps while a number's rows scroll, and go
  // with the next number that fits; going to a place follows them either way.
  void theRowsItemsAreListedWhileTheRowsScroll() {
    TTrelbinForm form;
    Prepare(form, "1\n" + std::string(4000, '7') + "\n");
    const auto texte = [&form] {
      QStringList texte;
      for (const TEintrag& e : Menue([&form] { QTest::keyClick(&form, Qt::Key_Menu); })) texte << e.text + " " + e.taste;
      return texte;
    };
    const QStringList kurz{"Trelbin laden Ctrl+O",   "Nummer 1 Home",          "next Nr. Right",  "vorige Nr. Left",
                           "Gehe zu Stelle … Ctrl+G", "Nummer kopieren Ctrl+C", "Abfragen Ctrl+R", "Einprägen Ctrl+P",
                           "Hören und abfragen Ctrl+H", "Üben ",
                           "Vorlesen Ctrl+L",         "Beenden Ctrl+Q"};
    QTest::keyClick(&form, Qt::Key_Home);
    QCOMPARE(texte(), kurz);
    QTest::keyClick(&form, Qt::Key_Right);
    const QStringList lang = kurz.first(4) +
                             QStringList{"Erste Zeile Ctrl+Home",  "Zeile zurück Ctrl+Up",     "Zeile weiter Ctrl+Down",
                                         "Seite zurück Ctrl+PgUp", "Seite weiter Ctrl+PgDown", "Letzte Zeile Ctrl+End"} +
                             kurz.sliced(4);
    QCOMPARE(texte(), lang);
    QTest::keyClick(&form, Qt::Key_Right);
    QCOMPARE(texte(), kurz);
  }

  void backKeysMirrorNextNr_data() {
    QTest::addColumn<int>("taste");
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Page Up") << int(Qt::Key_PageUp);
  }
  void backKeysMirrorNextNr() {
    QFETCH(int, taste);
    TTrelbinForm form;
    Prepare(form, "0401234567\n123456789\n555\n");
    QStringList gezeigt;
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(&form, static_cast<Qt::Key>(taste));
      gezeigt << form.NummerLabel->visibleText();
    }
    // From before any number, as from number 1, to the last loaded one.
    QCOMPARE(gezeigt, (QStringList{"555", "123456789", "0401234567", "555"}));
    QCOMPARE(form.ZerlegtLabel->visibleText(), " 555");
  }

  void backWithNothingLoadedShowsPositionOne() {
    TTrelbinForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Left);
    QCOMPARE(form.NummerLabel->visibleText(), "");
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);  // position 1 is shown: nothing breaks
  }

  void ctrlQQuits() {
    TTrelbinForm form;
    Prepare(form, "1\n");
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
  }
};

QTEST_MAIN(KontextmenueTest)
#include "kontextmenue_test.moc"
