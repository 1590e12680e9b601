// Tests of Vergleiche: which groups a recalled answer got right, and whether it was too short or long.
#include "numberlist/Vergleich.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace trelbin {
namespace {

using TLaenge = TVergleich::TLaenge;

struct TFall {
  const char* name;
  const char* zerlegt;
  const char* antwort;
  std::vector<bool> richtig;
  TLaenge laenge;
};

class Vergleich : public testing::TestWithParam<TFall> {};

TEST_P(Vergleich, MarksTheGroupsAndTheLength) {
  const TFall& fall = GetParam();
  const TVergleich vergleich = Vergleiche(fall.zerlegt, fall.antwort);
  EXPECT_EQ(vergleich.Richtig, fall.richtig);
  EXPECT_EQ(vergleich.Laenge, fall.laenge);
  EXPECT_EQ(vergleich.RichtigeGruppen(),
            static_cast<std::size_t>(std::count(fall.richtig.begin(), fall.richtig.end(), true)));
}

const TFall Faelle[] = {
    {"AllRight", " 040 12 34 567", "0401234567", {true, true, true, true}, TLaenge::Passt},
    {"SpacesTypedBetweenGroups", " 040 12 34 567", "040 12 34 567", {true, true, true, true}, TLaenge::Passt},
    {"SpacesTypedAnywhere", " 040 12 34 567", " 0 4012 345 67 ", {true, true, true, true}, TLaenge::Passt},
    {"TwoGroupsWrong", " 040 12 34 567", "0401334568", {true, false, true, false}, TLaenge::Passt},
    // A character left out moves all after it: every later group is wrong.
    {"OneLeftOut", " 040 12 34 567", "040134567", {true, false, false, false}, TLaenge::ZuKurz},
    {"TooShort", " 040 12 34 567", "04012", {true, true, false, false}, TLaenge::ZuKurz},
    {"TooLongButRight", " 040 12 34 567", "04012345678", {true, true, true, true}, TLaenge::ZuLang},
    {"NothingTyped", " 12 34", "", {false, false}, TLaenge::ZuKurz},
    {"OnlySpacesTyped", " 12 34", "   ", {false, false}, TLaenge::ZuKurz},
    {"EmptyNumber", "", "12", {}, TLaenge::ZuLang},
    {"BothEmpty", "", "", {}, TLaenge::Passt},
    // UTF-8: one character of two bytes against one of one byte.
    {"UmlautRight", " Gr \xc3\xb6 \xc3\x9f" "e", "Gr\xc3\xb6\xc3\x9f" "e", {true, true, true}, TLaenge::Passt},
    {"UmlautWrong", " Gr \xc3\xb6 \xc3\x9f" "e", "Gro\xc3\x9f" "e", {true, false, true}, TLaenge::Passt},
    // Bytes that are no character of their own still count, each broken sequence as one.
    {"BrokenSequences", " 1\xc3 \xa4" "23", "1\xc3\xa4" "23", {false, false}, TLaenge::ZuKurz},
    {"BytesKeptAsTheyAre", " 1\xff 23", "1\xff" "23", {true, true}, TLaenge::Passt},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Vergleich, testing::ValuesIn(Faelle),
                         [](const testing::TestParamInfo<TFall>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trelbin
