/*
 * Finds the router component on an object, giving null for a null object.
 */
#include "game/inventory/ItemWindowsRouter.h"

#include "engine/core/GameObject.h"

ItemWindowsRouter* ItemWindowsRouter::Of(const engine::GameObject* windows) {
  return windows ? windows->GetComponent<ItemWindowsRouter>() : nullptr;
}
