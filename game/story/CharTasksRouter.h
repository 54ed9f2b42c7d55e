#pragma once

// The part of the window router (WindowProcessor, of the windows) that the
// story's zones rely on: the characters' tasks window for one character.
// The windows stand above the story (the router opens the story's task
// windows), so the story asks through this seam rather than through the
// router's class.

#include <string>

namespace engine {
class World;
}

class CharTasksRouter {
 public:
  // The scene object that carries the router.
  static constexpr const char* kRouterObject = "Windows";

  virtual ~CharTasksRouter() = default;

  // Shows the characters' tasks window on the tasks of `charName` (a
  // character key, the `icon` of its zone).
  virtual void showCharTasksWindow(const std::string& charName) = 0;

  // The router of the active object "Windows", or nullptr when there is no
  // such object or it carries no router.
  static CharTasksRouter* Find(const engine::World& world);
};
