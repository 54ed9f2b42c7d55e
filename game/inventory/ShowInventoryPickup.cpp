#include <string>

#include "game/inventory/ShowInventory.h"

void ShowInventory::pickupItems(const SearchCorpseEvent& ev) {
  world().log().Info("ShowInventory.pickupItems: " + std::to_string(ev.lootItems.size()) +
                     " loot records");
  pickupsAsked.push_back(ev);
}
