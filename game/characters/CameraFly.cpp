/*
 * Accumulates pointer movement into two angles and rebuilds the rotation from the one saved in
 * Start each frame, then moves along the freshly turned axes.
 */
#include "game/characters/CameraFly.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"

float CameraFly::ClampAngle(float angle, float min, float max) {
  // Only one full turn is taken off: 365 becomes 5, while 730 becomes 370 and is left to the
  // clamp, which holds it at `max`.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, max);
}

void CameraFly::Start() {
  originalRotation = transform()->rotation();
}

void CameraFly::Update() {
  const engine::Input& input = engine::Input::Of(world());
  rotationX += input.GetAxis(engine::Input::kPointerX) * mouseSensitivity;
  rotationY += input.GetAxis(engine::Input::kPointerY) * mouseSensitivity;
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  rotationY = ClampAngle(rotationY, minimumY, maximumY);
  transform()->SetRotation(originalRotation * engine::AngleAxis(rotationX, engine::kUp) *
                           engine::AngleAxis(rotationY, -engine::kRight));
  transfer = transform()->forward() * input.GetAxis(engine::Input::kVertical) +
             transform()->right() * input.GetAxis(engine::Input::kHorizontal);
  transform()->SetPosition(transform()->position() + transfer * speed * world().time().deltaTime());
}
