/*
 * Keeps the pitch and the distance between frames, turns the camera first and then places it by
 * rotating the offset with that new rotation.
 */
#include "game/characters/CameraRotateAround.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"

void CameraRotateAround::Start() {
  // The limit must not be negative, or the range from -limit to limit in Update would be reversed.
  limit = std::min(std::fabs(limit), 90.0f);
  // The distance is held as a negative z: a zoomMax of 10 starts at -5.
  offset.z = -std::fabs(zoomMax) / 2.0f;
  if (target) transform()->SetPosition(target->position() + offset);
}

void CameraRotateAround::Update() {
  const engine::Input& input = engine::Input::Of(world());
  const float scroll = input.GetAxis(engine::Input::kScrollWheel);
  if (scroll > 0) offset.z += zoom;
  if (scroll < 0) offset.z -= zoom;
  // Clamped by hand: a scene whose zoomMin exceeds zoomMax must not break the clamp.
  offset.z = std::max(-zoomMax, std::min(offset.z, -zoomMin));
  X = transform()->localEulerAngles().y + input.GetAxis(engine::Input::kPointerX) * sensitivity;
  Y += input.GetAxis(engine::Input::kPointerY) * sensitivity;
  Y = std::clamp(Y, -limit, limit);
  transform()->SetLocalEulerAngles({-Y, X, 0.0f});
  if (target) transform()->SetPosition(target->position() + transform()->localRotation() * offset);
}
