/*
 * Looks the router up anew on each call and keeps no pointer between calls.
 */
#include "game/characters/HudWindows.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/BlockingWindows.h"

HudWindows* HudWindows::Of(const engine::World& world) {
  const engine::GameObject* windows = world.Find(BlockingWindows::kRouterObject);
  return windows ? windows->GetComponent<HudWindows>() : nullptr;
}
