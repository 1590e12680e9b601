// Kerne: the process's CPU affinity, counted once.
#include "zerlegen/Kerne.h"

#include <sched.h>

#include <algorithm>
#include <thread>

#include "zerlegen/Stellschrauben.h"

namespace trelbin::gruppierung {

std::size_t Kerne() {
  // Asking the system costs microseconds, more than grouping a short number. The cores the
  // process may run on, not the machine's: more threads than those only queue for them.
  static const std::size_t kerne = [] {
    cpu_set_t erlaubt;
    CPU_ZERO(&erlaubt);
    const int anzahl = ::sched_getaffinity(0, sizeof erlaubt, &erlaubt) == 0
                           ? CPU_COUNT(&erlaubt)
                           : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(anzahl, 1)), 1, KerneHoechstens);
  }();
  return kerne;
}

}  // namespace trelbin::gruppierung
