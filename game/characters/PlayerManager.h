#pragma once

// PlayerManager: the component on the player's body, the scene object
// "PlayerMain" tagged "Player", a child of the player template next to the
// third-person camera object. On the base's hit points it adds what makes the
// body the player's: the movement controller it drives, the held weapon and
// the values the equipment gives, the per-frame loop of firing and auto-aim,
// the walking speed, the locks, the level-up pause, going to bed, the street's
// gas, the attacks, and the player's own death.
//
// Life of a body: creation (bare hands, the level's shot templates, a delayed
// set-up a second later); for that second the loop only checks death, counts
// timers and measures distance. The set-up binds the controller, shows the
// worn models and the weapon, starts the game (the level controller's
// `isGameStarted`, HeroEvent Ready, which wakes the creatures and chests),
// registers the listeners and starts the gas check. Death (HPCheck) fires
// once: "Die", the controller locked, HeroEvent Died, the saved vitals full
// again for the next life. The game-over window's GameOverEvent then loads
// the level again (OnRestartEvent).
//
// The dead body (PlayerManagerDeath.cpp): a body's carried items can be
// moved onto it and recorded as a PlayerCorpse in the metrics variables
// "player_corpse_position" and "player_corpse_scene"; the recorded body is
// recreated, switched off as a player and searchable, when its scene is
// active. Nothing in the game calls those operations yet; a level, a window
// or a control may.
//
// Locking the controller turns its movement lock on and disables it;
// releasing it does the opposite. A swing, a throw, the level-up pause and
// death lock it; a dead body stays locked whatever asks for a release, and
// from its death on runs only its death check.
//
// Attacks: holding the attack button ("AttackDown" / "AttackUp") fires or
// swings whenever `rangedAttackTimer` has run out, turning each frame to the
// best-facing enemy; the tap entry Attack() searches a body in reach or turns
// to the nearest enemy and attacks once. The animation events of the swing
// and throw clips land the blow (MeleeAttackDamage), throw the weapon
// (Throwing) and end the attack (MeleeAttackEnded); the reload states' hook
// clears the timer when they end.
//
// Objects tagged "Enemy" (chests and trees too) are the targets; while a
// firearm or throwing weapon is held, objects tagged "Animal" count as
// enemies for the aims. Tagged objects without a CharacterManager are passed
// over.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "game/characters/BaseCharacterManager.h"
#include "game/characters/PlayerCorpse.h"
#include "game/characters/VitalsPanel.h"
#include "game/events/DressingEvent.h"
#include "game/events/GameOverEvent.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/UpdateStatusEvent.h"

namespace engine {
class ThirdPersonController;
}

class CharacterManager;

class PlayerManager : public BaseCharacterManager {
 public:
  // The tag of the player's body.
  static constexpr const char* kPlayerTag = "Player";
  // The tag of the punch collision object under the body.
  static constexpr const char* kPunchColliderTag = "PlayerPunchCollider";
  // The tag of muzzle flashes, and of the point on a weapon model they come from.
  static constexpr const char* kMuzzleTag = "Muzzle";
  static constexpr const char* kMuzzlePointTag = "MuzzlePoint";
  // The rifle's sound while the button is held.
  static constexpr const char* kRifleLoop = "assault-rifle-loop";
  // The bird's landing spots of a level.
  static constexpr const char* kLandingSpots = "Landing Spots";
  // The level whose air hurts without a mask.
  static constexpr const char* kGasScene = "Street";
  // Seconds from creation to the set-up, and between two gas checks.
  static constexpr float kSetUpDelay = 1.0f;
  static constexpr float kGasInterval = 10.0f;
  // Distance walked per wear of the boots.
  static constexpr float kBootsWearDistance = 30.0f;

