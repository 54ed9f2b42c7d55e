#pragma once

// CharacterManager: the component of every non-player character that moves on
// its own (zombies and other humans, animals, arachnids, ghosts, the boss
// mutant), of the enemy side (`playerSide` 2, tag "Enemy") or the player's
// (`playerSide` 1, tag "Character"), and of chests and trees. On the base's
// hit points and death it adds a small state machine keyed by `actionType`:
// it wakes at the player's HeroEvent Ready, then each frame it sights hostile
// characters and the player, counts its timers down and runs its action:
// chasing and attacking, a ghost's charge, or walking its route. The turns,
// shots, spits and an arachnid's flight are timed routines that hold the
// state machine back through `isRotating` and `rangedAttackTimer`.
//
// Sight: a line is clear when nothing on a layer other than "Enemy",
// "Player", "Waypoints" and "Character" lies between its two ends; the ground
// under both feet does not count. An enemy sees the player through such a
// line, without a field of view, whatever its action. A friendly shooter's
// line to an enemy is blocked by other friendlies too. Chests and trees carry
// the tag "Enemy", but no one takes them for an enemy. The candidates come in
// the engine's lookup order, with their positions as SightCandidates took
// them at the frame's first look.
//
// Agents: every command to a navigation agent that is missing, disabled or
// off the mesh is skipped without a word. A melee swing, once the state
// machine turned the character to its target, comes from the animation: its
// "Punch" state lands MeleeAttackDamage and ends with MeleeAttackEnded.
//
// Projectiles are made from the level controller's templates, given this
// character's `attackDamage` as their damage and its object as their shooter,
// and moved by their routine until they are gone: a gun's shot 1.5 units
// every frame (a fixed step, so runs use a fixed frame time), a spit
// `throwingForce` units a second. Each flight keeps its own projectile, so
// shots in flight together do not disturb each other; the fields `bullet`,
// `newDirection` and `bulletLivingTime` show the latest one.
//
// A ghost's charge doubles its agent's speed and gives back the speed it had
// when the charge ends; a charge lets a held agent go.
//
// Routes (CharacterManagerRoutes.cpp): a route event of generation type 1
// that lists the character's `characterID` sends it, the level controller
// hands a created character its route with SetEvent. The actions
// "moveToWaypoint" and "moveToCharacter" walk it: a leg to a point of a
// waypoint's area (or a patrol point), the turn toward it first, the walk,
// and at its end a rest, an attack or idling; a character followed is
// reached within 1 on the ground plane. Arrivals at waypoints are reported
// by the waypoints' triggers (WaypointManager).
//
// The boss mutant's fight (CharacterManagerBoss.cpp): at the game start the
// boss camera comes on and the intro holds the player; the clips' events
// jump the boss to "Waypoint<lastWaypointID>", shake the ground and summon
// the routes of OnLevelEvents row 17; in "bossMutantAttack" it turns toward
// the player, breathes fire and meets each lost tenth of its hit points with
// a fire or a ground attack. Fire hurts every frame, but the player's number
// for it shows at most twice a second, with the damage summed since.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "game/characters/BaseCharacterManager.h"
#include "game/characters/BaseEventData.h"
#include "game/characters/SightCandidates.h"
#include "game/data/DictTypes.h"
#include "game/events/HeroEvent.h"
#include "game/events/RouteEvent.h"
#include "game/events/WaypointEvent.h"

class DataManager;
class PlayerManager;

namespace engine {
class Physics;
}

class CharacterManager : public BaseCharacterManager {
  // The level controller makes its characters as copies of its templates.
  ENGINE_CLONEABLE(CharacterManager)

 public:
  // Actions of the state machine.
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kMoveToWaypoint = "moveToWaypoint";
  static constexpr const char* kMoveToCharacter = "moveToCharacter";
  static constexpr const char* kAttackEnemy = "attackEnemy";
  static constexpr const char* kGhostSpecialAttack = "ghostSpecialAttack";
  static constexpr const char* kBossMutantAttack = "bossMutantAttack";
  static constexpr const char* kRunningFromPlayer = "running_from_player";

  // Weapon kinds (`weaponType`): 3 and 4 are ranged, every other value melee.
  static constexpr int kBareHands = 0;
  static constexpr int kKnife = 1;
  static constexpr int kBluntWeapon = 2;
  static constexpr int kPistol = 3;
  static constexpr int kRifle = 4;
  static bool IsRanged(int weapon) { return weapon == kPistol || weapon == kRifle; }

