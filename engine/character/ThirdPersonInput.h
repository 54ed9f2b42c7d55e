#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// The input handler of a body moved by a ThirdPersonController: reads the named axes
// "Horizontal" and "Vertical" for it. Disabling this component, or locking its movement, cuts the
// body off from the player's input while the controller itself stays as it is.
class ThirdPersonInput : public Behaviour {
  ENGINE_CLONEABLE(ThirdPersonInput)

 public:
  ThirdPersonInput() = default;

  // While on, the handler passes no movement on (staged scenes hold the player with it together
  // with the controller's own lock).
  bool lockMovement = false;

  // This frame's movement input (x: "Horizontal", y: "Vertical"), each in -1..1; zero while
  // locked, disabled or on an inactive object.
  Vector2 ReadMove() const;
};

}  // namespace engine
