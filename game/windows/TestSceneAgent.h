#pragma once

// TestSceneAgent: in a test scene, opens the level-up window of the router
// on its own descendant "Windows" when the scene starts (a warning when it
// has none), to try the window without gaining a level.

#include "game/core/MegaBehavior.h"

class TestSceneAgent : public MegaBehavior {
 public:
  void Start() override;
};
