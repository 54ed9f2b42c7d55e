/*
 * Bites the player on entering the mouth's trigger, with Update counting down the delay that
 * OnTriggerEnter checks. The delay is never set again here, so a bite brings no pause of its own.
 */
#include "game/characters/GiantWormMouthDamageHandler.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/GiantWormManager.h"
#include "game/characters/PlayerManager.h"

namespace {

constexpr float kBite = 50.0f;

}  // namespace

void GiantWormMouthDamageHandler::Start() {
  gameManager = LevelController::Of(world());
  player = world().FindWithTag(PlayerManager::kPlayerTag);
}

void GiantWormMouthDamageHandler::Update() {
  // The countdown stops once below zero: 0.02 less a 0.05 s frame leaves -0.03, which stays.
  if (biteDelay >= 0) biteDelay -= world().time().deltaTime();
}

void GiantWormMouthDamageHandler::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* entering = other.gameObject();
  if (!entering->CompareTag(PlayerManager::kPlayerTag) || biteDelay > 0) return;
  // A dead worm's mouth is still a trigger, but it bites no more.
  if (auto* worm = GetComponentInParent<GiantWormManager>(); worm && !worm->isActive) return;
  auto* body = entering->GetComponent<PlayerManager>();
  if (!body) return;
  CharacterManager::DamagePlayer(*body, kBite);
}
