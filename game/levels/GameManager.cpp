#include "game/levels/GameManager.h"

LevelTemplates GameManager::CharacterTemplates() const {
  LevelTemplates templates;
  templates.bulletPrefab = bulletPrefab;
  templates.muzzlePrefab = muzzlePrefab;
  templates.arachnidBulletPrefab = arachnidBulletPrefab;
  templates.arachnidMuzzlePrefab = arachnidMuzzlePrefab;
  templates.lowHPPrefab = lowHPPrefab;
  templates.goreExplosionPrefab = goreExplosionPrefab;
  templates.collectableMoney = collectableMoney;
  templates.slimeBulletPrefab = slimeBulletPrefab;
  return templates;
}
