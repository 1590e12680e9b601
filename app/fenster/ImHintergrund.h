// ImHintergrund: long work off the window's thread, while the window goes on painting.
#pragma once

#include <functional>
#include <future>
#include <utility>

namespace trelbin {

// Runs `lauf`, which throws nothing, on a thread of its own and returns when it is done.
// Work that is not done at once keeps the event loop running, so the window repaints and
// shows a busy cursor; user input waits until the work is done, so handlers still run one
// after another and nothing else touches what the work uses. Where the system gives no
// thread (the user's limit of processes reached), `lauf` runs here instead.
void Nebenher(const std::function<void()>& lauf);

// Runs `arbeit` as Nebenher does and returns its result, or throws what it threw.
template <typename F>
auto ImHintergrund(F&& arbeit) -> decltype(arbeit()) {
  std::packaged_task<decltype(arbeit())()> aufgabe(std::forward<F>(arbeit));
  auto ergebnis = aufgabe.get_future();
  // The task keeps what the work throws for the future, so running it throws nothing.
  Nebenher([&aufgabe] { aufgabe(); });
  return ergebnis.get();
}

}  // namespace trelbin
