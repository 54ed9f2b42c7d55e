// The production manager's idle loop: nothing starts it, and when started it
// only reads the orders, until productionActive is cleared.

#include "game/base/ProductionManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "support/PlayerDataWorld.h"

namespace {

using MetricsTypes::Production;

class ProductionManagerTest : public player_test::PlayerDataWorld {};

TEST_F(ProductionManagerTest, StartsNothingAndItsLoopOnlyReadsUntilStopped) {
  auto unit = std::make_shared<Production>();
  unit->recipe_id = 2;
  unit->item_id = 4;
  unit->building_id = 7;
  unit->date_start = 100;
  unit->date_end = 130;
  const int id = metrics().AddRowData(unit);
  auto* manager = world.CreateObject("Production")->AddComponent<ProductionManager>();
  world.Frames(3);
  EXPECT_TRUE(manager->productionActive);
  EXPECT_EQ(manager->runningRoutineCount(), 0u);

  engine::RoutineHandle loop = manager->StartRoutine(manager->LoopFunction(0.5f));
  world.Frames(120);
  EXPECT_TRUE(loop.running());
  auto rows = metrics().GetTableData<Production>();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->id, id);
  EXPECT_EQ(rows[0]->date_start, 100);
  EXPECT_EQ(rows[0]->date_end, 130);

  // Cleared, the loop ends at its next look, within one wait.
  manager->productionActive = false;
  world.Frames(16);
  EXPECT_FALSE(loop.running());
}

}  // namespace
