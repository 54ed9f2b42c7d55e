#pragma once

// The part of the item factory (ObjectsGenerator, of the inventory) that the
// player state relies on: a new inventory row for an item. The inventory
// stands above the characters (its windows call PlayerData), so the player
// state reaches the factory through this seam rather than through its class.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class InventoryItemFactory {
 public:
  virtual ~InventoryItemFactory() = default;

  // Inserts a new inventory row of `countValue` pieces of the item and
  // returns its id (see ObjectsGenerator).
  virtual int GenerateInventoryItem(int itemType, float countValue) = 0;

  // The factory behind a locator field that names it (G::O->ObjectsGenerator),
  // or nullptr when the field is empty or its object is no factory.
  template <class T>
  static InventoryItemFactory* Of(const engine::Ref<T>& held) {
    return dynamic_cast<InventoryItemFactory*>(const_cast<engine::Object*>(held.LiveObject()));
  }
};
