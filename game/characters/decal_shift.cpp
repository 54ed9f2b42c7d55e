/*
 * Moves the decal once per request: a surface 4 units ahead with Bias 0.05 shifts it by 3.95. The
 * request is cleared even when nothing was hit.
 */
#include "game/characters/decal_shift.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

void decal_shift::Update() {
  if (!PressHereToMove) return;
  const engine::Vector3 forward = transform()->forward();
  engine::RaycastHit hit;
  if (engine::Physics::Of(world()).Raycast(transform()->position(), forward, &hit) &&
      hit.distance < LookDistance)
    transform()->SetPosition(transform()->position() + forward * (hit.distance - Bias));
  PressHereToMove = false;
}
