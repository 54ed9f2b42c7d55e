#include "game/characters/BarrelCharacterManager.h"

#include "engine/core/World.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerManager.h"
#include "game/events/EventsServer.h"

namespace {

constexpr float kBlastScale = 0.01f;
constexpr float kVictimsReadKiller = 0.5f;

}  // namespace

void BarrelCharacterManager::AdditionalTasks() {
  if (EventsServer* bus = character_services::Bus())
    bus->AddListener(this, &BarrelCharacterManager::OnGameStarted);
}

void BarrelCharacterManager::Update() {
  if (isGameStarted) HPCheck();
}

void BarrelCharacterManager::OnGameStarted(HeroEvent& ev) {
  if (ev.status != HeroEvent::Status::Ready) return;
  isGameStarted = true;
  player = world().FindWithTag(PlayerManager::kPlayerTag);
  gameManager = LevelController::Of(world());
}

void BarrelCharacterManager::SetEvent(EventData& row) {
  (void)row;
}

void BarrelCharacterManager::Manager() {}

void BarrelCharacterManager::HPCheck() {
  if (entityType != EntityType::Barrel || !isActive || hp > 0) return;
  isActive = false;
  const engine::Vector3 at = transform()->position();
  LevelController* level = gameManager ? gameManager.get() : LevelController::Of(world());
  if (auto blast = level ? level->CharacterTemplates().barrelExplosionPrefab : nullptr)
    if (engine::GameObject* made = world().Instantiate(*blast, at, engine::IdentityRotation()))
      made->transform()->SetLocalScale(engine::Vector3(kBlastScale));
  character_services::PlaySound("grenade-explosion");
  // A barrel without reach hurts no one.
  if (attackDistance > 0) {
    for (engine::GameObject* other : world().FindGameObjectsWithTag(kEnemyTag)) {
      auto* enemy = other->GetComponent<CharacterManager>();
      if (!enemy || !enemy->isActive) continue;
      const float distance = glm::distance(other->transform()->position(), at);
      if (distance > attackDistance) continue;
      enemy->guyWhoShotMeLast = gameObject();
      const float damage = attackDamage * (1.0f - distance / attackDistance);
      enemy->hp -= damage;
      enemy->ShowDamage(damage, false);
    }
  }
  if (EventsServer* bus = character_services::Bus())
    bus->Invoke(HeroEvent{.status = HeroEvent::Status::BarrelExplode, .invokerName = name()});
  // Gone from the level at once, but the object lives a little longer: the
  // enemies it hurt die in their next frame, and a kill by a barrel that no
  // longer exists would be taken for the player's.
  gameObject()->SetActive(false);
  world().Destroy(gameObject(), kVictimsReadKiller);
}
