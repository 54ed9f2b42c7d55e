#pragma once

// Odin: the in-level HUD, on the scene object "GUI Layer" of a level scene.
// So far it only counts the refreshes of its map pins that the characters
// ask for; the pins themselves, the info block, the weapon and ammunition
// texts and the prizes come with the HUD's own work.

#include "game/characters/MapPins.h"
#include "game/core/MegaBehavior.h"

class Odin : public MegaBehavior, public MapPins {
 public:
  // Refreshes asked for since the HUD was made.
  int pinRefreshes = 0;

  void UpdatePinnedObjects() override;
};
