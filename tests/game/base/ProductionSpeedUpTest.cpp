// The paid speed-up: one gold and one unit's times, together.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "game/base/ProductionOrders.h"
#include "support/PlayerDataWorld.h"

namespace {

using MetricsTypes::Production;

class ProductionSpeedUpTest : public player_test::PlayerDataWorld {};

TEST_F(ProductionSpeedUpTest, CostsOneGoldAndFinishesOneUnitOfItsLocation) {
  StartPlayer();
  SetVariable("gold_rubles", 3);
  const std::int64_t now = world.manualClock().now();
  // Building 7's unit, then two at building 1, the second behind the first.
  for (auto [building, start] : {std::pair{7, now}, std::pair{1, now}, std::pair{1, now + 60}}) {
    auto row = std::make_shared<Production>();
    row->building_id = building;
    row->recipe_id = 2;
    row->date_start = start;
    row->date_end = start + 60;
    metrics().AddRowData(row);
  }
  ProductionOrders orders(metrics());
  EXPECT_TRUE(orders.SpeedUp(*player, 2, 1, now));
  EXPECT_EQ(Variable("gold_rubles"), 2);
  auto units = metrics().GetTableData<Production>();
  EXPECT_EQ(units[0]->date_end, now + 60);
  EXPECT_EQ(units[1]->date_end, now);
  EXPECT_EQ(units[1]->date_start, now - 10);
  EXPECT_EQ(units[2]->date_end, now + 120);

  // Nothing of the recipe runs there: nothing charged.
  EXPECT_FALSE(orders.SpeedUp(*player, 3, 1, now));
  EXPECT_EQ(Variable("gold_rubles"), 2);
}

}  // namespace
