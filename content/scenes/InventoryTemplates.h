#pragma once

// The object templates of the item grids, by resource path: the item cell of
// the backpack and equipment grids, the loot cell, the money cell and the
// empty slot; and the sprites they show: "Equipment/" + pic for every item of
// the sample dictionary, the rarity frames, recipe frames, count badges and
// glows by colour ("slot-red", "slot-red 2", "qty-red", "glow-red", ...), and
// the money cell's coins. RegisterInventoryTemplates adds them to a world's
// resources, where the start-up scene hands the four templates to the item
// factory.

namespace engine {
class World;
}

struct InventoryTemplatePaths {
  static constexpr const char* kItem = "Inventory/Item";
  static constexpr const char* kItemPickup = "Inventory/ItemPickup";
  static constexpr const char* kItemMoneyPickup = "Inventory/ItemMoneyPickup";
  static constexpr const char* kSlot = "Inventory/Slot";
  static constexpr const char* kCoins = "Inventory/coins";
};

// Registers every template and sprite above (again: the same ones).
void RegisterInventoryTemplates(engine::World& world);
