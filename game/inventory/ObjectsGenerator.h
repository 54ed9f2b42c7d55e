#pragma once

// ObjectsGenerator: the item factory, on the start-up scene and reached as
// G::O->ObjectsGenerator. It builds the item cells (DragHandler) and the
// empty slots (Slot) of the item grids from the four templates below, which
// the start-up scene sets, and puts inventory rows into the metrics store: a
// fresh row for an item, or an amount added to the row that already holds
// the item.
//
// The player state seeds a new game through it (as an InventoryItemFactory),
// while the inventory's windows call the player state: the factory stands
// above the characters and the seam lives with them.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/characters/InventoryItemFactory.h"
#include "game/core/MegaBehavior.h"
#include "game/data/MetricsTypes.h"
#include "game/events/TargetEvent.h"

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

  // Builds the item cell of an inventory row: the metrics row `itemId` (1 or
  // more), or for 0 the row `itemParams` held in memory (a loot entry; none:
  // a blank row). Money rows (item_id 0) take the money template and show the
  // amount they carry in `placement`; others the loot template when
  // `isPickup`, else the grid template. The cell gets a copy of the row and
  // of the item's dictionary row with its localised name, the icon
  // "Equipment/" + pic, the frame, glow and badge of its colour type (recipe
  // frames with `isRecipe`; none on loot cells) and its count, shown without
  // writing. Colour type 3 is drawn afresh at every build: food (31) one time
  // in three, else medicine (32), and then wears nowhere. A row or item the
  // stores do not hold fails with their "No row with ID" before anything is
  // built; a count that is not a number is logged and shows 0.
  engine::GameObject* GenerateItemObject(int itemId, const MetricsTypes::Inventory* itemParams,
                                         bool isPickup, bool isRecipe);

  // An empty slot of that type at the origin, at scale 1.
  engine::GameObject* GenerateSlotObject(int slotType);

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

  // The minimap pins of the current scene's waypoints (PinDataStore), drawn
  // afresh: every pin and icon of a waypoint is cleared, then each open task
  // of type 11 or 12 (33) in this scene with an icon and a finish zone pins
  // the waypoints whose waypointID (zonePointID) is that zone, with its icon
  // (the task's sender for 33), and each building open at the main scenario
  // pins its waypoint with the building's icon and type 999, over a task's
  // pin; the first building row naming a waypoint keeps it. A task whose
  // dictionary row is missing is logged and passed over. Then raises
  // UpdateOdinEvent, on which the HUD rebuilds its pins.
  void updateTargetPins();
  // Listener: every TargetEvent draws the waypoint pins afresh.
  void OnTargetChanged(TargetEvent& ev);

  void Start() override;
  void OnDestroy() override;

 private:
  DataManager& Metrics() const;
  DataManager& Dictionary() const;
  bool listening_ = false;
};
