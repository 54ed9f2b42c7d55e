#pragma once

namespace engine {

// Mixed into a behaviour that wants to hear when the game gains or loses the device's focus
// (another app in front, the screen locked). The application service calls it on every enabled
// behaviour of an active object when the focus changes.
class ApplicationFocusReceiver {
 public:
  virtual ~ApplicationFocusReceiver() = default;
  virtual void OnApplicationFocus(bool hasFocus) = 0;
};

}  // namespace engine
