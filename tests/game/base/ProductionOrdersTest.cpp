// The production orders' rules on a metrics store: the queue of a location,
// finished and takeable units, the grouping of running units, the speed-up's
// choice, the last queued unit; all on stored times and a given now.

#include "game/base/ProductionOrders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/DataManager.h"
#include "support/DataStoreFixtures.h"
#include "support/TempFolder.h"

namespace {

using MetricsTypes::Production;

// Stored times are offsets from this fixed instant, and the orders get it as their now, so no
// result depends on the real clock.
constexpr std::int64_t kNow = 1700000000;

// The tests put rows in through Unit, build a ProductionOrders on the open store and compare its
// answers, or the rows read back with Row, with offsets from kNow.
class ProductionOrdersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = testdata::OpenStore(folder.File("metrics.db"), testdata::StoreOptions{});
  }

  // A stored unit; returns its id.
  int Unit(int recipe, int location, std::int64_t start, std::int64_t end, int item = 50) {
    auto row = std::make_shared<Production>();
    row->recipe_id = recipe;
    row->building_id = location;
    row->date_start = start;
    row->date_end = end;
    row->item_id = item;
    // The store hands out the id, so a test keeps this value to tell its rows apart later.
    return store->AddRowData(row);
  }

  static DictTypes::Recipes Recipe(int id, int time, int result = 50) {
    DictTypes::Recipes recipe;
    recipe.id = id;
    recipe.time = time;
    recipe.item_result = result;
    return recipe;
  }

  std::shared_ptr<Production> Row(int id) { return store->GetRowData<Production>(id); }

  // Declared before the store because members are destroyed in reverse order: the store goes
  // first, while the folder holding its file still exists.
  testdata::TempFolder folder;
  std::unique_ptr<DataManager> store;
};

TEST_F(ProductionOrdersTest, QueueWaitsBehindItsOwnLocationOnly) {
  // Location 2 is taken until kNow + 120 by these two units. Location 5 ends later still, at kNow
  // + 500, and must not push the new unit back.
  Unit(1, 2, kNow - 10, kNow + 50);
  Unit(3, 2, kNow + 50, kNow + 120);
  Unit(1, 5, kNow, kNow + 500);
  ProductionOrders orders(*store);

  auto queued = orders.Queue(Recipe(2, 60, 77), 2, kNow);
  // The start is the latest end at location 2, kNow + 120, and the recipe's 60 gives the end, kNow
  // + 180. The item 77 differs from the default 50, so it must come from the recipe.
  EXPECT_EQ(queued->date_start, kNow + 120);
  EXPECT_EQ(queued->date_end, kNow + 180);
  EXPECT_EQ(queued->item_id, 77);
  EXPECT_EQ(queued->recipe_id, 2);
  EXPECT_EQ(queued->building_id, 2);
  EXPECT_GT(queued->id, 0);
  EXPECT_EQ(Row(queued->id)->date_end, kNow + 180);

  // An idle location starts now; a finished unit does not hold it.
  Unit(1, 3, kNow - 100, kNow - 1);
  // Location 3's only unit ended at kNow - 1. The start is the later of that end and now, so
  // nothing is queued into the past.
  EXPECT_EQ(orders.QueueStart(3, kNow), kNow);
  EXPECT_EQ(orders.QueueStart(4, kNow), kNow);

  // A recipe without time finishes at once.
  auto instant = orders.Queue(Recipe(4, 0), 4, kNow);
  EXPECT_EQ(instant->date_end, kNow);
}

TEST_F(ProductionOrdersTest, FinishedFromTheEndTakenOneSecondLater) {
  // The four ends are kNow, kNow - 1, kNow - 5 and kNow + 60: one on the boundary, two past it and
  // one still running.
  int atNow = Unit(1, 1, kNow - 60, kNow);
  int before = Unit(2, 7, kNow - 60, kNow - 1);
  Unit(1, 7, kNow - 30, kNow - 5);
  Unit(1, 1, kNow, kNow + 60);
  ProductionOrders orders(*store);

  auto counts = orders.FinishedCounts(kNow);
  ASSERT_EQ(counts.size(), 2u);
  // Recipe 1 counts two, the unit ending exactly now and the one that ended 5 earlier, although
  // they stand at different locations. Its third unit still runs.
  EXPECT_EQ(counts[0].recipeId, 1);
  EXPECT_EQ(counts[0].count, 2);
  EXPECT_EQ(counts[1].recipeId, 2);
  EXPECT_EQ(counts[1].count, 1);
  EXPECT_TRUE(orders.AnyFinished(kNow));
  // The earliest end is kNow - 5, so at kNow - 6 nothing has finished yet.
  EXPECT_FALSE(orders.AnyFinished(kNow - 6));

  auto takeable = orders.Takeable(kNow);
  // Taking needs an end strictly before now, so the unit ending at kNow is finished but left out.
  // At kNow + 1 it joins, and comes first because it was stored first, though its end is the
  // latest.
  ASSERT_EQ(takeable.size(), 2u);
  EXPECT_EQ(takeable[0]->id, before);
  auto later = orders.Takeable(kNow + 1);
  ASSERT_EQ(later.size(), 3u);
  EXPECT_EQ(later[0]->id, atNow);
}

