/*
 * Finds the loader by its interface, so callers need no concrete type.
 */
#include "game/characters/SceneLoading.h"

#include "engine/core/World.h"

SceneLoading* SceneLoading::Of(const engine::World& world) {
  return world.FindObjectOfType<SceneLoading>();
}
