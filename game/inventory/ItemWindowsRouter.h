#pragma once

// What the item windows read of the window router (WindowProcessor on
// "Windows"): the tutorial finger of their hints and the two building windows
// the shop and the production view hand over to each other. The router stands
// above the inventory (it opens the item windows and calls their drawing), so
// the windows reach it through this seam, as the cells do through
// ConsumeAnimations.

namespace engine {
class GameObject;
}

class ItemWindowsRouter {
 public:
  virtual ~ItemWindowsRouter() = default;

  // The router's TutorialFinger, productionWindow and shopWindow (none when unset).
  virtual engine::GameObject* fingerObject() const = 0;
  virtual engine::GameObject* productionWindowObject() const = 0;
  virtual engine::GameObject* shopWindowObject() const = 0;

  // The router on `windows` (an item window's parent); none without one.
  static ItemWindowsRouter* Of(const engine::GameObject* windows);
};
