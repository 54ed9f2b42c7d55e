#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputFrame.h"

namespace engine {

// The on-screen movement stick of a touch screen. A finger that goes down inside the stick's
// area grabs it; the stick's value is the finger's offset from where it went down divided by
// the radius, at most 1 long. Lifting the finger lets go and the value returns to zero. The
// input service adds the value to the "Horizontal" and "Vertical" axes.
class MovementJoystick {
 public:
  bool enabled = false;
  // The area a finger must go down in, screen pixels (bottom-left and top-right corners).
  glm::vec2 areaMin{0.0f, 0.0f};
  glm::vec2 areaMax{0.0f, 0.0f};
  // Offset in pixels that counts as a full deflection.
  float radius = 100.0f;

  // Follows the fingers of a new frame; `previous` is the state of the frame before.
  void Update(const InputFrame& previous, const InputFrame& current);
  // Lets go of the finger and centres the stick.
  void Reset();

  glm::vec2 value() const { return value_; }
  bool held() const { return finger_.has_value(); }
  // The finger holding the stick, if any; the pointer driver leaves it alone.
  std::optional<int> finger() const { return finger_; }
  glm::vec2 origin() const { return origin_; }

  bool Contains(glm::vec2 point) const;

 private:
  std::optional<int> finger_;
  glm::vec2 origin_{0.0f, 0.0f};
  glm::vec2 value_{0.0f, 0.0f};
};

}  // namespace engine
