#pragma once

// PlayerManager: the component on the player's body (the scene object
// "PlayerMain", tagged "Player"). As every character it has hit points and
// takes hits, but its death is the player's own, not a creature's: so far its
// per-frame step only counts the hit-sound cooldown down, and it holds the
// weapon in hand and the locks that the animator's state hooks release. The
// player character fills in movement, attacks and death.

#include <string>

#include "game/characters/BaseCharacterManager.h"

class PlayerManager : public BaseCharacterManager {
 public:
  // The tag of the player's body.
  static constexpr const char* kPlayerTag = "Player";

  // "melee" or "ranged".
  std::string currentWeaponClass;
  // The weapon in hand ("hands", "rifle", ...).
  std::string currentWeapon;
  // Seconds before the next shot may start.
  float rangedAttackTimer = 0;
  // The per-frame loop is held.
  bool isPlayerLocked = false;

  // Bare hands; the body is the player's.
  void AdditionalTasks() override;
  // Counts the hit-sound cooldown down.
  void Update() override;

  // Reloads the weapon in hand.
  virtual void ForceReload();
};
