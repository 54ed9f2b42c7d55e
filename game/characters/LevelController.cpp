/*
 * Finds the level's controller by tag, giving nullptr when no object carries it.
 */
#include "game/characters/LevelController.h"

LevelController* LevelController::Of(const engine::World& world) {
  engine::GameObject* holder = world.FindWithTag(kTag);
  return holder ? holder->GetComponent<LevelController>() : nullptr;
}
