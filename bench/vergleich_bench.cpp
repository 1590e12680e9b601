// Benchmarks of the recall's comparison: a short answer, a huge one with a few slips, and huge ones wrong throughout.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <utility>

#include "bench/Formen.h"
#include "numberlist/Vergleich.h"
#include "zerlegen/Zerlegen.h"

namespace {

using namespace trelbin::bench;
using trelbin::TUmfang;

// Length in bytes of the huge number; the half-length cases take 5,000,000 of it.
constexpr std::size_t Gross = 10'000'000;

// Three slips spread over the answer: a digit left out, one typed wrong, two swapped.
std::string DreiFehler(std::string antwort) {
  // Taken before any change, so all three places are counted in the untouched text: for 30
  // characters, 15 is mistyped, the swap is sought from 24 on, and 6 is dropped, leaving 29.
  const std::size_t n = antwort.size();
  // A '1' becomes '2' and anything else '1', so the character always differs from the one it
  // replaces.
  antwort[n / 2] = antwort[n / 2] == '1' ? '2' : '1';
  // Swapping two equal neighbours would change nothing, so this moves on to the first unequal
  // pair.
  std::size_t p = 4 * n / 5;
  while (antwort[p] == antwort[p + 1]) ++p;
  std::swap(antwort[p], antwort[p + 1]);
  // Erased last, because it moves everything behind it one place forward and would shift the other
  // two places.
  antwort.erase(n / 5, 1);
  return antwort;
}

// The fixed seed and the plain remainder give the same digits in every run, so timings stay
// comparable.
std::string Zufallsziffern(std::size_t n, unsigned saat) {
  std::mt19937 rng(saat);
  std::string text(n, '0');
  for (char& c : text) c = static_cast<char>('0' + rng() % 10);
  return text;
}

struct TFall {
  std::string zerlegt, antwort;
};

// Times the comparison alone: the pair is built while the caller evaluates its argument, before
// the loop starts. The counters keep the last iteration's values, which serve for all since the
// input never changes.
void Messen(benchmark::State& state, const TFall& fall, TUmfang umfang) {
  std::size_t falsch = 0, gruppen = 0, aenderungen = 0;
  for (auto _ : state) {
    const trelbin::TVergleich vergleich = trelbin::Vergleiche(fall.zerlegt, fall.antwort, umfang);
    benchmark::DoNotOptimize(vergleich.EingabeAb.data());
    gruppen = vergleich.Richtig.size();
    falsch = gruppen - vergleich.RichtigeGruppen();
    aenderungen = vergleich.Aenderungen;
  }
  // Counts the bytes of the answer, not of the grouped number, so the rate for a half-typed answer
  // refers to 5,000,000 per iteration.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * fall.antwort.size()));
  state.counters["groups"] = static_cast<double>(gruppen);
  state.counters["wrong"] = static_cast<double>(falsch);
  state.counters["edits"] = static_cast<double>(aenderungen);
}

// Made once each, as a huge one takes longer to make than to compare.
const TFall& Fall(int welcher) {
  static const std::string nummer = Text(Zufall, Gross);
  static const std::string zerlegt = trelbin::Zerlegen(nummer);
  static TFall faelle[6];
  TFall& fall = faelle[welcher];
  // An empty grouped text marks a case not made yet; later calls return the stored pair.
  if (fall.zerlegt.empty()) {
    switch (welcher) {
      case 0: {
        const std::string kurz = nummer.substr(0, 30);
        fall = {trelbin::Zerlegen(kurz), DreiFehler(kurz)};
        break;
      }
      case 1: fall = {zerlegt, DreiFehler(nummer)}; break;
      // The same with one character of two bytes in the number, so each a number of its own.
      case 2: {
        std::string umlaut = nummer;
        // One digit gives way to two bytes, making 10,000,001; the slips near 2,000,000, 5,000,000
        // and 8,000,000 leave this pair at 3,333,333 whole.
        umlaut.replace(Gross / 3, 1, "\xc3\xa4");
        fall = {trelbin::Zerlegen(umlaut), DreiFehler(umlaut)};
        break;
      }
      case 3: fall = {zerlegt, Zufallsziffern(Gross, 7)}; break;
      case 4: fall = {zerlegt, nummer.substr(0, Gross / 2)}; break;
      default: fall = {zerlegt, Zufallsziffern(Gross / 2, 8)}; break;
    }
  }
  return fall;
}

void BM_Kurz(benchmark::State& state) { Messen(state, Fall(0), TUmfang::Ganz); }
BENCHMARK(BM_Kurz)->Name("30 chars, 3 errors");

void BM_DreiFehler(benchmark::State& state) { Messen(state, Fall(1), TUmfang::Ganz); }
BENCHMARK(BM_DreiFehler)->Name("10 M chars, 3 errors")->Unit(benchmark::kMillisecond);

void BM_DreiFehlerUtf8(benchmark::State& state) { Messen(state, Fall(2), TUmfang::Ganz); }
BENCHMARK(BM_DreiFehlerUtf8)->Name("10 M chars, 3 errors, one umlaut")->Unit(benchmark::kMillisecond);

void BM_Zufall(benchmark::State& state) { Messen(state, Fall(3), TUmfang::Ganz); }
BENCHMARK(BM_Zufall)->Name("10 M random against 10 M")->Unit(benchmark::kMillisecond);

void BM_Haelfte(benchmark::State& state) { Messen(state, Fall(4), TUmfang::Ganz); }
BENCHMARK(BM_Haelfte)->Name("10 M, its first half typed")->Unit(benchmark::kMillisecond);

// Shares its pair with BM_Haelfte, so the two differ only in the extent asked for.
void BM_HaelfteBisHier(benchmark::State& state) { Messen(state, Fall(4), TUmfang::BisHier); }
BENCHMARK(BM_HaelfteBisHier)->Name("10 M, its first half typed, as far as typed")->Unit(benchmark::kMillisecond);

void BM_HalbZufall(benchmark::State& state) { Messen(state, Fall(5), TUmfang::Ganz); }
BENCHMARK(BM_HalbZufall)->Name("10 M, 5 M random typed")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
