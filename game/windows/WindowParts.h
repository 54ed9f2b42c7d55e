#pragma once

// The steps the level's fixed pop-up windows under "Windows" share: their
// texts from generic localisation keys, their background fitted to the
// canvas, and the reset that readies them, once switched off, for the
// scene's opening animation the next time.

#include <map>
#include <string>

class MegaBehavior;
namespace engine {
class GameObject;
}

class WindowParts {
 public:
  // The text of each named child becomes the generic text of its key.
  static void Translate(MegaBehavior& window, const std::map<std::string, std::string>& strings);
  // Fits the child "BackgroundImage" to the scene object "Windows".
  static void FitBackground(MegaBehavior& window);
  // Switches the window off; "BackgroundImage" turns clear white and the
  // canvas group of "Popup" transparent.
  static void SwitchOff(MegaBehavior& window);
  // Restarts the animator of child `part` and plays its state `state`.
  static void Replay(MegaBehavior& window, const std::string& part, const char* state);
  // The same for the animator of `part` itself; none (or no animator) does nothing.
  static void Replay(engine::GameObject* part, const char* state);
};
