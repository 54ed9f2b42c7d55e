#pragma once

// CameraFly: a free-flying camera. The pointer's movement turns it (yaw
// about the world's up, pitch about its left, each clamped to its limits
// from the rotation it started with); the "Horizontal" and "Vertical" axes
// move it along its right and forward at `speed` units a second.

#include "engine/core/Math.h"
#include "game/core/MegaBehavior.h"

class CameraFly : public MegaBehavior {
 public:
  float mouseSensitivity = 3;
  float speed = 2;
  // The last movement direction.
  engine::Vector3 transfer{0.0f, 0.0f, 0.0f};
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float rotationX = 0;
  float rotationY = 0;
  engine::Quaternion originalRotation = engine::IdentityRotation();

  // `angle` brought into [-360, 360] once, then clamped to [min, max].
  static float ClampAngle(float angle, float min, float max);

 protected:
  void Start() override;
  void Update() override;
};
