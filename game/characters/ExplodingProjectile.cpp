/*
 * Carries a shot from creation to its end: each physics step tests the stretch just travelled, and
 * a hit is sorted into wall, creature, player or barrel before the damage and effects follow.
 * Physical contacts and the fuse are separate ways in, and they meet the ray test in End and
 * Explode. These two set spent_, which the step, contact and explosion methods check first,
 * because a stopped missile stays in the world for a while with its callbacks still arriving.
 * Awake must record the position before the first physics step runs.
 */
#include "game/characters/ExplodingProjectile.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/characters/BaseCharacterManager.h"
#include "game/characters/BlockingWindows.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/GiantWormManager.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/events/EnemyHPEvent.h"
#include "game/events/EventsServer.h"

namespace {

// Height above a creature's own position at which blood, and the optional impact on creatures,
// appear.
constexpr float kBloodLift = 0.65f;
constexpr float kMissileAfterlife = 5.0f;

// The rotation that turns the world's forward direction into `direction`;
// none for a zero direction.
engine::Quaternion ForwardTo(const engine::Vector3& direction) {
  const float length = glm::length(direction);
  // The negated test also catches a length that is not a number, so the division below only sees a
  // positive length.
  if (!(length > 0.0f)) return engine::IdentityRotation();
  return engine::Quaternion(engine::kForward, direction / length);
}

// Decides whether a hit looks for a character at all. A barrel's tag is not listed, so a barrel
// gets the wall impact and loses its hit points separately in CheckCollision.
bool IsCreatureTag(const engine::GameObject& object) {
  return object.CompareTag("Enemy") || object.CompareTag("Character") ||
         object.CompareTag("Player") || object.CompareTag("Animal");
}

bool IsBoss(const BaseCharacterManager& creature) {
  return creature.entityType == BaseCharacterManager::EntityType::BossMutant ||
         creature.entityType == BaseCharacterManager::EntityType::GiantWormBoss;
}

}  // namespace

// Left at its default, previousPosition would make the first ray start at the world's origin and
// strike whatever lies between there and the muzzle.
void ExplodingProjectile::Awake() {
  // From where it was made: the start step comes only after the next physics steps.
  previousPosition = transform()->position();
}

void ExplodingProjectile::Start() {
  thisRigidbody = GetComponent<engine::Rigidbody>();
  thisCollider = GetComponent<engine::Collider>();
  if (Missile)
    if (engine::GameObject* target = world().FindWithTag("Target"))
      missileTarget = target->transform();
}

void ExplodingProjectile::Update() {
  if (spent_) return;
  // Counts even without a fuse, because FixedUpdate reads it to delay turning along the velocity.
  timer += world().time().deltaTime();
  if (explodeOnTimer && timer >= explosionTimer) Explode();
}

void ExplodingProjectile::FixedUpdate() {
  if (spent_) return;
  if (Missile) {
    // Growth compounds: a speed of 100 with a multiplier of 0.1 pushes with 110, then 121. A speed
    // of 0 stays 0.
    projectileSpeed += projectileSpeed * projectileSpeedMultiplier;
    if (missileTarget) transform()->LookAt(*missileTarget);
    if (thisRigidbody) thisRigidbody->AddForce(transform()->forward() * projectileSpeed);
  }
  // Comes after the thrust, so a homing missile is pushed toward its target before it is turned
  // along its actual velocity. At zero velocity the old rotation stays.
  if (LookRotation && timer >= 0.05f && thisRigidbody) {
    const engine::Vector3 velocity = thisRigidbody->velocity();
    if (glm::length(velocity) > 0.0f) transform()->SetRotation(engine::LookRotation(velocity));
  }
  // The position is stored only after the test. A hit moves the projectile to the hit point, so a
  // shot that waits for its fuse starts its next stretch there.
  CheckCollision(previousPosition);
  previousPosition = transform()->position();
}

