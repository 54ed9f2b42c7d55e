#include "game/characters/CharacterManager.h"

#include "engine/core/World.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerManager.h"
#include "game/events/EventsServer.h"

void CharacterManager::AdditionalTasks() {
  EventsServer* bus = character_services::Bus();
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
  isRotating = false;
  if (bus) {
    bus->AddListener(this, &BaseCharacterManager::OnSearchCorpseEvent);
    bus->AddListener(this, &CharacterManager::OnGameStarted);
  }
}

void CharacterManager::Update() {
  if (!isGameStarted) return;
  Manager();
  HPCheck();
}

void CharacterManager::Manager() {
  if (!isActive || isRotating || isChest) return;
}

void CharacterManager::OnGameStarted(HeroEvent& ev) {
  if (ev.status != HeroEvent::Status::Ready) return;
  player = world().FindWithTag(PlayerManager::kPlayerTag);
  if (player) {
    destination = player->transform()->position();
    // The agent learns where the player is; it stays stopped.
    if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
      agent->SetDestination(destination);
  }
  isGameStarted = true;
  gameManager = LevelController::Of(world());
  if (gameManager) {
    const LevelTemplates templates = gameManager->CharacterTemplates();
    const bool spits = entityType == EntityType::Arachnid;
    bulletPrefab = spits ? templates.arachnidBulletPrefab : templates.bulletPrefab;
    muzzlePrefab = spits ? templates.arachnidMuzzlePrefab : templates.muzzlePrefab;
  }
  if (isChest) ChestInit();
}

void CharacterManager::UpdateNavMeshAgent(bool disable) {
  if (!agent || !agent->isActiveAndEnabled()) return;
  agent->SetIsStopped(disable);
  isRotating = disable;
  if (disable && rb) rb->SetVelocity(engine::Vector3(0.0f));
}
