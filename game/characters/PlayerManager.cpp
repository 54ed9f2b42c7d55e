#include "game/characters/PlayerManager.h"

#include "engine/core/World.h"

void PlayerManager::AdditionalTasks() {
  currentWeaponClass = "melee";
  currentWeapon = "hands";
  player = gameObject();
}

void PlayerManager::Update() {
  if (lastDamageTimer >= 0) lastDamageTimer -= world().time().deltaTime();
}

void PlayerManager::ForceReload() {}
