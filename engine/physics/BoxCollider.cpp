/*
 * Stores the box's dimensions and reports each change through ShapeChanged, so that a live body
 * gets the new shape.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

ShapeDesc BoxCollider::localShape() const {
  ShapeDesc shape;
  shape.kind = ShapeKind::Box;
  shape.center = center_;
  shape.size = size_;
  return shape;
}

}  // namespace engine
