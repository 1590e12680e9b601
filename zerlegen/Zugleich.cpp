// Zugleich: the threads kept for the whole run, which take the parts of one call at a time.
#include "zerlegen/Zugleich.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>

namespace trelbin::gruppierung::zugleich {
namespace {

// Waking a thread that sleeps costs from tens of microseconds to a millisecond where the
// system must first wake its core, a virtual machine's most of all: as much as a part of a
// few megabytes takes. The grouping of a huge text hands out parts several times in a row,
// with a pass on one thread in between, so a thread that has done its part, and the caller
// waiting for the others, keep looking for a while before they sleep.
constexpr std::chrono::microseconds Wach{2000};

// Looks until `fertig()` holds or `Wach` has passed; returns whether it held. Between looks
// it yields, so that a thread of the work that shares its core runs on, and it uses no
// pause instruction: a virtual machine takes a loop of them for a thread waiting on a lock
// and hands its core to another, the very wake-up cost this avoids.
template <typename F>
bool Beobachten(const F& fertig) noexcept {
  const auto bis = std::chrono::steady_clock::now() + Wach;
  for (;;) {
    for (int i = 0; i < 64; ++i)
      if (fertig()) return true;
    std::this_thread::yield();
    if (std::chrono::steady_clock::now() >= bis) return fertig();
  }
}

// Parts go to whichever thread is free first, the caller's among them, so a helper that is
// slow to wake, or was never started, holds nothing up. Threads take a seat and then parts
// by counting up `marke_`, one 64-bit word, so that one compare-and-swap takes a seat or a
// part and checks the call at once:
//
//   bits 63 to 32   the call's number: odd while the call is set up, even while it is open
//   bits 31 to 24   the seats the helpers have taken in this call
//   bits 23 to 0    the next part to be taken
//
// What the share-out rests on:
// - The next part never carries into the seats: a call of more than `TeilMaske` parts is
//   refused (its caller runs them on threads of its own), and a part is taken only from a
//   word whose next part is below the call's count, so the field grows to that count at most.
// - The seats never carry into the number: a call has at most `Hoechstens` seats (15), and a
//   seat is taken only while fewer are taken; the field holds 255.
// - Nothing is taken under an odd number: while the caller sets the call up, the next part
//   stands at `TeilMaske`, which no call's count exceeds, so a thread that reads the word
//   then finds no part left, before it could take a seat.
// - A thread takes something only by a compare-and-swap of the whole word, which fails once
//   the number has moved on. A call's values are written after its odd number and before its
//   even one, so a thread that read a later call's values holds a word that no longer
//   matches: what it read of a call is that call's once it has taken something of it, and a
//   helper still at a call that has ended takes nothing of the next.
// - The number wraps after 2^31 calls; a helper asleep for exactly that many would miss one
//   call, whose parts the caller and the other helpers take.
class THelfer {
 public:
  ~THelfer() {
    for (auto& h : helfer_) h.request_stop();
    { const std::lock_guard lock(m_); }
    arbeit_.notify_all();
  }

  bool Laufen(std::size_t anzahl, std::size_t faeden, TAufruf aufruf, const void* teil) noexcept {
    if (anzahl > TeilMaske) return false;
    if (belegt_.exchange(true, std::memory_order_acquire)) return false;
    faeden = std::min({faeden, anzahl, Hoechstens + 1});
    Anwerben(faeden - 1);
    const std::uint64_t runde = Runde(marke_.load(std::memory_order_relaxed)) + 1;
    marke_.store(runde << RundeAb | TeilMaske, std::memory_order_seq_cst);
    aufruf_.store(aufruf, std::memory_order_release);
    teil_.store(teil, std::memory_order_release);
    anzahl_.store(anzahl, std::memory_order_release);
    plaetze_.store(faeden - 1, std::memory_order_release);
    offen_.store(anzahl, std::memory_order_relaxed);
    marke_.store((runde + 1) << RundeAb, std::memory_order_seq_cst);
    Wecken();
    Mitarbeiten(runde + 1, true);
    if (!Beobachten([this] { return offen_.load(std::memory_order_acquire) == 0; })) {
      std::unique_lock lock(m_);
      wartet_.store(true, std::memory_order_seq_cst);
      fertig_.wait(lock, [this] { return offen_.load(std::memory_order_seq_cst) == 0; });
      wartet_.store(false, std::memory_order_relaxed);
    }
    belegt_.store(false, std::memory_order_release);
    return true;
  }

