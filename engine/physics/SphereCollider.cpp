/*
 * Stores a sphere's centre and radius, calls ShapeChanged() after each write, and builds a fresh
 * ShapeDesc from both on request.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ShapeDesc SphereCollider::localShape() const {
  ShapeDesc shape;
  shape.kind = ShapeKind::Sphere;
  shape.center = center_;
  shape.radius = radius_;
  return shape;
}

}  // namespace engine
