// TAnsage: what a screen reader is told the window now shows.
#pragma once

#include <QString>
#include <QWidget>

namespace trelbin {

// An object of no size that screen readers know as a notification, named with what is
// told. A plain label's new text is dropped by a screen reader while the focus is elsewhere
// (Orca, and Qt before 6.8 has no announcements), but a notification that comes up is read
// wherever the focus is: so each text shows it anew.
class TAnsage : public QWidget {
  Q_OBJECT

 public:
  explicit TAnsage(QWidget* fenster);

  // Tells `text`, also when it is the one told last; an empty text tells nothing.
  void Sage(const QString& text);
};

// Tells `text` through the window's TAnsage, made at the first text, so that until then the
// window holds nothing new.
void Ansage(QWidget* fenster, const QString& text);

}  // namespace trelbin
