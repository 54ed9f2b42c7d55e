#include "game/inventory/ShowInventory.h"

#include "engine/core/TextForm.h"

void ShowInventory::highlightSlot(int slotType) {
  Note("highlightSlot", engine::ToText(slotType));
}

void ShowInventory::itemSelected(int item_id) {
  Note("itemSelected", engine::ToText(item_id));
}

void ShowInventory::itemUnselected() {
  Note("itemUnselected");
}

void ShowInventory::selectSellItem(int itemId, int itemMetricsId) {
  Note("selectSellItem", engine::JoinText(", ", itemId, itemMetricsId));
}

void ShowInventory::switchOffButtons() {
  Note("switchOffButtons");
}

void ShowInventory::updateStuffStats(int value1, int value2, int value3, int value4, bool isInitial,
                                     int fitItemId) {
  Note("updateStuffStats",
       engine::JoinText(", ", value1, value2, value3, value4, isInitial, fitItemId));
}

void ShowInventory::redrawInventoryItems(int filterType) {
  Note("redrawInventoryItems", engine::ToText(filterType));
}

void ShowInventory::updateInventoryHeader() {
  Note("updateInventoryHeader");
}

void ShowInventory::showProductCreate(int itemId, bool isAvailableToGet) {
  Note("showProductCreate", engine::JoinText(", ", itemId, isAvailableToGet));
}

void ShowInventory::selectShopItem(int itemId) {
  Note("selectShopItem", engine::ToText(itemId));
}

int ShowInventory::CountCalls(const std::string& operation) const {
  int count = 0;
  for (const std::string& call : calls)
    if (call.compare(0, operation.size() + 1, operation + "(") == 0) ++count;
  return count;
}

void ShowInventory::Note(const std::string& operation, const std::string& arguments) {
  calls.push_back(operation + "(" + arguments + ")");
}
