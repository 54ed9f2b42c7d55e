/*
 * Works out queue times, finished and running units and speed-ups by walking the rows of the store
 * given to the constructor. Apart from that reference the object holds no state, so one made for a
 * single call serves as well as a kept one. Queue places a new unit behind the latest end that
 * QueueStart finds, and SpeedUp joins SpeedUpCandidate and FinishNow with the payment.
 */
#include "game/base/ProductionOrders.h"

#include <algorithm>

#include "game/characters/PlayerData.h"
#include "game/data/DataManager.h"
#include "game/data/DataTransaction.h"

using MetricsTypes::Production;

std::array<ProductionOrders::Ingredient, 4> ProductionOrders::IngredientsOf(
    const DictTypes::Recipes& recipe) {
  return {Ingredient{recipe.item_1, recipe.item_1_number},
          Ingredient{recipe.item_2, recipe.item_2_number},
          Ingredient{recipe.item_3, recipe.item_3_number},
          Ingredient{recipe.item_4, recipe.item_4_number}};
}

std::int64_t ProductionOrders::QueueStart(int locationId, std::int64_t now) {
  std::int64_t start = now;
  metrics_.ForEachRow<Production>([&](const Production& row) {
    // With now 100 and ends at 90, 130 and 160, the start is 160; with only the 90 it stays 100.
    if (row.building_id == locationId && row.date_end > start) start = row.date_end;
  });
  return start;
}

std::shared_ptr<Production> ProductionOrders::Queue(const DictTypes::Recipes& recipe,
                                                    int locationId, std::int64_t now) {
  auto unit = std::make_shared<Production>();
  unit->building_id = locationId;
  unit->date_start = QueueStart(locationId, now);
  // A start of 160 and a recipe time of 30 end at 190, where the location's next unit then begins.
  unit->date_end = unit->date_start + recipe.time;
  unit->item_id = recipe.item_result;
  unit->recipe_id = recipe.id;
  metrics_.AddRowData(unit);
  return unit;
}

std::vector<ProductionOrders::FinishedCount> ProductionOrders::FinishedCounts(std::int64_t now) {
  std::vector<FinishedCount> counts;
  metrics_.ForEachRow<Production>([&](const Production& row) {
    // Skips this row only; the walk goes on with the next.
    if (row.date_end > now) return;
    auto found = std::find_if(counts.begin(), counts.end(),
                              [&](const FinishedCount& c) { return c.recipeId == row.recipe_id; });
    if (found == counts.end()) {
      counts.push_back({row.recipe_id, 1});
    } else {
      ++found->count;
    }
  });
  return counts;
}

bool ProductionOrders::AnyFinished(std::int64_t now) {
  bool any = false;
  metrics_.ForEachRow<Production>([&](const Production& row) { any = any || row.date_end <= now; });
  return any;
}

std::vector<std::shared_ptr<Production>> ProductionOrders::Takeable(std::int64_t now) {
  return metrics_.FindAll<Production>([&](const Production& row) { return row.date_end < now; });
}

std::vector<ProductionProcessed> ProductionOrders::Running(int locationId, std::int64_t now) {
  std::vector<ProductionProcessed> groups;
  metrics_.ForEachRow<Production>([&](const Production& row) {
    if (row.building_id != locationId || row.date_end <= now) return;
    auto found = std::find_if(groups.begin(), groups.end(), [&](const ProductionProcessed& g) {
      return g.recipe_id == row.recipe_id;
    });
    if (found == groups.end()) {
      ProductionProcessed group;
      // Fills all inherited fields from the first row; later rows change only the count and the
      // two times.
      static_cast<Production&>(group) = row;
      group.count = 1;
      groups.push_back(group);
      return;
    }
    ++found->count;
    // Units 100 to 130 and 130 to 160 become one group from 100 to 160 with count 2.
    found->date_start = std::min(found->date_start, row.date_start);
    found->date_end = std::max(found->date_end, row.date_end);
  });
  return groups;
}

std::vector<std::int64_t> ProductionOrders::EndsOf(int recipeId) {
  std::vector<std::int64_t> ends;
  metrics_.ForEachRow<Production>([&](const Production& row) {
    if (row.recipe_id == recipeId) ends.push_back(row.date_end);
  });
  return ends;
}

std::shared_ptr<Production> ProductionOrders::SpeedUpCandidate(int recipeId, int locationId,
                                                               std::int64_t now) {
  std::shared_ptr<Production> candidate;
  for (const auto& row : metrics_.GetTableData<Production>()) {
    if (row->recipe_id != recipeId || row->building_id != locationId || row->date_end <= now)
      continue;
    // Units queued back to back keep the first: with 100 to 130 chosen, one starting at 130 does
    // not start before 130.
    if (!candidate || row->date_start < candidate->date_end) candidate = row;
  }
  return candidate;
}

void ProductionOrders::FinishNow(const std::shared_ptr<Production>& unit, std::int64_t now) {
  // A copy is changed, so the object passed in keeps its old times.
  auto changed = std::make_shared<Production>(*unit);
  changed->date_end = now;
  // At now 500 the unit runs from 490 to 500: finished at once, takeable from 501.
  changed->date_start = now - 10;
  metrics_.UpdateRowData(changed);
}

bool ProductionOrders::SpeedUp(PlayerData& player, int recipeId, int locationId, std::int64_t now) {
  const auto unit = SpeedUpCandidate(recipeId, locationId, now);
  if (!unit) return false;
  // Opened before the charge, so that the gold and the new times both fall inside it; Commit has
  // to follow both.
  DataTransaction transaction(metrics_);
  player.changeGold(-1);
  FinishNow(unit, now);
  transaction.Commit();
  return true;
}

std::shared_ptr<Production> ProductionOrders::LastQueued(int buildingId) {
  // From the end, without copying the table: the indicators ask every frame.
  return metrics_.FindLast<Production>(
      [&](const Production& row) { return row.building_id == buildingId; });
}
