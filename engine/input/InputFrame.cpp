/*
 * Edits and searches the lists of held keys and touching fingers, where SetKey and SetTouch look
 * for an existing entry before adding one, so that each key or finger id appears once.
 */
#include "engine/input/InputFrame.h"

#include <algorithm>

namespace engine {

bool InputFrame::IsHeld(KeyCode key) const {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void InputFrame::SetKey(KeyCode key, bool held) {
  if (key == KeyCode::None) return;
  auto it = std::find(keys.begin(), keys.end(), key);
  if (held && it == keys.end()) keys.push_back(key);
  // Erasing one entry is enough because a key is never added twice here.
  if (!held && it != keys.end()) keys.erase(it);
}

void InputFrame::SetTouch(int id, glm::vec2 position) {
  for (auto& touch : touches) {
    if (touch.id == id) {
      touch.position = position;
      return;
    }
  }
  touches.push_back({id, position});
}

void InputFrame::RemoveTouch(int id) {
  std::erase_if(touches, [id](const TouchContact& t) { return t.id == id; });
}

// The pointer leads into the touches list, so adding or removing a finger can invalidate it.
const TouchContact* InputFrame::FindTouch(int id) const {
  for (const auto& touch : touches) {
    if (touch.id == id) return &touch;
  }
  return nullptr;
}

}  // namespace engine
