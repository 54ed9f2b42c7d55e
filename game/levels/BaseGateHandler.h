#pragma once

// BaseGateHandler: one gate of a base, with one collision shape and the
// effect children "GatewayEffect" and "GatewayEffect2".
//
// The Raid gate (outer) is solid as placed. When the player's body touches it
// on a raid, or fed (food above 0) and rested (energy at least 1), it becomes
// a trigger and the player walks through; otherwise it stays solid and says
// why ("notEnoughEnergyForRaid", then "notEnoughFoodForRaid"). Leaving its
// trigger fed and rested while not on a raid starts the raid: the start time
// from the world's clock, `playerOnRaid`, "playerOnRaid". Either way the gate
// is solid again 0.2 s after the player has left it (LockGates).
//
// The Base gate (inner) is a trigger from its creation on, its effects
// hidden. Leaving it while on a raid ends the raid: HeroEvent RaidEnded with
// the raid's totals and time, the totals cleared, the level's enemies raised
// afresh (RegenerateEnemies); on a raid or not, then "playerOnBase".
//
// Both gates write `current_base` when the player leaves them. Only the body
// tagged "Player" counts. The raid state lives in the run-time Variables.
// The touch is a collision: the shape reports kinematic bodies too, so a body
// moved by its transform touches the gate as a pushed one does.

#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/MegaBehavior.h"

class BaseGateHandler : public MegaBehavior {
 public:
  enum class GateType { Base = 0, Raid = 1 };

  // Seconds between the player leaving the Raid gate and the gate closing.
  static constexpr float kLockDelay = 0.2f;

  // The base the gate belongs to.
  int baseID = 0;
  GateType gateType = GateType::Base;
  // Not used.
  bool collided = false;

  // Waits kLockDelay, then makes the gate's shape solid again.
  engine::Routine LockGates();
  // Replaces the level's enemies after a raid: destroys the objects tagged
  // "Enemy" and "SleepingEnemy", then raises the enemy routes of the active
  // scene's manifest rows for the current main scenario.
  void RegenerateEnemies();

 protected:
  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Collider* Shape();
  void EndRaid();
};
