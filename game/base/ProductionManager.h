#pragma once

// ProductionManager: a looping re-read of the production orders. Production
// needs no background work: every state (running, finished, ready to take)
// comes from the stored times at the moment a view draws, a button is pressed
// or a display refreshes itself. So the start step does nothing and nothing
// starts LoopFunction; a caller that does start it gets a loop that reads the
// Production table every `waitTime` seconds and changes nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class ProductionManager : public engine::Behaviour {
 public:
  bool productionActive = true;

  void Start() override {}
  // Reads the Production table of the metrics store every `waitTime` seconds
  // of game time while productionActive holds (checked before each read);
  // changes nothing. Without a metrics store it only waits.
  engine::Routine LoopFunction(float waitTime);
};