  // "melee" or "ranged".
  std::string currentWeaponClass;
  // "hands", "knife", "axe", "pistol", "rifle", "throwing", "grenade" or "shotgun".
  std::string currentWeapon;
  // Equipment id of the held weapon; 0 with bare hands.
  int currentWeaponID = 0;
  // The held weapon's gun_type.
  int currentWeaponType = 0;
  // The controller that moves this body; bound by the set-up.
  engine::Ref<engine::ThirdPersonController> playerController;
  // The HUD vitals panel; found at creation.
  engine::Ref<VitalsPanel> playerStatusGUI;
  // The controller's free walk and run speeds as set up (kept, never read again).
  float playerDefaultFreeWalkSpeed = 0;
  float playerDefaultFreeRunSpeed = 0;
  // The shot, its muzzle flash and its shell, copied from the level at creation.
  std::shared_ptr<engine::Template> bulletPrefab;
  std::shared_ptr<engine::Template> muzzlePrefab;
  std::shared_ptr<engine::Template> bulletShellPrefab;
  // The weapon model shown in the right hand; none with bare hands.
  engine::Ref<engine::GameObject> activeWeapon;
  // The punch collision object: active only while the weapon class is "melee".
  engine::Ref<engine::GameObject> leftHandCollider;
  // Seconds until the next attack may start.
  float rangedAttackTimer = 0;
  // Seconds until a ranged action releases the controller.
  float rangedMoveTimer = 0;
  // An enemy stood in the way of the gun-butt rays.
  bool isCollidedWithEnemy = false;
  // Walked since the boots last wore.
  float distanceTravelled = 0;
  // The body's position at the previous frame.
  engine::Vector3 lastPosition{0.0f, 0.0f, 0.0f};
  // A restored dead body.
  bool isDummy = false;
  bool doNotGenerateBody = false;
  // The attack button is held.
  bool isFiring = false;
  // The loop stops after the death check.
  bool isPlayerLocked = false;
  // Counted down while above 0; nothing sets it.
  float playerInvincibleToHits = 0;
  // The held weapon's influence_shoot.
  float influenceShoot = 0;
  // The running swing is the all-around hit.
  bool specialMelee360Attack = false;
  // Seconds until the next walking-speed decision.
  float walkingCheckTimer = 0;
  // An active enemy stood within the run distance at the last decision.
  bool enemiesNear = false;

  // ---- overrides
  // Creation: bare hands, the level, the HUD panel, the shots; the set-up a second later.
  void AdditionalTasks() override;
  // The per-frame loop.
  void Update() override;
  // The player's death check.
  void HPCheck() override;
  // Animation events of the swings, steps and throws.
  void MeleeAttackDamage() override;
  void MeleeAttackEnded() override;
  void FootstepNoise() override;
  void Throwing() override;
  // Does nothing for the player.
  void Died() override;

  // ---- locks, equipment and walking
  // Locks (or releases) the controller and holds (or lets go) the loop.
  void LockUnlockPlayer(bool lockPlayer);
  // After `timeInterval` seconds: releases the controller and lets the loop go.
  engine::Routine RemoveLocks(float timeInterval);
  // The equipment refresh: models, weapon, class and kind, stats and speeds.
  void UpdatePlayerEquipment();
  // Shows the one model of the group that carries `itemName`.
  void SetActiveItem(const std::vector<engine::Ref<engine::GameObject>>& objs,
                     const std::string& itemName, bool isWeapon);
  void UpdateWalkingSpeed();
  // The boots wear by distance walked.
  void UpdateDistanceTravelled();
  engine::Routine CheckForGasMask();
  // The HUD's health bar.
  void UpdateBarHP();

  // ---- listeners
  void OnDressingEvent(DressingEvent& ev);
  // The level-up pause.
  void OnLevelUpEvent(LevelUpEvent& ev);
  // "AttackDown", "AttackUp" and "gotoBed".
  void OnUpdateStatusEvent(UpdateStatusEvent& ev);
  // The restart after the game-over window, whatever its status: no previous
  // scene, this listener removed, the active scene loaded again by name
  // through the scene loader.
  void OnRestartEvent(GameOverEvent& ev);

