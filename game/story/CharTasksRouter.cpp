/*
 * Looks the router up afresh on each call, so callers get no remembered pointer.
 */
#include "game/story/CharTasksRouter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

CharTasksRouter* CharTasksRouter::Find(const engine::World& world) {
  engine::GameObject* windows = world.Find(kRouterObject);
  return windows ? windows->GetComponent<CharTasksRouter>() : nullptr;
}
