#pragma once

// How the item cells and slots write the metrics Inventory table. A cell holds
// a copy of its row, since the store's cached rows are shared objects: a count
// only shown never reaches the cache. A write hands the store a copy of its
// own, and is made only while the row stored under the copy's id still holds
// the copy's item: the store gives a new row the highest id + 1, so the id of
// a deleted row comes back for the next new one, and a cell drawn before the
// deletion must not write over it.

#include <string>

#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"

namespace engine {
class World;
}

class InventoryRows {
 public:
  // G::O->Metrics; throws DataManagerException without one.
  static DataManager& Metrics();

  // A row the store holds (loot entries and other rows of memory have id 0).
  static bool IsStored(const MetricsTypes::Inventory& row) { return row.id > 0; }

  // Whether the stored row under the copy's id still holds the copy's item;
  // when not, logs an error that names `action` and the row.
  static bool StillStored(engine::World& world, const MetricsTypes::Inventory& row,
                          const std::string& action);

  // Writes the copy over the stored row.
  static void Update(const MetricsTypes::Inventory& row);
  static void Delete(const MetricsTypes::Inventory& row);
  // Inserts the copy and gives it the new id, which is returned.
  static int Insert(MetricsTypes::Inventory& row);
};
