// Zugleich: the threads kept for the whole run, which take the parts of one call at a time.
#include "zerlegen/Zugleich.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace trelbin::gruppierung::zugleich {
namespace {

// Parts go to whichever thread is free first, the caller's among them, so a helper that is
// slow to wake, or was never started, holds nothing up.
class THelfer {
 public:
  bool Laufen(std::size_t anzahl, TAufruf aufruf, const void* teil) noexcept {
    if (belegt_.exchange(true, std::memory_order_acquire)) return false;
    Anwerben(anzahl - 1);
    std::unique_lock lock(m_);
    aufruf_ = aufruf, teil_ = teil, anzahl_ = anzahl, naechster_ = 0, offen_ = anzahl;
    arbeit_.notify_all();
    Mitarbeiten(lock);
    fertig_.wait(lock, [this] { return offen_ == 0; });
    anzahl_ = naechster_ = 0;
    lock.unlock();
    belegt_.store(false, std::memory_order_release);
    return true;
  }

 private:
  static constexpr std::size_t Hoechstens = 15;

  void Anwerben(std::size_t bis) noexcept {
    bis = std::min(bis, Hoechstens);
    try {
      while (helfer_.size() < bis) helfer_.emplace_back([this](std::stop_token halt) { Warten(halt); });
    } catch (...) {
      // No thread or no memory for one: the parts run on the threads there are.
    }
  }

  // Takes parts while any is left; the lock is held on entry and on return.
  void Mitarbeiten(std::unique_lock<std::mutex>& lock) noexcept {
    while (naechster_ < anzahl_) {
      const std::size_t i = naechster_++;
      const TAufruf aufruf = aufruf_;
      const void* const teil = teil_;
      lock.unlock();
      aufruf(teil, i);
      lock.lock();
      if (--offen_ == 0) fertig_.notify_all();
    }
  }

  void Warten(std::stop_token halt) noexcept {
    std::unique_lock lock(m_);
    while (arbeit_.wait(lock, halt, [this] { return naechster_ < anzahl_; })) Mitarbeiten(lock);
  }

  std::atomic<bool> belegt_{false};
  std::mutex m_;
  std::condition_variable_any arbeit_;
  std::condition_variable fertig_;
  TAufruf aufruf_ = nullptr;
  const void* teil_ = nullptr;
  std::size_t anzahl_ = 0, naechster_ = 0, offen_ = 0;
  std::vector<std::jthread> helfer_;  // last, so stopped and joined first at the end of the run
};

}  // namespace

bool AufHelfern(std::size_t anzahl, TAufruf aufruf, const void* teil) noexcept {
  static THelfer helfer;
  return helfer.Laufen(anzahl, aufruf, teil);
}

}  // namespace trelbin::gruppierung::zugleich
