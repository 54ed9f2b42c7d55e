#pragma once

// SpawnPointBaseHandler: marks a spawn point with the number of the home base
// it belongs to. It does nothing by itself; the spawners read it.

#include "game/core/MegaBehavior.h"

class SpawnPointBaseHandler : public MegaBehavior {
 public:
  // Set per scene.
  int baseID = 0;
};
