/*
 * Drives a character or a chest through a state machine: sightings and events set `actionType`,
 * and Manager runs the matching step each frame. Turns, shots and flights are routines that last
 * several frames. They steer the state machine through shared fields: `isRotating` blocks its
 * decisions during a turn, `rangedAttackTimer` holds them back after a shot, and a routine may set
 * `actionType` when it ends. Update does nothing until the Ready event has supplied the player and
 * the projectile templates. Agent orders go through helpers that skip an agent unable to take
 * them.
 */
#include "game/characters/CharacterManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/ExplodingProjectile.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/characters/SightCandidates.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/events/EventsServer.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// A turn ends once the direction is closer than this, in degrees.
constexpr float kTurnDone = 1.0f;
// Shots and spits aim this far above the target's feet.
constexpr float kAimLift = 0.65f;
// A gun's shot leaves this long after the decision, and flies this far every frame.
constexpr float kShotDelay = 0.2f;
constexpr float kShotStep = 1.5f;
// Distance from the weapon toward the aim at which the flash appears; a spit's flash is measured
// from the character's own position instead.
constexpr float kMuzzleLead = 0.2f;
constexpr float kSpitMuzzleLead = 0.5f;
// Seconds a projectile flies before it goes.
constexpr float kProjectileLife = 3.0f;
// Ahead of the player, where a shot without a target goes.
constexpr float kAheadOfPlayer = 3.0f;
// Replaces `attackDistance` for an arachnid; the hold below is the pause in seconds that each spit
// puts into `rangedAttackTimer`.
constexpr float kArachnidRange = 9.0f;
constexpr float kArachnidHold = 3.0f;
// Slower than this, an agent that is not stopped still counts as standing.
constexpr float kMovingSpeed = 1e-4f;
constexpr float kGhostAttackDistance = 7.0f;
// A charge aims this far past the player.
constexpr float kChargeOvershoot = 3.0f;
// Seconds from the start of a charge during which GhostSpecialAttack does not yet ask whether it
// has ended.
constexpr float kChargeCooldown = 1.0f;
// Seconds after a charge has touched the player during which further contact does no harm.
constexpr float kGhostContactCooldown = 3.0f;
constexpr float kAnimalPanicBoost = 3.0f;
// An arachnid flees when its attacker is this near, this far, for this long.
constexpr float kFleeReach = 5.0f;
constexpr float kFleeStride = 4.0f;
constexpr float kFleeSeconds = 3.0f;

constexpr const char* kMuzzlePointTag = "MuzzlePoint";

// The unit vector of `v`, or zero for a zero vector.
engine::Vector3 Unit(const engine::Vector3& v) {
  const float length = glm::length(v);
  return length > 0.0f ? v / length : engine::Vector3(0.0f);
}

engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0.0f;
  return v;
}

// `from` moved toward `to` by at most `maxDistance`, never past it.
engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to,
                            float maxDistance) {
  const engine::Vector3 toward = to - from;
  const float length = glm::length(toward);
  if (length <= maxDistance || !(length > 0.0f)) return to;
  return from + toward / length * maxDistance;
}

float GhostAttackDistance() {
  // The setting wins when it can be reached; the constant only stands in while the globals or
  // their settings are absent.
  return G::O && G::O->Settings ? G::O->Settings->ghostAttackDistance : kGhostAttackDistance;
}

}  // namespace

// ---- creation and the game start

CharacterManager::CharacterManager() {
  RegisterBossEvents();
}