TEST_F(ProductionOrdersTest, RunningUnitsGroupPerRecipeAtTheLocation) {
  Unit(4, 1, kNow - 10, kNow + 50, 60);
  Unit(2, 1, kNow + 50, kNow + 110);
  Unit(4, 1, kNow + 110, kNow + 170);
  Unit(4, 1, kNow + 170, kNow + 230);
  Unit(4, 7, kNow, kNow + 999);
  Unit(4, 1, kNow - 100, kNow - 20);
  ProductionOrders orders(*store);

  auto groups = orders.Running(1, kNow);
  // Recipe 4's three units form one group even though recipe 2 stands between them. The unit at
  // location 7 and the one that ended at kNow - 20 stay out.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].recipe_id, 4);
  EXPECT_EQ(groups[0].count, 3);
  // A group spans from its first unit's start to its last unit's end. The item 60 was given to the
  // first unit alone, so the group takes it from there.
  EXPECT_EQ(groups[0].date_start, kNow - 10);
  EXPECT_EQ(groups[0].date_end, kNow + 230);
  EXPECT_EQ(groups[0].item_id, 60);
  EXPECT_EQ(groups[1].recipe_id, 2);
  EXPECT_EQ(groups[1].count, 1);
  // The last end is kNow + 230, and a unit ending exactly now no longer runs.
  EXPECT_TRUE(orders.Running(1, kNow + 230).empty());

  // Unlike Running, this covers each location and the finished units too, in stored order.
  EXPECT_EQ(orders.EndsOf(4),
            (std::vector<std::int64_t>{kNow + 50, kNow + 170, kNow + 230, kNow + 999, kNow - 20}));
}

TEST_F(ProductionOrdersTest, SpeedUpFinishesOneUnitOfItsOwnLocation) {
  int first = Unit(2, 1, kNow - 10, kNow + 50);
  int second = Unit(2, 1, kNow + 50, kNow + 110);
  // This unit has the earliest end of the three, so a choice that forgot the location would pick
  // it.
  int elsewhere = Unit(2, 7, kNow - 100, kNow + 5);
  ProductionOrders orders(*store);

  auto chosen = orders.SpeedUpCandidate(2, 1, kNow);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->id, first);
  // Only the chosen unit's end moves. The one queued behind it keeps its start at kNow + 50 and is
  // not pulled forward into the gap.
  orders.FinishNow(chosen, kNow);
  EXPECT_EQ(Row(first)->date_end, kNow);
  EXPECT_EQ(Row(first)->date_start, kNow - 10);
  EXPECT_EQ(Row(second)->date_start, kNow + 50);
  EXPECT_EQ(Row(second)->date_end, kNow + 110);
  EXPECT_EQ(Row(elsewhere)->date_end, kNow + 5);

  // The finished unit is no candidate any more: the next one is.
  EXPECT_EQ(orders.SpeedUpCandidate(2, 1, kNow)->id, second);
  EXPECT_FALSE(orders.SpeedUpCandidate(3, 1, kNow));
  EXPECT_FALSE(orders.SpeedUpCandidate(2, 4, kNow));

  // Read back from the file, not only the cache.
  store.reset();
  store = testdata::OpenStore(folder.File("metrics.db"), testdata::StoreOptions{});
  EXPECT_EQ(Row(first)->date_end, kNow);
}

TEST_F(ProductionOrdersTest, SpeedUpTakesALaterUnitThatStartsBeforeTheChosenEnds) {
  Unit(2, 1, kNow - 10, kNow + 50);
  int overlapping = Unit(2, 1, kNow - 5, kNow + 30);
  ProductionOrders orders(*store);
  // The second unit starts at kNow - 5, before the first one's end at kNow + 50, and so replaces
  // it as the choice. A unit starting exactly at that end, as in the test above, does not.
  EXPECT_EQ(orders.SpeedUpCandidate(2, 1, kNow)->id, overlapping);
}

TEST_F(ProductionOrdersTest, LastQueuedIsTheBuildingsLastRow) {
  for (const bool caching : {true, false}) {
    SCOPED_TRACE(caching ? "cached store" : "store without a cache");
    testdata::StoreOptions options;
    options.caching = caching;
    // Each pass has its own file, so the second one also begins without rows, as the first check
    // below needs.
    store = testdata::OpenStore(folder.File(caching ? "cached.db" : "plain.db"), options);
    ProductionOrders orders(*store);
    EXPECT_FALSE(orders.LastQueued(7));
    Unit(2, 7, kNow, kNow + 10);
    int last = Unit(3, 7, kNow + 10, kNow + 20);
    // Stored after building 7's rows, so the last row of the whole table is not the answer for
    // building 7.
    Unit(3, 1, kNow, kNow + 30);
    auto found = orders.LastQueued(7);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, last);
    EXPECT_EQ(found->date_end, kNow + 20);
    // A copy: changing it leaves the stored order alone.
    found->date_end = 0;
    EXPECT_EQ(orders.LastQueued(7)->date_end, kNow + 20);
    EXPECT_FALSE(orders.LastQueued(2));
  }
}

}  // namespace
