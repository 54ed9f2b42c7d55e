#pragma once

// ProductionManager: a looping re-read of the production orders. Production
// needs no background work (every state comes from the stored times when it
// is drawn), so nothing starts LoopFunction and the start step does nothing;
// the component keeps its place for the scenes that carry it.

#include "engine/core/Routine.h"
#include "game/core/MegaBehavior.h"

class ProductionManager : public MegaBehavior {
 public:
  bool productionActive = true;

  void Start() override {}
  // Reads the Production table every `waitTime` seconds of game time while
  // productionActive holds; changes nothing.
  engine::Routine LoopFunction(float waitTime);
};
