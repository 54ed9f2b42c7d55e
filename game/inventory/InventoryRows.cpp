/*
 * Passes single Inventory rows between the callers' copies and the metrics store. Update and
 * Delete go by the row's id alone, so a caller holding an older copy asks StillStored first.
 */
#include "game/inventory/InventoryRows.h"

#include <memory>

#include "engine/core/World.h"
#include "game/core/G.h"
#include "game/core/Global.h"

DataManager& InventoryRows::Metrics() {
  if (!G::O || !G::O->Metrics) throw DataManagerException("No metrics store for the items");
  return *G::O->Metrics;
}

bool InventoryRows::StillStored(engine::World& world, const MetricsTypes::Inventory& row,
                                const std::string& action) {
  bool exists = false;
  const auto stored = Metrics().GetRowData<MetricsTypes::Inventory>(row.id, exists);
  // The id alone is not enough, because a deleted row's id may by now belong to another item.
  if (exists && stored->item_id == row.item_id) return true;
  world.log().Error(
      action + ": inventory row " + std::to_string(row.id) + " of item " +
      std::to_string(row.item_id) +
      (exists ? " now holds item " + std::to_string(stored->item_id) : " is no longer stored") +
      "; nothing written");
  return false;
}

void InventoryRows::Update(const MetricsTypes::Inventory& row) {
  Metrics().UpdateRowData(std::make_shared<MetricsTypes::Inventory>(row));
}

void InventoryRows::Delete(const MetricsTypes::Inventory& row) {
  Metrics().DeleteRowData<MetricsTypes::Inventory>(row.id);
}

int InventoryRows::Insert(MetricsTypes::Inventory& row) {
  // The caller's row is changed as well: its old id is dropped here and replaced by the one
  // AddRowData returns.
  row.id = 0;
  auto stored = std::make_shared<MetricsTypes::Inventory>(row);
  row.id = Metrics().AddRowData(stored);
  return row.id;
}