void CharacterManager::AdditionalTasks() {
  EventsServer* bus = character_services::Bus();
  // A chest shares this class but needs no agent, weapon animation or sight masks, so it registers
  // its two listeners, finds its timer label and leaves early.
  if (isChest) {
    if (bus) {
      bus->AddListener(this, &CharacterManager::OnGameStarted);
      bus->AddListener(this, &BaseCharacterManager::OnSearchCorpseEvent);
    }
    if (chestType != ChestType::Tree) {
      chestTimer = gameObject()->Find("timer");
      engine::GameObject* text = gameObject()->Find("timer/Text (TMP)");
      chestTimerText = text ? text->GetComponent<engine::TextLabel3D>() : nullptr;
    }
    return;
  }
  agent = GetComponent<engine::NavMeshAgent>();
  if (agent) agent->SetIsStopped(true);
  if (entityType == EntityType::BossMutant) {
    // The boss does not walk: it jumps from waypoint to waypoint.
    if (agent) {
      agent->SetSpeed(0.0f);
      agent->SetIsStopped(true);
      agent->SetEnabled(false);
    }
    if (coll) coll->SetIsTrigger(true);
    if (rb) rb->SetIsKinematic(false);
    SetBossMutantParticle(false);
  }
  isRotating = false;
  movingToWaypoint = false;
  SetWeaponAnimation();
  const engine::Layers& layers = world().layers();
  // A sight line passes through the four named layers. The shooter's mask keeps "Character", so a
  // collider on that layer blocks the line that ChooseNearestEnemy tests.
  sightMask_ = layers.AllExcept({"Enemy", "Player", "Waypoints", "Character"});
  shooterMask_ = layers.AllExcept({"Enemy", "Player", "Waypoints"});
  if (bus) {
    bus->AddListener(this, &CharacterManager::OnRouteEvent);
    bus->AddListener(this, &BaseCharacterManager::OnSearchCorpseEvent);
    bus->AddListener(this, &CharacterManager::OnGameStarted);
    bus->AddListener(this, &CharacterManager::OnWaypointLeaved);
  }
}

void CharacterManager::Update() {
  // Manager works with the player that OnGameStarted finds, so nothing is decided before that
  // event.
  if (!isGameStarted) return;
  Manager();
  HPCheck();
}

void CharacterManager::OnGameStarted(HeroEvent& ev) {
  if (ev.status != HeroEvent::Status::Ready) return;
  player = world().FindWithTag(PlayerManager::kPlayerTag);
  playerManager_ = player ? player->GetComponent<PlayerManager>() : nullptr;
  if (player) {
    destination = player->transform()->position();
    // The agent learns where the player is; it stays stopped.
    if (AgentReady()) agent->SetDestination(destination);
  }
  isGameStarted = true;
  gameManager = LevelController::Of(world());
  if (gameManager) {
    const LevelTemplates templates = gameManager->CharacterTemplates();
    // An arachnid gets its own projectile and flash. Without a level controller both templates
    // stay as they were, and the firing routines end at once if the projectile is empty.
    const bool spits = entityType == EntityType::Arachnid;
    bulletPrefab = spits ? templates.arachnidBulletPrefab : templates.bulletPrefab;
    muzzlePrefab = spits ? templates.arachnidMuzzlePrefab : templates.muzzlePrefab;
  }
  if (entityType == EntityType::BossMutant) StartBossFight();
  if (isChest) ChestInit();
}

void CharacterManager::SetWeaponAnimation() {
  if (weaponType == kKnife) SetAnimatorBool("KnifeWeaponEquipped", true);
  if (weaponType == kBluntWeapon) SetAnimatorBool("BluntWeaponEquipped", true);
}

// ---- the state machine

