// Benchmarks of the grouping against a copy of the same text and against one read of it, in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "bench/Formen.h"
#include "zerlegen/Gruppierung.h"
#include "zerlegen/Zerlegen.h"

namespace {

using trelbin::gruppierung::TWeg;

using namespace trelbin::bench;

double Sekunden(std::chrono::steady_clock::time_point von, std::chrono::steady_clock::time_point bis) {
  return std::chrono::duration<double>(bis - von).count();
}

// The grouping of 16 MiB, and in each iteration before it a copy of the same text into a
// fresh buffer of 1.5 times its size. The time reported is the grouping's; "ratio" is the
// grouping's time over the copy's. On the cores Zerlegen takes, and on one.
void BM_ZerlegenGegenKopie(benchmark::State& state) {
  const std::size_t n = 16u << 20;
  const std::string text = Text(static_cast<int>(state.range(0)), n);
  const auto weg = static_cast<TWeg>(state.range(1));
  const std::size_t kerne = state.range(2) ? trelbin::gruppierung::Kerne() : 1;
  double kopie = 0, zerlegen = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    {
      std::unique_ptr<char[]> puffer(new char[n + n / 2]);
      std::memcpy(puffer.get(), text.data(), n);
      benchmark::DoNotOptimize(puffer.get());
      benchmark::ClobberMemory();
    }
    const auto t1 = std::chrono::steady_clock::now();
    {
      std::string gruppen =
          trelbin::gruppierung::Gruppen(text, std::string::npos, weg, trelbin::gruppierung::StueckMindestens, kerne);
      benchmark::DoNotOptimize(gruppen.data());
      benchmark::ClobberMemory();
    }
    const auto t2 = std::chrono::steady_clock::now();
    kopie += Sekunden(t0, t1);
    zerlegen += Sekunden(t1, t2);
    state.SetIterationTime(Sekunden(t1, t2));
  }
  const double zeichen = static_cast<double>(n) * static_cast<double>(state.iterations());
  state.counters["ns/char"] = 1e9 * zerlegen / zeichen;
  state.counters["copy ns/char"] = 1e9 * kopie / zeichen;
  state.counters["ratio"] = zerlegen / kopie;
  state.SetLabel(std::string(FormNamen[state.range(0)]) + (weg == TWeg::Vektor ? ", vector, " : ", portable, ") +
                 std::to_string(kerne) + (kerne == 1 ? " core" : " cores"));
}
BENCHMARK(BM_ZerlegenGegenKopie)
    ->ArgsProduct({{Nullen, Tausender, Zehner, Zehntausender, Zufall, HalbNullen},
                   {static_cast<int>(TWeg::Vektor), static_cast<int>(TWeg::Portabel)},
                   {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The start the window shows (16,388 bytes) of 200 MiB of "10000" repeated, where nothing
// shields the start, beside one memchr over the whole text for a byte it lacks: on one core,
// and on the cores the window's start takes.
void BM_AnfangGegenMemchr(benchmark::State& state) {
  const std::size_t n = 200u << 20;
  static const std::string text = Text(Zehntausender, n);
  const auto weg = static_cast<TWeg>(state.range(0));
  const std::size_t kerne = state.range(1) ? trelbin::gruppierung::Kerne() : 1;
  double lesen = 0, anfang = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(std::memchr(text.data(), '\n', n));
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(trelbin::gruppierung::Anfang(text, 16'388, weg, trelbin::gruppierung::StueckMindestens, kerne));
    const auto t2 = std::chrono::steady_clock::now();
    lesen += Sekunden(t0, t1);
    anfang += Sekunden(t1, t2);
    state.SetIterationTime(Sekunden(t1, t2));
  }
  state.counters["memchr ms"] = 1e3 * lesen / static_cast<double>(state.iterations());
  state.counters["ratio"] = anfang / lesen;
  state.SetLabel(std::string(weg == TWeg::Vektor ? "vector, " : "portable, ") + std::to_string(kerne) +
                 (kerne == 1 ? " core" : " cores"));
}
BENCHMARK(BM_AnfangGegenMemchr)
    ->ArgsProduct({{static_cast<int>(TWeg::Vektor), static_cast<int>(TWeg::Portabel)}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The start of other huge shapes, as a click on them asks for it.
void BM_Anfang(benchmark::State& state) {
  const std::string text = Text(static_cast<int>(state.range(0)), 200u << 20);
  for (auto _ : state) benchmark::DoNotOptimize(trelbin::ZerlegenAnfang(text, 16'388));
  state.SetLabel(FormNamen[state.range(0)]);
}
BENCHMARK(BM_Anfang)->DenseRange(Nullen, HalbNullen)->Unit(benchmark::kMillisecond);

// A number of the usual size.
void BM_Zerlegen30(benchmark::State& state) {
  const std::string text = Text(static_cast<int>(state.range(0)), 30);
  for (auto _ : state) benchmark::DoNotOptimize(trelbin::Zerlegen(text));
  state.SetLabel(FormNamen[state.range(0)]);
}
BENCHMARK(BM_Zerlegen30)->Arg(Zufall)->Arg(HalbNullen)->Arg(Zehntausender);

}  // namespace

BENCHMARK_MAIN();
