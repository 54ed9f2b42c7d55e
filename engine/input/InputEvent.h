#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/InputFrame.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One change of input at a given frame: what scripts queue, recorders capture and recorded
// files hold. Frames count from the first frame the source fills (0).
struct InputEvent {
  enum class Kind {
    PointerDown,  // the pointer moves to `point` and `button` goes down
    PointerMove,  // the pointer moves to `point`
    PointerUp,    // `button` goes up where the pointer is
    KeyDown,
    KeyUp,
    Axis,       // the fed value of axis `axis` becomes `value`
    Scroll,     // the wheel moves by `value` notches in this frame
    TouchDown,  // finger `id` goes down at `point`
    TouchMove,
    TouchUp,
  };

  std::int64_t frame = 0;
  Kind kind = Kind::PointerMove;
  glm::vec2 point{0.0f, 0.0f};
  int button = 0;  // pointer button for pointer events, finger id for touch events
  KeyCode key = KeyCode::None;
  std::string axis;
  float value = 0.0f;

  void ApplyTo(InputFrame& state) const;
  bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
