#pragma once

// CameraRotateAround: a camera orbiting `target`. The pointer's movement
// turns it around (its pitch held within `limit` degrees, at most 90), the
// scroll wheel brings it nearer or farther between `zoomMin` and `zoomMax`.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/MegaBehavior.h"

class CameraRotateAround : public MegaBehavior {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vector3 offset{0.0f, 0.0f, 0.0f};
  float sensitivity = 3;
  float limit = 80;
  float zoom = 0.25f;
  float zoomMax = 10;
  float zoomMin = 3;
  float X = 0;
  float Y = 0;

 protected:
  void Start() override;
  void Update() override;
};