// `hit` is meaningful only when this returns true; on false it may still hold one of the
// projectile's own colliders.
bool ExplodingProjectile::CastPastSelf(const engine::Vector3& origin,
                                       const engine::Vector3& direction, float distance,
                                       engine::RaycastHit& hit) {
  engine::Physics& physics = engine::Physics::Of(world());
  // A hit without an object does not count as own; it is returned and CheckCollision drops it.
  auto isOwn = [this](const engine::RaycastHit& h) {
    const engine::GameObject* object = h.gameObject();
    return object && object->transform()->IsChildOf(transform());
  };
  if (!physics.Raycast(origin, direction, &hit, distance, kHitMask)) return false;
  if (!isOwn(hit)) return true;
  // Rare: a projectile whose own collider lies on a hit layer. Look past it.
  for (const engine::RaycastHit& each : physics.RaycastAll(origin, direction, distance, kHitMask))
    if (!isOwn(each)) {
      hit = each;
      return true;
    }
  return false;
}

void ExplodingProjectile::CheckCollision(const engine::Vector3& prevPos) {
  if (spent_) return;
  const engine::Vector3 stretch = transform()->position() - prevPos;
  // Going from (0,0,0) to (0,0,3) gives distance 3 and direction (0,0,1), so the ray covers
  // exactly the stretch. A projectile that has not moved has no direction to test.
  const float distance = glm::length(stretch);
  if (!(distance > 0.0f)) return;
  engine::RaycastHit hit;
  if (!CastPastSelf(prevPos, stretch / distance, distance, hit)) return;
  engine::GameObject* target = hit.gameObject();
  if (!target || target->layer() == kIgnoredLayer || target == whoShot.get() ||
      target->CompareTag("PlayerPunchCollider") || target->CompareTag("SleepingEnemy"))
    return;

  // Must precede the damage: HitCreature tells front from back by the projectile's position, and a
  // later timed explosion appears there too.
  transform()->SetPosition(hit.point);
  const engine::Quaternion impactRotation = ForwardTo(hit.normal);
  auto* creature = IsCreatureTag(*target) ? target->GetComponent<BaseCharacterManager>() : nullptr;
  if (!creature) {
    Impact(hit.point, impactRotation);
  } else {
    // A chest takes no damage and sheds no blood, yet it still stops the shot through End.
    if (!creature->isChest) {
      if (target->CompareTag(PlayerManager::kPlayerTag))
        HitPlayer(*creature);
      else
        HitCreature(*creature, *target);
      Blood(*target);
    }
    // Placed from the creature's position rather than the point the ray struck; only the rotation
    // comes from the hit.
    if (alwaysShowImpact)
      Impact(target->transform()->position() + engine::kUp * kBloodLift, impactRotation);
  }
  if (target->CompareTag("Barrel"))
    if (auto* barrel = target->GetComponent<BaseCharacterManager>(); barrel && barrel->isActive)
      barrel->hp -= damage;
  End();
}

void ExplodingProjectile::HitCreature(BaseCharacterManager& creature, engine::GameObject& target) {
  // The isInvisible flag is how GiantWormManager makes shots harmless while the worm rises or
  // breathes fire.
  if (!creature.isActive || creature.isInvisible) return;
  character_services::PlaySound("bullethit_" + std::to_string(world().random().Range(1, 2)));
  // The creature learns who hit it before the hit's side effects, so a friendly keeps its
  // hit points after this hit and the wear of the shooter's gear follows this shooter.
  if (whoShot) {
    creature.enemyToAttack = whoShot;
    creature.guyWhoShotMeLast = whoShot;
  }
  creature.hp -= damage;
  creature.ShowDamage(damage, false);
  // Sent after the subtraction, so it carries the new share: 120 of 200 hit points, hit for 20,
  // reports 50.
  if (EventsServer* bus = character_services::Bus())
    bus->Invoke(EnemyHPEvent{.hpPerc = creature.hp / creature.dictHP * 100.0f,
                             .enemyId = creature.enemyTypeID,
                             .isCharacterID = false});
  engine::Animator* animator = target.GetComponent<engine::Animator>();
  if (auto* worm = dynamic_cast<GiantWormManager*>(&creature); worm && worm->readyToAttack)
    TailHit(animator);
  // Animals lose hit points but get neither the hit reaction nor the switch to attacking.
  if (creature.isAnimal) return;
  if (animator && !IsBoss(creature)) {
    // The vector runs from shot to target, so a shot from the front opposes the target's forward.
    // With toTarget (0,0,1) and forward (0,0,-1) the result is -1 and "Rifle Hit" plays; with
    // forward (0,0,1) it is 1 and "Rifle Back Hit" plays. Coinciding positions give 0, which
    // counts as the front.
    const engine::Vector3 toTarget = target.transform()->position() - transform()->position();
    const float facing =
        glm::dot(glm::length(toTarget) > 0.0f ? glm::normalize(toTarget) : toTarget,
                 target.transform()->forward());
    const char* reaction = facing <= 0.0f ? "Rifle Hit" : "Rifle Back Hit";
    // A reaction already playing is not restarted, and controllers without the state are left
    // alone. The freeze below therefore comes only with a newly started reaction.
    if (!animator->IsInState(reaction, 0) &&
        animator->HasState(animator->GetLayerIndex("Base Layer"), reaction)) {
      animator->CrossFade(reaction, 0.0f);
      if (target.name() == "Ape_beast(Clone)") creature.FreezeEnemy(2.0f);
    }
  }
  if (auto* character = dynamic_cast<CharacterManager*>(&creature))
    character->actionType = CharacterManager::kAttackEnemy;
}

