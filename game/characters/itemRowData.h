#pragma once

// An inventory row joined with the dictionary row of its item.

#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"

class itemRowData : public MetricsTypes::Inventory {
 public:
  DictTypes::Equipment dict;
  // Bullets loaded; the player state leaves it alone.
  int bullets = 0;
};
