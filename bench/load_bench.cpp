// Benchmarks of a load: one line of 100 MiB and of 1 GiB against one read() of the file into fresh memory, in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/Formen.h"
#include "numberlist/NumberList.h"

namespace {

using namespace trelbin::bench;

double Sekunden(std::chrono::steady_clock::time_point von, std::chrono::steady_clock::time_point bis) {
  return std::chrono::duration<double>(bis - von).count();
}

// One line of random digits ending in CR LF, as a downloaded pi file is; made once per run
// and removed at its end.
struct TDatei {
  std::filesystem::path pfad;
  explicit TDatei(std::size_t groesse)
      : pfad(std::filesystem::temp_directory_path() / ("trelbin-load-" + std::to_string(getpid()) + "-" +
                                                       std::to_string(groesse >> 20) + "MiB.txt")) {
    std::ofstream out(pfad, std::ios::binary);
    const std::string stueck = Text(Zufall, 1u << 20);
    for (std::size_t n = 0; n + stueck.size() <= groesse - 2; n += stueck.size()) out << stueck;
    out << std::string(groesse - 2 - (groesse - 2) / stueck.size() * stueck.size(), '3') << "\r\n";
  }
  ~TDatei() { std::filesystem::remove(pfad); }
};

const TDatei& Datei(std::size_t mib) {
  static const TDatei klein(100u << 20), gross(1u << 30);
  return mib == 100 ? klein : gross;
}

int KerneDesProzesses() {
  cpu_set_t set;
  return ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// Each iteration reads the file with read() into a fresh buffer of its size, then loads it;
// the time reported is the load's, "ratio" the load's over the read's.
void BM_LadenGegenRead(benchmark::State& state) {
  const auto& datei = Datei(static_cast<std::size_t>(state.range(0)));
  const std::size_t groesse = std::filesystem::file_size(datei.pfad);
  double lesen = 0, laden = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    {
      std::unique_ptr<char[]> puffer(new char[groesse]);
      const int fd = ::open(datei.pfad.c_str(), O_RDONLY | O_CLOEXEC);
      std::size_t gelesen = 0;
      for (ssize_t n; (n = ::read(fd, puffer.get() + gelesen, groesse - gelesen)) > 0;) gelesen += static_cast<std::size_t>(n);
      ::close(fd);
      benchmark::DoNotOptimize(puffer.get());
      benchmark::ClobberMemory();
    }
    const auto t1 = std::chrono::steady_clock::now();
    {
      trelbin::TNumberList liste;
      liste.Laden(datei.pfad);
      benchmark::DoNotOptimize(liste.Eintrag(1).data());
    }
    const auto t2 = std::chrono::steady_clock::now();
    lesen += Sekunden(t0, t1);
    laden += Sekunden(t1, t2);
    state.SetIterationTime(Sekunden(t1, t2));
  }
  state.counters["read ms"] = 1e3 * lesen / static_cast<double>(state.iterations());
  state.counters["ratio"] = laden / lesen;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * groesse));
  state.SetLabel(std::to_string(state.range(0)) + " MiB, " + std::to_string(KerneDesProzesses()) + " cores");
}
BENCHMARK(BM_LadenGegenRead)->Arg(100)->Arg(1024)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