void CharacterManager::Manager() {
  // While `isRotating` is set a routine owns the character. Without this test AttackEnemy would
  // start another turn in every frame of the current one.
  if (!isActive || isRotating || isChest) return;

  PlayerManager* body = PlayerBody();
  if (!body || !body->isActive) {
    // The player is down (or gone): everyone stands where it is and keeps its action.
    SetAnimatorBool("isAttacking", false);
    HoldAgent(true);
    return;
  }

  // The player is left out here because its state was judged just above through PlayerManager; any
  // other target must carry a CharacterManager.
  if (enemyToAttack && enemyToAttack.get() != player.get()) {
    auto* target = enemyToAttack->GetComponent<CharacterManager>();
    if (!target) {
      // Hit by something that is no character, such as a level's gun: no one to fight.
      enemyToAttack = nullptr;
    } else if (!target->isActive) {
      // Going idle matters for the sight check below, which only looks from idle and may therefore
      // find the next opponent in this same frame.
      enemyToAttack = nullptr;
      actionType = kIdle;
      SetAnimatorBool("isAttacking", false);
    }
  }

  if (playerSide == 1 || playerSide == 2) SightHostileCharacters();
  if (playerSide == 2) SightPlayer();

  const float dt = world().time().deltaTime();
  if (isAnimal) {
    if (DistanceTo(*player) <= panicDistance) StartRoutine(AnimalPanicMode(kAnimalPanicBoost));
    if (agent) {
      const engine::Vector3 velocity = agent->velocity();
      // A standing animal has no direction of travel, so the test keeps a zero velocity away from
      // LookRotation and the last facing stays.
      if (glm::dot(velocity, velocity) > std::numeric_limits<float>::denorm_min())
        transform()->SetRotation(engine::LookRotation(velocity));
    }
  }
  // Counted down ahead of the early returns below, so the contact cooldown also runs out while the
  // ghost is delayed or held.
  if (ghostChargeTimer > 0) ghostChargeTimer -= dt;
  // Holds back the actions but not the sightings above, which set it to 0; a character that
  // notices someone therefore acts in the same frame.
  if (delay > 0) {
    delay -= dt;
    return;
  }
  // No new action is chosen until the timer is out, but the agent may still be moving, so the
  // animation keeps following its speed.
  if (rangedAttackTimer > 0) {
    rangedAttackTimer -= dt;
    SetAnimatorSpeed(AgentVelocity());
    return;
  }
  // The character stands while the player is too far off and is released once the player has
  // caught up; only then does its action go on.
  if (isWaitingForPlayer) {
    if (DistanceTo(*player) > waitingForPlayerDistance) {
      HoldAgent(true);
      SetAnimatorSpeed(0.0f);
      return;
    }
    HoldAgent(false);
  }

  // Actions without a branch, such as kIdle and kRunningFromPlayer, need no step here: a flight is
  // carried by its own routine.
  if (actionType == kAttackEnemy)
    AttackEnemy();
  else if (actionType == kGhostSpecialAttack)
    GhostSpecialAttack();
  else if (actionType == kMoveToWaypoint)
    MoveToWaypoint();
  else if (actionType == kMoveToCharacter)
    MoveToCharacter();
  else if (actionType == kBossMutantAttack)
    BossMutantAttack();
}

void CharacterManager::SightHostileCharacters() {
  const bool ranged = IsRanged(weaponType);
  // Looking only from idle keeps a fight under way from being restarted. Enemies look with any
  // weapon, friendly characters only with a ranged one.
  if (!(playerSide == 2 || ranged) || actionType != kIdle) return;
  const engine::Vector3 position = transform()->position();
  // Both directions are unit vectors, so `characterFOV` is compared with a cosine, not an angle:
  // 0.5 would admit 60 degrees to either side.
  const engine::Vector3 forward = Unit(transform()->forward());
  // Every candidate that passes leads to the same attack, so the first one ends the look.
  for (const SightCandidates::Candidate& other : HostileCandidates()) {
    const float distance = glm::distance(position, other.position);
    if (distance > visibility) continue;
    // A melee fighter only notices a shooter, and only one it faces with nothing between.
    if (!ranged && !(glm::dot(forward, Unit(other.position - position)) > characterFOV)) continue;
    const CharacterManager* character = Fightable(*other.object);
    if (!character) continue;
    if (!ranged) {
      if (!IsRanged(character->weaponType)) continue;
      if (Physics().Raycast(position, forward, nullptr, distance, sightMask_)) continue;
    }
    delay = 0;
    // The candidate itself is not stored; a friendly shooter picks its target later, in
    // RotateToTheNearestEnemy.
    actionType = kAttackEnemy;
    return;
  }
}

void CharacterManager::SightPlayer() {
  // These cases run their own course: setting kAttackEnemy here would cut short a flight, a
  // ghost's charge or the boss's attack.
  if (actionType == kRunningFromPlayer || actionType == kGhostSpecialAttack ||
      entityType == EntityType::BossMutant)
    return;
  // Facing plays no part, unlike for a melee fighter looking at characters: a player within
  // `visibility` and in a clear line is noticed from behind too.
  if (DistanceTo(*player) > visibility) return;
  if (!ClearLine(transform()->position(), player->transform()->position(), sightMask_)) return;
  delay = 0;
  actionType = kAttackEnemy;
  if (isFirstTimeSeePlayer)
    character_services::PlaySound("zombie" + std::to_string(world().random().Range(1, 5)));
  isFirstTimeSeePlayer = false;
}

