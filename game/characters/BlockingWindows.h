#pragma once

// The one test for an open blocking window, which the window router answers
// (WindowProcessor::CheckOpened). Damage and wear of the player are held back
// while it is true. The windows stand above the characters, so the player
// state asks through this seam; the throw button finds the inventory window
// through it too.

namespace engine {
class GameObject;
class World;
}  // namespace engine

class BlockingWindows {
 public:
  // The scene object that carries the router.
  static constexpr const char* kRouterObject = "Windows";

  virtual ~BlockingWindows() = default;

  // True while a window that blocks play is open.
  virtual bool CheckOpened() const = 0;
  // The inventory window's object; none when the router holds none.
  virtual engine::GameObject* inventoryWindowObject() const { return nullptr; }

  // The router of the active object "Windows"; nullptr when there is no such
  // object or it has no router.
  static BlockingWindows* Of(const engine::World& world);

  // The router of the active object "Windows" says a blocking window is open.
  // False when there is no such object or it has no router.
  static bool IsAnyOpen(const engine::World& world);
};
