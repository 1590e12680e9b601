// Tests of the start-only grouping against the start of the whole grouping, where the number ends soon after it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "zerlegen/Gruppierung.h"
#include "zerlegen/Zerlegen.h"

namespace trelbin {
namespace {

using gruppierung::TWeg;

class ZerlegenAnfang : public testing::TestWithParam<TWeg> {};
INSTANTIATE_TEST_SUITE_P(Wege, ZerlegenAnfang, testing::Values(TWeg::Portabel, TWeg::Vektor),
                         [](const auto& info) { return info.param == TWeg::Portabel ? "Portabel" : "Vektor"; });

// Texts of any length in shapes whose last groups differ: the end decides them.
struct TForm {
  const char* name;
  std::string (*text)(std::size_t n, std::mt19937& rng);
};

const TForm Formen[] = {
    {"zeros and ones", [](std::size_t n, std::mt19937& rng) {
       std::string t(n, '0');
       for (auto& c : t) c = rng() % 2 ? '1' : '0';
       return t;
     }},
    {"digits, zeros in runs of up to six", [](std::size_t n, std::mt19937& rng) {
       std::string t;
       while (t.size() < n) t.append(rng() % 7, '0') += static_cast<char>('1' + rng() % 9);
       t.resize(n);
       return t;
     }},
    {"each group hanging on the next", [](std::size_t n, std::mt19937&) {
       std::string t;
       while (t.size() < n) t += "10000";
       t.resize(n);
       return t;
     }},
    {"zeros with a digit at the end", [](std::size_t n, std::mt19937&) { return std::string(n - 1, '0') + "7"; }},
    {"non-zero characters only", [](std::size_t n, std::mt19937&) { return std::string(n, '5'); }},
    {"a stretch of twelve just behind the start", [](std::size_t n, std::mt19937&) {
       std::string t;
       while (t.size() < n) t += "100";
       t.resize(n);
       t.replace(n > 14 ? n - 14 : 0, std::min<std::size_t>(n, 12), std::min<std::size_t>(n, 12), '9');
       return t;
     }},
};

// Starts of 1 to 400 bytes of grouped text, each of a number whose grouped text ends up to
// 20 bytes after it: the number ends a few characters behind the last one asked for.
TEST_P(ZerlegenAnfang, ShortStartsOfNumbersEndingJustAfterThem) {
  constexpr std::size_t LaengsterAnfang = 400, Rest = 20;
  for (const TForm& form : Formen) {
    std::mt19937 rng(400);
    for (std::size_t n = 1; n <= LaengsterAnfang + Rest; ++n) {
      const std::string text = form.text(n, rng);
      const std::string ganz = gruppierung::Gruppen(text, std::string::npos, GetParam());
      for (std::size_t zeichen = ganz.size() > Rest ? ganz.size() - Rest : 1;
           zeichen <= std::min(ganz.size(), LaengsterAnfang); ++zeichen)
        ASSERT_EQ(gruppierung::Anfang(text, zeichen, GetParam()), ganz.substr(0, zeichen))
            << form.name << ", " << n << " bytes, start of " << zeichen << ": " << text;
    }
  }
}

// Asked to use no core at all, the grouping uses one, on texts long enough to be shared out
// among cores, with and without a stretch that shields the start.
TEST_P(ZerlegenAnfang, NoCoresActAsOne) {
  constexpr std::size_t Kurz = 4;  // pieces of four words: some hundred kilobytes are shared out
  std::mt19937 rng(0);
  // Ones among zeros, never twelve in a row.
  std::string ohneSchild(200'000, '0');
  for (std::size_t i = 0, ones = 0; i < ohneSchild.size(); ++i) {
    ones = rng() % 2 && ones < 11 ? ones + 1 : 0;
    if (ones > 0) ohneSchild[i] = '1';
  }
  std::string mitSchild = ohneSchild;
  mitSchild.replace(150'000, 12, "123456789123");
  for (const std::string& text : {ohneSchild, mitSchild, std::string(200'000, '0')}) {
    const std::string ganz = gruppierung::Gruppen(text, std::string::npos, GetParam(), text.size(), 1);
    EXPECT_EQ(gruppierung::Gruppen(text, std::string::npos, GetParam(), Kurz, 0), ganz);
    for (const std::size_t zeichen : {std::size_t{7}, std::size_t{16'388}}) {
      EXPECT_EQ(gruppierung::Anfang(text, zeichen, GetParam(), Kurz, 0), ganz.substr(0, zeichen)) << zeichen;
      EXPECT_EQ(gruppierung::Gruppen(text, zeichen, GetParam(), Kurz, 0), ganz.substr(0, zeichen)) << zeichen;
    }
  }
}

}  // namespace
}  // namespace trelbin
