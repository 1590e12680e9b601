// kerne: prints the count of cores the grouping shares a huge text out among, for a test to run under taskset.
#include <cstdio>

#include "zerlegen/Gruppierung.h"

int main() { std::printf("%zu\n", trelbin::gruppierung::Kerne()); }
