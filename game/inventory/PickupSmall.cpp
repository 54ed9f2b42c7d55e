#include "game/inventory/PickupSmall.h"

#include <string>

void PickupSmall::pickIndex(int pickIndex) {
  world().log().Info("pickIndex: " + std::to_string(pickIndex));
  taken.push_back(pickIndex);
}
