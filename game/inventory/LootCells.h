#pragma once

// What the two loot windows (PickupSmall and the loot panel of ShowInventory)
// do alike: build a loot cell for a record through the item factory, clear
// and count the cells of a row, store a taken item, credit money, lock the
// world's taps while a window is open, and raise the search's end.

#include "engine/core/GameObject.h"
#include "game/data/MetricsTypes.h"
#include "game/events/SearchCorpseEvent.h"

class DragHandler;

class LootCells {
 public:
  // The item cell of a record held in memory (a loot cell when `isPickup`).
  static DragHandler* Make(const MetricsTypes::Inventory& record, bool isPickup);
  // Removes every child of `row`.
  static void Clear(engine::GameObject& row);
  // The active item cells under `row`, at any depth.
  static int CountCells(const engine::GameObject& row);
  // Adds the record's item to the inventory (onto the row of the item, or a new one).
  static int Store(const MetricsTypes::Inventory& record);
  // Pays an amount of money once.
  static void Credit(int amount);
  // Variables.lockClicks.
  static void LockClicks(bool locked);
  // On the game's event bus.
  static void Raise(SearchCorpseEvent& ev);
};
