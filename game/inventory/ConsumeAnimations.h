#pragma once

// The window router's floating plus-amount popup of an eaten item, which the
// item cells and the eat zone ask for. The router stands above the inventory
// (it opens the item windows), so the cells reach it through this seam.

namespace engine {
class World;
}

class ConsumeAnimations {
 public:
  // The scene object that carries the router.
  static constexpr const char* kRouterObject = "Windows";

  virtual ~ConsumeAnimations() = default;

  // Shows the popup of the item at the screen point (x, y).
  virtual void showConsumeAnimation(int item_id, float x, float y) = 0;

  // Asks the router on the active object "Windows"; nothing happens without one.
  static void Show(engine::World& world, int item_id, float x, float y);
};
