#pragma once

// ShowInventory: the one component behind the item windows under "Windows"
// ("InventoryWindow", "PickupFull", "Production", "TaskCharWin",
// "ShopWindow"). The item cells and slots report to the first active one:
// selection, slot highlights, the stats panel, the backpack grid and its
// header, the production and shop choices.
//
// For now the window draws nothing: each operation the cells and slots call
// only notes the call in `calls` (as "highlightSlot(1)"), which is what the
// window issue builds on.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"

class ShowInventory : public MegaBehavior {
 public:
  // The cell chosen last (none when nothing is chosen).
  engine::Ref<engine::GameObject> selectedItem;
  // The drag highlight frame ("Slot Mover") the window's cells use.
  engine::Ref<engine::GameObject> slotMover;
  // "inventory", "production" or "shop".
  std::string windowType = "inventory";

  // The calls received, oldest first.
  std::vector<std::string> calls;

  // Highlights the slots of a place type (0: none).
  void highlightSlot(int slotType);
  void itemSelected(int item_id);
  void itemUnselected();
  void selectSellItem(int itemId, int itemMetricsId);
  void switchOffButtons();
  // The stats panel: attack, speed × 10, shoot, health; a preview of a try-on
  // item passes isInitial false and the item.
  void updateStuffStats(int value1, int value2, int value3, int value4, bool isInitial,
                        int fitItemId);
  void redrawInventoryItems(int filterType);
  void updateInventoryHeader();
  // The production view's recipe, and the shop's article.
  void showProductCreate(int itemId, bool isAvailableToGet);
  void selectShopItem(int itemId);

  // How many calls of `operation` were received.
  int CountCalls(const std::string& operation) const;

 private:
  void Note(const std::string& operation, const std::string& arguments = {});
};
