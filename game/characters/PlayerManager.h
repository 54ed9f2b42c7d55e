#pragma once

// PlayerManager: the component on the player's body (the scene object
// "PlayerMain", tagged "Player"). For now it only takes the reload that
// switching weapons asks for; the player character fills it in.

#include "game/core/MegaBehavior.h"

class PlayerManager : public MegaBehavior {
 public:
  // The tag of the player's body.
  static constexpr const char* kPlayerTag = "Player";

  // Reloads the weapon in hand.
  virtual void ForceReload();
};
