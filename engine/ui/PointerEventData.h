// PointerEventData: what the pointer driver tells interface components about the pointer: where
// it is, where it went down, which objects it pressed and drags, and whether a drag is on. One
// instance lives in the event system and is handed to every callback of a press, so relays can
// pass it on untouched and a drop target can read the dragged object from it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// The topmost pointer target under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Vector2 screenPosition{0.0f, 0.0f};
  bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  // Screen position in pixels (origin bottom left), and its change since the last frame.
  Vector2 position{0.0f, 0.0f};
  Vector2 delta{0.0f, 0.0f};
  // Where the current press went down.
  Vector2 pressPosition{0.0f, 0.0f};
  InputButton button = InputButton::Left;

  // The target under the pointer when it was last hit-tested (at the press, then at the
  // release; not while the press is held), and the one under it when it went down.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object that took the pointer-down (or, without one, the click), for up and click.
  Ref<GameObject> pointerPress;
  // The target that was hit at the press, whether or not it handled it.
  Ref<GameObject> rawPointerPress;
  // The object that takes the drag callbacks of this press.
  Ref<GameObject> pointerDrag;
  // True from begin drag to end drag.
  bool dragging = false;
  // True while a release would still count as a click (cleared when a drag begins).
  bool eligibleForClick = false;
  // Presses in quick succession on the same object (1 for a single press).
  int clickCount = 0;
  // Game-clock time of the last press.
  float clickTime = 0.0f;
  // Set false in an initialize-potential-drag callback to begin the drag at the first movement.
  bool useDragThreshold = true;

  GameObject* pointerCurrentTarget() const { return pointerCurrentRaycast.gameObject.get(); }
};

}  // namespace engine
