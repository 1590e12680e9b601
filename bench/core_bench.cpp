// Benchmarks of the core: grouping cost per byte by text shape and size, and a load against a plain read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Formen.h"
#include "numberlist/NumberList.h"
#include "zerlegen/Zerlegen.h"

namespace {

using namespace trelbin::bench;

void BM_Zerlegen(benchmark::State& state) {
  const std::string text = Text(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(trelbin::Zerlegen(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(1));
  state.SetLabel(FormNamen[state.range(0)]);
}
BENCHMARK(BM_Zerlegen)->ArgsProduct({{Nullen, Tausender, Zehner, Zufall}, {30, 1 << 10, 64 << 10, 1 << 20}});

// Ten lines of random digits, 100 MiB in all, made once per run and removed at its end; named
// after the process, so that runs side by side do not share it.
const std::filesystem::path& BigFile() {
  static const std::filesystem::path path = [] {
    auto p = std::filesystem::temp_directory_path() / ("trelbin-bench-100MiB-" + std::to_string(::getpid()) + ".txt");
    std::ofstream out(p, std::ios::binary);
    const std::string line = Text(Zufall, (10u << 20) - 2);
    for (int i = 0; i < 10; ++i) out << line << "\r\n";
    return p;
  }();
  return path;
}

void BM_PlainRead(benchmark::State& state) {
  std::vector<char> buffer(256 * 1024);
  for (auto _ : state) {
    const int fd = ::open(BigFile().c_str(), O_RDONLY);
    std::size_t total = 0;
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<std::size_t>(got);
    ::close(fd);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(BigFile())));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

// The same read, but kept in memory as the load keeps its lines: the fair baseline on
// machines where touching fresh memory costs more than reading a cached file.
void BM_PlainReadIntoMemory(benchmark::State& state) {
  const std::size_t size = std::filesystem::file_size(BigFile());
  for (auto _ : state) {
    std::unique_ptr<char[]> kept(new char[size]);
    const int fd = ::open(BigFile().c_str(), O_RDONLY);
    std::size_t total = 0;
    for (ssize_t got; (got = ::read(fd, kept.get() + total, size - total)) > 0;) total += static_cast<std::size_t>(got);
    ::close(fd);
    benchmark::DoNotOptimize(kept.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_PlainReadIntoMemory)->Unit(benchmark::kMillisecond);

void BM_Laden(benchmark::State& state) {
  for (auto _ : state) {
    trelbin::TNumberList liste;
    benchmark::DoNotOptimize(liste.Laden(BigFile()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(BigFile())));
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  BigFile();  // made before any timing starts
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(BigFile());
  return 0;
}
