// ZugleichTbb: the parts of a call of Zugleich on oneTBB's threads instead of the kept helpers, for the benchmark of the share-out.
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>

#include <map>
#include <memory>
#include <mutex>

#include "zerlegen/Zugleich.h"

namespace trelbin::gruppierung::zugleich {

// An arena a count of threads, made at its first call: TBB's pool held to `faeden` threads,
// the caller's among them. One task a part, as Zugleich hands out one part at a time.
bool AufHelfern(std::size_t anzahl, std::size_t faeden, TAufruf aufruf, const void* teil) noexcept {
  static std::mutex m;
  static std::map<std::size_t, std::unique_ptr<tbb::task_arena>> arenen;
  tbb::task_arena* arena = nullptr;
  {
    const std::lock_guard lock(m);
    auto& a = arenen[faeden];
    if (!a) a = std::make_unique<tbb::task_arena>(static_cast<int>(faeden));
    arena = a.get();
  }
  arena->execute([&] {
    tbb::parallel_for(
        tbb::blocked_range<std::size_t>(0, anzahl, 1),
        [&](const tbb::blocked_range<std::size_t>& r) {
          for (std::size_t i = r.begin(); i != r.end(); ++i) aufruf(teil, i);
        },
        tbb::simple_partitioner());
  });
  return true;
}

}  // namespace trelbin::gruppierung::zugleich
