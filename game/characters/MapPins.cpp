/*
 * Finds the HUD by its object's name and passes the refresh on to it, with a missing HUD logged
 * rather than treated as a failure.
 */
#include "game/characters/MapPins.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void MapPins::Refresh(engine::World& world) {
  engine::GameObject* hud = world.Find(kHudObject);
  MapPins* pins = hud ? hud->GetComponent<MapPins>() : nullptr;
  if (!pins) {
    world.log().Info(std::string("No map pins to refresh: no HUD on \"") + kHudObject + "\"");
    return;
  }
  pins->UpdatePinnedObjects();
}
