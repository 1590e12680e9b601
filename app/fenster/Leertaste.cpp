// TLeertaste: one filter on the form for Space and on its buttons for clicks.
#include "app/fenster/Leertaste.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace trelbin {

// The form becomes the QObject parent and deletes this filter with itself; the listed buttons must
// not be null.
TLeertaste::TLeertaste(QWidget& form, std::initializer_list<QAbstractButton*> knoepfe)
    : QObject(&form), form_(form) {
  form_.installEventFilter(this);
  for (QAbstractButton* knopf : knoepfe) knopf->installEventFilter(this);
  form_.setFocus(Qt::OtherFocusReason);
}

bool TLeertaste::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<const QKeyEvent*>(event);
    // Shift+Space fails the modifier test and goes on to the form untouched.
    if (taste->key() != Qt::Key_Space || taste->modifiers() != Qt::NoModifier) return false;
    emit Gedrueckt();
    // Returning true ends the press here, so the form's own key handling never sees it.
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) form_.setFocus(Qt::MouseFocusReason);
  // The button still gets its press after the focus has moved, so the click works.
  return false;
}

}  // namespace trelbin