// Works in three bands of distance. Below the range the character stops and attacks, beyond the
// range plus `attackDistanceOffset` it pursues, and in between it keeps doing what it did, so it
// does not waver at the edge. For an arachnid with an offset of 1, a target at 8.5 is attacked,
// one at 9.5 changes nothing and one at 10.5 is chased.
void CharacterManager::AttackEnemy() {
  if (playerSide == 1) {
    if (IsRanged(weaponType)) StartRoutine(RotateToTheNearestEnemy());
    return;
  }
  if (playerSide != 2) return;

  // An enemy without a recorded target fights the player, which is why dropping `enemyToAttack`
  // does not end its attack.
  engine::GameObject* target = enemyToAttack ? enemyToAttack.get() : player.get();
  const bool arachnid = entityType == EntityType::Arachnid;
  const bool ranged = IsRanged(weaponType);
  float range = attackDistance;
  if (arachnid) {
    range = kArachnidRange;
    SetAnimatorBool("isAttacking", true);
  } else if (ranged) {
    range = weaponAttackDistance;
  }
  const float distance = DistanceTo(*target);
  // The ghost and the boss hand over to their own action before the distance bands are looked at;
  // Manager runs that action from the next frame on.
  if (entityType == EntityType::Ghost && distance <= GhostAttackDistance()) {
    actionType = kGhostSpecialAttack;
    return;
  }
  if (entityType == EntityType::BossMutant) {
    actionType = kBossMutantAttack;
    return;
  }

  if (distance < range) {
    // The turn holds Manager through `isRotating` and the spit through `rangedAttackTimer`;
    // without these holds a new pair of routines would start every frame.
    if (arachnid) {
      StartRoutine(FireBulletArachnid(transform()->position(), player->transform()->position()));
      StartRoutine(RotateToTheSpecificEnemy(target));
    }
    if (AgentMoving()) HoldAgent(true);
    SetAnimatorSpeed(0.0f);
    if (arachnid) return;
    if (ranged) {
      StartRoutine(RotateToTheSpecificEnemy(target));
    } else {
      // The swing and its damage come from the animation.
      SetAnimatorBool("isAttacking", true);
      RotateToTheEnemy(target->transform(), false);
    }
    return;
  }

  if (distance > range + attackDistanceOffset) {
    if (ranged || arachnid) {
      // Only a melee attack has a swing to wait for, so a shooter or arachnid may take up the
      // chase at once.
      isAttacking = false;
    } else if (isAttacking) {
      return;  // a swing is finished first
    }
    HoldAgent(false);
    SetAnimatorBool("isAttacking", false);
    SendAgent(target->transform()->position());
    SetAnimatorSpeed(AgentVelocity());
    // To let the player go for good, this distance must exceed `visibility` or something must
    // block the line; otherwise SightPlayer sets the attack again in the next frame.
    if (distance > pursuitDistance) {
      enemyToAttack = nullptr;
      if (permanentPatrolZoneID != 0) {
        // Back to guarding its zone.
        isPatrolling = true;
        currentWaypoint = 0;
        patrolWaypoint = permanentPatrolZoneID;
      }
      actionType = kMoveToWaypoint;
    }
  }
}

