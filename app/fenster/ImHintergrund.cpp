// ImHintergrund: the worker thread, the wait in the event loop, and the work in place.
#include "app/fenster/ImHintergrund.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>

#include <chrono>
#include <system_error>
#include <thread>

namespace trelbin {

void Nebenher(const std::function<void()>& lauf) {
  QEventLoop warten;
  std::promise<void> fertig;
  std::future<void> ende = fertig.get_future();
  std::thread arbeiter;
  try {
    arbeiter = std::thread([&lauf, &fertig, &warten] {
      lauf();
      fertig.set_value();
      // Queued: delivered once the loop runs, even if the work ends before it starts.
      QMetaObject::invokeMethod(&warten, &QEventLoop::quit, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    // The window then stands still while the work runs, but the work is done.
    lauf();
    return;
  }
  // Most work is done in a moment; only then does the loop, and the cursor, come in.
  if (ende.wait_for(std::chrono::milliseconds(40)) != std::future_status::ready) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    warten.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
  }
  arbeiter.join();
}

}  // namespace trelbin