// Only the idle tail may be interrupted; without an animator or the flinch state, nothing happens.
void ExplodingProjectile::TailHit(engine::Animator* animator) {
  // The worm's tail flinches, once at a time.
  if (!animator || !animator->IsInState("Tail Idle", 0) || animator->IsInState("Tail Get Hit", 0))
    return;
  if (animator->HasState(animator->GetLayerIndex("Base Layer"), "Tail Get Hit"))
    animator->CrossFade("Tail Get Hit", 0.0f);
}

void ExplodingProjectile::HitPlayer(BaseCharacterManager& body) {
  // While a blocking window is open the player takes no damage, although the shot still ends.
  if (BlockingWindows::IsAnyOpen(world()) || !body.isActive) return;
  body.hp -= damage;
  body.ShowDamage(damage, false);
  // The player's health drops by whole points, cut toward zero: damage 12.7 takes 12.7 from the
  // body's hp but 12 from the health.
  if (PlayerData* state = character_services::Player())
    state->changeHealth(-static_cast<float>(static_cast<int>(damage)));
}

void ExplodingProjectile::Blood(const engine::GameObject& target) {
  if (!bloodPrefab) return;
  const engine::Vector3 at = target.transform()->position();
  world().Instantiate(*bloodPrefab, at + engine::kUp * kBloodLift, ForwardTo(at));
}

void ExplodingProjectile::Impact(const engine::Vector3& point, const engine::Quaternion& rotation) {
  if (impactPrefab) world().Instantiate(*impactPrefab, point, rotation);
}

void ExplodingProjectile::End() {
  // A timed shot that is no missile stays live here, with spent_ still false, so it can go on
  // hitting things until Explode.
  if (explodeOnTimer && !Missile) return;
  spent_ = true;
  if (!Missile) {
    world().Destroy(gameObject());
    return;
  }
  // The missile's object outlives its hit by kMissileAfterlife seconds, so its collider, particles
  // and motion are stopped by hand.
  if (thisCollider) thisCollider->SetEnabled(false);
  if (particleKillGroup) particleKillGroup->SetActive(false);
  if (thisRigidbody) thisRigidbody->SetVelocity(engine::Vector3(0.0f));
  world().Destroy(gameObject(), kMissileAfterlife);
}

void ExplodingProjectile::OnCollisionEnter(const engine::Collision& collision) {
  if (spent_) return;
  const engine::GameObject* other = collision.gameObject();
  // Both the tag and the layer must match; an "FX" object on another layer still ends the shot.
  if (other && other->CompareTag("FX") && other->layer() == kIgnoredLayer) return;
  if (collision.contactCount() > 0) {
    const engine::ContactPoint& contact = collision.GetContact(0);
    Impact(contact.point,
           ignorePrevRotation ? engine::IdentityRotation() : ForwardTo(contact.normal));
  }
  End();
}

// Creates the effect and removes the projectile, but deals no damage itself.
void ExplodingProjectile::Explode() {
  if (spent_) return;
  spent_ = true;
  if (explosionPrefab)
    world().Instantiate(*explosionPrefab, transform()->position(), engine::IdentityRotation());
  world().Destroy(gameObject());
}
