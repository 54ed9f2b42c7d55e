#include "game/levels/GameManager.h"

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
  templates.player = player;
  return templates;
}

void GameManager::ExamineNearestBody() {}

void GameManager::InstantiatePlayer() {
  print("InstantiatePlayer", "no player is placed yet");
}
