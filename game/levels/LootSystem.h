#pragma once

// LootSystem: draws once, when it is created, how many loot rows its object
// carries: a whole number from 1 to 100 from the World's random source, read
// through the level controller's bands with this component's own shares.
// `items0` is the remainder of 100 and is not read.

#include "game/core/MegaBehavior.h"

class LootSystem : public MegaBehavior {
 public:
  // Per-cent shares of three, two, one and no loot rows.
  float items3 = 20;
  float items2 = 20;
  float items1 = 30;
  float items0 = 30;
  // The drawn count.
  int itemsDrop = 0;

  void ItemsInDrop();

 protected:
  void Awake() override;
};
