#include "game/inventory/PickupSmall.h"

#include <string>

void PickupSmall::pickIndex(int pickIndex) {
  world().log().Info("pickIndex: " + std::to_string(pickIndex));
  taken.push_back(pickIndex);
}

void PickupSmall::pickupItems(const SearchCorpseEvent& ev) {
  world().log().Info("PickupSmall.pickupItems: " + std::to_string(ev.lootItems.size()) +
                     " loot records");
  pickupsAsked.push_back(ev);
}
