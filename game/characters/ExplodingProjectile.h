#pragma once

// ExplodingProjectile: the component on every projectile: the bullets of the
// characters and of the player, the spit of arachnids and worms, the rounds
// of a level's machine gun. The shooter creates it from a template, sets
// `damage` and `whoShot` and moves it; at every physics step this component
// casts a ray along the stretch the projectile covered since the previous
// step, so it finds what it passed through whatever the frame rate, applies
// the damage, makes the creature react and turn on the shooter, and creates
// the impact, blood and explosion effects. A template may also make it a
// physics-driven homing missile, or have it explode on a timer.
//
// The stretch counts from where the projectile was created, so a shot moved
// in the frame it was fired loses nothing before its first physics step.
//
// What is never hit: layer 14, "Waypoints" (the non-blocking volumes and the
// projectiles themselves), and the projectile's own colliders. When the first
// thing on the stretch is its shooter, or is tagged "PlayerPunchCollider" or
// "SleepingEnemy", the shot flies on and the rest of that stretch goes
// untested. A creature tag ("Enemy", "Character", "Player", "Animal") on an
// object without a character counts as a wall. Rays hit triggers too.
// Physical contacts of the projectile's own body make an impact but never
// damage.

#include <cstdint>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameLayers.h"
#include "game/core/MegaBehavior.h"

class BaseCharacterManager;

class ExplodingProjectile : public MegaBehavior {
 public:
  // The layer that projectiles never hit.
  static constexpr int kIgnoredLayer = GameLayers::kWaypoints;

  std::shared_ptr<engine::Template> impactPrefab;
  std::shared_ptr<engine::Template> explosionPrefab;
  std::shared_ptr<engine::Template> bloodPrefab;
  // Taken at start.
  engine::Ref<engine::Rigidbody> thisRigidbody;
  // Hidden when a missile stops.
  engine::Ref<engine::GameObject> particleKillGroup;
  // Taken at start.
  engine::Ref<engine::Collider> thisCollider;
  // Faces along its physics velocity.
  bool LookRotation = true;
  bool Missile = false;
  // The object tagged "Target", taken at start in missile mode.
  engine::Ref<engine::Transform> missileTarget;
  float projectileSpeed = 0;
  // Growth of the thrust per physics step.
  float projectileSpeedMultiplier = 0;
  // Impacts of physical contacts get no rotation.
  bool ignorePrevRotation = false;
  bool explodeOnTimer = false;
  float explosionTimer = 0;
  // Seconds since creation.
  float timer = 0;
  // Where it was at the previous physics step.
  engine::Vector3 previousPosition{0.0f, 0.0f, 0.0f};
  float damage = 0;
  engine::Ref<engine::GameObject> whoShot;
  // The impact effect also on creature hits.
  bool alwaysShowImpact = false;

  // The hit test of the stretch from `prevPos` to where it is now.
  void CheckCollision(const engine::Vector3& prevPos);
  // The explosion effect where it is, and it goes.
  void Explode();

  // The mask of the hit test: every layer but 14.
  static constexpr std::uint32_t kHitMask = ~(1u << kIgnoredLayer);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  // The nearest hit along the ray that is not one of its own colliders.
  bool CastPastSelf(const engine::Vector3& origin, const engine::Vector3& direction, float distance,
                    engine::RaycastHit& hit);
  void HitCreature(BaseCharacterManager& creature, engine::GameObject& target);
  void HitPlayer(BaseCharacterManager& body);
  // A hit on the giant worm while it is out: its tail's flinch.
  static void TailHit(engine::Animator* animator);
  void Blood(const engine::GameObject& target);
  void Impact(const engine::Vector3& point, const engine::Quaternion& rotation);
  // The end of a hit or contact: the shot goes, waits for its timer, or stops as a missile.
  void End();
  // No more hits, contacts or timer once it is ending.
  bool spent_ = false;
};
