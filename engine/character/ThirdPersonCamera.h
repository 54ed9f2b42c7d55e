#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// The camera rig that follows the player's body from behind. It lives on the camera object next
// to the body (same parent) and, late in each frame, places itself `defaultDistance` behind the
// target along its own heading, `height` above the target's feet and `rightOffset` to the side,
// looking at the point `height` above the target shifted by the same side offset. Its heading
// (yaw, degrees) is set by the scene or by code; the body moves relative to it.
class ThirdPersonCamera : public Behaviour {
  ENGINE_CLONEABLE(ThirdPersonCamera)

 public:
  ThirdPersonCamera() = default;

  float defaultDistance = 2.5f;
  float height = 1.4f;
  float rightOffset = 0.0f;
  float yaw = 0.0f;
  // Downward tilt of the view in degrees, on top of looking at the target point.
  float pitch = 0.0f;

  // Shaking (an earthquake, a blast nearby): while on, the camera wobbles around its place by up
  // to `shakeAmplitude` units sideways and up, `shakeFrequency` times a second. The wobble is a
  // fixed function of game time, so runs stay repeatable and no random numbers are drawn.
  bool shake = false;
  float shakeAmplitude = 0.1f;
  float shakeFrequency = 12.0f;
  // The wobble added at the last Follow (zero while not shaking).
  Vector3 shakeOffset() const { return shakeOffset_; }

  // The body followed. Unset: the sibling object that carries a ThirdPersonController, looked
  // up when the rig next follows.
  const Ref<Transform>& target() const { return target_; }
  void SetTarget(Transform* target) { target_ = target; }

  // Horizontal heading of the view (unit vector on the ground plane) and its right-hand side.
  Vector3 flatForward() const;
  Vector3 flatRight() const;

  // Puts the camera where it belongs for the current target (also done every LateUpdate).
  void Follow();

  void LateUpdate() override { Follow(); }

 private:
  Ref<Transform> target_;
  Vector3 shakeOffset_{0.0f, 0.0f, 0.0f};
};

}  // namespace engine
