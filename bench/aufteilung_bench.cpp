// Benchmark of the share-out among the cores: the same grouping passes on Zugleich's kept helpers, on oneTBB or on OpenMP, as linked.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Formen.h"
#include "zerlegen/Gruppierung.h"

#ifndef TRELBIN_AUFTEILUNG
#error "TRELBIN_AUFTEILUNG names the share-out linked"
#endif

namespace {

using namespace trelbin::bench;
namespace g = trelbin::gruppierung;

// Threads: 0 for the cores the process has, as Zerlegen takes them.
std::size_t Faeden(std::int64_t arg) { return arg == 0 ? g::Kerne() : static_cast<std::size_t>(arg); }

void Beschriften(benchmark::State& state, int form, std::size_t faeden) {
  state.SetLabel(std::string(TRELBIN_AUFTEILUNG) + ", " + FormNamen[form] + ", " + std::to_string(faeden) +
                 (faeden == 1 ? " thread" : " threads"));
}

// The whole grouping of random digits: 16 MiB on 8 threads and on one, 256 MiB on all cores.
void BM_Gruppen(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0)) << 20;
  const std::string& text = Zwischen(Zufall, n);
  const std::size_t faeden = Faeden(state.range(1));
  for (auto _ : state) {
    const std::string out = g::Gruppen(text, std::string::npos, g::BesterWeg(), g::StueckMindestens, faeden);
    benchmark::DoNotOptimize(out.data());
  }
  Beschriften(state, Zufall, faeden);
}
BENCHMARK(BM_Gruppen)->Args({16, 8})->Args({16, 1})->Args({256, 0})->UseRealTime()->Unit(benchmark::kMillisecond);

// A click on 1 GiB of zeros and of "10000" repeated, which no shield cuts short: many short
// calls of the share-out, on all cores and on two.
void BM_Klick1GiB(benchmark::State& state) {
  const int form = static_cast<int>(state.range(0));
  const std::string& text = Zwischen(form, std::size_t{1} << 30);
  const std::size_t faeden = Faeden(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(g::Anfang(text, Klick, g::BesterWeg(), g::StueckMindestens, faeden));
  Beschriften(state, form, faeden);
}
BENCHMARK(BM_Klick1GiB)->ArgsProduct({{Nullen, Zehntausender}, {0, 2}})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
