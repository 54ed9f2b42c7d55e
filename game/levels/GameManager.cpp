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
  templates.barrelExplosionPrefab = barrelExplosionPrefab;
  templates.explosionWave = explosionWave;
  return templates;
}

void GameManager::ExamineNearestBody() {}
