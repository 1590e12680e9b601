// Benchmarks of huge numbers: the whole grouping against copies into fresh and into touched memory, the start at many sizes, and clicks at 1 GiB.
#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "bench/Formen.h"
#include "zerlegen/Gruppierung.h"
#include "zerlegen/Zerlegen.h"

namespace {

using namespace trelbin::bench;
namespace g = trelbin::gruppierung;

double Sekunden(std::chrono::steady_clock::time_point von, std::chrono::steady_clock::time_point bis) {
  return std::chrono::duration<double>(bis - von).count();
}

// Cores: 0 for those the process has (as Zerlegen takes them), else that many by hand.
std::size_t Kerne(std::int64_t arg) { return arg == 0 ? g::Kerne() : static_cast<std::size_t>(arg); }
std::string KernText(std::int64_t arg) {
  return arg == 0 ? std::to_string(g::Kerne()) + " cores (all the process has)" : std::to_string(arg) + " by hand";
}

// The whole grouping of 16 MiB or 256 MiB; in each iteration before it, one thread copies
// 1.5 times the text (the result's size) into fresh memory, small pages straight from the
// system, and into memory touched before.
// The time reported is the grouping's; "fresh" and "touched" are its ratios to the copies.
void BM_GruppenGegenKopie(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(1)) << 20;
  const std::string& text = Zwischen(static_cast<int>(state.range(0)), n);
  const std::size_t kerne = Kerne(state.range(2));
  const std::size_t ziel = n + n / 2;
  const std::unique_ptr<char[]> beruehrt(new char[ziel]);
  std::memset(beruehrt.get(), 1, ziel);
  const auto kopieren = [&text, n](char* nach) {
    std::memcpy(nach, text.data(), n);
    std::memcpy(nach + n, text.data(), n / 2);
    benchmark::DoNotOptimize(nach);
    benchmark::ClobberMemory();
  };
  double frisch = 0, warm = 0, gruppen = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    {
      // Straight from the system: the allocator would hand back the last buffer, touched.
      void* neu = ::mmap(nullptr, ziel, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (neu == MAP_FAILED) state.SkipWithError("no memory");
      kopieren(static_cast<char*>(neu));
      ::munmap(neu, ziel);
    }
    const auto t1 = std::chrono::steady_clock::now();
    kopieren(beruehrt.get());
    const auto t2 = std::chrono::steady_clock::now();
    {
      const std::string out = g::Gruppen(text, std::string::npos, g::BesterWeg(), g::StueckMindestens, kerne);
      benchmark::DoNotOptimize(out.data());
    }
    const auto t3 = std::chrono::steady_clock::now();
    frisch += Sekunden(t0, t1);
    warm += Sekunden(t1, t2);
    gruppen += Sekunden(t2, t3);
    state.SetIterationTime(Sekunden(t2, t3));
  }
  const double zeichen = static_cast<double>(n) * static_cast<double>(state.iterations());
  state.counters["ns/char"] = 1e9 * gruppen / zeichen;
  state.counters["fresh"] = gruppen / frisch;
  state.counters["touched"] = gruppen / warm;
  state.counters["fresh copy ns/char"] = 1e9 * frisch / zeichen;
  state.SetLabel(std::string(FormNamen[state.range(0)]) + ", " + std::to_string(state.range(1)) + " MiB, " +
                 KernText(state.range(2)));
}
BENCHMARK(BM_GruppenGegenKopie)
    ->ArgsProduct({{Nullen, Tausender, Zehner, Zehntausender, Zufall, HalbNullen}, {16, 256}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The start of zeros, which no shield cuts short, from 4 to 64 MiB: ns/char must not jump
// from one size to the next.
void BM_AnfangGroessen(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(1)) << 16;  // in 64 KiB
  const std::string& text = Zwischen(static_cast<int>(state.range(0)), n);
  const std::size_t kerne = Kerne(state.range(2));
  for (auto _ : state) benchmark::DoNotOptimize(g::Anfang(text, Klick, g::BesterWeg(), g::StueckMindestens, kerne));
  state.counters["ns/char"] = benchmark::Counter(static_cast<double>(n) * 1e-9,
                                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(std::string(FormNamen[state.range(0)]) + ", " + std::to_string(static_cast<double>(n) / (1 << 20)) +
                 " MiB, " + KernText(state.range(2)));
}
BENCHMARK(BM_AnfangGroessen)
    ->ArgsProduct({{Nullen, Zehntausender}, {64, 96, 126, 127, 128, 129, 130, 160, 192, 256, 384, 512, 768, 1024}, {0, 1, 2, 8}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The whole grouping from 256 KiB to 64 MiB: ns/char must not jump from one size to the next
// where the text starts to be shared out among the cores.
void BM_GruppenGroessen(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(1)) << 16;  // in 64 KiB
  const std::string& text = Zwischen(static_cast<int>(state.range(0)), n);
  const std::size_t kerne = Kerne(state.range(2));
  for (auto _ : state)
    benchmark::DoNotOptimize(g::Gruppen(text, std::string::npos, g::BesterWeg(), g::StueckMindestens, kerne).data());
  state.counters["ns/char"] = benchmark::Counter(static_cast<double>(n) * 1e-9,
                                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(std::string(FormNamen[state.range(0)]) + ", " + std::to_string(static_cast<double>(n) / (1 << 20)) +
                 " MiB, " + KernText(state.range(2)));
}
BENCHMARK(BM_GruppenGroessen)
    ->ArgsProduct({{Nullen, Zufall}, {4, 8, 16, 32, 64, 96, 128, 130, 192, 256, 512, 1024}, {1, 2, 8}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A click on 1 GiB of zeros and of "10000" repeated: the start the window shows.
void BM_Klick1GiB(benchmark::State& state) {
  const std::string& text = Zwischen(static_cast<int>(state.range(0)), 1u << 30);
  for (auto _ : state) benchmark::DoNotOptimize(trelbin::ZerlegenAnfang(text, Klick));
  state.SetLabel(std::string(FormNamen[state.range(0)]) + ", " + KernText(0));
}
BENCHMARK(BM_Klick1GiB)->Arg(Nullen)->Arg(Zehntausender)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
