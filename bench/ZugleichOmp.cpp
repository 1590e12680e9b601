// ZugleichOmp: the parts of a call of Zugleich on OpenMP's threads instead of the kept helpers, for the benchmark of the share-out.
#include "zerlegen/Zugleich.h"

namespace trelbin::gruppierung::zugleich {

// A parallel loop on `faeden` threads, the caller's among them; one part at a time to
// whichever thread is free, as Zugleich does. libgomp keeps its threads from one loop to the
// next and has them spin a while before they sleep.
bool AufHelfern(std::size_t anzahl, std::size_t faeden, TAufruf aufruf, const void* teil) noexcept {
  const auto n = static_cast<long>(anzahl);
#pragma omp parallel for num_threads(static_cast<int>(faeden)) schedule(dynamic, 1)
  for (long i = 0; i < n; ++i) aufruf(teil, static_cast<std::size_t>(i));
  return true;
}

}  // namespace trelbin::gruppierung::zugleich
