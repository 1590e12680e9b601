// Kerne: the count of cores the process may run on, among which a huge text is shared out.
#pragma once

#include <cstddef>

namespace trelbin::gruppierung {

// The cores a huge text is shared out among: those the process may run on (its CPU
// affinity, as taskset or a container sets it), at most `KerneHoechstens`.
std::size_t Kerne();

}  // namespace trelbin::gruppierung
