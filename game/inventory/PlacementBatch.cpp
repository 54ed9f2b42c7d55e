/*
 * Gathers placement changes, checks them all, writes those that differ from the store and then
 * triggers their side effects. The calls must come in the order Add, Write, Follow, and Follow
 * belongs only after a Write that returned true. The entries hold references to the cells, not
 * ownership, so each step looks again whether a cell still exists.
 */
#include "game/inventory/PlacementBatch.h"

#include "engine/core/World.h"
#include "game/data/DataTransaction.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/PlacementFollowUps.h"

void PlacementBatch::Add(DragHandler& cell, int placement) {
  Entry entry;
  entry.cell = &cell;
  entry.placement = placement;
  entry.stored = cell.rowData && InventoryRows::IsStored(*cell.rowData);
  // Kept now because Write overwrites the placement in the cell's row, and Follow needs to know
  // where the item came from.
  entry.oldPlacement = cell.rowData ? cell.rowData->placement : 0;
  entries_.push_back(entry);
}

bool PlacementBatch::Write() {
  // A row already stored as it would be written (a backpack cell dropped on
  // another backpack cell) costs no write: the file would not change.
  std::vector<bool> changes(entries_.size(), false);
  bool anyChange = false;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    DragHandler* cell = entry.cell.get();
    // This loop makes every check before the transaction opens, so returning false leaves the
    // store and the cells' rows as they were.
    if (!cell) return false;
    cell->world().log().Info("SET PLACEMENT :" + std::to_string(entry.placement) + " FOR " +
                             cell->dictData.name);
    if (!entry.stored) continue;
    if (!InventoryRows::StillStored(cell->world(), *cell->rowData, "SET PLACEMENT")) return false;
    bool exists = false;
    const auto stored =
        InventoryRows::Metrics().GetRowData<MetricsTypes::Inventory>(cell->rowData->id, exists);
    // The count is compared too: a row that stays in placement 0 but went from "5" to "3" in the
    // cell is still written.
    changes[i] =
        !exists || stored->placement != entry.placement || stored->count != cell->rowData->count;
    anyChange = anyChange || changes[i];
  }
  if (anyChange) {
    DataTransaction transaction(InventoryRows::Metrics());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!changes[i]) continue;
      // Changes a copy, so the cell's row keeps its old placement if the update or the commit
      // throws.
      MetricsTypes::Inventory moved = *entries_[i].cell->rowData;
      moved.placement = entries_[i].placement;
      InventoryRows::Update(moved);
    }
    transaction.Commit();
  }
  // Runs only after the commit, and also for rows that needed no write.
  for (const Entry& entry : entries_)
    if (entry.stored) entry.cell->rowData->placement = entry.placement;
  return true;
}

void PlacementBatch::Follow() {
  for (const Entry& entry : entries_) {
    DragHandler* cell = entry.cell.get();
    // An earlier entry's follow-up can redraw the backpack, so a cell may be gone by its turn; it
    // is then skipped.
    if (!cell) continue;
    if (entry.stored)
      PlacementFollowUps::Moved(*cell, entry.oldPlacement, entry.placement,
                                cell->GetInvetoryWindow());
    else
      PlacementFollowUps::RefreshStats(cell->GetInvetoryWindow());
  }
}
