// Helpers of the window tests: fonts made by size, one set for a test and put back after it,
// and a modal widget answered once it is up.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QFont>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <functional>

namespace trelbin::test {

// The fonts a test relies on are ones tools/deps.sh installs.
inline QFont Pixels(int pixels, const char* family = "DejaVu Sans") {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

inline QFont Points(double points) {
  QFont font("DejaVu Sans");
  font.setPointSizeF(points);
  return font;
}

// The application's font until the returned guard goes, then the one before.
[[nodiscard]] inline auto Schrift(const QFont& font) {
  const QFont vorher = QApplication::font();
  QApplication::setFont(font);
  return qScopeGuard([vorher] { QApplication::setFont(vorher); });
}

// Runs `action` on the modal widget of type T as soon as it is shown; the event loop
// that shows it keeps running timers, so the test goes on without sleeping. The timer
// ends itself after acting; a test that may see no such widget deletes it.
template <typename T>
QPointer<QTimer> WhenShown(std::function<void(T*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (auto* widget = qobject_cast<T*>(QApplication::activeModalWidget()); widget && widget->isVisible()) {
      timer->stop();
      timer->deleteLater();
      action(widget);
    }
  });
  timer->start();
  return timer;
}

}  // namespace trelbin::test
