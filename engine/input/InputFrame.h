#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace engine {

// One finger on the screen as a device reports it: a stable id while the finger stays down,
// and its position in screen pixels (origin at the bottom left, y up).
struct TouchContact {
  int id = 0;
  glm::vec2 position{0.0f, 0.0f};
};

// The raw state of every input device at one frame, as an input source writes it. The input
// service derives edges (went down, went up), deltas and axes by comparing two of these.
// State persists: a source starts each frame from the previous frame's state (the scroll
// amount excepted) and writes only what changed.
struct InputFrame {
  static constexpr int kPointerButtons = 3;

  // The primary pointer: the mouse, or the first finger mirrored by a touch back end.
  glm::vec2 pointerPosition{0.0f, 0.0f};
  std::array<bool, kPointerButtons> pointerButtons{};
  // Wheel movement of this frame in notches, positive away from the player.
  float scroll = 0.0f;
  // Keys held down.
  std::vector<KeyCode> keys;
  // Fingers on the screen, in the order they went down.
  std::vector<TouchContact> touches;
  // Axis values fed straight in (a gamepad stick, a script): "Horizontal", "Vertical".
  std::map<std::string, float, std::less<>> axes;

  bool IsHeld(KeyCode key) const;
  void SetKey(KeyCode key, bool held);
  // Adds the finger, or moves it when it is down already.
  void SetTouch(int id, glm::vec2 position);
  void RemoveTouch(int id);
  const TouchContact* FindTouch(int id) const;
};

}  // namespace engine
