// Tests of Zerlegen: the grouping rules' cases, and both ways of the fast grouping against the literal rules.
#include "zerlegen/Zerlegen.h"

#include "zerlegen/Gruppierung.h"
#include "zerlegen/Zugleich.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "KeineThreads.h"
#include "zerlegen/ZerlegenReferenz.h"

namespace trelbin {
namespace {

// Cases are written with a middle dot where the result has a space.
std::string Dots(std::string text) {
  const std::string dot = "\u00b7";
  for (auto at = text.find(dot); at != std::string::npos; at = text.find(dot, at + 1)) text.replace(at, dot.size(), " ");
  return text;
}

struct TFall {
  const char* eingabe;
  const char* ergebnis;
};

// Every test runs on the plain C++ way and on the vector way (the same where the processor has none).
constexpr gruppierung::TWeg BeideWege[] = {gruppierung::TWeg::Portabel, gruppierung::TWeg::Vektor};

class ZerlegenWeg : public testing::TestWithParam<gruppierung::TWeg> {
 protected:
  static std::string Z(std::string_view text) { return gruppierung::Gruppen(text, std::string::npos, GetParam()); }
  static std::string A(std::string_view text, std::size_t zeichen) { return gruppierung::Anfang(text, zeichen, GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Wege, ZerlegenWeg, testing::ValuesIn(BeideWege),
                         [](const auto& info) { return info.param == gruppierung::TWeg::Portabel ? "Portabel" : "Vektor"; });

TEST(Zerlegen, PublicFunctionsGroup) {
  EXPECT_EQ(Zerlegen("0401234567"), " 040 12 34 567");
  EXPECT_EQ(ZerlegenAnfang("0401234567", 5), " 040 ");
  EXPECT_EQ(ZerlegenAnfang(std::string(100'000, '0'), 6), " 0000 ");
}

TEST(Zerlegen, TheVectorWayOnlyWhereTheProcessorHasBothItsInstructions) {
  using gruppierung::TWeg;
#if defined(__x86_64__)
  constexpr TWeg MitBeiden = TWeg::Vektor;
#else
  constexpr TWeg MitBeiden = TWeg::Portabel;
#endif
  const struct {
    const char* name;
    gruppierung::TBefehle befehle;
    TWeg weg;
  } faelle[] = {
      {"neither", {false, false}, TWeg::Portabel},
      {"SSSE3 without POPCNT", {true, false}, TWeg::Portabel},
      {"POPCNT without SSSE3", {false, true}, TWeg::Portabel},
      {"both", {true, true}, MitBeiden},
  };
  for (const auto& fall : faelle) EXPECT_EQ(gruppierung::WegFuer(fall.befehle), fall.weg) << fall.name;
}

TEST_P(ZerlegenWeg, GroupsEveryRuleCase) {
  const TFall faelle[] = {
      {"", ""},
      {"7", "7"},
      {"12", "·12"},
      {"1234", "·1234"},
      {"12345", "·12·345"},
      {"123456", "·12·3456"},
      {"123456789", "·12·34·56·789"},
      {"10", "·10"},
      {"100", "·100"},
      {"1000", "·1000"},
      {"10000", "·10000"},
      {"100000", "·10·0000"},
      {"1000000", "·100·0000"},
      {"2000000000", "·20·0000·0000"},
      {"10002", "·100·02"},
      {"00001", "·00001"},
      {"10203040", "·10·20·30·40"},
      {"1010", "·10·10"},
      {"10100", "·10100"},
      {"0401234567", "·040·12·34·567"},
      {"07111234567", "·07·11·12·34·567"},
      {"0049301234567", "·00·49·30·12·34·567"},
      {"1200034", "·12000·34"},
      {"001002", "·0010·02"},
      {"00120", "·001·20"},
      {"0000120", "·0000·120"},
      {"10001000", "·1000·1000"},
      {"500050005", "·5000·500·05"},
      {"30000003", "·3000·0003"},
      // Anything but '0' counts as a non-zero digit and keeps its place.
      {"040 123-4567", "·040· 1·23·-4·567"},
      {"DE89370400440532013000", "·DE·893·70·4004·40·53·201·3000"},
  };
  for (const auto& [eingabe, ergebnis] : faelle) {
    SCOPED_TRACE(eingabe);
    EXPECT_EQ(Z(eingabe), Dots(ergebnis));
  }
}

// The literal rules are slow: the exhaustive tests work them out once for both ways.
TEST(Zerlegen, EqualsLiteralRulesOnEveryTextOfZeroOneTwoUpToTwelve) {
  std::string text;
  for (std::size_t n = 0; n <= 12; ++n) {
    text.assign(n, '0');
    // Counts through all 3^n texts like an odometer over the digits 0, 1, 2.
    for (;;) {
      const std::string erwartet = referenz::Zerlegen(text);
      for (const auto weg : BeideWege) ASSERT_EQ(gruppierung::Gruppen(text, std::string::npos, weg), erwartet) << "text " << text;
      std::size_t i = 0;
      while (i < n && text[i] == '2') text[i++] = '0';
      if (i == n) break;
      ++text[i];
    }
  }
}

TEST(Zerlegen, EqualsLiteralRulesOnEveryTextOfZeroOneUpToEighteen) {
  // The grouping only asks whether a character is a zero: these are all its shapes so long.
  for (std::size_t n = 0; n <= 18; ++n) {
    std::string text(n, '1');
    for (unsigned long bits = 0; bits < (1ul << n); ++bits) {
      for (std::size_t i = 0; i < n; ++i) text[i] = bits >> i & 1 ? '0' : '1';
      const std::string erwartet = referenz::Zerlegen(text);
      for (const auto weg : BeideWege) ASSERT_EQ(gruppierung::Gruppen(text, std::string::npos, weg), erwartet) << "text " << text;
    }
  }
}

TEST_P(ZerlegenWeg, EqualsLiteralRulesOnRandomTextsOfAnyBytes) {
  std::mt19937 rng(20261222);
  // Zeros dominate so that long runs of zeros and their walks are exercised.
  const std::string others = std::string("123456789 &-\xe4\xff", 15) + '\0';
  std::uniform_int_distribution<int> percent(0, 99), other(0, static_cast<int>(others.size()) - 1);
  for (int round = 0; round < 400; ++round) {
    const std::size_t n = round < 300 ? std::uniform_int_distribution<std::size_t>(0, 64)(rng)
                                      : std::uniform_int_distribution<std::size_t>(64, 3000)(rng);
    const int zeros = std::uniform_int_distribution<int>(0, 95)(rng);
    std::string text(n, '0');
    for (auto& c : text)
      if (percent(rng) >= zeros) c = others[static_cast<std::size_t>(other(rng))];
    ASSERT_EQ(Z(text), referenz::Zerlegen(text)) << "round " << round << ", length " << n;
  }
}

TEST_P(ZerlegenWeg, LongRunsKeepTheirShape) {
  // Too long for the literal rules to finish soon; the shapes follow from the rules.
  const std::size_t n = 1'000'000;
  const std::string zeros(n, '0');
  std::string groupsOfFour;
  for (std::size_t i = 0; i < n; i += 4) groupsOfFour += " 0000";
  EXPECT_EQ(Z(zeros), groupsOfFour);

  std::string digits, pairs;
  for (std::size_t i = 0; i < n; ++i) digits += static_cast<char>('1' + i % 9);
  for (std::size_t i = 0; i + 4 < n; i += 2) pairs += std::string(" ") + digits[i] + digits[i + 1];
  pairs += " " + digits.substr(n - 4);
  EXPECT_EQ(Z(digits), pairs);
}

TEST_P(ZerlegenWeg, PiecesSideBySideEqualLiteralRules) {
  // Long texts run as pieces side by side; with pieces of four words that starts at 1,024
  // characters, with pieces of one word at 256. Chains of "10000", runs of zeros and random stretches put every kind of
  // state, one or several possible, at the cuts between pieces.
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const std::size_t n = std::uniform_int_distribution<std::size_t>(1000, 9000)(rng);
    const int art = round % 4;
    while (text.size() < n) {
      const int p = percent(rng);
      if (art == 0 || p < 10) {
        for (int i = percent(rng); i >= 0; --i) text += "10000";
      } else if (art == 1 || p < 20) {
        text.append(static_cast<std::size_t>(percent(rng) * (art == 1 ? 5 : 1)), '0');
        text += static_cast<char>('1' + percent(rng) % 9);
      } else {
        for (int i = percent(rng); i >= 0; --i) text += percent(rng) < 40 ? '0' : static_cast<char>('1' + percent(rng) % 9);
      }
    }
    text.resize(n);
    const std::string whole = referenz::Zerlegen(text);
    // Pieces of one word, the least there are, are entered after the fewest characters.
    for (const std::size_t teil : {std::size_t{1}, std::size_t{4}}) {
      ASSERT_EQ(gruppierung::Gruppen(text, std::string::npos, GetParam(), teil), whole) << "round " << round << ", piece " << teil;
      for (const std::size_t zeichen : {std::size_t{0}, std::size_t{5}, n / 3, n - 1, n + 7}) {
        const std::size_t z = std::min(zeichen, n + 7);
        ASSERT_EQ(gruppierung::Anfang(text, z, GetParam(), teil), whole.substr(0, z))
            << "round " << round << ", piece " << teil << ", zeichen " << z;
      }
    }
  }
}

TEST_P(ZerlegenWeg, PiecesSideBySideEqualOnePiece) {
  // Runs of up to 300 zeros one digit apart: now and then a piece is entered, or its chain
  // goes on, just before a word of zeros in a state that those zeros still change. Too
  // many texts for the literal rules; the plain machine of one piece stands for them.
  std::mt19937 rng(1607);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const std::size_t n = std::uniform_int_distribution<std::size_t>(1100, 4000)(rng);
    while (text.size() < n) text.append(rng() % 300, '0') += static_cast<char>('1' + rng() % 9);
    const std::string whole = gruppierung::Gruppen(text, std::string::npos, GetParam(), text.size(), 1);
    ASSERT_EQ(gruppierung::Gruppen(text, std::string::npos, GetParam(), 4), whole) << "round " << round;
    ASSERT_EQ(gruppierung::Gruppen(text, std::string::npos, GetParam(), 1), whole) << "round " << round;
    const std::size_t zeichen = rng() % 40;
    ASSERT_EQ(gruppierung::Anfang(text, zeichen, GetParam(), 4), whole.substr(0, zeichen)) << "round " << round;
  }
}

TEST_P(ZerlegenWeg, AnfangEqualsTheStartOfTheWholeGrouping) {
  std::mt19937 rng(42);
  std::uniform_int_distribution<int> percent(0, 99), digit(1, 9);
  for (int round = 0; round < 300; ++round) {
    // Pieces of zero-heavy text, now and then a long run of zeros, and stretches of
    // non-zero characters of lengths around twelve, so that stretches just long and
    // just too short fall near every cut.
    std::string text;
    while (text.size() < 400) {
      if (percent(rng) < 5) {
        text.append(static_cast<std::size_t>(20 + percent(rng)), '0');
      } else if (percent(rng) < 50) {
        text.append(static_cast<std::size_t>(percent(rng) % 16), '0');
        text += static_cast<char>('0' + digit(rng));
      } else {
        for (int i = 10 + percent(rng) % 4; i > 0; --i) text += static_cast<char>('0' + digit(rng));
      }
    }
    const std::string whole = Z(text);
    for (std::size_t zeichen = 0; zeichen <= text.size() + 2; zeichen += 1 + percent(rng) % 7)
      ASSERT_EQ(A(text, zeichen), whole.substr(0, zeichen)) << text << " zeichen " << zeichen;
  }
}

TEST_P(ZerlegenWeg, AnfangEqualsTheStartWhereNothingShieldsIt) {
  // Zeros and ones without twelve ones in a row: the whole text must be looked at, and
  // every cut falls where the later passes stop short of the text's end.
  std::mt19937 rng(7);
  for (int round = 0; round < 2000; ++round) {
    const int zeros = std::uniform_int_distribution<int>(30, 80)(rng);
    std::string text(std::uniform_int_distribution<std::size_t>(20, 160)(rng), '0');
    for (auto& c : text)
      if (std::uniform_int_distribution<int>(0, 99)(rng) >= zeros) c = '1';
    const std::string whole = Z(text);
    for (std::size_t zeichen = 0; zeichen <= text.size(); ++zeichen)
      ASSERT_EQ(A(text, zeichen), whole.substr(0, zeichen)) << text << " zeichen " << zeichen;
  }
}

TEST_P(ZerlegenWeg, AnfangEqualsTheStartBeforeSeveralLongRunsOfZeros) {
  // Runs of tens of zeros, one non-zero digit apart and no twelve non-zero characters in a
  // row: the start depends on every run's length, counted in fours from its end. The front
  // is a pattern of seven digits and a zero, so the first run begins at every offset from
  // the cut, in or across an eight-byte word, and the window's cut lies deep in the text.
  // Runs longer than 64 hold whole words of zeros, which the grouping may pass over.
  const std::vector<std::vector<std::size_t>> laufFolgen = {
      {40, 41}, {37, 38, 39}, {36, 37}, {64, 65, 66, 67}, {36, 100, 36}, {50, 45, 70, 33, 47}, {44, 44, 44}, {81, 82, 83},
      {129, 65, 130}, {120, 195},
  };
  const char* const enden[] = {"", "7", "70", "1234567", "0001"};
  const std::string muster = "12345670";
  for (const std::size_t zeichen : {0, 1, 2, 3, 4, 5, 6, 7, 8, 16'388}) {
    for (std::size_t vorn = zeichen; vorn < zeichen + 24; ++vorn) {
      std::string kopf;
      while (kopf.size() < vorn) kopf += muster[kopf.size() % muster.size()];
      for (const auto& laeufe : laufFolgen) {
        for (const char* ende : enden) {
          std::string text = kopf;
          char ziffer = '1';
          for (const std::size_t lauf : laeufe) {
            text.append(lauf, '0');
            text += ziffer;
            ziffer = ziffer == '9' ? '1' : static_cast<char>(ziffer + 1);
          }
          text.pop_back();
          text += ende;
          ASSERT_EQ(A(text, zeichen), Z(text).substr(0, zeichen))
              << "zeichen " << zeichen << ", front " << vorn << ", text " << text.substr(zeichen > 40 ? zeichen - 40 : 0);
        }
      }
    }
  }
}

TEST_P(ZerlegenWeg, SeveralCoresEqualOneCore) {
  // Huge texts are shared out among cores: the shield is looked for in slices, and the
  // machine runs in many pieces. Pieces of four words bring that down to texts of some
  // hundred kilobytes, which the plain machine of one piece groups as a whole to compare.
  std::mt19937 rng(1222);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int round = 0; round < 24; ++round) {
    const std::size_t n = std::uniform_int_distribution<std::size_t>(70'000, 300'000)(rng);
    std::string text;
    text.reserve(n + 8);
    switch (round % 4) {
      case 0:  // each group hangs on the one behind it
        while (text.size() < n) text += "10000";
        break;
      case 1:  // zeros and ones with no twelve ones in a row
        for (int ones = 0; text.size() < n;) {
          const bool eins = percent(rng) < 60 && ones < 11;
          ones = eins ? ones + 1 : 0;
          text += eins ? '1' : '0';
        }
        break;
      case 2:  // long runs of zeros
        while (text.size() < n) text.append(static_cast<std::size_t>(percent(rng) * 40), '0') += '7';
        break;
      default:  // all zeros, one digit at the end
        text.assign(n - 1, '0') += '3';
    }
    text.resize(n);
    // A shield or two somewhere in the far part, in some rounds none. Behind a whole
    // "10000", a cut that kept only its first digit would change the start.
    for (int schilde = round % 3; schilde > 0; --schilde)
      text.replace(std::uniform_int_distribution<std::size_t>(1'800, n / 5 - 3)(rng) * 5, 12, "123456789123");
    const std::string ganz = gruppierung::Gruppen(text, std::string::npos, GetParam(), n, 1);
    for (const std::size_t kerne : {2, 3, 8})
      ASSERT_EQ(gruppierung::Gruppen(text, std::string::npos, GetParam(), 4, kerne), ganz)
          << "round " << round << ", cores " << kerne;
    for (const std::size_t zeichen : {std::size_t{0}, std::size_t{7}, std::size_t{16'388}}) {
      const std::string erwartet = ganz.substr(0, zeichen);
      for (const std::size_t kerne : {1, 2, 3, 8}) {
        ASSERT_EQ(gruppierung::Anfang(text, zeichen, GetParam(), 4, kerne), erwartet)
            << "round " << round << ", zeichen " << zeichen << ", cores " << kerne;
        ASSERT_EQ(gruppierung::Gruppen(text, zeichen, GetParam(), 4, kerne), erwartet)
            << "round " << round << ", zeichen " << zeichen << ", cores " << kerne;
      }
    }
  }
}

TEST_P(ZerlegenWeg, SeveralCoresWithoutThreadsEqualOneCore) {
  // Each group hangs on the one behind it and nothing shields the start, so the grouping
  // shares its pieces and the start its search among the cores; refused threads leave
  // their parts to the caller.
  std::string text;
  while (text.size() < 200'000) text += "10000";
  text += "7";
  const std::string ganz = gruppierung::Gruppen(text, std::string::npos, GetParam(), text.size(), 1);
  const test::TKeineThreads keine;
  if (!test::TKeineThreads::Verweigert()) GTEST_SKIP() << "the system gives threads all the same";
  EXPECT_EQ(gruppierung::Gruppen(text, std::string::npos, GetParam(), 4, 8), ganz);
  EXPECT_EQ(gruppierung::Anfang(text, 16'388, GetParam(), 4, 8), ganz.substr(0, 16'388));
}

TEST_P(ZerlegenWeg, AnfangFollowsGroupsDecidedAtTheFarEnd) {
  // In "10000" repeated, each group depends on the one behind it: the start's shape
  // changes with the count of repeats, so no early cut may be taken.
  std::string even, odd;
  for (int i = 0; i < 2000; ++i) even += "10000";
  odd = even + "10000";
  EXPECT_EQ(A(even, 20), Z(even).substr(0, 20));
  EXPECT_EQ(A(odd, 20), Z(odd).substr(0, 20));
  EXPECT_NE(Z(even).substr(0, 20), Z(odd).substr(0, 20));

  // A long run of zeros is grouped in fours from its end: its start shows its length.
  for (const std::size_t length : {1'000'000, 1'000'001, 1'000'002, 1'000'003}) {
    const std::string text = "12" + std::string(length, '0') + "1";
    EXPECT_EQ(A(text, 30), Z(text).substr(0, 30)) << length;
  }
}

}  // namespace
}  // namespace trelbin
