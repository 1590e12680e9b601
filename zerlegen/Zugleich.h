// Zugleich: independent parts of one long piece of work on the processor's cores at once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <type_traits>
#include <vector>

namespace trelbin::gruppierung {

namespace zugleich {
using TAufruf = void (*)(const void* teil, std::size_t i) noexcept;
// Runs parts 0 to anzahl - 1 on up to `faeden` threads, the caller's and those kept for the
// whole run, and returns when all are done; false, having run none, while another caller's
// parts use them or for more parts than its word counts (2^24 - 1; Zugleich.cpp).
bool AufHelfern(std::size_t anzahl, std::size_t faeden, TAufruf aufruf, const void* teil) noexcept;

// Runs reihe(0) to reihe(faeden - 1) at once, each row from 1 on on the thread that
// `starten(reihe, t)` starts; row 0, and each row whose thread the system refuses or has no
// memory for, here. The tests give a `starten` that refuses some.
template <typename R, typename S>
void AufEigenen(std::size_t faeden, const R& reihe, const S& starten) noexcept {
  std::vector<std::jthread> helfer;
  std::size_t t = 1;
  try {
    helfer.reserve(faeden);
    for (; t < faeden; ++t) helfer.push_back(starten(reihe, t));
  } catch (...) {
    // No thread or no memory for one: the rows left run on this one.
  }
  for (std::size_t j = t; j < faeden; ++j) reihe(j);
  reihe(0);
}
}  // namespace zugleich

// Calls teil(0) to teil(anzahl - 1) on up to `faeden` threads at once, each taking the next
// part when it is free, and returns when all are done: none for no parts, all on the caller
// for one thread or none. More parts than threads keep a thread that starts late, or is held
// up, from holding up the rest. The threads are kept from one call to the next, as starting
// eight of them costs as much as a core takes for a few megabytes of text; a part whose
// thread cannot be started, or finds no memory, runs here instead, so nothing is thrown. A
// part must be noexcept: a throw on a helper thread would end the program.
template <typename F>
void Zugleich(std::size_t anzahl, std::size_t faeden, const F& teil) noexcept {
  static_assert(std::is_nothrow_invocable_v<const F&, std::size_t>, "a part of Zugleich must be noexcept");
  if (anzahl == 0) return;
  if (anzahl == 1) {
    teil(0);
    return;
  }
  faeden = std::clamp<std::size_t>(faeden, 1, anzahl);
  const auto reihe = [&teil, anzahl, faeden](std::size_t t) noexcept {
    for (std::size_t i = t; i < anzahl; i += faeden) teil(i);
  };
  if (faeden == 1) return reihe(0);
  const zugleich::TAufruf aufruf = [](const void* t, std::size_t i) noexcept { (*static_cast<const F*>(t))(i); };
  if (zugleich::AufHelfern(anzahl, faeden, aufruf, &teil)) return;
  // The kept threads are busy with another caller's work: threads of this call's own.
  zugleich::AufEigenen(faeden, reihe, [](const auto& r, std::size_t t) { return std::jthread(r, t); });
}

// One part a thread.
template <typename F>
void Zugleich(std::size_t anzahl, const F& teil) noexcept {
  Zugleich(anzahl, anzahl, teil);
}

}  // namespace trelbin::gruppierung
