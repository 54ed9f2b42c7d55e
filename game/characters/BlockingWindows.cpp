/*
 * Each call looks the router up afresh, and IsAnyOpen reads a missing one as no window open, so
 * callers need no null check.
 */
#include "game/characters/BlockingWindows.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

BlockingWindows* BlockingWindows::Of(const engine::World& world) {
  const engine::GameObject* windows = world.Find(kRouterObject);
  return windows ? windows->GetComponent<BlockingWindows>() : nullptr;
}

bool BlockingWindows::IsAnyOpen(const engine::World& world) {
  const BlockingWindows* router = Of(world);
  return router && router->CheckOpened();
}
