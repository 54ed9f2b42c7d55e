/*
 * Places a camera rig behind its target from yaw, offsets and game time. Follow finds a target if
 * none is set, derives the focus point, adds the wobble, then writes position and rotation;
 * without a target it leaves the rig alone.
 */
#include "engine/character/ThirdPersonCamera.h"

#include <cmath>

#include "engine/character/ThirdPersonController.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegreesToRadians = kPi / 180.0f;

}  // namespace

Vector3 ThirdPersonCamera::flatForward() const {
  const float r = yaw * kDegreesToRadians;
  return {std::sin(r), 0.0f, std::cos(r)};
}

Vector3 ThirdPersonCamera::flatRight() const {
  const Vector3 f = flatForward();
  // The heading turned a quarter to the right: yaw 90 gives forward (1, 0, 0) and right (0, 0,
  // -1).
  return {f.z, 0.0f, -f.x};
}

void ThirdPersonCamera::Follow() {
  if (!target_) {
    // Unset: the body next to the rig (a sibling moved by a ThirdPersonController).
    if (const Transform* parent = transform()->parent()) {
      for (Transform* sibling : parent->children()) {
        if (sibling->GetComponent<ThirdPersonController>()) {
          target_ = sibling;
          break;
        }
      }
    }
  }
  Transform* body = target_.get();
  if (!body) return;
  const Vector3 side = flatRight() * rightOffset;
  const Vector3 focus = body->position() + kUp * height + side;
  // Cleared first so that shakeOffset() reads zero once shaking is off.
  shakeOffset_ = {0.0f, 0.0f, 0.0f};
  if (shake && shakeAmplitude > 0.0f) {
    const float phase = world().time().time() * shakeFrequency * 2.0f * kPi;
    // Two unrelated rates so the wobble does not trace a line.
    shakeOffset_ = flatRight() * (shakeAmplitude * std::sin(phase)) +
                   kUp * (shakeAmplitude * std::sin(phase * 1.37f + 1.0f));
  }
  // With yaw 0, the default offsets and a target at the origin, this is (0, 1.4, -2.5).
  const Vector3 place = focus - flatForward() * defaultDistance + shakeOffset_;
  transform()->SetPosition(place);
  transform()->SetRotation(EulerToRotation({pitch, yaw, 0.0f}));
}

}  // namespace engine
