// Tests of Anwendung: Qt's own texts, such as the window's file dialog's, in the desktop's language.
#include "app/start/Anwendung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include "app/fenster/TrelbinUnit.h"

using namespace trelbin;

class AnwendungTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialog would keep its folders in the user's settings otherwise.
  void initTestCase() { SpeichereNichts(); }

  void qtsOwnTextsSpeakTheDesktopsLanguage() {
    QVERIFY(UebersetzeQt(*qApp, QLocale(QLocale::German, QLocale::Germany)));
    const auto restore = qScopeGuard([] { qDeleteAll(qApp->findChildren<QTranslator*>()); });
    TTrelbinForm form;
    QStringList buttons;
    // The dialog is modal: it is read and closed from a timer of its event loop.
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&timer, &buttons] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      timer.stop();
      for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) buttons << button->text();
      dialog->reject();
    });
    timer.start();
    form.TrelbinladenButton->click();
    QVERIFY2(buttons.contains("Abbrechen"), qPrintable(buttons.join(", ")));
    QVERIFY2(buttons.contains("&Öffnen") || buttons.contains("Öffnen"), qPrintable(buttons.join(", ")));
  }
};

QTEST_MAIN(AnwendungTest)
#include "anwendung_test.moc"
