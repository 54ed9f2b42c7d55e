/*
 * Registers the whole object, not just this component, with the world.
 */
#include "game/core/DoNotDestroy.h"

#include "engine/core/World.h"

void DoNotDestroy::Awake() {
  world().KeepAlive(gameObject());
}
