// Zugleich: independent parts of one long piece of work on the processor's cores at once.
#pragma once

#include <cstddef>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace trelbin::gruppierung {

namespace zugleich {
using TAufruf = void (*)(const void* teil, std::size_t i) noexcept;
// Runs parts 0 to anzahl - 1 on the threads kept for the whole run and on the caller's, and
// returns when all are done; false, having run none, while another caller's parts use them.
bool AufHelfern(std::size_t anzahl, TAufruf aufruf, const void* teil) noexcept;
}  // namespace zugleich

// Calls teil(0) to teil(anzahl - 1) side by side and returns when all are done. The threads
// are kept from one call to the next, as starting eight of them costs as much as a core
// takes for a few megabytes of text; a part whose thread cannot be started runs here
// instead. A part must be noexcept: a throw on a helper thread would end the program.
template <typename F>
void Zugleich(std::size_t anzahl, const F& teil) {
  static_assert(std::is_nothrow_invocable_v<const F&, std::size_t>, "a part of Zugleich must be noexcept");
  if (anzahl <= 1) {
    teil(0);
    return;
  }
  const zugleich::TAufruf aufruf = [](const void* t, std::size_t i) noexcept { (*static_cast<const F*>(t))(i); };
  if (zugleich::AufHelfern(anzahl, aufruf, &teil)) return;
  // The kept threads are busy with another caller's work: threads of this call's own.
  std::vector<std::jthread> helfer;
  helfer.reserve(anzahl);
  std::size_t i = 1;
  try {
    for (; i < anzahl; ++i) helfer.emplace_back(teil, i);
  } catch (const std::system_error&) {
  }
  for (std::size_t j = i; j < anzahl; ++j) teil(j);
  teil(0);
}

}  // namespace trelbin::gruppierung
