// TTastenweg: the recall's keys taken first, the shortcuts for the menu and Space, and the focus after a click.
#include "app/fenster/Tastenweg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include "app/abfrage/Abfrage.h"

namespace trelbin {
namespace {

bool NurUmschalter(const QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return true;
    default:
      return false;
  }
}

bool Rollt(const QKeyEvent& taste) {
  if ((taste.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  switch (taste.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

TTastenweg::TTastenweg(QWidget& fenster, TAbfrage& abfrage, std::initializer_list<QAbstractButton*> knoepfe)
    : QObject(&fenster), fenster_(fenster), abfrage_(abfrage), knoepfe_(knoepfe) {
  // On the application, the filter sees a key before the widget it is meant for, whichever
  // of the window's widgets that is; a filter on the window would see only what reaches it.
  QCoreApplication::instance()->installEventFilter(this);

  auto* menue = new QShortcut(&fenster_);
  menue->setKeys({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
  connect(menue, &QShortcut::activated, this, &TTastenweg::Menue);

  // Only while the window itself has the focus: on a button, Space is that button's.
  auto* leertaste = new QShortcut(QKeySequence(Qt::Key_Space), &fenster_);
  leertaste->setContext(Qt::WidgetShortcut);
  connect(leertaste, &QShortcut::activated, this, &TTastenweg::Leertaste);

  fenster_.setFocus(Qt::OtherFocusReason);
}

bool TTastenweg::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type art = event->type();
  if (art == QEvent::MouseButtonPress) {
    if (knoepfe_.contains(watched)) fenster_.setFocus(Qt::MouseFocusReason);
    return false;
  }
  if (art != QEvent::ShortcutOverride && art != QEvent::KeyPress) return false;
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (!widget || widget->window() != &fenster_) return false;
  const auto& taste = *static_cast<const QKeyEvent*>(event);
  // A key that is a shortcut never comes as a press: the Menu key, say, would leave the look
  // or the hearing running behind its menu. A modifier alone ends neither, as Ctrl silences a
  // screen reader and Alt+Tab only goes to another window; nor do the rows' keys, with which
  // a long number is looked at.
  const bool laesstLaufen = NurUmschalter(taste) || Rollt(taste);
  if (art == QEvent::ShortcutOverride && !laesstLaufen) abfrage_.Unterbreche();
  if (art == QEvent::KeyPress) abfrage_.Gedrueckt(laesstLaufen);
  if (!abfrage_.Nimmt(taste)) return false;
  // Accepted, the override keeps the key from every shortcut; the press itself goes to the
  // recall and no further.
  event->accept();
  if (art == QEvent::KeyPress) abfrage_.Taste(taste);
  return true;
}

}  // namespace trelbin