// Goes through three phases told apart by flags. With neither set it starts a charge; with
// `specialAttackInProgress` it waits until the agent has no path left; with `howlWaiting` it
// stands until UpdateNavMeshAgent clears the flag and puts the ghost back to kAttackEnemy.
void CharacterManager::GhostSpecialAttack() {
  SetAnimatorSpeed(AgentVelocity());
  // Set when a charge starts, so the charge lasts at least that long before a missing path can be
  // read as its end.
  if (ghostUpdateActionTimer > 0) {
    ghostUpdateActionTimer -= world().time().deltaTime();
    return;
  }
  if (howlWaiting) return;
  if (specialAttackInProgress) {
    if (agent && (agent->hasPath() || agent->pathPending())) return;
    // The charge is over: the ghost howls at the player, and the howl's end sends it back.
    specialAttackInProgress = false;
    SetAnimatorBool("SpecialAttack", false);
    howlWaiting = true;
    // The flag makes sure that only a speed really saved at the start of this charge is written
    // back.
    if (agent && chargeSpeedTaken_) agent->SetSpeed(speedBeforeCharge_);
    chargeSpeedTaken_ = false;
    transform()->LookAt(player->transform()->position());
    return;
  }
  ghostUpdateActionTimer = kChargeCooldown;
  specialAttackInProgress = true;
  SetAnimatorBool("SpecialAttack", true);
  character_services::PlaySound("ghost_attack");
  const engine::Vector3 target = player->transform()->position();
  HoldAgent(false);
  // The goal lies behind the player, so the ghost runs through instead of stopping short: with the
  // player 7 units away it is sent 10 units.
  SendAgent(target + Unit(target - transform()->position()) * kChargeOvershoot);
  if (agent) {
    // Saved before it is doubled, so that the end of the charge can restore it: 3.5 becomes 7 and
    // then 3.5 again.
    speedBeforeCharge_ = agent->speed();
    chargeSpeedTaken_ = true;
    agent->SetSpeed(2.0f * speedBeforeCharge_);
  }
}

void CharacterManager::OnTriggerEnter(engine::Collider& other) {
  // Contact hurts only during a charge, and the cooldown keeps one pass through several of the
  // player's colliders from counting more than once.
  if (entityType != EntityType::Ghost || ghostChargeTimer > 0 || !specialAttackInProgress) return;
  engine::GameObject* entering = other.gameObject();
  if (!entering->CompareTag(PlayerManager::kPlayerTag)) return;
  ghostChargeTimer = kGhostContactCooldown;
  auto* body = entering->GetComponent<PlayerManager>();
  if (!body) body = PlayerBody();
  if (!body) return;
  body->ShowDamage(attackDamage, false);
  body->hp -= attackDamage;
  // The hit is booked both on the body and in the player's state; the state receives whole points,
  // so damage of 12.7 takes 12 from it.
  if (PlayerData* state = character_services::Player())
    state->changeHealth(-static_cast<float>(static_cast<int>(attackDamage)));
}

// With `disable` true the agent stops and `isRotating` pauses Manager as well, until a call with
// false frees both. The arachnid and ghost branches run for either value, so each call may start a
// flight or end a howl.
void CharacterManager::UpdateNavMeshAgent(bool disable) {
  if (!agent || !agent->isActiveAndEnabled()) return;
  agent->SetIsStopped(disable);
  isRotating = disable;
  if (disable && rb) rb->SetVelocity(engine::Vector3(0.0f));
  if (entityType == EntityType::Arachnid) StartRoutine(RunningFromPlayer());
  if (entityType == EntityType::Ghost) {
    howlWaiting = false;
    actionType = kAttackEnemy;
  }
}

// ---- turns

engine::Routine CharacterManager::Turn(engine::Vector3 target) {
  // Each turn keeps its own direction and speed; the fields show the latest.
  const engine::Vector3 direction = Flat(target - transform()->position());
  // `rotateSpeed` is in degrees a second while RotateTowards takes radians: 180 becomes about
  // 3.14, and a frame of 0.02 seconds turns by at most 3.6 degrees.
  const float speed = rotateSpeed * kDegreesToRadians;
  targetDir = direction;
  rotateSpeedInRad = speed;
  rotatingInProgress = true;
  // The loop runs on a local flag because another turn may write `rotatingInProgress` meanwhile.
  // The direction is fixed at the start, so a target that moves is not followed.
  bool turning = true;
  while (turning) {
    const engine::Vector3 forward = transform()->forward();
    // A zero direction gives an angle of 0: there is nothing to turn to.
    if (engine::Angle(direction, forward) < kTurnDone) {
      turning = false;
      rotatingInProgress = false;
    }
    const engine::Vector3 turned =
        engine::RotateTowards(forward, direction, speed * world().time().deltaTime(), 0.0f);
    transform()->SetRotation(engine::LookRotation(turned, engine::kUp));
    co_await engine::NextFrame();
  }
}

