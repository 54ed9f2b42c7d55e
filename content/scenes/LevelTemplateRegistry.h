#pragma once

// The object templates of the level scenes, by resource path: the effects and
// pickups that characters create (damage number, blood, gore, the marker over
// a friendly that is down, money on the ground, a shot's impact, its muzzle
// flash and shell, the level-up effect, a grenade's blast and hit, a
// barrel's blast, the boss's ground wave), the shots themselves (a bullet
// leaves a fading trail) and the angler worm's slime, and the player (built
// by LevelBuilder); the item grids' cells and slots (InventoryTemplates),
// which the start-up scene hands to the item factory, with the sprites they
// show; the item windows' preview camera and the production window's block
// of work in progress (ItemWindowsBuilder); and the action
// button's sprites (the fist, the search, and the empty-weapon warning's
// bullets when no weapon is held); the router's no-money window and the HUD
// panel's pictures (RouterTemplates).
// RegisterLevelTemplates adds them to a world's resources; the level scenes
// hand them to their level controller and characters by these paths. New
// level templates belong here, so there is one registry.

namespace engine {
class World;
}

struct LevelTemplatePaths {
  static constexpr const char* kDamageNumber = "Effects/DamageNumber";
  static constexpr const char* kBlood = "Effects/Blood";
  static constexpr const char* kGoreExplosion = "Effects/GoreExplosion";
  static constexpr const char* kLowHP = "Effects/LowHP";
  static constexpr const char* kImpact = "Effects/Impact";
  static constexpr const char* kCollectableMoney = "Level/CollectableMoney";
  static constexpr const char* kBullet = "Weapons/Bullet";
  static constexpr const char* kMuzzle = "Effects/Muzzle";
  static constexpr const char* kBulletShell = "Effects/BulletShell";
  static constexpr const char* kLevelUp = "Effects/LevelUp";
  static constexpr const char* kGrenadeExplosion = "Effects/GrenadeExplosion";
  static constexpr const char* kGrenadeExplosionHit = "Effects/GrenadeExplosionHit";
  static constexpr const char* kSlimeBullet = "Weapons/SlimeBullet";
  static constexpr const char* kBarrelExplosion = "Effects/BarrelExplosion";
  static constexpr const char* kExplosionWave = "Effects/ExplosionWave";
  static constexpr const char* kWaypointAura = "Effects/WaypointAura";
  static constexpr const char* kZonePointAura = "Effects/ZonePointAura";
  static constexpr const char* kPlayer = "Player/Player";
  static constexpr const char* kItem = "Inventory/Item";
  static constexpr const char* kItemPickup = "Inventory/ItemPickup";
  static constexpr const char* kItemMoneyPickup = "Inventory/ItemMoneyPickup";
  static constexpr const char* kItemSlot = "Inventory/Slot";
  static constexpr const char* kPreviewCamera = "Inventory/PreviewCamera";
  static constexpr const char* kWipBlock = "Production/WIPPrefab";
  static constexpr const char* kFistIcon = "other/fist-icon";
  static constexpr const char* kSearchIcon = "other/search-icon";
  static constexpr const char* kBulletsIcon = "other/bullets-icon";
};

// Registers every template above (again: the same templates).
void RegisterLevelTemplates(engine::World& world);
