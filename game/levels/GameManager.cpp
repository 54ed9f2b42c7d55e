#include "game/levels/GameManager.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "game/characters/CharacterServices.h"
#include "game/events/BridgeEvent.h"
#include "game/events/EventsServer.h"
#include "game/levels/BridgeManager.h"

LevelTemplates GameManager::CharacterTemplates() const {
  LevelTemplates templates;
  templates.bulletPrefab = bulletPrefab;
  templates.muzzlePrefab = muzzlePrefab;
  templates.bulletShellPrefab = bulletShellPrefab;
  templates.arachnidBulletPrefab = arachnidBulletPrefab;
  templates.arachnidMuzzlePrefab = arachnidMuzzlePrefab;
  templates.levelUpPrefab = levelUpPrefab;
  templates.grenadeExplosionPrefab = grenadeExplosionPrefab;
  templates.grenadeExplosionHitPrefab = grenadeExplosionHitPrefab;
  templates.lowHPPrefab = lowHPPrefab;
  templates.goreExplosionPrefab = goreExplosionPrefab;
  templates.collectableMoney = collectableMoney;
  templates.slimeBulletPrefab = slimeBulletPrefab;
  templates.barrelExplosionPrefab = barrelExplosionPrefab;
  templates.explosionWave = explosionWave;
  templates.zonePointAuraPrefab = zonePointAuraPrefab;
  return templates;
}

void GameManager::ExamineNearestBody() {
  if (!playerInstanceMain) return;
  const engine::Vector3 from = playerInstanceMain->transform()->position();
  BridgeManager* bridge = nullptr;
  for (engine::GameObject* object : world().FindGameObjectsWithTag(BridgeManager::kTag)) {
    auto* candidate = object->GetComponent<BridgeManager>();
    if (candidate && glm::distance(from, object->transform()->position()) <= highlightDistance)
      bridge = candidate;
  }
  if (!bridge) return;
  if (EventsServer* bus = character_services::Bus())
    bus->Invoke(BridgeEvent{.bridgeComponents = bridge->bridgeComponents,
                            .bridge = bridge->gameObject(),
                            .status = BridgeEvent::Status::IWantABridge});
}
