/*
 * Pins down the stored JSON form of PlayerCorpse in both directions: what ToJson writes and what
 * FromJson accepts. Reading is lenient about how numbers are spelled and about list lengths, but
 * strict about the position, without which there is no record. A failed read gives an empty result
 * and, when asked, a reason as text.
 */
#include "game/characters/PlayerCorpse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlayerCorpse, TheStoredExampleReadsBackAndIsWrittenTheSame) {
  // The text must match to the character, so key order, the lack of spaces, 0 without a decimal
  // point and counts in quotes are all part of the format.
  const std::string stored =
      R"({"pos":[12.5,0,-3.25],"lootDropItems":[1,3],"lootDropItemsCount":["231","567"]})";
  const auto record = PlayerCorpse::FromJson(stored);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->pos, (std::vector<float>{12.5f, 0.0f, -3.25f}));
  EXPECT_EQ(record->lootDropItems, (std::vector<int>{1, 3}));
  EXPECT_EQ(record->lootDropItemsCount, (std::vector<std::string>{"231", "567"}));
  EXPECT_EQ(record->ToJson(), stored);
}

TEST(PlayerCorpse, ANewRecordStandsAtTheOriginAndCarriesNothing) {
  EXPECT_EQ(PlayerCorpse().ToJson(),
            R"({"pos":[0,0,0],"lootDropItems":[],"lootDropItemsCount":[]})");
}

TEST(PlayerCorpse, PositionsAreWrittenInTheirShortestForm) {
  PlayerCorpse record;
  record.pos = {0.1f, -7.0f, 1234.5677f};
  const auto back = PlayerCorpse::FromJson(record.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pos, record.pos);
  // Written as a double, 0.1f would come out as 0.10000000149; the shortest form that still reads
  // back to the same float is 0.1. The 26 characters run up to the comma after the position.
  EXPECT_EQ(record.ToJson().substr(0, 26), R"({"pos":[0.1,-7,1234.5677],)");
}

TEST(PlayerCorpse, AnyNumberFormIsRead) {
  // Item ids end up as integers and counts as text, whichever way each was stored.
  const auto record = PlayerCorpse::FromJson(
      R"({"pos":["1.5",2e0,3.0],"lootDropItems":[1.0,"3",7e0],"lootDropItemsCount":["1.5",2]})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->pos, (std::vector<float>{1.5f, 2.0f, 3.0f}));
  EXPECT_EQ(record->lootDropItems, (std::vector<int>{1, 3, 7}));
  EXPECT_EQ(record->lootDropItemsCount, (std::vector<std::string>{"1.5", "2"}));
}

TEST(PlayerCorpse, RecordsThatCannotBeReadGiveNoneAndSayWhy) {
  struct Case {
    const char* text;
    const char* why;
  };
  // A missing position and one that is no list both count as too short. 1e300 and -1e39 are valid
  // numbers but exceed the largest float, about 3.4e38.
  for (const Case& c : {
           Case{"", "not a JSON object"},
           Case{"{\"pos\":[1,2,", "not a JSON object"},
           Case{"[1,2,3]", "not a JSON object"},
           Case{R"({"lootDropItems":[1]})", "pos holds fewer than three entries"},
           Case{R"({"pos":[1,2]})", "pos holds fewer than three entries"},
           Case{R"({"pos":"1,2,3"})", "pos holds fewer than three entries"},
           Case{R"({"pos":[1,"two",3]})", "pos holds an entry that is not a number"},
           Case{R"({"pos":[1,null,3]})", "pos holds an entry that is not a number"},
           Case{R"({"pos":[1,1e300,3]})", "pos holds an entry out of range"},
           Case{R"({"pos":[1,2,"-1e39"]})", "pos holds an entry out of range"},
       }) {
    SCOPED_TRACE(c.text);
    std::string why;
    EXPECT_FALSE(PlayerCorpse::FromJson(c.text, &why));
    EXPECT_EQ(why, c.why);
  }
}

TEST(PlayerCorpse, ListsOfUnequalLengthAreKeptAsRead) {
  const auto record = PlayerCorpse::FromJson(
      R"({"pos":[0,0,0,9],"lootDropItems":[1,3,5],"lootDropItemsCount":["1"]})");
  ASSERT_TRUE(record);
  // The fourth coordinate is dropped, while the two item lists keep their lengths of 3 and 1, so
  // code that pairs them by index cannot rely on equal sizes.
  EXPECT_EQ(record->pos.size(), 3u);
  EXPECT_EQ(record->lootDropItems.size(), 3u);
  EXPECT_EQ(record->lootDropItemsCount.size(), 1u);
}

}  // namespace
