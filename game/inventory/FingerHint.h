#pragma once

// The router's tutorial finger pointing a window's player at a target: it
// shows at the centre of its parent's rectangle and glides to the target in
// half a second; the window has it tap 3 s later and hide 4 s later (through
// its operations "fingerClick" and "fingerHide", so a closed window's calls
// go with it).

namespace engine {
class GameObject;
}

class FingerHint {
 public:
  static constexpr float kTapDelay = 3.0f;
  static constexpr float kHideDelay = 4.0f;

  // The finger of the router that holds `window` (ItemWindowsRouter of its parent).
  static engine::GameObject* Of(const engine::GameObject& window);
  // Shows the finger and starts its glide; false, and nothing shown, without
  // a finger or a target.
  static bool Point(engine::GameObject* finger, const engine::GameObject* target);
  // The tap, "ButtonTapVer2" on its animator.
  static void Tap(engine::GameObject* finger);
  // Back to the centre of its parent, switched off.
  static void Hide(engine::GameObject* finger);
};
