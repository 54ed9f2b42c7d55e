#pragma once

// ProductionProcessed: the running units of one recipe at one location, taken
// together for a work-in-progress block. recipe_id, building_id, item_id and
// id are those of the first unit met, date_start the earliest start,
// date_end the latest end, and count the number of units.

#include <cstdint>

#include "game/data/MetricsTypes.h"

class ProductionProcessed : public MetricsTypes::Production {
 public:
  std::int32_t count = 0;
};
