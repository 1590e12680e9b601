// Tests of TNumberList: loading into the table of ten, number 1, the next number, failed loads.
#include "numberlist/NumberList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemorySource.h"
#include "TempDir.h"
#include "numberlist/InOutError.h"

namespace trelbin {
namespace {

// These tests check a table of ten numbers filled from text files and the position that steps
// through it. Each test gets a new list and temporary folder from the fixture, loads bytes into
// the list, then steps with Nr1, NextNr and PrevNr. The position, the count and the entries are
// checked separately because a load treats them differently: it overwrites only as many entries as
// it reads lines, sets the count only when it succeeds, and leaves the position alone.
class NumberList : public testing::Test {
 protected:
  // Returns the number of lines in the file, which can exceed AnzahlNr.
  std::int64_t Load(std::string_view bytes) { return liste.Laden(dir.Write("liste.txt", bytes)); }

  // Reads all ten places instead of stopping at AnzahlNr, so entries left over from an earlier
  // load show up in the comparison.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (int pos = 1; pos <= TNumberList::Plaetze; ++pos) entries.push_back(liste.Eintrag(pos));
    return entries;
  }

  test::TTempDir dir;
  TNumberList liste;
};

TEST_F(NumberList, StartsEmptyAndShowsAnEmptyNumber) {
  EXPECT_EQ(liste.AktuelleNr(), 0);
  EXPECT_EQ(liste.AnzahlNr(), 0);
  EXPECT_EQ(Entries(), std::vector<std::string>(10));
  // Even with nothing loaded, a step moves the position from 0 to 1 and shows that empty place.
  const TAnzeige next = liste.NextNr();
  EXPECT_EQ(liste.AktuelleNr(), 1);
  EXPECT_EQ(next.Nummer, "");
  EXPECT_EQ(next.Zerlegt, "");
  liste.Nr1();
  EXPECT_EQ(liste.AktuelleNr(), 1);
}

TEST_F(NumberList, StepsThroughTheNumbersAndWrapsAround) {
  EXPECT_EQ(Load("0401234567\r\n0301234567\r\n123\r\n"), 3);
  EXPECT_EQ(liste.AnzahlNr(), 3);
  EXPECT_EQ(liste.AktuelleNr(), 0) << "a load shows nothing";

  const TAnzeige first = liste.Nr1();
  EXPECT_EQ(first.Nummer, "0401234567");
  EXPECT_EQ(first.Zerlegt, " 040 12 34 567");
  EXPECT_EQ(liste.NextNr().Nummer, "0301234567");
  const TAnzeige third = liste.NextNr();
  EXPECT_EQ(third.Nummer, "123");
  EXPECT_EQ(third.Zerlegt, " 123");
  EXPECT_EQ(liste.NextNr().Nummer, "0401234567");
  EXPECT_EQ(liste.AktuelleNr(), 1);
}

TEST_F(NumberList, ShowsOnlyTheStartWhenAskedForLess) {
  Load("0401234567\n0000\n");
  // The limit cuts each text by itself, and spaces count in the grouped one: six characters of "
  // 040 12 34 567" are " 040 1", not the grouping of "040123".
  const TAnzeige start = liste.Nr1(6);
  EXPECT_EQ(start.Nummer, "040123");
  EXPECT_EQ(start.Zerlegt, " 040 1");
  EXPECT_EQ(liste.Eintrag(1), "0401234567") << "the entry itself stays whole";
  // A limit beyond the length shows the whole number.
  const TAnzeige short_ = liste.NextNr(100);
  EXPECT_EQ(short_.Nummer, "0000");
  EXPECT_EQ(short_.Zerlegt, " 0000");
}

TEST_F(NumberList, ShorterFileLeavesTheRestAndRestartsAtOne) {
  Load("1\n2\n3\n4\n5\n");
  liste.Nr1();
  for (int i = 0; i < 3; ++i) liste.NextNr();
  ASSERT_EQ(liste.AktuelleNr(), 4);

  Load("6\n7\n");
  // The position now lies beyond the two loaded numbers. The next step therefore goes to 1, not to
  // the old entry "5" still in the table.
  EXPECT_EQ(liste.AktuelleNr(), 4);
  EXPECT_EQ(liste.AnzahlNr(), 2);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"6", "7", "3", "4", "5", "", "", "", "", ""}));
  EXPECT_EQ(liste.NextNr().Nummer, "6");
  EXPECT_EQ(liste.NextNr().Nummer, "7");
  EXPECT_EQ(liste.NextNr().Nummer, "6");
}

TEST_F(NumberList, EmptyFileKeepsTheOldEntriesAndCountsNone) {
  Load("1\n2\n");
  EXPECT_EQ(Load(""), 0);
  EXPECT_EQ(liste.AnzahlNr(), 0);
  EXPECT_EQ(liste.Eintrag(1), "1");
  // With a count of 0 each step lands on 1, where the old entry still stands.
  EXPECT_EQ(liste.NextNr().Nummer, "1");
  EXPECT_EQ(liste.NextNr().Nummer, "1");
}

TEST_F(NumberList, LineEndsMakeNoDifference) {
  // A line end after "34" closes the third entry without starting a fourth.
  for (const char* bytes : {"12\n\n34", "12\r\n\r\n34\r\n", "12\n\n34\n"}) {
    SCOPED_TRACE(bytes);
    Load(bytes);
    EXPECT_EQ(liste.AnzahlNr(), 3);
    EXPECT_EQ(liste.Eintrag(1), "12");
    EXPECT_EQ(liste.Eintrag(2), "") << "an empty line is an entry";
    EXPECT_EQ(liste.Eintrag(3), "34");
  }
}

