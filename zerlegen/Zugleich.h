// Zugleich: independent parts of one long piece of work on the processor's cores at once.
#pragma once

#include <cstddef>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace trelbin::gruppierung {

// Calls teil(0) to teil(anzahl - 1), each but the first on a thread of its own, and returns
// when all are done. A part whose thread cannot be started runs here instead. A part must be
// noexcept: a throw on a helper thread would end the program.
template <typename F>
void Zugleich(std::size_t anzahl, const F& teil) {
  static_assert(std::is_nothrow_invocable_v<const F&, std::size_t>, "a part of Zugleich must be noexcept");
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
