#include "engine/input/MovementJoystick.h"

#include <cmath>

namespace engine {

bool MovementJoystick::Contains(glm::vec2 point) const {
  return point.x >= areaMin.x && point.x <= areaMax.x && point.y >= areaMin.y &&
         point.y <= areaMax.y;
}

void MovementJoystick::Reset() {
  finger_.reset();
  value_ = {0.0f, 0.0f};
}

void MovementJoystick::Update(const InputFrame& previous, const InputFrame& current) {
  if (!enabled) {
    Reset();
    return;
  }
  if (finger_) {
    const TouchContact* touch = current.FindTouch(*finger_);
    if (!touch) {
      Reset();
    } else {
      const float r = radius > 0.0f ? radius : 1.0f;
      glm::vec2 v = (touch->position - origin_) / r;
      const float length = std::sqrt(v.x * v.x + v.y * v.y);
      if (length > 1.0f) v /= length;
      value_ = v;
      return;
    }
  }
  // Only a finger that went down this frame may grab the stick: one that slides into the area
  // keeps doing whatever it was doing.
  for (const auto& touch : current.touches) {
    if (previous.FindTouch(touch.id)) continue;
    if (!Contains(touch.position)) continue;
    finger_ = touch.id;
    origin_ = touch.position;
    value_ = {0.0f, 0.0f};
    return;
  }
}

}  // namespace engine
