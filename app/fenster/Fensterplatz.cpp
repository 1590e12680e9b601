// TFensterplatz: the window's screen and frame, handed to the plain geometry of Fensterlage.
#include "app/fenster/Fensterplatz.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "app/fenster/Fensterlage.h"

namespace trelbin {
namespace {

// Where the window was designed to open, frame included.
constexpr QPoint DesignLage{1226, 196};
// Until the window is shown its frame is not known; a classic frame is 8 wide and 27 high.
constexpr QSize KlassischerRahmen{8, 27};

// The screen of the designed place, where the window opens.
QScreen* DesignSchirm() {
  QScreen* screen = QGuiApplication::screenAt(DesignLage);
  return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

TFensterplatz::TFensterplatz(QWidget& fenster) : fenster_(fenster) { fenster_.installEventFilter(this); }

void TFensterplatz::Platzieren() const {
  const QScreen* screen = DesignSchirm();
  const QRect frame(DesignLage, fenster_.size() + Rahmen());
  fenster_.move(screen ? SichtbareLage(frame, screen->availableGeometry()) : DesignLage);
}

QSize TFensterplatz::Rahmen() const {
  const QSize frame = fenster_.frameGeometry().size() - fenster_.size();
  // Once on the screen, the frame the window has is known, even one of nothing, as on X11
  // without a window manager; a classic one there would keep it 27 pixels off the bottom.
  const QWindow* window = fenster_.windowHandle();
  return frame.isEmpty() && !(window && window->isExposed()) ? KlassischerRahmen : frame;
}

bool TFensterplatz::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &fenster_ && event->type() == QEvent::Show && !event->spontaneous() &&
      !std::exchange(gezeigt_, true))
    Platzieren();
  return QObject::eventFilter(watched, event);
}

void TFensterplatz::Dialog(QWidget& dialog) const {
  if (const QScreen* screen = fenster_.screen()) {
    dialog.adjustSize();
    dialog.move(DialogLage(dialog.size() + Rahmen(), screen->availableGeometry()));
  }
}

bool TFensterplatz::Fest() const {
  return fenster_.isMaximized() || fenster_.isFullScreen() || !fenster_.screen() ||
         QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || VonHand();
}

// Another size than the one left here is the user's, unless it only grew to a new minimum
// (a larger font); from then on the window keeps the user's size, as one sized by hand is
// meant to stay so.
bool TFensterplatz::VonHand() const {
  if (!vonHand_ && gesetzt_.isValid() && fenster_.size() != gesetzt_ &&
      fenster_.size() != gesetzt_.expandedTo(fenster_.minimumSize()))
    vonHand_ = true;
  return vonHand_;
}

QSize TFensterplatz::Schirmraum() const {
  // Until it is shown, the window is not yet on the screen it opens on.
  const QScreen* screen = gezeigt_ ? fenster_.screen() : DesignSchirm();
  return screen ? screen->availableGeometry().size() - Rahmen() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QSize TFensterplatz::Raum() const { return Fest() ? fenster_.size() : Schirmraum(); }

void TFensterplatz::Anpassen(QSize groesse, bool schrumpfen) {
  if (Fest()) return;
  const QSize neu = (schrumpfen ? groesse : groesse.expandedTo(fenster_.size()))
                        .boundedTo(Raum())
                        .expandedTo(fenster_.minimumSize());
  gesetzt_ = neu;
  if (neu == fenster_.size()) return;
  fenster_.resize(neu);
  if (fenster_.isVisible())
    fenster_.move(SichtbareLage(QRect(fenster_.frameGeometry().topLeft(), fenster_.size() + Rahmen()),
                                fenster_.screen()->availableGeometry()));
}

}  // namespace trelbin
