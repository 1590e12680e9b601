// Peak memory of one load: prints the text kept and how far the peak resident size rose over it.
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "numberlist/NumberList.h"

namespace {
long PeakKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  trelbin::TNumberList liste;
  const long before = PeakKiB();
  liste.Laden(argv[1]);
  const long after = PeakKiB();
  std::size_t kept = 0;
  for (int pos = 1; pos <= trelbin::TNumberList::Plaetze; ++pos) kept += liste.Eintrag(pos).size();
  std::printf("kept %.1f MiB, peak rose by %.1f MiB, overhead %.1f MiB\n", kept / 1048576.0,
              (after - before) / 1024.0, (after - before) / 1024.0 - kept / 1048576.0);
  return 0;
}
