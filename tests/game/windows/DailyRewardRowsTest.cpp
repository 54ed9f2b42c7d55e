#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/windows/DailyRewardWindowController.h"
#include "support/DataStoreFixtures.h"
#include "support/StartupStores.h"
#include "support/TempFolder.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

using startup_test::Row;

class DailyRewardRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      startup_test::BuildStores(w, folder);
    });
    world.scenes().LoadScene("Globals");
    ASSERT_TRUE(G::O);
  }

  void DictionaryOf(int rewards) {
    for (int id = 1; id <= rewards; ++id) {
      auto row = Row<DictTypes::DailyRewards>(id);
      row->reward_type = 2;
      row->reward_number = 10 * id;
      G::O->Dictionary->AddRowData(row);
    }
  }

  std::vector<int> IssuedIds() {
    std::vector<int> ids;
    for (const auto& row : DailyRewardWindowController::AllRewards()) ids.push_back(row->id);
    return ids;
  }

  // The device clock at a local moment of a zone three hours east of UTC.
  void LocalTime(int day, int hour, int minute) {
    world.manualClock().SetUtcOffset(kZone);
    world.manualClock().Set(engine::FromDateTime(2026, 12, day, hour, minute, 0, kZone));
  }

  static std::vector<int> Ids(const DailyRewardWindowController::Rows& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
  }

  static constexpr std::int32_t kZone = 3 * 3600;
  testing_support::TempFolder folder;
  testing_support::TestWorld world;
};

TEST_F(DailyRewardRowsTest, DaysFollowTheCycleAndRestartWhenAFullDayIsNoLongerLeft) {
  struct Case {
    int rewards;
    std::vector<std::vector<int>> days;
  };
  const Case cases[] = {
      {7, {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}},
      {6, {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}},
      {2, {{1, 2}, {1, 2}}},
      {0, {{}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewards);
    DailyRewardWindowController::ClearAll();
    G::O->Dictionary->DeleteTableData<DictTypes::DailyRewards>(
        std::vector<int>{1, 2, 3, 4, 5, 6, 7});
    DictionaryOf(c.rewards);
    std::vector<int> issuedSoFar;
    for (const auto& day : c.days) {
      EXPECT_EQ(DailyRewardWindowController::Fill3NextRows(), day);
      if (!day.empty() && day.front() == 1) issuedSoFar.clear();
      issuedSoFar.insert(issuedSoFar.end(), day.begin(), day.end());
      EXPECT_EQ(IssuedIds(), issuedSoFar);
    }
  }
}

TEST_F(DailyRewardRowsTest, ClearMetricsAndFill3NextRowsWritesTheFirstDayDatedNow) {
  DictionaryOf(7);
  DailyRewardWindowController::Fill3NextRows();
  world.manualClock().Advance(86400);
  DailyRewardWindowController::Fill3NextRows();
  world.manualClock().Advance(3600);

  DailyRewardWindowController::ClearMetricsAndFill3NextRows();

  auto rows = DailyRewardWindowController::AllRewards();
  ASSERT_EQ(rows.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(rows[k]->id, k + 1);
    EXPECT_EQ(rows[k]->number, k + 1);
    EXPECT_EQ(rows[k]->status, 0);
    EXPECT_EQ(rows[k]->date, world.clock().now());
  }
  // Written to the file, not only to the cache.
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"), "SELECT COUNT(*) FROM DailyRewards"), 3);
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"), "SELECT SUM(number) FROM DailyRewards"), 6);
}

TEST_F(DailyRewardRowsTest, ClearMetricsAndFill3NextRowsEndsWithAShortCycle) {
  DictionaryOf(1);
  DailyRewardWindowController::ClearMetricsAndFill3NextRows();
  EXPECT_EQ(IssuedIds(), std::vector<int>{1});
  DailyRewardWindowController::ClearMetricsAndFill3NextRows();
  EXPECT_EQ(IssuedIds(), std::vector<int>{1});
}

TEST_F(DailyRewardRowsTest, AFillThatFailsHalfWayLeavesTheRowsAsTheyWere) {
  DictionaryOf(7);
  DailyRewardWindowController::Fill3NextRows();
  world.manualClock().Advance(86400);
  // The file refuses the second reward of a day, as a full disk would.
  testdata::Exec(folder.File("metrics.db"),
                 "CREATE TRIGGER refuse AFTER INSERT ON DailyRewards WHEN NEW.number = 2 BEGIN "
                 "SELECT RAISE(ABORT, 'disk is full'); END");
  const std::string dated = "SELECT SUM(date) FROM DailyRewards";
  const auto before = testdata::Scalar(folder.File("metrics.db"), dated);

  const std::function<void()> steps[] = {
      [] { DailyRewardWindowController::Fill3NextRows(); },
      [] { DailyRewardWindowController::ClearMetricsAndFill3NextRows(); },
  };
  for (const auto& step : steps) {
    EXPECT_NE(testing_support::MessageOf(step), "<no exception>");
    EXPECT_EQ(IssuedIds(), (std::vector<int>{1, 2, 3})) << "the cache is the file's";
    EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"), "SELECT COUNT(*) FROM DailyRewards"), 3);
    EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"), dated), before);
  }
}

TEST_F(DailyRewardRowsTest, TheTimeSlotFollowsTheLocalHour) {
  struct Case {
    int hour, minute, slot;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{9, 59, 1}, Case{10, 0, 2}, Case{14, 59, 2},
                        Case{15, 0, 3}, Case{23, 59, 3}}) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    LocalTime(30, c.hour, c.minute);
    EXPECT_EQ(DailyRewardWindowController::CurrentTimeSlot(), c.slot);
  }
}

