#pragma once

// The gold balance block of the in-level HUD (Odin, of the HUD) as the
// windows that unlock gold see it: a speed-up or a sleep the player cannot
// pay for in gold switches it on. The HUD stands above those windows, so they
// reach its block through this seam, as the characters reach its pins
// through MapPins.

namespace engine {
class GameObject;
class World;
}  // namespace engine

class HudGoldBlock {
 public:
  virtual ~HudGoldBlock() = default;

  // The HUD's gold block; none when the scene gives it none.
  virtual engine::GameObject* goldBlockObject() const = 0;

  // Switches on the gold block of the HUD on the active object "GUI Layer"
  // (MapPins::kHudObject). Without that object, a HUD on it or a block,
  // nothing changes.
  static void SwitchOn(engine::World& world);
};