engine::Routine CharacterManager::RotateToThePoint(engine::Vector3 point) {
  world().log().Info("RotateToThePoint: " + engine::ToText(point));
  isRotating = true;
  const engine::Vector3 forward = Unit(Flat(transform()->forward()));
  const engine::Vector3 toPoint = Unit(Flat(point - transform()->position()));
  // The sign of the cross product's height gives the side: facing (0, 0, 1) with the point toward
  // (1, 0, 0) yields +1, a right turn. A point straight ahead or behind yields 0 and counts as
  // right.
  CrossFade(glm::cross(forward, toPoint).y >= 0.0f ? "Turn Right" : "Turn Left", 0.1f);
  co_await Turn(point);
  CrossFade("Idle", 0.1f);
  HoldAgent(false);
  isRotating = false;
}

engine::Routine CharacterManager::RotateToTheSpecificEnemy(engine::Ref<engine::GameObject> enemy) {
  if (!enemy) co_return;
  isRotating = true;
  co_await Turn(enemy->transform()->position());
  isRotating = false;
  // The arachnid's spit was already started by AttackEnemy alongside this turn, so no bullet
  // follows.
  if (entityType == EntityType::Arachnid) co_return;
  if (weaponType == kRifle) CrossFade("Rifle", 0.1f);
  if (weaponType == kPistol) CrossFade("Pistol", 0.1f);
  // The target may be gone after the frames spent turning, hence the second test; its position is
  // read anew so the shot goes where it stands now.
  if (enemy) StartRoutine(FireBullet(enemy->transform()->position(), true));
}

engine::Routine CharacterManager::RotateToTheNearestEnemy() {
  isRotating = true;
  // ChooseNearestEnemy leaves the field alone when it finds no one, so the old target must be
  // cleared first or it would be shot at again.
  enemyToAttack = nullptr;
  ChooseNearestEnemy();
  if (!enemyToAttack) {
    // Each way out has to clear the flag, or Manager would stay blocked; from idle the sight check
    // can start a new attack.
    isRotating = false;
    actionType = kIdle;
    co_return;
  }
  co_await Turn(enemyToAttack->transform()->position());
  isRotating = false;
  if (weaponType == kPistol) CrossFade("Pistol", 0.1f);
  if (weaponType == kRifle) CrossFade("Rifle", 0.1f);
  if (enemyToAttack) StartRoutine(FireBullet(enemyToAttack->transform()->position(), true));
}

void CharacterManager::ChooseNearestEnemy() {
  const engine::Vector3 eye =
      activeWeapon ? activeWeapon->transform()->position() : transform()->position();
  const engine::Vector3 position = transform()->position();
  const bool ranged = IsRanged(weaponType);
  // Starting at infinity lets the first valid candidate win, and each later one must be strictly
  // nearer. The line test comes last, so it is only made for a candidate that would become the new
  // best.
  float best = std::numeric_limits<float>::infinity();
  for (const SightCandidates::Candidate& other : HostileCandidates()) {
    const float distance = glm::distance(position, other.position);
    if (!(distance < weaponAttackDistance) || !(distance < best)) continue;
    if (!Fightable(*other.object)) continue;
    if (ranged && !ClearLine(eye, other.position, shooterMask_)) continue;
    enemyToAttack = other.object;
    best = distance;
  }
}

// ---- shots and spits

engine::Routine CharacterManager::FireBullet(engine::Vector3 to, bool hasEnemyToAttack) {
  if (!bulletPrefab) co_return;
  // This copy keeps the template alive across the wait, even if `bulletPrefab` is replaced in the
  // meantime.
  const std::shared_ptr<engine::Template> source = bulletPrefab;
  // Set before the wait, so Manager is held from the decision on; the delay between shots
  // therefore includes the time until the bullet leaves.
  rangedAttackTimer = pistolFireDelay;
  co_await engine::Wait(kShotDelay);
  // The weapon may have gone during the wait, and both the bullet and its flash start from it.
  if (!activeWeapon) co_return;
  engine::GameObject* shot = MakeProjectile(*source, activeWeapon->transform()->position());
  if (!shot) co_return;
  const engine::Vector3 start = shot->transform()->position();
  // With neither a target nor a player the aim stays at the start, which makes the direction zero
  // and leaves the bullet in place.
  engine::Vector3 aim = start;
  if (hasEnemyToAttack) {
    aim = to + engine::kUp * kAimLift;
  } else if (player) {
    aim = player->transform()->position() + player->transform()->forward() * kAheadOfPlayer;
    // Levels the aim with the bullet's start, so a shot without a target flies horizontally.
    aim.y = start.y;
  }
  const engine::Vector3 direction = AimProjectile(*shot, aim);
  if (muzzlePrefab) {
    const auto& points = FindObjectsByTag(activeWeapon.get(), kMuzzlePointTag);
    const engine::Vector3 at = !points.empty() && points.front()
                                   ? points.front()->transform()->position()
                                   : activeWeapon->transform()->position();
    Flash(*muzzlePrefab, at, *shot, aim, kMuzzleLead);
  }
  co_await Fly(shot, direction, kShotStep, false);
  co_await engine::Wait(pistolFireDelay);
}

