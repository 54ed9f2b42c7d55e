#pragma once

// The map pins of the in-level HUD (Odin, of the HUD): the characters ask for
// a refresh when one of them dies, goes down or wakes. The HUD stands above
// the characters, so they ask through this seam.

namespace engine {
class World;
}

class MapPins {
 public:
  // The scene object that carries the HUD.
  static constexpr const char* kHudObject = "GUI Layer";

  virtual ~MapPins() = default;

  // Rebuilds the pins of the characters, pinned objects and waypoints.
  virtual void UpdatePinnedObjects() = 0;

  // Has the HUD on the active object "GUI Layer" refresh its pins. Without
  // that object, or without a HUD on it, nothing is refreshed and a line is
  // logged.
  static void Refresh(engine::World& world);
};
