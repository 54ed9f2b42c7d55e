#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// A light source as state: kind, colour, strength and reach. Switching it on and off is the
// component's enabled flag (or the object's active flag).
class Light : public Behaviour {
  ENGINE_CLONEABLE(Light)

 public:
  Light() = default;

  // Lights the scene: enabled and on an active object.
  bool isLit() const { return isActiveAndEnabled(); }

  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;      // point and spot lights
  float spotAngle = 30.0f;  // spot lights, degrees
};

}  // namespace engine
