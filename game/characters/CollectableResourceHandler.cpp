/*
 * Writes the object's name and eventID to the log, changing no state.
 */
#include "game/characters/CollectableResourceHandler.h"

#include <string>

#include "engine/core/World.h"

void CollectableResourceHandler::SetItemActive() {
  world().log().Info("SetItemActive: " + name() + " eventID " + std::to_string(eventID));
}