TEST_F(DailyRewardRowsTest, ARowIsTodaysUntilLocalMidnightAndMovesWithTheZone) {
  DictionaryOf(7);
  LocalTime(30, 23, 30);
  DailyRewardWindowController::Fill3NextRows();
  using W = DailyRewardWindowController;
  struct Step {
    const char* name;
    std::int64_t advance;
    std::int32_t zone;
    std::vector<int> today, tomorrow;
  };
  const Step steps[] = {
      {"at issue", 0, kZone, {1, 2, 3}, {}},
      {"23:59", 29 * 60, kZone, {1, 2, 3}, {}},
      {"local midnight", 60, kZone, {}, {}},
      {"the zone an hour west: 23:00 again", 0, 2 * 3600, {1, 2, 3}, {}},
      {"UTC: the rows' 20:30 stays today", 0, 0, {1, 2, 3}, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    world.manualClock().Advance(step.advance);
    world.manualClock().SetUtcOffset(step.zone);
    EXPECT_EQ(Ids(W::TodayRewards()), step.today);
    EXPECT_EQ(Ids(W::TomorrowRewards()), step.tomorrow);
  }
}

TEST_F(DailyRewardRowsTest, OldRowsAreNotTodaysAndTomorrowsRowsAreDatedADayAhead) {
  using W = DailyRewardWindowController;
  DictionaryOf(7);
  LocalTime(28, 12, 0);
  W::Fill3NextRows();
  LocalTime(30, 12, 0);
  EXPECT_TRUE(W::TodayRewards().empty());
  EXPECT_EQ(W::LastReward()->id, 3);

  EXPECT_EQ(W::Fill3NextRowsForTomorrow(), (std::vector<int>{4, 5, 6}));
  const auto tomorrow = W::TomorrowRewards();
  EXPECT_EQ(Ids(tomorrow), (std::vector<int>{4, 5, 6}));
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(tomorrow[k]->number, k + 1);
    EXPECT_EQ(tomorrow[k]->date, world.clock().now() + 86400);
  }
  EXPECT_TRUE(W::TodayRewards().empty());
  EXPECT_EQ(W::LastReward()->id, 6);
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"),
                             "SELECT COUNT(*) FROM DailyRewards WHERE date > " +
                                 std::to_string(world.clock().now())),
            3);
}

}  // namespace
