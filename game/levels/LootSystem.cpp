/*
 * Awake makes the draw, handing LootBand the shares from three rows down to one.
 */
#include "game/levels/LootSystem.h"

#include "engine/core/World.h"
#include "game/levels/GameManager.h"

void LootSystem::Awake() {
  world().log().Info("ItemsInDrop");
  ItemsInDrop();
}

void LootSystem::ItemsInDrop() {
  itemsDrop = GameManager::LootBand(world().random().Range(1, 100), items3, items2, items1);
}
