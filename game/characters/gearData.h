#pragma once

// What the player wears, by placement, read afresh from the inventory rows
// (PlayerData::getPlayerEquipment), and how full the backpack is. The named
// fields share their entries with `slots`.

#include <array>
#include <memory>

#include "game/characters/itemRowData.h"

class gearData {
 public:
  // Index = placement 1 to 12; index 0 stays empty; an empty placement is null.
  std::array<std::shared_ptr<itemRowData>, 13> slots;
  // The item at the active weapon placement.
  std::shared_ptr<itemRowData> weapon;
  std::shared_ptr<itemRowData> helmet;         // 1
  std::shared_ptr<itemRowData> armor;          // 2
  std::shared_ptr<itemRowData> mask;           // 3
  std::shared_ptr<itemRowData> boots;          // 4
  std::shared_ptr<itemRowData> backpack;       // 5, the bag
  std::shared_ptr<itemRowData> bike;           // 6
  std::shared_ptr<itemRowData> misc1;          // 7
  std::shared_ptr<itemRowData> misc2;          // 8
  std::shared_ptr<itemRowData> extra_weapon1;  // 10
  std::shared_ptr<itemRowData> extra_weapon2;  // 11
  std::shared_ptr<itemRowData> extra_weapon3;  // 12
  // 8, plus what the worn bag adds.
  int backpackSlotsTotal = 8;
  // Inventory rows in the backpack (placement 0).
  int backpackSlotsUsed = 0;
  // Total minus used; negative when the backpack holds more than it should.
  int backpackSlotsFree = 0;
};
