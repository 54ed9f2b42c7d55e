/*
 * Splits the work in two: Update only picks the target view, and LateUpdate then glides toward it,
 * so a key press already takes effect in the frame it arrives.
 */
#include "game/characters/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace {

// The shortest signed turn from `from` to `to`, in degrees within [-180, 180].
float DeltaAngle(float from, float to) {
  // fmod leaves a value within (-360, 360), so one correction is enough: from 350 to 10 gives
  // -340, which becomes a turn of 20.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}

}  // namespace

void CameraController::changeView(int viewId) {
  // An id outside the list keeps the current view, so Update can pass any digit without knowing
  // how many views there are.
  if (viewId < 0 || viewId >= static_cast<int>(views.size())) return;
  currentView = views[static_cast<std::size_t>(viewId)];
}

void CameraController::Update() {
  const engine::Input& input = engine::Input::Of(world());
  constexpr engine::KeyCode kDigits[] = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
                                         engine::KeyCode::Alpha3, engine::KeyCode::Alpha4,
                                         engine::KeyCode::Alpha5, engine::KeyCode::Alpha6,
                                         engine::KeyCode::Alpha7, engine::KeyCode::Alpha8,
                                         engine::KeyCode::Alpha9, engine::KeyCode::Alpha0};
  for (int view = 0; view < 10; ++view)
    if (input.GetKeyDown(kDigits[view])) changeView(view);
}

void CameraController::LateUpdate() {
  if (!currentView || !isEnabled) return;
  // Without the upper bound a long frame would overshoot: 0.5 seconds at speed 3 gives 1.5, held
  // to 1.
  const float t = std::clamp(world().time().deltaTime() * transitionSpeed, 0.0f, 1.0f);
  engine::Transform* self = transform();
  self->SetPosition(self->position() + (currentView->position() - self->position()) * t);
  const engine::Vector3 from = self->eulerAngles();
  const engine::Vector3 to = currentView->eulerAngles();
  self->SetEulerAngles({from.x + DeltaAngle(from.x, to.x) * t,
                        from.y + DeltaAngle(from.y, to.y) * t,
                        from.z + DeltaAngle(from.z, to.z) * t});
}
