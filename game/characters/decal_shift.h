#pragma once

// decal_shift: a placement tool for decals. Setting `PressHereToMove` by hand
// moves the decal along its forward axis onto the surface ahead of it (within
// `LookDistance`), `Bias` in front of it; the flag then clears itself.

#include "game/core/MegaBehavior.h"

class decal_shift : public MegaBehavior {
 public:
  bool PressHereToMove = false;
  float LookDistance = 10;
  float Bias = 0.05f;

 protected:
  void Update() override;
};
