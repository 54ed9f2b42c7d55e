#pragma once

// CharacterManager: the component of every non-player character that moves on
// its own (zombies and other humans, animals, arachnids, ghosts, the boss
// mutant), of the enemy side (`playerSide` 2, tag "Enemy") or the player's
// (`playerSide` 1, tag "Character"), and of chests and trees. On the base's
// hit points and death it adds the game start, the hit reactions that the
// animator's state hooks feed back, and the per-frame state machine keyed by
// `actionType`.
//
// So far it waits for the player's HeroEvent Ready, then takes the player, the
// level controller and its shots, and from then on checks its death each
// frame; a chest also takes its stored state then. Sighting, chasing,
// attacking, routes and firing are not here yet: the state machine stops
// after its first step.

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "game/characters/BaseCharacterManager.h"
#include "game/events/HeroEvent.h"

class CharacterManager : public BaseCharacterManager {
 public:
  // Actions of the state machine.
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kAttackEnemy = "attackEnemy";

  // The current action; none at creation.
  std::string actionType;
  // Sub-state of the bosses.
  std::string subActionType = kIdle;
  // True from the game start; nothing runs per frame before.
  bool isGameStarted = false;
  // A turn or a hit reaction holds the character; the state machine pauses.
  bool isRotating = false;
  // The shots, copied from the level controller at the game start.
  std::shared_ptr<engine::Template> bulletPrefab;
  std::shared_ptr<engine::Template> muzzlePrefab;

  void AdditionalTasks() override;
  // From the game start on: the state machine, then the death check.
  void Update() override;
  virtual void OnGameStarted(HeroEvent& ev);

  // The per-frame state machine.
  void Manager();
  // Hit reaction: true holds the agent and the state machine (and stops the
  // body), false lets them go.
  void UpdateNavMeshAgent(bool disable);
};
