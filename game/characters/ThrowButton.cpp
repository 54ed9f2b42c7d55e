/*
 * Takes the inventory window once in Start and flips its active state on each Throw, which does
 * not look again for a window missing at start.
 */
#include "game/characters/ThrowButton.h"

#include "engine/core/World.h"
#include "game/characters/BlockingWindows.h"

void ThrowButton::Start() {
  const BlockingWindows* router = BlockingWindows::Of(world());
  invWindow = router ? router->inventoryWindowObject() : nullptr;
  world().log().Info("STARTING THROW");
}

void ThrowButton::Throw() {
  engine::GameObject* window = invWindow.get();
  if (!window) {
    world().log().Info("ThrowButton: no inventory window to open");
    return;
  }
  window->SetActive(!window->activeSelf());
}