engine::Routine CharacterManager::FireBulletArachnid(engine::Vector3 from, engine::Vector3 to) {
  if (!bulletPrefab) co_return;
  rangedAttackTimer = kArachnidHold;
  co_await Spit(bulletPrefab, muzzlePrefab, from, to);
}

engine::Routine CharacterManager::FireSlimeBullet(engine::Vector3 from, engine::Vector3 to) {
  // The level controller kept from the game start is preferred and looked up only if absent. This
  // spit has no flash and does not touch `rangedAttackTimer`, so Manager goes on deciding.
  LevelController* level = gameManager ? gameManager.get() : LevelController::Of(world());
  std::shared_ptr<engine::Template> slime =
      level ? level->CharacterTemplates().slimeBulletPrefab : nullptr;
  if (!slime) co_return;
  co_await Spit(std::move(slime), nullptr, from, to);
}

engine::Routine CharacterManager::Spit(std::shared_ptr<engine::Template> projectile,
                                       std::shared_ptr<engine::Template> flash,
                                       engine::Vector3 from, engine::Vector3 to) {
  engine::GameObject* shot = MakeProjectile(*projectile, from);
  if (!shot) co_return;
  const engine::Vector3 aim = to + engine::kUp * kAimLift;
  const engine::Vector3 direction = AimProjectile(*shot, aim);
  if (flash) Flash(*flash, transform()->position(), *shot, aim, kSpitMuzzleLead);
  // Here `throwingForce` is a speed in units a second: at 10, a frame of 0.02 seconds moves the
  // spit by 0.2.
  co_await Fly(shot, direction, throwingForce, true);
}

engine::GameObject* CharacterManager::MakeProjectile(const engine::Template& source,
                                                     const engine::Vector3& at) {
  engine::GameObject* made = world().Instantiate(source, at, engine::IdentityRotation());
  if (!made) return nullptr;
  // Damage and shooter are written into the projectile now, so a later change of `attackDamage`
  // does not reach one already in flight.
  if (auto* projectile = made->GetComponentInChildren<ExplodingProjectile>(true)) {
    projectile->damage = attackDamage;
    projectile->whoShot = gameObject();
  }
  // Holds only the latest projectile; each Fly routine keeps its own reference, so overlapping
  // shots do not disturb one another.
  bullet = made;
  return made;
}

engine::Vector3 CharacterManager::AimProjectile(engine::GameObject& projectile,
                                                const engine::Vector3& aim) {
  const engine::Vector3 direction = aim - projectile.transform()->position();
  newDirection = direction;
  // A zero direction has no facing, so the projectile then keeps the rotation it was created with.
  if (glm::length(direction) > 0.0f)
    projectile.transform()->SetRotation(engine::LookRotation(direction));
  return direction;
}

void CharacterManager::Flash(const engine::Template& source, const engine::Vector3& at,
                             const engine::GameObject& projectile, const engine::Vector3& aim,
                             float lead) {
  // The flash never passes the aim: with a lead of 0.2 and an aim only 0.1 away it appears on the
  // aim itself.
  world().Instantiate(source, MoveTowards(at, aim, lead), projectile.transform()->rotation());
}

