#pragma once

// ProductionOrders: the rules of the production orders (the metrics table
// Production, one row per unit), read from the stored times alone, so that
// work goes on while the game is closed and nothing runs in the background.
//
// Every rule takes `now`, the Unix seconds (UTC) of the world's clock, read
// once by the caller per operation. A unit is finished from its date_end on
// (date_end <= now), but is taken into the backpack only once now is past it
// (date_end < now); a running unit has now before its date_end.
//
// A location works on one unit at a time, in the order the units were
// queued, across all its recipes; different locations work side by side.
//
// Rows are walked in table order (the order they were stored), which is the
// order of the queue and of taking.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/base/ProductionProcessed.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"

class DataManager;
class PlayerData;

class ProductionOrders {
 public:
  // The finished units of one recipe, of every location.
  struct FinishedCount {
    int recipeId = 0;
    int count = 0;
  };

  // One ingredient slot of a recipe: the item (below 1: none) and the
  // pieces one unit uses.
  struct Ingredient {
    int item = 0;
    int number = 0;
  };
  // The recipe's four slots, item_1 to item_4.
  static std::array<Ingredient, 4> IngredientsOf(const DictTypes::Recipes& recipe);

  explicit ProductionOrders(DataManager& metrics) : metrics_(metrics) {}

  // When a unit queued now at the location begins: now, or the latest end of
  // the location's units still to end.
  std::int64_t QueueStart(int locationId, std::int64_t now);

  // Stores one new unit of the recipe at the location, behind its queue, and
  // returns it (with its id). A recipe time of 0 or less finishes at once.
  std::shared_ptr<MetricsTypes::Production> Queue(const DictTypes::Recipes& recipe, int locationId,
                                                  std::int64_t now);

  // The finished units per recipe, every location, in the order each recipe
  // was first met.
  std::vector<FinishedCount> FinishedCounts(std::int64_t now);
  // Some unit of any location is finished.
  bool AnyFinished(std::int64_t now);

  // The units that may be taken now, in table order.
  std::vector<std::shared_ptr<MetricsTypes::Production>> Takeable(std::int64_t now);

  // The running units of the location grouped by recipe, in the order each
  // recipe was first met.
  std::vector<ProductionProcessed> Running(int locationId, std::int64_t now);

  // The end times of every unit of the recipe, of any location, finished or not.
  std::vector<std::int64_t> EndsOf(int recipeId);

  // The unit a speed-up finishes: among the running units of the recipe at
  // the location, in table order, the first, replaced by a later one that
  // starts before the chosen one ends. None when none runs.
  std::shared_ptr<MetricsTypes::Production> SpeedUpCandidate(int recipeId, int locationId,
                                                             std::int64_t now);
  // The unit finished at once: its end now, its start ten seconds before.
  // The location's later units keep their times.
  void FinishNow(const std::shared_ptr<MetricsTypes::Production>& unit, std::int64_t now);

  // The speed-up paid: one gold (PlayerData::changeGold) and the candidate
  // finished now, in one store transaction. False, and nothing charged,
  // when no unit runs. The caller checks the balance first.
  bool SpeedUp(PlayerData& player, int recipeId, int locationId, std::int64_t now);

  // The building's most recently queued unit; none without one.
  std::shared_ptr<MetricsTypes::Production> LastQueued(int buildingId);

 private:
  DataManager& metrics_;
};
