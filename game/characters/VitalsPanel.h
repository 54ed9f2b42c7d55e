#pragma once

// The vitals panel of the in-level HUD (PlayerStatusGUI, of the HUD), on the
// scene object "GUI Layer/Profile": the player's body hands it its health.
// The HUD stands above the characters, so the body reaches the panel through
// this base rather than through its class.

#include "game/core/MegaBehavior.h"

class VitalsPanel : public MegaBehavior {
 public:
  // The scene object that carries the panel.
  static constexpr const char* kPanelObject = "GUI Layer/Profile";

  // Shows the health in percent (0 to 100).
  virtual void setHP(float valueHealth) = 0;

  // The panel on the active object "GUI Layer/Profile"; nullptr when there is
  // no such object or it carries no panel.
  static VitalsPanel* Of(const engine::World& world);
};
