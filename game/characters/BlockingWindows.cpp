#include "game/characters/BlockingWindows.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

bool BlockingWindows::IsAnyOpen(const engine::World& world) {
  const engine::GameObject* windows = world.Find(kRouterObject);
  const BlockingWindows* router = windows ? windows->GetComponent<BlockingWindows>() : nullptr;
  return router && router->CheckOpened();
}
