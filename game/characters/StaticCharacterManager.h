#pragma once

// StaticCharacterManager: the angler worm, a character that never moves. It
// watches for the player (within `visibility`, inside its field of view
// `characterFOV` as a cosine, and with nothing between them but enemies,
// the player, waypoints and characters), plays "attack 1" or "attack 2" while
// it sees it, and the clips' events spit slime from its head bone (the int
// argument names the head). Its death cross-fades to "death 1" or "death 2",
// raises the kill, shows its experience and drops its money; it counts no raid
// experience or kill. None of CharacterManager's state machine runs.

#include <cstdint>

#include "game/characters/CharacterManager.h"

class StaticCharacterManager : public CharacterManager {
 public:
  // The two head bones of the model, below the worm.
  static constexpr const char* kHead1 =
      "Armature_Worms/base/body_1/body_2/body_3/body_4/body_5/body_6/body_7/body_8/body_9/"
      "body_10/head body";
  static constexpr const char* kHead2 =
      "Armature_Worms/S_base/S_body_1/S_body_2/S_body_3/S_body_4/S_body_5/S_body_6/S_body_7/"
      "S_body_8/S_body_9/S_body_10/S_head body";

  StaticCharacterManager();

  void AdditionalTasks() override;
  // While the game runs: the death check, then the watch.
  void Update() override;
  void OnGameStarted(HeroEvent& ev) override;
  void HPCheck() override;
  // A generated character takes the route's animation, then "idle battle".
  void SetEvent(EventData& row) override;

  // The watch and the start of an attack.
  void Manager();
  // Animation event: a spit from head 1 or 2 at the player.
  using BaseCharacterManager::MeleeAttackDamage;
  void MeleeAttackDamage(int head);

 private:
  bool SeesPlayer() const;
  void DropMoneyOnBody();

  std::uint32_t sightMask_ = 0;
};