  // ---- the raid summary and the dead body
  // The name of a player's dead body.
  static constexpr const char* kDeadBodyName = "PlayerDeadBody";
  // On a raid, HeroEvent RaidEnded with the raid's totals and time; on or off
  // a raid, the totals cleared and the raid over.
  void UpdateRaidStatsAfterRestart();
  // Records this body at its position as the player's dead body in the
  // active scene. Inventory rows whose item has place_type 0 or 7 and a
  // strength_type other than 5 go to `lootDropWithPlacementForDorbesh`; with
  // deleteFromMetrics they also leave the inventory and the record carries
  // them. Then the saved vitals are full again.
  void GeneratePlayerLootAndUpdateStats(bool deleteFromMetrics);
  // Switches this body off as the player's dead body (an earlier one goes),
  // gives the items of `lootDropWithPlacement` back to the inventory,
  // deactivates the body and has the level create a new player. Returns
  // those items.
  LootList DisableOldPlayer();
  // Recreates the recorded dead body when the active scene is the one it lies
  // in. A record that cannot be read is logged and left as it is.
  void CheckAndInstantiatePlayerDeadBody();
  // Records a dead body here with items 1 and 3 ("231", "567") and creates it.
  void SaveCorpseDataAndPlaceItOnTheLocation();

  // ---- attacks
  // The tap entry: a search, or a turn to the nearest enemy and one attack.
  void Attack();
  // Chooses and starts the attack for the weapon in hand.
  void AttackManager();
  // The aim of a held button: a turn toward the best-facing enemy in reach.
  void RotateTowardsEnemyUpdateVersion();
  // The aim of a tap: a turn toward the nearest enemy in reach, then AttackManager().
  engine::Routine RotateToTheNearestEnemy();
  // One shot along the body's facing (the target point is not used).
  engine::Routine FireBullet(engine::Vector3 to, bool hasEnemyToAttack, float shotDelay);
  // Reloads the weapon in hand; no timer is set.
  virtual void ForceReload();

  // Raises EnemyHPEvent with what is left of the health of `target`, which a
  // hit of the player has just lowered.
  static void ReportHitHP(const BaseCharacterManager& target, bool isCharacterID);

 private:
  // The controller of this body: the one bound, or before the set-up the body's own.
  engine::ThirdPersonController* Controller() const;
  void LockController();
  // Nothing is released on a dead body.
  void ReleaseController();
  void StopBody();
  // Ends a running swing or throw as its last animation event would.
  void EndAttack();
  engine::Routine DelayedSetUp(float seconds);
  // The two corpse variables: the record and the active scene's name.
  void StoreCorpse(const PlayerCorpse& record);
  // A copy of the level's player template as the recorded dead body, or none
  // (logged) when the level has no player template.
  PlayerManager* CreateDeadBody(const PlayerCorpse& record);
  // Camera rig, camera and listener beside `body`; its input, controller,
  // capsule (made a trigger) and body (made kinematic).
  static void SwitchOffAsPlayer(engine::GameObject& body);
  void SetSpeedsFromStats();
  // Moves the body to the sleeping spot of the current base, onto the ground under it.
  void GoToBed();
  // The first solid ground under `point` (not the body's own colliders), or
  // `point` itself when there is none within reach.
  engine::Vector3 GroundBelow(const engine::Vector3& point);
  // The targets of the aims in scene order: objects tagged "Enemy", and while
  // `withAnimals` those tagged "Animal", whose CharacterManager is active and
  // which lie strictly within `reach`. Each comes with its distance.
  struct Target {
    engine::GameObject* object = nullptr;
    CharacterManager* character = nullptr;
    engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    float distance = 0.0f;
  };
  const std::vector<Target>& TargetsInReach(float reach, bool withAnimals);
  // The CharacterManager of the `slot`-th object the aims look at; none when it has none.
  CharacterManager* CharacterOf(engine::GameObject& object, std::size_t slot);
  float AimReach() const;
  engine::Vector3 AimPoint(const CharacterManager& target) const;
  // Turns the facing toward `direction` on the ground by at most `maxRadians`;
  // returns the angle turned, in degrees.
  float TurnToward(engine::Vector3 direction, float maxRadians);
  bool HoldsFirearm() const;

  // A swing or throw is running: MeleeAttackEnded ends it.
  bool swingOrThrow_ = false;
  std::vector<Target> targets_;
  struct Known {
    const engine::GameObject* object = nullptr;
    engine::Ref<CharacterManager> character;
  };
  std::vector<Known> known_;
};