 private:
  static constexpr std::size_t Hoechstens = 15;
  static constexpr unsigned RundeAb = 32, PlatzAb = 24;
  static constexpr std::uint64_t TeilMaske = (std::uint64_t{1} << PlatzAb) - 1, EinPlatz = std::uint64_t{1} << PlatzAb;

  static std::uint64_t Runde(std::uint64_t marke) { return marke >> RundeAb; }
  static std::uint64_t Plaetze(std::uint64_t marke) { return (marke >> PlatzAb) & 0xFFu; }
  static std::uint64_t Teil(std::uint64_t marke) { return marke & TeilMaske; }

  void Anwerben(std::size_t bis) noexcept {
    try {
      while (helfer_.size() < bis) helfer_.emplace_back([this](std::stop_token halt) { Warten(halt); });
    } catch (...) {
      // No thread or no memory for one: the parts run on the threads there are.
    }
  }

  // Wakes the helpers that sleep. A helper counts itself in `schlafend_` before it looks at
  // `marke_` a last time, and the caller writes `marke_` before it looks at `schlafend_`:
  // either the helper sees the new call or the caller sees it sleep.
  void Wecken() noexcept {
    if (schlafend_.load(std::memory_order_seq_cst) == 0) return;
    { const std::lock_guard lock(m_); }
    arbeit_.notify_all();
  }

  // Takes and runs the parts of call `runde` while any is left; a helper first takes a seat,
  // of which a call has one fewer than the threads it may run on.
  void Mitarbeiten(std::uint64_t runde, bool sitzt) noexcept {
    std::uint64_t marke = marke_.load(std::memory_order_acquire);
    for (;;) {
      if (Runde(marke) != runde) return;
      // Read before anything is taken, and the call's if something is: a call's values are
      // written after its odd number, which the taking would otherwise have seen.
      const TAufruf aufruf = aufruf_.load(std::memory_order_acquire);
      const void* const teil = teil_.load(std::memory_order_acquire);
      const std::size_t anzahl = anzahl_.load(std::memory_order_acquire);
      const std::size_t plaetze = plaetze_.load(std::memory_order_acquire);
      const std::size_t i = Teil(marke);
      if (i >= anzahl) return;
      if (!sitzt) {
        if (Plaetze(marke) >= plaetze) return;
        if (!marke_.compare_exchange_weak(marke, marke + EinPlatz, std::memory_order_acquire)) continue;
        sitzt = true;
        marke += EinPlatz;
        continue;
      }
      if (!marke_.compare_exchange_weak(marke, marke + 1, std::memory_order_acquire)) continue;
      aufruf(teil, i);
      if (offen_.fetch_sub(1, std::memory_order_seq_cst) == 1 && wartet_.load(std::memory_order_seq_cst)) {
        { const std::lock_guard lock(m_); }
        fertig_.notify_all();
      }
      marke = marke_.load(std::memory_order_acquire);
    }
  }

  void Warten(std::stop_token halt) noexcept {
    std::uint64_t gesehen = 0;
    for (;;) {
      const auto neu = [&] {
        const std::uint64_t runde = Runde(marke_.load(std::memory_order_seq_cst));
        return (runde != gesehen && runde % 2 == 0) || halt.stop_requested();
      };
      if (!Beobachten(neu)) {
        std::unique_lock lock(m_);
        schlafend_.fetch_add(1, std::memory_order_seq_cst);
        arbeit_.wait(lock, neu);
        schlafend_.fetch_sub(1, std::memory_order_relaxed);
      }
      if (halt.stop_requested()) return;
      gesehen = Runde(marke_.load(std::memory_order_acquire));
      Mitarbeiten(gesehen, false);
    }
  }

  std::atomic<bool> belegt_{false};
  std::atomic<std::uint64_t> marke_{0};  // the call's number, the seats taken, the next part
  std::atomic<TAufruf> aufruf_{nullptr};
  std::atomic<const void*> teil_{nullptr};
  std::atomic<std::size_t> anzahl_{0}, plaetze_{0};
  std::atomic<std::size_t> offen_{0};  // parts of the call not yet done
  std::atomic<std::size_t> schlafend_{0};
  std::atomic<bool> wartet_{false};  // the caller sleeps until the last part is done
  std::mutex m_;
  std::condition_variable arbeit_, fertig_;
  std::vector<std::jthread> helfer_;  // last, so joined first at the end of the run
};

}  // namespace

bool AufHelfern(std::size_t anzahl, std::size_t faeden, TAufruf aufruf, const void* teil) noexcept {
  static THelfer helfer;
  return helfer.Laufen(anzahl, faeden, aufruf, teil);
}

}  // namespace trelbin::gruppierung::zugleich
