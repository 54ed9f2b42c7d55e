/*
 * Writes the scene's values once into the rig it finds, and does nothing when there is none.
 */
#include "game/characters/CameraPresetHandler.h"

#include "engine/character/ThirdPersonCamera.h"
#include "engine/core/World.h"

void CameraPresetHandler::Start() {
  auto* rig = world().FindObjectOfType<engine::ThirdPersonCamera>();
  if (!rig) return;
  rig->defaultDistance = defaultDistance;
  rig->height = height;
  rig->rightOffset = rightOffset;
}
