#pragma once

// CameraPresetHandler: a scene's distance, height and side offset for the
// player's third-person camera rig, written into the rig at start.

#include "game/core/MegaBehavior.h"

class CameraPresetHandler : public MegaBehavior {
 public:
  float rightOffset = 0;
  float defaultDistance = 3.47f;
  float height = 1.89f;

 protected:
  void Start() override;
};