  // The route records (BaseEventData.h).
  using EventData = ::EventData;
  using BaseEventData = ::BaseEventData;

  CharacterManager();

  // ---- fields, in declaration order
  // Target object of the current leg: a waypoint, a patrol point or the character followed.
  engine::Ref<engine::GameObject> waypoint;
  // Where the agent was sent for the current leg.
  engine::Vector3 waypointPosition{0.0f, 0.0f, 0.0f};
  // Number of the target waypoint; for "moveToCharacter" the character's id (0: the player).
  int currentWaypoint = 0;
  // Finish waypoint of the last waypoint route.
  int lastWaypointID = 0;
  // The current leg has been set up.
  bool movingToWaypoint = false;
  // The current action; none at creation.
  std::string actionType;
  // Sub-state of the bosses.
  std::string subActionType = kIdle;
  // Hit points the bosses' phases saw in the previous frame.
  float prevHPValue = 0;
  // Advances only while the player is within `waitingForPlayerDistance`.
  bool isWaitingForPlayer = false;
  float waitingForPlayerDistance = 3;
  int routeID = 0;
  // 1: a friendly route, 2: an enemy route.
  int routeType = 0;
  bool isPatrolling = false;
  // At the end of its route the character attacks.
  bool attackPlayer = false;
  // Fixed patrol waypoint; 0: random patrol points.
  int patrolWaypoint = 0;
  // Seconds of rest between patrol legs.
  int patrolDelay = 5;
  // Name of the object whose children are the patrol points; "0": none.
  std::string patrolCircle = "0";
  // State cross-faded when a route ends; "0": none.
  std::string baseAnimation = "0";
  // 1: walk to a waypoint's exact position.
  int toWaypointCenter = 0;
  // True from the game start; nothing runs per frame before.
  bool isGameStarted = false;
  // A turn or a hit reaction holds the character; the state machine pauses.
  bool isRotating = false;
  // Waypoint number of the zone the character guards; 0: none.
  int permanentPatrolZoneID = 0;
  // The first sighting of the player plays a growl.
  bool isFirstTimeSeePlayer = true;
  // A ghost's charge runs.
  bool specialAttackInProgress = false;
  // A ghost waits for its howl to end.
  bool howlWaiting = false;
  // Seconds before the next shot or spit may start.
  float rangedAttackTimer = 0;
  // Cooldown of a ghost's contact damage.
  float ghostChargeTimer = 0;
  // Seconds before a ghost may start a new charge.
  float ghostUpdateActionTimer = 0;
  float bossMutantChargeTimer = 30;
  float bossMutantPrevAngle = 0;
  float bossMutantRandomMeleeTimer = 10;
  engine::Ref<engine::GameObject> bossMutantFireParticle;
  engine::Ref<engine::GameObject> bossMutantFireParticleLight;
  // The shots, copied from the level controller at the game start.
  std::shared_ptr<engine::Template> bulletPrefab;
  std::shared_ptr<engine::Template> muzzlePrefab;
  // The weapon model in hand; shots leave from it.
  engine::Ref<engine::GameObject> activeWeapon;
  // False from the set-up of a leg until the character turned toward its end.
  bool navMeshAgentHasBeenRotated = true;

  // ---- state of the routines
  // The flat direction of the latest turn, its speed in radians a second, and whether it runs.
  engine::Vector3 targetDir{0.0f, 0.0f, 0.0f};
  float rotateSpeedInRad = 0;
  bool rotatingInProgress = false;
  // The latest projectile, its flight direction (from where it was made to its aim point,
  // not normalised) and its seconds of flight.
  engine::Ref<engine::GameObject> bullet;
  engine::Vector3 newDirection{0.0f, 0.0f, 0.0f};
  float bulletLivingTime = 0;

  // ---- virtual operations: the base's slots, then the game start and the route
  void AdditionalTasks() override;
  // From the game start on: the state machine, then the death check.
  void Update() override;
  virtual void OnGameStarted(HeroEvent& ev);
  // A route of generation type 2 or 3 handed over by the level controller.
  virtual void SetEvent(EventData& row);

