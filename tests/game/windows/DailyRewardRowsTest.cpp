#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

}  // namespace
