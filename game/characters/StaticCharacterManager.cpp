/*
 * Runs a stationary enemy on events and a short per-frame check. AdditionalTasks subscribes the
 * handlers, and the Ready event caches the player and the level and lets Update work. Update then
 * checks for death and, while the character is active, looks for the player and starts an attack
 * clip. The clip calls MeleeAttackDamage by name, which launches the projectile.
 */
#include "game/characters/StaticCharacterManager.h"

#include <string>

#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/MoneyPickup.h"
#include "game/characters/PlayerManager.h"
#include "game/events/EventsServer.h"

namespace {

constexpr float kCrossFade = 0.3f;

// A zero vector stays zero instead of becoming NaN by division. A player standing exactly on this
// spot therefore gives a dot product of 0 in SeesPlayer.
engine::Vector3 Unit(const engine::Vector3& v) {
  const float length = glm::length(v);
  return length > 0.0f ? v / length : engine::Vector3(0.0f);
}

}  // namespace

StaticCharacterManager::StaticCharacterManager() {
  // Registered by name so that an animation event can find it. The cast picks the int overload, as
  // the base class brings in others of the same name.
  engine::Operations::Register("MeleeAttackDamage",
                               static_cast<void (StaticCharacterManager::*)(int)>(
                                   &StaticCharacterManager::MeleeAttackDamage));
}

void StaticCharacterManager::AdditionalTasks() {
  sightMask_ = world().layers().AllExcept({"Enemy", "Player", "Waypoints", "Character"});
  EventsServer* bus = character_services::Bus();
  if (!bus) return;
  bus->AddListener(this, &CharacterManager::OnRouteEvent);
  if (entityType != EntityType::AnglerWorm) return;
  bus->AddListener(this, &StaticCharacterManager::OnGameStarted);
  bus->AddListener(this, &BaseCharacterManager::OnSearchCorpseEvent);
}

void StaticCharacterManager::Update() {
  if (!isGameStarted) return;
  // Death is checked first: it clears isActive, so Manager cannot start an attack in the frame the
  // character dies.
  HPCheck();
  if (entityType == EntityType::AnglerWorm) Manager();
}

void StaticCharacterManager::OnGameStarted(HeroEvent& ev) {
  if (ev.status != HeroEvent::Status::Ready) return;
  isGameStarted = true;
  player = world().FindWithTag(PlayerManager::kPlayerTag);
  gameManager = LevelController::Of(world());
  if (gameManager) bulletPrefab = gameManager->CharacterTemplates().slimeBulletPrefab;
}

void StaticCharacterManager::SetEvent(EventData& row) {
  if (row.generation_type != 2 || row.animation == "0") return;
  if (!animator) return;
  animator->CrossFade(row.animation, kCrossFade);
  if (entityType == EntityType::AnglerWorm) animator->CrossFade("idle battle", kCrossFade);
}

// The tests run from cheap to costly: distance, angle, then the ray. With characterFOV at 0.5 the
// player must be less than 60 degrees off the forward direction. The mask leaves out the player's
// layer, so the player's own collider does not block the line.
bool StaticCharacterManager::SeesPlayer() const {
  if (!player) return false;
  const engine::Vector3 from = transform()->position();
  const engine::Vector3 to = player->transform()->position();
  if (glm::distance(from, to) > visibility) return false;
  if (!(glm::dot(Unit(transform()->forward()), Unit(to - from)) > characterFOV)) return false;
  return !engine::Physics::Of(world()).Linecast(from, to, nullptr, sightMask_);
}

void StaticCharacterManager::Manager() {
  if (!isActive) return;
  actionType = SeesPlayer() ? kAttackEnemy : kIdle;
  // While isAttacking is set the clip is not started again, though actionType still follows what
  // is seen each frame.
  if (actionType != kAttackEnemy || isAttacking) return;
  isAttacking = true;
  if (animator)
    animator->CrossFade("attack " + std::to_string(world().random().Range(1, 2)), kCrossFade);
}

void StaticCharacterManager::MeleeAttackDamage(int head) {
  if (!player) return;
  engine::Vector3 from = transform()->position();
  // Any other head number, or a bone that is not found, leaves the shot starting from the
  // character's own position.
  if (head == 1 || head == 2)
    if (engine::GameObject* bone = gameObject()->Find(head == 2 ? kHead2 : kHead1))
      from = bone->transform()->position();
  StartRoutine(FireSlimeBullet(from, player->transform()->position()));
}

void StaticCharacterManager::HPCheck() {
  if (entityType != EntityType::AnglerWorm || !isActive || hp > 0) return;
  if (coll) {
    coll->SetEnabled(false);
    coll->SetIsTrigger(true);
  }
  // Cleared before the kill is raised, so the death runs once even if a listener leads back here.
  // Zero health already counts as dead.
  isActive = false;
  if (animator)
    animator->CrossFade("death " + std::to_string(world().random().Range(1, 2)), kCrossFade);
  const bool byPlayer = guyWhoShotMeLast && guyWhoShotMeLast->CompareTag(PlayerManager::kPlayerTag);
  if (EventsServer* bus = character_services::Bus())
    bus->Invoke(HeroEvent{
        .status = HeroEvent::Status::Killer, .victimID = enemyTypeID, .isPlayer = byPlayer});
  ShowDamage(static_cast<float>(xp), true);
  DropMoneyOnBody();
}

void StaticCharacterManager::DropMoneyOnBody() {
  if (playerSide != 2 || moneyDrop <= 0) return;
  // Falls back to a lookup in the world when the level was not cached by OnGameStarted.
  LevelController* level = gameManager ? gameManager.get() : LevelController::Of(world());
  auto money = level ? level->CharacterTemplates().collectableMoney : nullptr;
  if (!money) return;
  engine::GameObject* pickup = world().Instantiate(*money, transform()->position() + engine::kUp,
                                                   engine::IdentityRotation(), gameObject());
  if (auto* handler = pickup ? pickup->GetComponentInChildren<MoneyPickup>(true) : nullptr)
    handler->SetDrop(moneyDrop, gameObject());
}
