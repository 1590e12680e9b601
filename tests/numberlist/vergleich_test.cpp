// Tests of Vergleiche: the groups a recalled answer got right by the fewest edits, what happened first, what was typed in each group's place.
#include "numberlist/Vergleich.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "numberlist/VergleichProbe.h"
#include "zerlegen/Zerlegen.h"

namespace trelbin {
namespace {

using TLaenge = TVergleich::TLaenge;
using TFehler = TVergleich::TFehler;
using TArt = TFehler::TArt;

// A whole result as the tables write it: each group right ('+') or wrong ('-'), and what
// was typed in each one's place and after them.
struct TBild {
  std::string richtig;
  TLaenge laenge = TLaenge::Passt;
  std::optional<TFehler> fehler;
  std::size_t aenderungen = 0;
  std::vector<std::string> getippt;
  std::string rest;

  bool operator==(const TBild&) const = default;
};

TBild Bild(const TVergleich& v) {
  TBild bild{"", v.Laenge, v.ErsterFehler, v.Aenderungen, {}, std::string(v.Rest())};
  for (std::size_t g = 0; g < v.Richtig.size(); ++g) {
    bild.richtig += v.Richtig[g] ? '+' : '-';
    bild.getippt.emplace_back(v.Getippt(g));
  }
  return bild;
}

std::ostream& operator<<(std::ostream& out, const TBild& bild) {
  static const char* const laengen[] = {"Passt", "ZuKurz", "ZuLang"};
  static const char* const arten[] = {"Falsch", "Fehlt", "Zuviel", "Vertauscht"};
  out << '"' << bild.richtig << "\" " << laengen[static_cast<int>(bild.laenge)];
  if (bild.fehler)
    out << " first error {group " << bild.fehler->Gruppe << ", " << arten[static_cast<int>(bild.fehler->Art)] << ", "
        << bild.fehler->Anzahl << "}";
  out << ", " << bild.aenderungen << " edits, typed";
  for (const std::string& g : bild.getippt) out << " [" << g << "]";
  return out << ", after them [" << bild.rest << "]";
}

struct TFall {
  const char* name;
  std::string zerlegt;
  std::string antwort;
  TUmfang umfang;
  TBild bild;
};

void PrintTo(const TFall& fall, std::ostream* out) { *out << fall.name; }

class Vergleich : public testing::TestWithParam<TFall> {};

TEST_P(Vergleich, MarksTheGroupsAndTellsWhatHappened) {
  const TFall& fall = GetParam();
  const TVergleich vergleich = Vergleiche(fall.zerlegt, fall.antwort, fall.umfang);
  EXPECT_EQ(Bild(vergleich), fall.bild);
  EXPECT_EQ(probe::Unstimmig(fall.zerlegt, fall.antwort, fall.umfang, vergleich), "");
}

constexpr auto Ganz = TUmfang::Ganz;
constexpr auto BisHier = TUmfang::BisHier;
const std::optional<TFehler> Keiner;
const char* const Z = " 040 12 34 567";

const TFall Faelle[] = {
    {"AllRight", Z, "0401234567", Ganz, {"++++", TLaenge::Passt, Keiner, 0, {"040", "12", "34", "567"}, ""}},
    {"SpacesTypedBetweenGroups", Z, "040 12 34 567", Ganz, {"++++", TLaenge::Passt, Keiner, 0, {"040", "12", "34", "567"}, ""}},
    {"SpacesTypedAnywhere", Z, " 0 4012 345 67 ", Ganz, {"++++", TLaenge::Passt, Keiner, 0, {"040", "12", "34", "567"}, ""}},
    {"MoreSpacesInTheNumber", "  12  34 ", "1234", Ganz, {"++", TLaenge::Passt, Keiner, 0, {"12", "34"}, ""}},
    {"TwoGroupsWrong", Z, "0401334568", Ganz,
     {"+-+-", TLaenge::Passt, TFehler{1, TArt::Falsch, 1}, 2, {"040", "13", "34", "568"}, ""}},
    {"TypedWrongKeepsWhatWasTyped", Z, "0401299567", Ganz,
     {"++-+", TLaenge::Passt, TFehler{2, TArt::Falsch, 2}, 2, {"040", "12", "99", "567"}, ""}},
    // One left out marks its own group only; before, every group after it was wrong.
    {"OneLeftOut", Z, "040134567", Ganz, {"+-++", TLaenge::ZuKurz, TFehler{1, TArt::Fehlt, 1}, 1, {"040", "1", "34", "567"}, ""}},
    {"SkippedDigitOfPi", " 31 41 59 26 53 58 9793", "314159653589793", Ganz,
     {"+++-+++", TLaenge::ZuKurz, TFehler{3, TArt::Fehlt, 1}, 1, {"31", "41", "59", "6", "53", "58", "9793"}, ""}},
    // One typed for two: of the ways as short, the one with what is missing first.
    {"OneTypedForTwo", Z, "040125567", Ganz,
     {"++-+", TLaenge::ZuKurz, TFehler{2, TArt::Fehlt, 1}, 2, {"040", "12", "5", "567"}, ""}},
    {"TwoLeftOutInOneGroup", Z, "04012567", Ganz,
     {"++-+", TLaenge::ZuKurz, TFehler{2, TArt::Fehlt, 2}, 2, {"040", "12", "", "567"}, ""}},
    {"OneDoubled", Z, "04012344567", Ganz,
     {"++-+", TLaenge::ZuLang, TFehler{2, TArt::Zuviel, 1}, 1, {"040", "12", "344", "567"}, ""}},
    {"DoubledAtAGroupsStart", Z, "04011234567", Ganz,
     {"+-++", TLaenge::ZuLang, TFehler{1, TArt::Zuviel, 1}, 1, {"040", "112", "34", "567"}, ""}},
    {"ExtraBetweenGroupsBelongsToTheOneBefore", Z, "040x1234567", Ganz,
     {"-+++", TLaenge::ZuLang, TFehler{0, TArt::Zuviel, 1}, 1, {"040x", "12", "34", "567"}, ""}},
    {"ExtraBeforeTheFirstGroup", Z, "xy0401234567", Ganz,
     {"-+++", TLaenge::ZuLang, TFehler{0, TArt::Zuviel, 2}, 2, {"xy040", "12", "34", "567"}, ""}},
    {"TypedPastTheEnd", Z, "04012345678", Ganz, {"++++", TLaenge::ZuLang, Keiner, 1, {"040", "12", "34", "567"}, "8"}},
    {"SwappedNeighbours", Z, "0401243567", Ganz,
     {"++-+", TLaenge::Passt, TFehler{2, TArt::Vertauscht, 2}, 1, {"040", "12", "43", "567"}, ""}},
    {"SwappedAcrossTwoGroups", Z, "0401324567", Ganz,
     {"+--+", TLaenge::Passt, TFehler{1, TArt::Vertauscht, 2}, 1, {"040", "13", "24", "567"}, ""}},
    {"TooShort", Z, "04012", Ganz, {"++--", TLaenge::ZuKurz, TFehler{2, TArt::Fehlt, 2}, 5, {"040", "12", "", ""}, ""}},
    {"NothingTyped", " 12 34", "", Ganz, {"--", TLaenge::ZuKurz, TFehler{0, TArt::Fehlt, 2}, 4, {"", ""}, ""}},
    {"OnlySpacesTyped", " 12 34", "   ", Ganz, {"--", TLaenge::ZuKurz, TFehler{0, TArt::Fehlt, 2}, 4, {"", ""}, ""}},
    {"EmptyNumber", "", "12", Ganz, {"", TLaenge::ZuLang, Keiner, 2, {}, "12"}},
    {"BothEmpty", "", "", Ganz, {"", TLaenge::Passt, Keiner, 0, {}, ""}},

    // ASCII letters without their case, in the answer or in the number; other bytes exactly.
    {"LettersWithoutCase", " 12 ab 34 cd", "12AB34cd", Ganz, {"++++", TLaenge::Passt, Keiner, 0, {"12", "AB", "34", "cd"}, ""}},
    {"CapitalsInTheNumber", " DE 89 37 04", "de89 3704", Ganz, {"++++", TLaenge::Passt, Keiner, 0, {"de", "89", "37", "04"}, ""}},
    {"UmlautsWithTheirCase", " \xc3\xa4" "1", "\xc3\x84" "1", Ganz,
     {"-", TLaenge::Passt, TFehler{0, TArt::Falsch, 1}, 1, {"\xc3\x84" "1"}, ""}},

    // UTF-8: one character of two bytes against one of one byte.
    {"UmlautRight", " Gr \xc3\xb6 \xc3\x9f" "e", "Gr\xc3\xb6\xc3\x9f" "e", Ganz,
     {"+++", TLaenge::Passt, Keiner, 0, {"Gr", "\xc3\xb6", "\xc3\x9f" "e"}, ""}},
    {"UmlautWrong", " Gr \xc3\xb6 \xc3\x9f" "e", "Gro\xc3\x9f" "e", Ganz,
     {"+-+", TLaenge::Passt, TFehler{1, TArt::Falsch, 1}, 1, {"Gr", "o", "\xc3\x9f" "e"}, ""}},
    // A sequence is one character whatever spaces stand inside it, in the number or the
    // answer, and belongs to the group of its lead byte; a group of continuation bytes
    // only has no character of its own.
    {"SequenceCutByTheGroups", " 1\xc3 \xa4" "23", "1\xc3\xa4" "23", Ganz, {"++", TLaenge::Passt, Keiner, 0, {"1\xc3\xa4", "23"}, ""}},
    {"SequenceTypedApart", " 1\xc3\xa4 23", "1\xc3 \xa4" "23", Ganz, {"++", TLaenge::Passt, Keiner, 0, {"1\xc3\xa4", "23"}, ""}},
    {"GroupOfContinuationBytesOnly", " 1\xc3 \xa4 2", "1\xc3\xa4" "2", Ganz,
     {"+++", TLaenge::Passt, Keiner, 0, {"1\xc3\xa4", "", "2"}, ""}},
    {"BytesKeptAsTheyAre", " 1\xff 23", "1\xff" "23", Ganz, {"++", TLaenge::Passt, Keiner, 0, {"1\xff", "23"}, ""}},
    {"LongBrokenSequenceRight", " 1\xc3\x80\x80\x80\x80 2", "1\xc3\x80\x80\x80\x80" "2", Ganz,
     {"++", TLaenge::Passt, Keiner, 0, {"1\xc3\x80\x80\x80\x80", "2"}, ""}},
    {"LongBrokenSequenceWrong", " 1\xc3\x80\x80\x80\x80 2", "1\xc3\x80\x80\x80\x81" "2", Ganz,
     {"-+", TLaenge::Passt, TFehler{0, TArt::Falsch, 1}, 1, {"1\xc3\x80\x80\x80\x81", "2"}, ""}},

    // As far as typed: only the groups the answer has reached whole are judged.
    {"AsFarAsTypedReachedGroups", Z, "04012", BisHier, {"++", TLaenge::Passt, Keiner, 0, {"040", "12"}, ""}},
    {"AsFarAsTypedEndingInsideAGroup", Z, "0401", BisHier, {"+", TLaenge::Passt, Keiner, 0, {"040"}, "1"}},
    {"AsFarAsTypedNothing", Z, "", BisHier, {"", TLaenge::Passt, Keiner, 0, {}, ""}},
    {"AsFarAsTypedOneLeftOut", Z, "04013456", BisHier,
     {"+-+", TLaenge::Passt, TFehler{1, TArt::Fehlt, 1}, 1, {"040", "1", "34"}, "56"}},
    {"AsFarAsTypedWrongGroup", Z, "0409934", BisHier,
     {"+-+", TLaenge::Passt, TFehler{1, TArt::Falsch, 2}, 2, {"040", "99", "34"}, ""}},
    {"AsFarAsTypedAll", Z, "0401234567", BisHier, {"++++", TLaenge::Passt, Keiner, 0, {"040", "12", "34", "567"}, ""}},
    {"AsFarAsTypedPastTheEnd", Z, "04012345678", BisHier,
     {"++++", TLaenge::ZuLang, Keiner, 1, {"040", "12", "34", "567"}, "8"}},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Vergleich, testing::ValuesIn(Faelle),
                         [](const testing::TestParamInfo<TFall>& info) { return std::string(info.param.name); });

// The wrong groups, by their number.
std::string Falsche(const std::vector<bool>& richtig) {
  std::string falsche;
  for (std::size_t g = 0; g < richtig.size(); ++g)
    if (!richtig[g]) falsche += (falsche.empty() ? "" : " ") + std::to_string(g);
  return falsche;
}

// More characters other than ASCII than a byte each has room for: none is taken for
// another, not even for the NUL byte typed in the place of the last of them.
TEST(VergleichZeichen, ManyCharactersOfTheirOwn) {
  std::string viele;
  for (int k = 0; k < 129; ++k) viele += std::string(1, static_cast<char>(0xc2 + k / 64)) + static_cast<char>(0x80 + k % 64);
  const std::string zerlegt = " " + viele + std::string(" \0", 2);
  const std::string antwort = viele.substr(0, viele.size() - 2) + std::string("\0\0", 2);
  EXPECT_EQ(Bild(Vergleiche(zerlegt, antwort)),
            (TBild{"-+", TLaenge::Passt, TFehler{0, TArt::Falsch, 1}, 1,
                   {viele.substr(0, viele.size() - 2) + std::string(1, '\0'), std::string(1, '\0')}, ""}));
}

std::string Ziffern(std::size_t n, std::mt19937& rng) {
  std::string text(n, '0');
  for (char& c : text) c = static_cast<char>('0' + rng() % 10);
  return text;
}

// Short random numbers and answers made from them by a few slips, or at random: the edits
// the alignment took are the fewest there are, as the band holds any alignment of texts
// this short; each result holds together; typed spaces change nothing.
TEST(VergleichGegenProbe, TakesTheFewestEditsOnShortTexts) {
  const std::vector<std::string> alphabet = {"0", "1", "2", "a", "A", "\xc3\xa4", "\xc3\x84"};
  std::mt19937 rng(2027);
  const auto zeichen = [&] { return alphabet[rng() % alphabet.size()]; };
  for (int fall = 0; fall < 20'000; ++fall) {
    const std::size_t n = rng() % 28;
    std::vector<std::string> nummer(n);
    for (std::string& z : nummer) z = zeichen();
    std::string zerlegt;
    for (std::size_t k = 0; k < n; ++k) zerlegt += (k == 0 || rng() % 3 == 0 ? " " : "") + nummer[k];

    std::vector<std::string> antwort = nummer;
    if (rng() % 8 == 0) {
      antwort.resize(rng() % 28);
      for (std::string& z : antwort) z = zeichen();
    } else {
      for (std::size_t e = rng() % 6; e > 0; --e) {
        const std::size_t p = antwort.empty() ? 0 : rng() % antwort.size();
        switch (rng() % 4) {
          case 0: if (!antwort.empty()) antwort[p] = zeichen(); break;
          case 1: if (!antwort.empty()) antwort.erase(antwort.begin() + static_cast<std::ptrdiff_t>(p)); break;
          case 2: antwort.insert(antwort.begin() + static_cast<std::ptrdiff_t>(p), zeichen()); break;
          default: if (p + 1 < antwort.size()) std::swap(antwort[p], antwort[p + 1]); break;
        }
      }
    }
    std::string getippt, mitLeerzeichen;
    for (const std::string& z : antwort) {
      getippt += z;
      mitLeerzeichen += (rng() % 4 == 0 ? " " : "") + z;
    }

    for (const TUmfang umfang : {TUmfang::Ganz, TUmfang::BisHier}) {
      const TVergleich vergleich = Vergleiche(zerlegt, getippt, umfang);
      const std::string wo = "number \"" + zerlegt + "\", answer \"" + getippt + "\"" + (umfang == TUmfang::Ganz ? "" : " as far as typed");
      ASSERT_EQ(vergleich.Aenderungen, probe::Abstand(zerlegt, getippt, umfang)) << wo;
      ASSERT_EQ(probe::Unstimmig(zerlegt, getippt, umfang, vergleich), "") << wo;
      ASSERT_EQ(Vergleiche(zerlegt, mitLeerzeichen, umfang), vergleich) << wo << ", typed \"" << mitLeerzeichen << '"';
    }
  }
}

// Longer random answers, whose fewest edits may lie outside the band: never fewer edits
// than there are, as many wherever that many fit in the band.
TEST(VergleichGegenProbe, NeverTakesFewerEditsThanThereAre) {
  std::mt19937 rng(29);
  for (int fall = 0; fall < 300; ++fall) {
    const std::string nummer = Ziffern(30 + rng() % 50, rng);
    std::string antwort = rng() % 2 ? Ziffern(rng() % 80, rng) : nummer;
    for (std::size_t e = rng() % 40; e > 0 && !antwort.empty(); --e) antwort.erase(rng() % antwort.size(), 1);
    const std::string zerlegt = Zerlegen(nummer);
    const TVergleich vergleich = Vergleiche(zerlegt, antwort);
    const std::size_t fewest = probe::Abstand(zerlegt, antwort, TUmfang::Ganz);
    if (fewest <= 32)
      ASSERT_EQ(vergleich.Aenderungen, fewest) << nummer << " / " << antwort;
    else
      ASSERT_GE(vergleich.Aenderungen, fewest) << nummer << " / " << antwort;
    ASSERT_EQ(probe::Unstimmig(zerlegt, antwort, TUmfang::Ganz, vergleich), "") << nummer << " / " << antwort;
  }
}

// A long number with slips of every kind spread over it, far more than one window of the
// alignment takes: each slip marks its own groups only, and the edits are the slips.
class VergleichLang : public testing::Test {
 protected:
  VergleichLang() : rng(7), nummer(Ziffern(60'000, rng)), zerlegt(Zerlegen(nummer)), gruppe(probe::Zeichen(zerlegt).gruppe) {}

  // Slips every 25 to 40 characters, each where no other alignment costs as little: a
  // character missing or extra between two others unlike it, two unlike ones swapped.
  void Verschreiben() {
    falsch.assign(probe::Zeichen(zerlegt).gruppen, false);
    std::size_t bis = 0;
    int art = 0;
    for (std::size_t p = 10; p + 2 < nummer.size(); p += 25 + rng() % 16) {
      const char vor = nummer[p - 1], hier = nummer[p], nach = nummer[p + 1];
      TFehler fehler{gruppe[p], TArt::Falsch, 1};
      switch (art++ % 4) {
        case 0:
          antwort += nummer.substr(bis, p - bis) + static_cast<char>(hier == '9' ? '0' : hier + 1);
          bis = p + 1;
          break;
        case 1:
          if (vor == hier || hier == nach) continue;
          fehler.Art = TArt::Fehlt;
          antwort += nummer.substr(bis, p - bis);
          bis = p + 1;
          break;
        case 2: {
          char extra = 'x';
          fehler = {gruppe[p - 1], TArt::Zuviel, 1};
          antwort += nummer.substr(bis, p - bis) + extra;
          bis = p;
          break;
        }
        default:
          if (hier == nach) continue;
          fehler.Art = TArt::Vertauscht;
          fehler.Anzahl = 2;
          antwort += nummer.substr(bis, p - bis) + nach + hier;
          bis = p + 2;
          falsch[gruppe[p + 1]] = true;
          break;
      }
      falsch[fehler.Gruppe] = true;
      if (!erster) erster = fehler;
      ++verschrieben;
    }
    antwort += nummer.substr(bis);
  }

  std::mt19937 rng;
  const std::string nummer, zerlegt;
  const std::vector<std::size_t> gruppe;  // of each character
  std::string antwort;
  std::vector<bool> falsch;  // of each group
  std::optional<TFehler> erster;
  std::size_t verschrieben = 0;
};

TEST_F(VergleichLang, EachSlipMarksItsOwnGroups) {
  Verschreiben();
  ASSERT_GT(verschrieben, 1500u);
  const TVergleich vergleich = Vergleiche(zerlegt, antwort);
  std::vector<bool> richtig(falsch.size());
  std::transform(falsch.begin(), falsch.end(), richtig.begin(), [](bool f) { return !f; });
  EXPECT_EQ(Falsche(vergleich.Richtig), Falsche(richtig));
  EXPECT_EQ(vergleich.ErsterFehler, erster);
  EXPECT_EQ(vergleich.Aenderungen, verschrieben);
  EXPECT_EQ(vergleich.Laenge, antwort.size() < nummer.size()   ? TLaenge::ZuKurz
                              : antwort.size() > nummer.size() ? TLaenge::ZuLang
                                                               : TLaenge::Passt);
  EXPECT_EQ(probe::Unstimmig(zerlegt, antwort, TUmfang::Ganz, vergleich), "");
}

// The same slips whatever bytes the characters take: digits, letters of two bytes each,
// and behind a first group of 130 different ones, more than a byte each can stand for.
TEST_F(VergleichLang, TheSameWhateverBytesTheCharactersTake) {
  Verschreiben();
  const auto griechisch = [](const std::string& text) {
    std::string aus;
    for (const char c : text) {
      if (c >= '0' && c <= '9')
        aus += std::string("\xce") + static_cast<char>(0xb1 + (c - '0'));  // alpha to kappa
      else
        aus += c;
    }
    return aus;
  };
  std::string viele;
  for (int k = 0; k < 130; ++k) viele += std::string(1, static_cast<char>(0xc2 + k / 64)) + static_cast<char>(0x80 + k % 64);
  const auto sicht = [](const TVergleich& v, std::size_t ab) {
    std::vector<std::size_t> zeichen;
    for (std::size_t g = ab; g < v.Richtig.size(); ++g) zeichen.push_back(probe::Zeichen(v.Getippt(g)).zeichen.size());
    return zeichen;
  };
  const TVergleich ziffern = Vergleiche(zerlegt, antwort);
  const TVergleich zweiBytes = Vergleiche(griechisch(zerlegt), griechisch(antwort));
  const TVergleich vierBytes = Vergleiche(" " + viele + griechisch(zerlegt), viele + griechisch(antwort));
  EXPECT_EQ(Falsche(zweiBytes.Richtig), Falsche(ziffern.Richtig));
  EXPECT_EQ(zweiBytes.ErsterFehler, ziffern.ErsterFehler);
  EXPECT_EQ(zweiBytes.Aenderungen, ziffern.Aenderungen);
  EXPECT_EQ(sicht(zweiBytes, 0), sicht(ziffern, 0));
  ASSERT_EQ(vierBytes.Richtig.size(), ziffern.Richtig.size() + 1);
  EXPECT_TRUE(vierBytes.Richtig[0]);
  EXPECT_EQ(Falsche(std::vector<bool>(vierBytes.Richtig.begin() + 1, vierBytes.Richtig.end())), Falsche(ziffern.Richtig));
  ASSERT_TRUE(ziffern.ErsterFehler);
  TFehler erster = *ziffern.ErsterFehler;
  ++erster.Gruppe;
  EXPECT_EQ(vierBytes.ErsterFehler, erster);
  EXPECT_EQ(vierBytes.Aenderungen, ziffern.Aenderungen);
  EXPECT_EQ(sicht(vierBytes, 1), sicht(ziffern, 0));
  EXPECT_EQ(probe::Unstimmig(" " + viele + griechisch(zerlegt), viele + griechisch(antwort), TUmfang::Ganz, vierBytes), "");
}

// Where the band ends: a run of up to 32 characters left out is found, and only its
// groups are wrong; a longer one is not, and the answer reads as wrong from there on,
// the groups before it right. The run is of letters among digits, so that no other
// alignment costs as little.
TEST_F(VergleichLang, ARunLeftOutIsFoundWithinTheBand) {
  const std::string typed = nummer.substr(0, 3000);
  for (const std::size_t laenge : {std::size_t{20}, std::size_t{32}, std::size_t{100}}) {
    std::string lauf;
    for (std::size_t k = 0; k < laenge; ++k) lauf += static_cast<char>('a' + k % 26);
    const std::string teil = Zerlegen(typed.substr(0, 1000) + lauf + typed.substr(1000));
    const std::vector<std::size_t> gruppen = probe::Zeichen(teil).gruppe;
    const TVergleich vergleich = Vergleiche(teil, typed);
    std::vector<bool> richtig(gruppen.back() + 1, true);
    for (std::size_t p = 1000; p < 1000 + laenge; ++p) richtig[gruppen[p]] = false;
    if (laenge <= 32) {
      EXPECT_EQ(Falsche(vergleich.Richtig), Falsche(richtig)) << laenge;
      EXPECT_EQ(vergleich.Aenderungen, laenge);
      EXPECT_EQ(vergleich.ErsterFehler, (TFehler{gruppen[1000], TArt::Fehlt, static_cast<std::size_t>(std::count(gruppen.begin() + 1000, gruppen.begin() + 1000 + static_cast<std::ptrdiff_t>(laenge), gruppen[1000]))}));
    } else {
      const std::size_t davor = gruppen[1000];
      EXPECT_EQ(Falsche(std::vector<bool>(vergleich.Richtig.begin(), vergleich.Richtig.begin() + static_cast<std::ptrdiff_t>(davor))), "");
      EXPECT_LT(vergleich.RichtigeGruppen(), davor + (richtig.size() - davor) / 4) << "mostly wrong after it";
      EXPECT_EQ(vergleich.ErsterFehler->Gruppe, davor);
    }
  }
}

// An answer wrong throughout: linear, nearly every group wrong, still a whole result; and
// one typed wrong for a long stretch and then right again is right again after it.
TEST_F(VergleichLang, AnAnswerWrongThroughout) {
  std::mt19937 andere(8);
  const std::string zufall = Ziffern(nummer.size(), andere);
  const TVergleich vergleich = Vergleiche(zerlegt, zufall);
  EXPECT_LT(vergleich.RichtigeGruppen(), vergleich.Richtig.size() / 10);
  EXPECT_EQ(vergleich.Laenge, TLaenge::Passt);
  EXPECT_EQ(probe::Unstimmig(zerlegt, zufall, TUmfang::Ganz, vergleich), "");

  const std::string halb = Ziffern(nummer.size() / 2, andere);
  const TVergleich kurz = Vergleiche(zerlegt, halb);
  EXPECT_LT(kurz.RichtigeGruppen(), kurz.Richtig.size() / 10);
  EXPECT_EQ(kurz.Laenge, TLaenge::ZuKurz);
  EXPECT_GE(kurz.Aenderungen, nummer.size() / 2);
  EXPECT_EQ(probe::Unstimmig(zerlegt, halb, TUmfang::Ganz, kurz), "");

  // 5,000 characters typed wrong as 4,995, and then right again to the end.
  const std::string wieder = nummer.substr(0, 20'000) + Ziffern(4'995, andere) + nummer.substr(25'000);
  const TVergleich danach = Vergleiche(zerlegt, wieder);
  std::vector<bool> ausserhalb;
  for (std::size_t g = 0; g < danach.Richtig.size(); ++g)
    if (g < gruppe[20'000] || g > gruppe[25'000]) ausserhalb.push_back(danach.Richtig[g]);
  EXPECT_EQ(Falsche(ausserhalb), "") << "right before the stretch typed wrong and after it";
  EXPECT_LT(std::count(danach.Richtig.begin() + static_cast<std::ptrdiff_t>(gruppe[20'010]),
                       danach.Richtig.begin() + static_cast<std::ptrdiff_t>(gruppe[24'990]), true),
            (gruppe[24'990] - gruppe[20'010]) / 10);
  EXPECT_EQ(probe::Unstimmig(zerlegt, wieder, TUmfang::Ganz, danach), "");
}

// A long number of which only the start was typed: as far as typed, the groups typed
// whole are judged and right, and the group typed in part is left for later; against the
// whole number, the rest is missing.
TEST_F(VergleichLang, OnlyTheStartTyped) {
  const std::string tausend = nummer.substr(0, 1000), teil = Zerlegen(tausend);
  const std::vector<std::size_t> gruppen = probe::Zeichen(teil).gruppe;
  // About the first 100 characters typed, ending inside a group.
  std::size_t getippt = 100;
  while (gruppen[getippt - 1] != gruppen[getippt]) ++getippt;
  const std::string hundert = tausend.substr(0, getippt);
  const std::size_t ganze = gruppen[getippt - 1];
  const std::size_t angefangen = static_cast<std::size_t>(std::find(gruppen.begin(), gruppen.end(), ganze) - gruppen.begin());

  const TVergleich bisHier = Vergleiche(teil, hundert, TUmfang::BisHier);
  EXPECT_EQ(bisHier.Richtig, std::vector<bool>(ganze, true));
  EXPECT_EQ(bisHier.Laenge, TLaenge::Passt);
  EXPECT_EQ(bisHier.ErsterFehler, std::nullopt);
  EXPECT_EQ(bisHier.Aenderungen, 0u);
  EXPECT_EQ(bisHier.Rest(), hundert.substr(angefangen));

  const TVergleich ganz = Vergleiche(teil, hundert);
  std::vector<bool> richtig(gruppen.back() + 1, false);
  std::fill(richtig.begin(), richtig.begin() + static_cast<std::ptrdiff_t>(ganze), true);
  EXPECT_EQ(ganz.Richtig, richtig);
  EXPECT_EQ(ganz.Laenge, TLaenge::ZuKurz);
  const std::size_t imAngefangenen = static_cast<std::size_t>(std::count(gruppen.begin(), gruppen.end(), ganze));
  EXPECT_EQ(ganz.ErsterFehler, (TFehler{ganze, TArt::Fehlt, imAngefangenen - (getippt - angefangen)}));
  EXPECT_EQ(ganz.Aenderungen, 1000 - getippt);
}

}  // namespace
}  // namespace trelbin
