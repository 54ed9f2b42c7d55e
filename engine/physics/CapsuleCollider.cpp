/*
 * Stores the capsule's dimensions and reports each change through ShapeChanged, so that a live
 * body is reshaped.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  // Out-of-range axes go to the nearest valid one: -1 becomes 0 and 5 becomes 2.
  direction_ = std::clamp(direction, 0, 2);
  ShapeChanged();
}

ShapeDesc CapsuleCollider::localShape() const {
  ShapeDesc shape;
  shape.kind = ShapeKind::Capsule;
  shape.center = center_;
  shape.radius = radius_;
  shape.height = height_;
  shape.direction = direction_;
  return shape;
}

}  // namespace engine
