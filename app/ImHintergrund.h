// ImHintergrund: long work off the window's thread, while the window goes on painting.
#pragma once

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>

#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace trelbin {

// Runs `arbeit` on a thread of its own and returns its result, or throws what it threw.
// Work that is not done at once keeps the event loop running, so the window repaints and
// shows a busy cursor; user input waits until the work is done, so handlers still run
// one after another and nothing else touches what the work uses.
template <typename F>
auto ImHintergrund(F&& arbeit) -> decltype(arbeit()) {
  QEventLoop warten;
  std::packaged_task<decltype(arbeit())()> aufgabe(std::forward<F>(arbeit));
  auto ergebnis = aufgabe.get_future();
  std::thread arbeiter([&aufgabe, &warten] {
    aufgabe();
    // Queued: delivered once the loop runs, even if the work ends before it starts.
    QMetaObject::invokeMethod(&warten, &QEventLoop::quit, Qt::QueuedConnection);
  });
  // Most work is done in a moment; only then does the loop, and the cursor, come in.
  if (ergebnis.wait_for(std::chrono::milliseconds(40)) != std::future_status::ready) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    warten.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
  }
  arbeiter.join();
  return ergebnis.get();
}

}  // namespace trelbin
