#pragma once

// The object templates of a level that the characters create from: shots and
// muzzle flashes they take at game start, the marker over a friendly that is
// down, the gore of a dying enemy and the money it drops. Each may be none.

#include <memory>

#include "engine/core/Resources.h"

struct LevelTemplates {
  std::shared_ptr<engine::Template> bulletPrefab;
  std::shared_ptr<engine::Template> muzzlePrefab;
  std::shared_ptr<engine::Template> arachnidBulletPrefab;
  std::shared_ptr<engine::Template> arachnidMuzzlePrefab;
  std::shared_ptr<engine::Template> lowHPPrefab;
  std::shared_ptr<engine::Template> goreExplosionPrefab;
  std::shared_ptr<engine::Template> collectableMoney;
  // The angler worm's spit.
  std::shared_ptr<engine::Template> slimeBulletPrefab;
};