  // The per-frame state machine.
  void Manager();
  // The animation flag of a knife or a blunt weapon in hand.
  void SetWeaponAnimation();
  // Hit reaction: true holds the agent and the state machine (and stops the
  // body), false lets them go; an arachnid then flees, a ghost attacks again.
  void UpdateNavMeshAgent(bool disable);

  // Route events: a generation-type-1 route that lists this character sends it.
  void OnRouteEvent(RouteEvent& ev);
  void GetEventFromBase(BaseEventData& row);
  // The route a route event names, read from its FriendlyRoutes row (a friendly id first)
  // or its EnemiesRoutes row; false for an event naming neither. A route id without a row
  // throws the store's exception.
  static bool ReadRoute(const RouteEvent& ev, DataManager& dictionary, BaseEventData& row);
  // The player passing a guarded zone sends its guard back to walking it.
  void OnWaypointLeaved(WaypointEvent& ev);

  // ---- the boss mutant
  // The tenth of the hit points `x` out of `full`: 10 at full health, 9 below
  // 90 %, ..., 1 below 10 %, 0 or less at death. Both bosses' phases use it.
  static int HPTenth(float x, float full);
  // The game start of the boss: its camera on, a look at the player, the intro.
  void StartBossFight();
  // The intro: a roar, then "Start Rage" a frame later, with the player held.
  engine::Routine SetBossJumpAnimation();
  // The flamethrower on or off (its light and emissions, "flamethrower" or "idle").
  void SetBossMutantParticle(bool onOff);
  // Animation events of the boss's clips.
  void BossMutantJump();
  void BossMutantEarthquake();
  void SummonEnemies();
  // The wave effect at the boss and its damage.
  void GenerateExplosionWave();
  engine::Routine MoveBossToPoint();
  engine::Routine BossMutantEarthquakeIenumerator();
  engine::Routine CheckDamageFromWave();
  engine::Routine ReturnControlToPlayer();
  engine::Routine SummonEnemiesIterator();

  // The player's body takes `damage` at once: its number, its hit points and the player's health.
  static void DamagePlayer(PlayerManager& body, float damage);

  // ---- timed routines
  // Turns on the spot toward `point` with the turning animation, then lets the agent go.
  engine::Routine RotateToThePoint(engine::Vector3 point);
  // Turns toward `enemy` and, with a gun, shoots at it.
  engine::Routine RotateToTheSpecificEnemy(engine::Ref<engine::GameObject> enemy);
  // Picks the nearest visible enemy within reach, turns toward it and shoots;
  // "idle" when there is none.
  engine::Routine RotateToTheNearestEnemy();
  // A gun's shot 0.2 s after the call: at `to` raised by 0.65 with a target,
  // else level toward the point 3 units ahead of the player.
  engine::Routine FireBullet(engine::Vector3 to, bool hasEnemyToAttack);
  // An arachnid's spit from `from` at `to` raised by 0.65; holds its actions 3 s.
  engine::Routine FireBulletArachnid(engine::Vector3 from, engine::Vector3 to);
  // The angler worm's spit: the level controller's slime template, no hold, no flash.
  engine::Routine FireSlimeBullet(engine::Vector3 from, engine::Vector3 to);
  // An arachnid flees from the player for 3 s when its last attacker is within 5.
  engine::Routine RunningFromPlayer();

 protected:
  // The step of the action "bossMutantAttack".
  void BossMutantAttack();
  // Fire on the player's body this frame: its hit points and the player's
  // health drop by `amount` now, its number at most every 0.5 s with the sum.
  void BurnPlayer(PlayerManager& body, float amount);
  // The bosses' flame reach and turning speed from the settings.
  static float FlameDistance();
  static float BossRotationSpeed();
  // True when the player stands within `maxAngle` degrees of `fireForward` (both on the
  // ground plane, seen from this character) and within the flame reach.
  bool PlayerInFire(const engine::Vector3& fireForward, float maxAngle) const;
  // Turns part of the way toward facing the player, at the bosses' turning speed.
  void TurnTowardPlayer();
  // Emission on or off for a fire object and its children "Flames" and "Sparkles".
  static void SetFireEmission(engine::GameObject* fire, bool on);
  // Raises a RouteEvent for each route of `row`, `delay` seconds apart; an
  // "EnemiesRoutes" of "0" or [] raises none.
  engine::Routine RaiseSummonedRoutes(std::shared_ptr<DictTypes::OnLevelEvents> row);
  // The object the state machine's player checks read; none before the game start.
  PlayerManager* PlayerBody() const;

