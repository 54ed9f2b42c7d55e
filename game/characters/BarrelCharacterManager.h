#pragma once

// BarrelCharacterManager: an explosive barrel (tag "Barrel"). Projectiles
// take its hit points; once they run out it blasts in that frame: every
// active enemy within `attackDistance` takes `attackDamage` falling off
// linearly to 0 at the edge (the barrel counts as its attacker, so the kill is
// not the player's), the level hears HeroEvent BarrelExplode with the
// barrel's name, and the barrel is gone (inactive at once, destroyed half a
// second later, so that its victims still know who killed them). The player and the characters of
// its side are never hurt. None of CharacterManager's state machine runs.

#include "game/characters/CharacterManager.h"

class BarrelCharacterManager : public CharacterManager {
 public:
  void AdditionalTasks() override;
  // While the game runs: the blast check.
  void Update() override;
  void OnGameStarted(HeroEvent& ev) override;
  void HPCheck() override;
  void SetEvent(EventData& row) override;
  void Manager();
};
