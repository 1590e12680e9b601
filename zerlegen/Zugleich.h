// Zugleich: independent parts of one long piece of work on the processor's cores at once.
#pragma once

#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace trelbin::gruppierung {

// Calls teil(0) to teil(anzahl - 1), each but the first on a thread of its own, and returns
// when all are done. A part whose thread cannot be started runs here instead; `teil` must
// not throw.
template <typename F>
void Zugleich(std::size_t anzahl, const F& teil) {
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
