// TFensterplatz: the window and its file dialog put where Fensterlage says, frame included.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

namespace trelbin {

// Where the window goes: its designed place, moved the least to be seen whole; again when it
// is first shown, as many platforms know its frame only then. Once shown, the place is the
// user's.
class TFensterplatz : public QObject {
  Q_OBJECT

 public:
  explicit TFensterplatz(QWidget& fenster);

  // The designed place, moved the least, for the window's size now.
  void Platzieren() const;

  // Centred, at one third of the height of the window's screen. For a dialog not shown yet,
  // whose frame the window manager makes like the window's.
  void Dialog(QWidget& dialog) const;

  // Whether the window keeps the size it has: maximised, full screen, sized by the user, or
  // where it can be neither placed nor told where it is (Wayland), so that growing could take
  // it off the screen.
  bool Fest() const;
  // The client size its screen's available room, less the frame, leaves the window; until
  // it is shown, the room of the screen it opens on.
  QSize Schirmraum() const;
  // The client size the window may take: its screen's room, or its own size where it is fixed.
  QSize Raum() const;
  // Grows the window towards `groesse`, with `schrumpfen` also shrinks it to that; never
  // beyond Raum nor below its minimum, and kept on its screen. Not while it is fixed.
  void Anpassen(QSize groesse, bool schrumpfen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The frame around the window's client area; until it is on the screen, where no frame
  // is known yet, a classic frame.
  QSize Rahmen() const;
  bool VonHand() const;

  QWidget& fenster_;
  bool gezeigt_ = false;
  QSize gesetzt_;         // the size Anpassen left the window at
  mutable bool vonHand_ = false;  // since the window had a size Anpassen did not give it
};

}  // namespace trelbin
