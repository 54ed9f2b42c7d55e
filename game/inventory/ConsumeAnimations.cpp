/*
 * Looks the router up by name at each call, so no pointer to it has to be kept valid.
 */
#include "game/inventory/ConsumeAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void ConsumeAnimations::Show(engine::World& world, int item_id, float x, float y) {
  engine::GameObject* windows = world.Find(kRouterObject);
  if (auto* router = windows ? windows->GetComponent<ConsumeAnimations>() : nullptr)
    router->showConsumeAnimation(item_id, x, y);
}
