/*
 * Runs the gate's reaction to a hit. OnTriggerEnter logs whatever comes in and asks ImpulseOf for
 * its push; a name without one ends there. For a known name the body is freed, disableTrigger is
 * scheduled and the push is applied.
 */
#include "game/levels/GateCollide.h"

#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterServices.h"

namespace {

constexpr const char* kTruck = "TRUCK-OPT";

}  // namespace

// Invoke finds the method by this text, so it must match the one OnTriggerEnter passes.
GateCollide::GateCollide() {
  engine::Operations::Register("disableTrigger", &GateCollide::disableTrigger);
}

std::optional<engine::Vector3> GateCollide::ImpulseOf(const std::string& name) {
  if (name == "tunnel_train") return engine::Vector3{-40.0f, 0.0f, 0.0f};
  if (name == "GIANT_WORM_MOUTH") return engine::Vector3{-60.0f, 0.0f, 0.0f};
  if (name == kTruck) return engine::Vector3{0.0f, 1.0f, 0.0f};
  return std::nullopt;
}

void GateCollide::OnTriggerEnter(engine::Collider& other) {
  const std::string& hitter = other.gameObject()->name();
  world().log().Info("COLLIDE: " + hitter);
  const std::optional<engine::Vector3> impulse = ImpulseOf(hitter);
  if (!impulse) return;
  if (hitter == kTruck) world().log().Info("DO HIT");
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body) {
    world().log().Warning("GateCollide " + name() + ": no body to knock away");
    return;
  }
  character_services::PlaySound(kHitSound);
  world().log().Info("AddExplosionForce");
  // A kinematic body does not respond to forces, so it must be released before AddForce.
  body->SetIsKinematic(false);
  Invoke("disableTrigger", kSolidDelay);
  body->AddForce(*impulse, engine::ForceMode::Impulse);
  world().log().Info("gate: " + name() + " hit by " + hitter);
}

void GateCollide::disableTrigger() {
  auto* box = GetComponent<engine::BoxCollider>();
  if (!box) {
    world().log().Warning("GateCollide " + name() + ": no box collider to make solid");
    return;
  }
  box->SetIsTrigger(false);
}