TEST_F(NumberList, KeepsTheFirstTenAndCountsTheRest) {
  std::string bytes;
  for (int i = 1; i <= 25; ++i) bytes += std::to_string(i) + "\r\n";
  // The load counts all 25 lines, while AnzahlNr stops at the ten that have a place.
  EXPECT_EQ(Load(bytes), 25);
  EXPECT_EQ(liste.AnzahlNr(), 10);
  EXPECT_EQ(liste.Eintrag(10), "10");
  liste.Nr1();
  for (int i = 0; i < 9; ++i) liste.NextNr();
  EXPECT_EQ(liste.AktuelleNr(), 10);
  EXPECT_EQ(liste.NextNr().Nummer, "1");
}

TEST_F(NumberList, FailedOpenChangesNothing) {
  Load("1\n2\n");
  liste.NextNr();
  try {
    liste.Laden(dir.Path() / "fehlt.txt");
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode(), 2);
    EXPECT_STREQ(e.what(), "Datei nicht gefunden");
  }
  EXPECT_EQ(liste.AnzahlNr(), 2);
  EXPECT_EQ(liste.AktuelleNr(), 1);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1", "2", "", "", "", "", "", "", "", ""}));
}

TEST_F(NumberList, FailureInTheMiddleKeepsTheLinesReadAndTheOldCount) {
  Load("a\nb\nc\nd\n");
  // The read that would reach into the third line fails: two lines are complete.
  test::TMemorySource source("1\n2\n3333\n4\n", 1);
  // "3333" takes bytes 4 to 7, so offset 6 lies inside it, after two complete lines.
  source.FailAt(6, ioerror::Lesefehler);
  try {
    liste.Laden(source);
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode(), 30);
  }
  EXPECT_EQ(liste.AnzahlNr(), 4);
  // The table now mixes both files, and the old count of 4 still covers "c" and "d".
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1", "2", "c", "d", "", "", "", "", "", ""}))
      << "the line whose read failed is not stored";
}

// The previous number mirrors the next: from 1 (or 0) to the last loaded number, and
// from a place beyond a shorter file to its last number.
TEST_F(NumberList, PrevNrStepsBackAndWrapsToTheLastLoaded) {
  struct TFall {
    const char* name;
    const char* vorher;  // a file loaded and stepped through first, or none
    const char* datei;   // the file loaded, or none
    int zuvorGezeigt;    // "next Nr." pressed this many times
    std::vector<int> positionen;  // after each PrevNr
  };
  const TFall faelle[] = {
      {"before any show", nullptr, "1\n2\n3\n", 0, {3, 2, 1, 3}},
      {"from position 1", nullptr, "1\n2\n3\n", 1, {3, 2}},
      {"from the last", nullptr, "1\n2\n3\n", 3, {2, 1, 3}},
      {"one number", nullptr, "7\n", 1, {1, 1}},
      {"nothing loaded", nullptr, nullptr, 0, {1, 1}},
      {"an empty file", nullptr, "", 0, {1, 1}},
      {"beyond a shorter file", "1\n2\n3\n4\n5\n", "6\n7\n", 4, {2, 1, 2}},
  };
  for (const TFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // A fresh list for each row, so that no position or entry carries over from the row before.
    liste = TNumberList();
    // With a file loaded first, the shows are on that one and the second load follows them.
    if (fall.vorher) Load(fall.vorher);
    if (fall.datei && !fall.vorher) Load(fall.datei);
    for (int i = 0; i < fall.zuvorGezeigt; ++i) liste.NextNr();
    // Loaded only after the steps: with five numbers the position reaches 4, then the file of two
    // leaves it beyond the end, and PrevNr goes to 2.
    if (fall.datei && fall.vorher) Load(fall.datei);
    std::vector<int> positionen;
    for (std::size_t i = 0; i < fall.positionen.size(); ++i) {
      const TAnzeige anzeige = liste.PrevNr();
      positionen.push_back(liste.AktuelleNr());
      EXPECT_EQ(anzeige.Nummer, liste.Eintrag(liste.AktuelleNr()));
    }
    EXPECT_EQ(positionen, fall.positionen);
  }
}

TEST_F(NumberList, PrevNrGivesTheNumberAndItsGroups) {
  Load("0401234567\n123456789\n");
  // From position 0 the step back goes straight to the last number.
  const TAnzeige letzte = liste.PrevNr();
  EXPECT_EQ(letzte.Nummer, "123456789");
  EXPECT_EQ(letzte.Zerlegt, " 12 34 56 789");
  const TAnzeige start = liste.PrevNr(6);
  EXPECT_EQ(start.Nummer, "040123");
  EXPECT_EQ(start.Zerlegt, " 040 1");
}

TEST_F(NumberList, EintragOutsideTheTableThrows) {
  // Positions run from 1 to 10, so the 0 that AktuelleNr gives before the first show is no valid
  // entry.
  EXPECT_THROW(liste.Eintrag(0), std::out_of_range);
  EXPECT_THROW(liste.Eintrag(11), std::out_of_range);
}

}  // namespace
}  // namespace trelbin
