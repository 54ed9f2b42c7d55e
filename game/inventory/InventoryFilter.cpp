/*
 * Slides a tab toward targetX a little each frame, with buttonVelocity carrying the motion from
 * one frame to the next; y and z keep their values.
 */
#include "game/inventory/InventoryFilter.h"

#include "engine/core/World.h"
#include "game/ui/SimpleObjectMove.h"

void InventoryFilter::Update() {
  engine::Transform* t = transform();
  const engine::Vector3 local = t->localPosition();
  const float goal = static_cast<float>(targetX);
  if (targetX == 0 || local.x == goal) return;
  t->SetLocalPosition(SimpleObjectMove::SmoothDamp(local, {goal, local.y, local.z}, buttonVelocity,
                                                   smoothTime, world().time().deltaTime()));
}
