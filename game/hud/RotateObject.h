#pragma once

// RotateObject: turns its object steadily about the world's vertical axis,
// `rotationAnglePerUpdate` degrees each physics step.

#include "game/core/MegaBehavior.h"

class RotateObject : public MegaBehavior {
 public:
  float rotationAnglePerUpdate = 1.5f;

 protected:
  void FixedUpdate() override;
};
