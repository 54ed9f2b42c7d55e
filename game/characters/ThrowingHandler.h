#pragma once

// ThrowingHandler: the component the player's body adds to a thrown copy of
// its weapon. A knife or axe thrown onto an enemy or a friendly hurts it and
// goes; a grenade bursts there instead. Flying into the trigger of an
// animal does the same. Anything else (the ground, a wall) only turns the
// copy aside: it rolls on until, three seconds after the throw, it goes, a
// grenade with its blast, which hurts every animal, enemy, friendly and the
// player within `explosionDistance` by the full `damage`.
//
// A hit sets a creature on the thrower (unless it is an animal), lowers its
// `hp`, shows the damage and reports its health (EnemyHPEvent). The end of
// the copy comes once: a hit cancels the three-second end and runs it at once.

#include "engine/core/Ref.h"
#include "game/characters/LevelController.h"
#include "game/core/MegaBehavior.h"

class CharacterManager;

class ThrowingHandler : public MegaBehavior {
 public:
  // The key of the delayed end.
  static constexpr const char* kDestroyKey = "DestroyObject";
  // Seconds a thrown copy lives when it hits nothing.
  static constexpr float kLifetime = 3.0f;

  // The thrower's attackDamage.
  float damage = 0;
  bool isGrenade = false;
  // The thrower's grenadeExplosionDistance.
  float explosionDistance = 2;
  // The thrower's body.
  engine::Ref<engine::GameObject> whoShot;
  // Found at creation.
  engine::Ref<LevelController> gameManager;

  // The end of the copy: a grenade bursts; then the copy goes.
  void DestroyObject();

 protected:
  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  // A hit on the character of `target`; `report` raises its EnemyHPEvent.
  void Hit(engine::GameObject& target, bool report);
  // A contact that ends the copy at once: a blow, or for a grenade its hit effect.
  void Strike(engine::GameObject& target, bool report);
  void Blast();
  bool ended_ = false;
};
