#pragma once

// ObjectsGenerator: the item factory, on the start-up scene and reached as
// G::O->ObjectsGenerator. It puts inventory rows into the metrics store: a
// fresh row for an item, or an amount added to the row that already holds
// the item. The item cells and slots of the inventory grids will be built
// here from the four templates below, which the start-up scene sets.
//
// The player state seeds a new game through it (as an InventoryItemFactory),
// while the inventory's windows call the player state: the factory stands
// above the characters and the seam lives with them.

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "game/characters/InventoryItemFactory.h"
#include "game/core/MegaBehavior.h"

class DataManager;

class ObjectsGenerator : public MegaBehavior, public InventoryItemFactory {
 public:
  // Item cell of the inventory grids.
  std::shared_ptr<engine::Template> itemPrefab;
  // Item cell of the loot panels.
  std::shared_ptr<engine::Template> itemPickupPrefab;
  // Cell of a money row (item_id 0).
  std::shared_ptr<engine::Template> itemMoneyPickupPrefab;
  // Empty slot that holds cells.
  std::shared_ptr<engine::Template> slotPrefab;

  // Inserts an inventory row of `countValue` pieces of the item (a random
  // item from 1 to 79 for 0) and returns its id. A weapon (place type 8)
  // goes to the first weapon slot, placement 9, while that is free; anything
  // else to the backpack. An item without an Equipment row fails with the
  // store's "No row with ID" and inserts nothing.
  int GenerateInventoryItem(int itemType, float countValue) override;

  // Adds `item_count` (a decimal number in text) to the last row holding the
  // item, or, with `ignoreExist` or when there is none, inserts a backpack
  // row with that count; then raises HeroEvent GetItem and "ConsumeItem".
  // Returns the row's id. A count that is not a number changes and raises
  // nothing and returns 0.
  int AddInventoryItem(int item_id, const std::string& item_count, bool ignoreExist);

 private:
  DataManager& Metrics() const;
};
