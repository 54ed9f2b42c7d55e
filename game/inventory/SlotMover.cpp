/*
 * Moves the frame by damping towards the goal held in targetX and targetY. StartAt has to run
 * before a drag feeds a new goal, because Update measures the trail from the start point it
 * records.
 */
#include "game/inventory/SlotMover.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/ui/SimpleObjectMove.h"

void SlotMover::StartAt(const engine::Vector3& point) {
  transform()->SetPosition(point);
  startX = targetX = point.x;
  startY = targetY = point.y;
  lockTarget = false;
  buttonVelocity = engine::Vector3(0.0f);
}

void SlotMover::Update() {
  engine::Transform* t = transform();
  const engine::Vector3 position = t->position();
  if ((position.x != targetX && targetX > 0.0f) || (position.y != targetY && targetY > 0.0f)) {
    t->SetPosition(SimpleObjectMove::SmoothDamp(position, {targetX, targetY, position.z},
                                                buttonVelocity, smoothTime,
                                                world().time().deltaTime()));
  }
  // Each axis is tested alone: a goal 50 units off on both still trails, 61 on one sends the frame
  // back.
  if (std::fabs(targetX - startX) > kTrailLimit || std::fabs(targetY - startY) > kTrailLimit) {
    targetX = startX;
    targetY = startY;
    lockTarget = true;
  }
}
