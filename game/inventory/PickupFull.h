#pragma once

// PickupFull: the full backpack window, which no code of the game opens: the
// worn items in their equipment slots, a fixed backpack grid of 40 slots with
// filter tabs ("InventoryWindow/Filter switches"), a title counting every
// inventory row against 40, the four stats with change arrows ("Status/Stat
// 1" to "4"), the money and gold values, and the Eat, Split and Delete
// buttons on the cell its scene data selects. It acts when its object is
// enabled (drawing afresh after a disabling) and disabled (emptying the
// grid). A save the player state never seeded gets 30 random items at the
// first enabling. The actions follow the inventory window's rules
// (BackpackGrid), each ending with the highlights cleared.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/core/MegaBehavior.h"

class PickupFull : public MegaBehavior {
 public:
  // The backpack grid's fixed size and the random items of a new save.
  static constexpr int kGridSlots = 40;
  static constexpr int kSeedItems = 30;

  // Declared for the window's data; no operation uses it.
  struct InventoryItemData {
    std::string count;
    int id = 0;
    int item_id = 0;
    int placement = 0;
  };

  std::shared_ptr<engine::Template> itemPrefab;  // not read
  std::shared_ptr<engine::Template> slotPrefab;  // not read
  engine::Ref<engine::GameObject> invetoryContent;
  engine::Ref<engine::GameObject> profileBlock;  // not read
  // The cell the three actions act on (scene data; no operation sets it).
  engine::Ref<engine::GameObject> selectedItem;
  engine::Ref<engine::GameObject> slotMover;  // not read
  // Scratch: the cells and the slots found at the last drawing.
  std::vector<engine::Ref<engine::GameObject>> inventoryItems;
  std::array<int, 4> stuffStats{};
  std::vector<engine::Ref<engine::GameObject>> SlotItems;
  std::shared_ptr<engine::Sprite> INVEMPTY;       // not read
  std::shared_ptr<engine::Sprite> STATARROWUP;    // not read
  std::shared_ptr<engine::Sprite> STATARROWDOWN;  // not read
  bool isScriptDisabled = true;

  void OnEnable() override;
  void OnDisable() override;

  void redrawInventoryItems(int filterType);
  // The four stats; with isInitial false the arrows compare with the values
  // shown before and the stats that `fitItemId` changes pulse.
  void updateStuffStats(int value1, int value2, int value3, int value4, bool isInitial,
                        int fitItemId);
  // The balances as text, a point before the last three digits ("1234.567");
  // a plain text gets "%" after it.
  void setFinancialState(int valueM, int valueG);
  // Lights the slots of a type; 0 or below clears them and shows the stats.
  void highlightSlot(int slotType);
  void eatSelectedItem();
  void splitSelectedItem();
  void deleteSelectedItem();
  void fitItem(int itemID);

 private:
  void ShowWornStats();
};