  // Ghost contact: the player's body entering the ghost's trigger during a charge.
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  // The common turn toward `target`, from this frame until the frame after it ends.
  engine::Routine Turn(engine::Vector3 target);
  // The flight of a spit made from `projectile` (and its flash from `flash`, when given).
  engine::Routine Spit(std::shared_ptr<engine::Template> projectile,
                       std::shared_ptr<engine::Template> flash, engine::Vector3 from,
                       engine::Vector3 to);
  // A projectile made from `source` at `at`, with this character's damage and as its shooter.
  engine::GameObject* MakeProjectile(const engine::Template& source, const engine::Vector3& at);
  // Turns `projectile` toward `aim`; returns its flight direction (also `newDirection`).
  engine::Vector3 AimProjectile(engine::GameObject& projectile, const engine::Vector3& aim);
  // A muzzle flash at `at`, turned as `projectile`, moved `lead` toward `aim`.
  void Flash(const engine::Template& source, const engine::Vector3& at,
             const engine::GameObject& projectile, const engine::Vector3& aim, float lead);
  // Moves `projectile` along `direction` from the next frame on, `stepLength` a frame (or a
  // second, with perSecond), until it is gone; it goes after 3 s.
  engine::Routine Fly(engine::Ref<engine::GameObject> projectile, engine::Vector3 direction,
                      float stepLength, bool perSecond);

  void AttackEnemy();
  void GhostSpecialAttack();
  // The walking actions.
  void MoveToWaypoint();
  void MoveToCharacter();
  // The target of a new leg; nullptr when there is none.
  engine::GameObject* LegTarget();
  // Where a leg to `target` ends: its position, or a random point of its area.
  engine::Vector3 LegDestination(const engine::GameObject& target);
  void ArriveAtWaypoint();
  void ArriveAtCharacter();
  // Steps 4 and 5 of the state machine.
  void SightHostileCharacters();
  void SightPlayer();
  // True when the line between the two points is clear for sight.
  bool ClearLine(const engine::Vector3& from, const engine::Vector3& to, std::uint32_t mask);
  // Chooses `enemyToAttack` for RotateToTheNearestEnemy.
  void ChooseNearestEnemy();
  // The live objects of the hostile side's tag, in lookup order, with their positions.
  const std::vector<SightCandidates::Candidate>& HostileCandidates();
  // The world's physics, for the sight lines.
  engine::Physics& Physics();
  // The character on `object` that may be fought: active, and no chest or tree.
  static CharacterManager* Fightable(const engine::GameObject& object);
  // Agent commands, skipped for an agent that is missing, disabled or off the mesh.
  bool AgentReady() const;
  void HoldAgent(bool stopped);
  void SendAgent(const engine::Vector3& to);
  // The agent's velocity magnitude; 0 without an agent.
  float AgentVelocity() const;
  // Not stopped, and faster than 1e-4.
  bool AgentMoving() const;
  // Animator parameters, skipped without an animator.
  void SetAnimatorSpeed(float speed);
  void SetAnimatorBool(const char* name, bool value);
  void CrossFade(const char* state, float seconds);

  float DistanceTo(const engine::GameObject& other) const;

  // Sight lines: every layer but "Enemy", "Player", "Waypoints" and "Character"; a friendly
  // shooter's lines leave "Character" in. Built once, at creation.
  std::uint32_t sightMask_ = 0;
  std::uint32_t shooterMask_ = 0;
  engine::Ref<PlayerManager> playerManager_;
  // Services of the world, which outlive its objects; looked up once, as every
  // look of every frame needs them.
  SightCandidates* candidates_ = nullptr;
  engine::Physics* physics_ = nullptr;
  // The speed a ghost's agent had before its charge doubled it.
  float speedBeforeCharge_ = 0;
  bool chargeSpeedTaken_ = false;
  // Registers the boss clips' events by name.
  static void RegisterBossEvents();
  // Fire damage waiting for its number, and the game time the last one showed.
  float flameDamageUnshown_ = 0;
  double flameDamageShownAt_ = -1.0e9;
};