engine::Routine CharacterManager::Fly(engine::Ref<engine::GameObject> projectile,
                                      engine::Vector3 direction, float stepLength, bool perSecond) {
  // A zero direction leaves the projectile where it is until its time is up.
  const engine::Vector3 unit = Unit(direction);
  co_await engine::NextFrame();
  // Counted per routine, since several projectiles may fly at once; `bulletLivingTime` follows
  // only the one that `bullet` names.
  float living = 0;
  if (bullet == projectile) bulletLivingTime = living;
  // The reference is tested again after each frame because the projectile may be destroyed from
  // elsewhere before its time is up, which also ends the routine.
  while (projectile) {
    const float dt = world().time().deltaTime();
    if (living < kProjectileLife) {
      engine::Transform* moved = projectile->transform();
      moved->SetPosition(moved->position() + unit * (perSecond ? stepLength * dt : stepLength));
      living += dt;
      if (bullet == projectile) bulletLivingTime = living;
    } else {
      world().Destroy(projectile.get());
    }
    co_await engine::NextFrame();
  }
}

engine::Routine CharacterManager::RunningFromPlayer() {
  if (!guyWhoShotMeLast) co_return;
  // Whether to flee depends on the distance to the last attacker, but the way out is taken from
  // the player's position. Each early exit leaves `actionType` untouched.
  const float distance = DistanceTo(*guyWhoShotMeLast);
  world().log().Info("RunningFromPlayer: " + engine::ToText(distance));
  if (!(distance <= kFleeReach) || !player) co_return;
  const engine::Vector3 away = Unit(transform()->position() - player->transform()->position());
  // Standing on the player there is no way away from it.
  if (away == engine::Vector3(0.0f)) co_return;
  // This value keeps SightPlayer from turning the arachnid back to the attack before the wait
  // below is over.
  actionType = kRunningFromPlayer;
  if (AgentReady()) {
    agent->SetIsStopped(false);
    // The goal is measured from the arachnid itself: at x = 2 with the player at x = 0, it runs to
    // x = 6.
    agent->SetDestination(transform()->position() + away * kFleeStride);
  }
  co_await engine::Wait(kFleeSeconds);
  actionType = kAttackEnemy;
}

// ---- helpers

bool CharacterManager::ClearLine(const engine::Vector3& from, const engine::Vector3& to,
                                 std::uint32_t mask) {
  return !Physics().Linecast(from, to, nullptr, mask);
}

const std::vector<SightCandidates::Candidate>& CharacterManager::HostileCandidates() {
  // The service is fetched on first use and then kept. Side 1 looks among the enemies, and any
  // other side among the characters.
  if (!candidates_) candidates_ = &world().GetService<SightCandidates>();
  return candidates_->Of(playerSide == 1 ? kEnemyTag : kCharacterTag);
}

engine::Physics& CharacterManager::Physics() {
  if (!physics_) physics_ = &engine::Physics::Of(world());
  return *physics_;
}

CharacterManager* CharacterManager::Fightable(const engine::GameObject& object) {
  auto* character = object.GetComponent<CharacterManager>();
  // Chests carry this same component, so they have to be ruled out here along with characters no
  // longer active.
  return character && character->isActive && !character->isChest ? character : nullptr;
}

PlayerManager* CharacterManager::PlayerBody() const {
  return playerManager_.get();
}

bool CharacterManager::AgentReady() const {
  // HoldAgent and SendAgent rely on this test and silently do nothing when it fails, for example
  // for the boss, whose agent is disabled at creation.
  return agent && agent->isActiveAndEnabled() && agent->isOnNavMesh();
}

void CharacterManager::HoldAgent(bool stopped) {
  if (AgentReady()) agent->SetIsStopped(stopped);
}

void CharacterManager::SendAgent(const engine::Vector3& to) {
  if (AgentReady()) agent->SetDestination(to);
}

float CharacterManager::AgentVelocity() const {
  return agent ? glm::length(agent->velocity()) : 0.0f;
}

bool CharacterManager::AgentMoving() const {
  return agent && !agent->isStopped() && AgentVelocity() > kMovingSpeed;
}

void CharacterManager::SetAnimatorSpeed(float speed) {
  if (animator) animator->SetFloat("Speed", speed);
}

void CharacterManager::SetAnimatorBool(const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void CharacterManager::CrossFade(const char* state, float seconds) {
  if (animator) animator->CrossFade(state, seconds);
}

float CharacterManager::DistanceTo(const engine::GameObject& other) const {
  return glm::distance(transform()->position(), other.transform()->position());
}
