#pragma once

// ButtonUniversalScript: the HUD's weapon-swap button; a tap swaps the
// weapons through the player state.

#include "game/core/MegaBehavior.h"

class ButtonUniversalScript : public MegaBehavior {
 public:
  void SwapWeapons();
};
