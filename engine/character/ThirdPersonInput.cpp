/*
 * Reads the movement axes, clamping each separately, so a full diagonal has length 1.41 until the
 * controller's Move scales it to 1.
 */
#include "engine/character/ThirdPersonInput.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

Vector2 ThirdPersonInput::ReadMove() const {
  if (lockMovement || !isActiveAndEnabled()) return {0.0f, 0.0f};
  const Input& input = Input::Of(world());
  return {std::clamp(input.GetAxis(Input::kHorizontal), -1.0f, 1.0f),
          std::clamp(input.GetAxis(Input::kVertical), -1.0f, 1.0f)};
}

}  // namespace engine
