#pragma once

// The object templates of a level that the characters create from: shots and
// muzzle flashes they take at game start, the shell a player's shot ejects,
// the level-up effect, the grenade's blast and hit, the marker over a
// friendly that is down, the gore of a dying enemy and the money it drops,
// the slime of the angler worms, a barrel's blast, the boss's ground wave,
// the aura of a sleeping spot, the countdown over a reloading chest, and the player (a recorded
// dead body is a copy of it). Each may be none.

#include <memory>

#include "engine/core/Resources.h"

struct LevelTemplates {
  std::shared_ptr<engine::Template> bulletPrefab;
  std::shared_ptr<engine::Template> muzzlePrefab;
  std::shared_ptr<engine::Template> bulletShellPrefab;
  std::shared_ptr<engine::Template> arachnidBulletPrefab;
  std::shared_ptr<engine::Template> arachnidMuzzlePrefab;
  std::shared_ptr<engine::Template> levelUpPrefab;
  std::shared_ptr<engine::Template> grenadeExplosionPrefab;
  std::shared_ptr<engine::Template> grenadeExplosionHitPrefab;
  std::shared_ptr<engine::Template> lowHPPrefab;
  std::shared_ptr<engine::Template> goreExplosionPrefab;
  std::shared_ptr<engine::Template> collectableMoney;
  // The angler worm's spit.
  std::shared_ptr<engine::Template> slimeBulletPrefab;
  // A barrel's blast and the boss mutant's ground wave.
  std::shared_ptr<engine::Template> barrelExplosionPrefab;
  std::shared_ptr<engine::Template> explosionWave;
  // The aura over a sleeping spot while the player's energy is not full.
  std::shared_ptr<engine::Template> zonePointAuraPrefab;
  // The countdown over a reloading chest: two children with a TextLabel3D each.
  std::shared_ptr<engine::Template> chestTimer;
  std::shared_ptr<engine::Template> player;
};
