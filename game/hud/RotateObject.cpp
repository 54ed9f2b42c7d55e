/*
 * The angle is per step, so the turning speed follows the physics rate.
 */
#include "game/hud/RotateObject.h"

void RotateObject::FixedUpdate() {
  transform()->Rotate({0.0f, rotationAnglePerUpdate, 0.0f}, engine::Space::World);
}
