// Tests of Zugleich: every part of a call run once, on no more threads than asked, call after call, caller beside caller, helpers asleep and idle.
#include "zerlegen/Zugleich.h"

#include <gtest/gtest.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <new>
#include <random>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "KeineThreads.h"
#include "zerlegen/Zerlegen.h"

namespace trelbin {
namespace {

// What the parts of one call saw: how often each ran, and how many threads ran at once.
struct TZaehler {
  explicit TZaehler(std::size_t anzahl) : mal(anzahl) {}
  std::vector<std::atomic<int>> mal;
  std::atomic<int> jetzt{0}, hoechstens{0};

  void Teil(std::size_t i) noexcept {
    const int laufen = ++jetzt;
    for (int h = hoechstens; laufen > h && !hoechstens.compare_exchange_weak(h, laufen);) {
    }
    // Long enough for other threads to come in while this one runs; each thread writes its
    // own, so that the only races ThreadSanitizer could report are the share-out's.
    volatile int spur = 0;
    for (int warten = 0; warten < 2000; ++warten) spur = spur + 1;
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

// Threads keep looking for work for 2 ms after a call before they sleep; these pauses are far
// longer, so that what follows them meets threads asleep.
constexpr auto LangePause = std::chrono::milliseconds(30);

// While it lives, ends the program with a message once a minute has passed: a wake-up that
// is lost hangs a call, and a hang should say where it is rather than wait for CTest.
class TWache {
 public:
  explicit TWache(const char* was)
      : faden_([was](std::stop_token halt) {
          std::mutex m;
          std::condition_variable_any cv;
          std::unique_lock lock(m);
          cv.wait_for(lock, halt, std::chrono::minutes(1), [] { return false; });
          if (halt.stop_requested()) return;
          std::fprintf(stderr, "%s: no return within a minute\n", was);
          std::abort();
        }) {}

 private:
  std::jthread faden_;
};

// Parts that go on only once `n` of them run at once: a part can only get past it where as
// many threads take parts. Gives up after ten seconds, which only a lost thread takes.
struct TTreffen {
  explicit TTreffen(int n) : n(n) {}
  const int n;
  std::atomic<int> da{0};

  bool Warten() noexcept {
    ++da;
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (da < n) {
      if (std::chrono::steady_clock::now() > bis) return false;
      std::this_thread::yield();
    }
    return true;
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

// Four callers at once, each making up to `runden` calls of 12 parts on 4 threads with
// pause(caller, round) in front of each: what went wrong for each caller, empty where nothing did.
template <typename P>
std::vector<std::string> FehlerVonVierAufrufern(int runden, P pause) {
  std::vector<std::string> fehler(4);
  std::vector<std::jthread> aufrufer;
  for (std::size_t a = 0; a < fehler.size(); ++a)
    aufrufer.emplace_back([&fehler, &pause, runden, a] {
      for (int runde = 0; runde < runden && fehler[a].empty(); ++runde) {
        pause(a, runde);
        TZaehler zaehler(12);
        gruppierung::Zugleich(12, 4, [&zaehler](std::size_t i) noexcept { zaehler.Teil(i); });
        fehler[a] = zaehler.Fehler();
        if (zaehler.hoechstens > 4) fehler[a] += " more than 4 threads at once;";
      }
    });
  aufrufer.clear();
  return fehler;
}

TEST(Zugleich, CallersAtOnceEachRunTheirOwnParts) {
  // One caller has the kept threads; the others, finding them taken, start their own.
  const std::vector<std::string> fehler = FehlerVonVierAufrufern(100, [](std::size_t, int) {});
  EXPECT_EQ(fehler, std::vector<std::string>(4));
}

TEST(Zugleich, RunsEveryPartOnceWhereNoThreadStarts) {
  std::vector<int> mal(5);
  const test::TKeineThreads keine;
  if (!test::TKeineThreads::Verweigert()) GTEST_SKIP() << "the system gives threads all the same";
  gruppierung::Zugleich(mal.size(), [&mal](std::size_t i) noexcept { ++mal[i]; });
  EXPECT_EQ(mal, std::vector<int>(5, 1));
}

TEST(Zugleich, PartsLongerThanTheThreadsKeepLookingRunOnceEach) {
  // The caller, done with its own parts, sleeps until the helpers' last part wakes it.
  const TWache wache("parts longer than the look");
  for (int runde = 0; runde < 5; ++runde) {
    std::vector<std::atomic<int>> mal(8);
    std::atomic<int> jetzt{0}, hoechstens{0};
    gruppierung::Zugleich(mal.size(), 4, [&](std::size_t i) noexcept {
      const int laufen = ++jetzt;
      for (int h = hoechstens; laufen > h && !hoechstens.compare_exchange_weak(h, laufen);) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ++mal[i];
      --jetzt;
    });
    for (std::size_t i = 0; i < mal.size(); ++i) EXPECT_EQ(mal[i], 1) << "round " << runde << ", part " << i;
    EXPECT_LE(hoechstens, 4) << "round " << runde;
  }
}

TEST(Zugleich, HelpersAsleepWakeForTheNextCall) {
  // Each call's parts can only end where all four threads take one at once, so each call
  // after a pause needs the three helpers woken from their sleep.
  const TWache wache("helpers asleep");
  for (int runde = 0; runde < 5; ++runde) {
    std::this_thread::sleep_for(LangePause);
    TTreffen treffen(4);
    std::atomic<int> getroffen{0};
    gruppierung::Zugleich(4, 4, [&](std::size_t) noexcept { getroffen += treffen.Warten(); });
    ASSERT_EQ(getroffen, 4) << "round " << runde << ": the parts did not all run at once";
  }
}

TEST(Zugleich, CallersAtOnceWithPausesEachRunTheirOwnParts) {
  // Callers that pause between their calls meet the kept threads now asleep, now busy with
  // another caller's parts, now just done with them.
  const TWache wache("callers with pauses");
  const std::vector<std::string> fehler = FehlerVonVierAufrufern(20, [](std::size_t a, int runde) {
    std::this_thread::sleep_for(LangePause * static_cast<int>(a % 2) + std::chrono::milliseconds(runde % 3));
  });
  EXPECT_EQ(fehler, std::vector<std::string>(4));
}

TEST(Zugleich, ThreadsOfItsOwnWhereTheKeptOnesAreBusyRunOnTheCallerWhereNoneStarts) {
  // One caller holds the kept threads in parts that wait for the test; the next finds them
  // taken, is refused threads of its own, and runs every part itself.
  const TWache wache("own threads refused");
  std::mutex m;
  std::condition_variable cv;
  bool los = false;
  std::atomic<int> belegt{0};
  std::jthread halter([&] {
    gruppierung::Zugleich(2, 2, [&](std::size_t) noexcept {
      ++belegt;
      std::unique_lock lock(m);
      cv.wait(lock, [&] { return los; });
    });
  });
  while (belegt == 0) std::this_thread::yield();

  std::vector<int> mal(5);
  std::vector<std::thread::id> auf(5);
  bool verweigert = false;
  {
    const test::TKeineThreads keine;
    verweigert = test::TKeineThreads::Verweigert();
    if (verweigert) {
      gruppierung::Zugleich(mal.size(), 3, [&](std::size_t i) noexcept {
        ++mal[i];
        auf[i] = std::this_thread::get_id();
      });
    }
  }
  {
    const std::lock_guard lock(m);
    los = true;
  }
  cv.notify_all();
  halter.join();
  if (!verweigert) GTEST_SKIP() << "the system gives threads all the same";
  EXPECT_EQ(mal, std::vector<int>(5, 1));
  EXPECT_EQ(auf, std::vector<std::thread::id>(5, std::this_thread::get_id()));
}

TEST(Zugleich, ACallReturnsOnlyOnceEveryPartHasEndedAlsoAHelpersLongerThanTheLook) {
  // Each thread takes one part of the first four; a helper's part ends long after the
  // caller's, when the caller has stopped looking and sleeps.
  const TWache wache("a helper's long part");
  const std::thread::id aufrufer = std::this_thread::get_id();
  for (int runde = 0; runde < 5; ++runde) {
    TTreffen treffen(4);
    std::vector<std::atomic<bool>> fertig(8);
    std::atomic<int> getroffen{0};
    gruppierung::Zugleich(fertig.size(), 4, [&](std::size_t i) noexcept {
      if (i < 4) getroffen += treffen.Warten();
      if (std::this_thread::get_id() != aufrufer) std::this_thread::sleep_for(LangePause);
      fertig[i] = true;
    });
    std::string offen;
    for (std::size_t i = 0; i < fertig.size(); ++i)
      if (!fertig[i]) offen += " " + std::to_string(i);
    ASSERT_EQ(offen, "") << "round " << runde << ": parts still running at the return";
    ASSERT_EQ(getroffen, 4) << "round " << runde << ": the first parts did not all run at once";
  }
}

TEST(Zugleich, AskedForNoThreadOrOneItRunsEveryPartOnTheCaller) {
  for (const std::size_t faeden : {0, 1}) {
    std::vector<std::thread::id> auf(6);
    gruppierung::Zugleich(auf.size(), faeden, [&auf](std::size_t i) noexcept { auf[i] = std::this_thread::get_id(); });
    EXPECT_EQ(auf, std::vector<std::thread::id>(6, std::this_thread::get_id())) << faeden << " threads";
  }
}

TEST(Zugleich, RowsWhoseOwnThreadIsRefusedRunOnTheCallerOnceEach) {
  // Where the kept threads are busy, a call starts its own, one a row of parts; the system
  // may refuse any of them, or memory for it may be lacking.
  const struct {
    const char* name;
    std::size_t faeden, ab;  // threads asked for; rows from `ab` on are refused
    bool speicher;           // refused for want of memory, not by the system
  } faelle[] = {
      {"all start", 4, 4, false},
      {"the first refused", 4, 1, false},
      {"the third refused", 4, 3, false},
      {"no memory for the second", 4, 2, true},
      {"one thread", 1, 1, false},
  };
  const std::thread::id aufrufer = std::this_thread::get_id();
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    constexpr std::size_t Anzahl = 11;
    std::vector<std::atomic<int>> mal(Anzahl);
    std::vector<std::thread::id> auf(Anzahl);
    const auto reihe = [&](std::size_t t) noexcept {
      for (std::size_t i = t; i < Anzahl; i += fall.faeden) ++mal[i], auf[i] = std::this_thread::get_id();
    };
    gruppierung::zugleich::AufEigenen(fall.faeden, reihe, [&fall](const auto& r, std::size_t t) {
      if (t >= fall.ab && fall.speicher) throw std::bad_alloc();
      if (t >= fall.ab) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      return std::jthread(r, t);
    });
    for (std::size_t i = 0; i < Anzahl; ++i) {
      EXPECT_EQ(mal[i], 1) << "part " << i;
      const std::size_t zeile = i % fall.faeden;
      EXPECT_EQ(auf[i] == aufrufer, zeile == 0 || zeile >= fall.ab) << "part " << i << " of row " << zeile;
    }
  }
}

// The processor time the process's other threads have taken so far.
std::chrono::nanoseconds AndereThreads() {
  const auto zeit = [](clockid_t uhr) {
    timespec t{};
    ::clock_gettime(uhr, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  };
  return zeit(CLOCK_PROCESS_CPUTIME_ID) - zeit(CLOCK_THREAD_CPUTIME_ID);
}

TEST(Zugleich, TheKeptThreadsSleepOnceAHugeNumberIsGrouped) {
  // 16 MiB is shared out among the cores in every pass.
  std::string nummer(16u << 20, '0');
  std::mt19937 rng(16);
  for (char& c : nummer) c = static_cast<char>('0' + rng() % 10);
  if (trelbin::Zerlegen(nummer).size() <= nummer.size()) FAIL() << "no groups";
  const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
  if (threads < 2) GTEST_SKIP() << "the process may run on one core only";
  // The helpers stop looking within milliseconds; then a tenth of a second passes in which
  // the other threads take next to no processor time. On a loaded machine a spinning helper
  // could be kept off its core for one such tenth, not for a hundred in a row.
  constexpr auto Fenster = std::chrono::milliseconds(100);
  std::chrono::nanoseconds zuletzt{};
  for (int versuch = 0; versuch < 100; ++versuch) {
    const auto vorher = AndereThreads();
    std::this_thread::sleep_for(Fenster);
    zuletzt = AndereThreads() - vorher;
    if (zuletzt < Fenster / 20) return;
  }
  FAIL() << "the other threads took " << zuletzt.count() / 1000 << " us of processor time in the last "
         << Fenster.count() << " ms, and 5 ms or more in each tenth of a second before";
}

}  // namespace
}  // namespace trelbin
