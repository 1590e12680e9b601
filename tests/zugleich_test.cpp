// Tests of Zugleich: every part of a call run once, on no more threads than asked, call after call and caller beside caller.
#include "zerlegen/Zugleich.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "KeineThreads.h"

namespace trelbin {
namespace {

// What the parts of one call saw: how often each ran, and how many threads ran at once.
struct TZaehler {
  explicit TZaehler(std::size_t anzahl) : mal(anzahl) {}
  std::vector<std::atomic<int>> mal;
  std::atomic<int> jetzt{0}, hoechstens{0};
  volatile int spur = 0;

  void Teil(std::size_t i) noexcept {
    const int laufen = ++jetzt;
    for (int h = hoechstens; laufen > h && !hoechstens.compare_exchange_weak(h, laufen);) {
    }
    // Long enough for other threads to come in while this one runs.
    for (int warten = 0; warten < 2000; ++warten) spur = warten;
    ++mal[i];
    --jetzt;
  }

  std::string Fehler() const {
    std::string fehler;
    for (std::size_t i = 0; i < mal.size(); ++i)
      if (mal[i] != 1) fehler += " part " + std::to_string(i) + " ran " + std::to_string(mal[i]) + " times;";
    return fehler;
  }
};

struct TFall {
  const char* name;
  std::size_t anzahl, faeden;
};

class ZugleichFall : public ::testing::TestWithParam<TFall> {};

TEST_P(ZugleichFall, RunsEveryPartOnceOnNoMoreThreadsThanAsked) {
  // Calls follow one another at once, as the grouping's passes do, so that a thread still at
  // one call meets the next; the calls in between have other counts of parts and threads.
  const TFall fall = GetParam();
  for (int runde = 0; runde < 300; ++runde) {
    TZaehler zaehler(fall.anzahl);
    gruppierung::Zugleich(fall.anzahl, fall.faeden, [&zaehler](std::size_t i) noexcept { zaehler.Teil(i); });
    ASSERT_EQ(zaehler.Fehler(), "") << "round " << runde;
    ASSERT_LE(zaehler.hoechstens, static_cast<int>(fall.faeden)) << "round " << runde;
    TZaehler zwischen(9);
    gruppierung::Zugleich(9, [&zwischen](std::size_t i) noexcept { zwischen.Teil(i); });
    ASSERT_EQ(zwischen.Fehler(), "") << "round " << runde;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Teile, ZugleichFall,
    ::testing::Values(TFall{"OnePart", 1, 1}, TFall{"OnePartManyThreads", 1, 8}, TFall{"TwoOnTwo", 2, 2},
                      TFall{"ManyOnOne", 17, 1}, TFall{"ManyOnTwo", 64, 2}, TFall{"ManyOnEight", 128, 8},
                      TFall{"FewerPartsThanThreads", 3, 8}, TFall{"MoreThreadsThanKept", 40, 20}),
    [](const ::testing::TestParamInfo<TFall>& info) { return std::string(info.param.name); });

TEST(Zugleich, NoPartsRunNothingOnAnyCountOfThreads) {
  for (const std::size_t faeden : {0, 1, 2, 8}) {
    std::atomic<int> mal{0};
    gruppierung::Zugleich(0, faeden, [&mal](std::size_t) noexcept { ++mal; });
    EXPECT_EQ(mal, 0) << faeden << " threads";
  }
  std::atomic<int> mal{0};
  gruppierung::Zugleich(0, [&mal](std::size_t) noexcept { ++mal; });
  EXPECT_EQ(mal, 0) << "one thread a part";
}

TEST(Zugleich, CallersAtOnceEachRunTheirOwnParts) {
  // One caller has the kept threads; the others, finding them taken, start their own.
  std::vector<std::string> fehler(4);
  std::vector<std::jthread> aufrufer;
  for (std::size_t a = 0; a < fehler.size(); ++a)
    aufrufer.emplace_back([&fehler, a] {
      for (int runde = 0; runde < 100 && fehler[a].empty(); ++runde) {
        TZaehler zaehler(12);
        gruppierung::Zugleich(12, 4, [&zaehler](std::size_t i) noexcept { zaehler.Teil(i); });
        fehler[a] = zaehler.Fehler();
        if (zaehler.hoechstens > 4) fehler[a] += " more than 4 threads at once;";
      }
    });
  aufrufer.clear();
  EXPECT_EQ(fehler, std::vector<std::string>(4));
}

TEST(Zugleich, RunsEveryPartOnceWhereNoThreadStarts) {
  std::vector<int> mal(5);
  const test::TKeineThreads keine;
  if (!test::TKeineThreads::Verweigert()) GTEST_SKIP() << "the system gives threads all the same";
  gruppierung::Zugleich(mal.size(), [&mal](std::size_t i) noexcept { ++mal[i]; });
  EXPECT_EQ(mal, std::vector<int>(5, 1));
}

}  // namespace
}  // namespace trelbin
