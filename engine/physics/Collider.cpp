/*
 * Forwards a collider's life cycle and changes to its world's Physics service, which keeps the
 * matching body in handle_. Changes made without a body are only stored; Physics::Enable reads
 * them when it creates one.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (handle_ != kNoBody) Physics::Of(world()).ColliderChanged(*this);
}

void Collider::SetReportsKinematicContacts(bool report) {
  if (kinematicContacts_ == report) return;
  kinematicContacts_ = report;
  if (handle_ != kNoBody) Physics::Of(world()).ColliderChanged(*this);
}

ShapeDesc Collider::Describe() const {
  ShapeDesc shape = localShape();
  // localShape leaves the scale out, so it is added here from the whole chain of parents.
  shape.scale = transform()->lossyScale();
  return shape;
}

PhysicsBounds Collider::bounds() const {
  return ShapeBounds(Describe(), transform()->position(), transform()->rotation());
}

Rigidbody* Collider::attachedRigidbody() const {
  return GetComponentInParent<Rigidbody>(true);
}

void Collider::ShapeChanged() {
  if (handle_ != kNoBody) Physics::Of(world()).ShapeChanged(*this);
}

void Collider::Awake() {
  Physics::Of(world());
}

void Collider::OnEnable() {
  Physics::Of(world()).Enable(*this);
}

void Collider::OnDisable() {
  Physics::Of(world()).Disable(*this);
}

// After an earlier OnDisable this does nothing, because Disable returns when handle_ is already
// kNoBody.
void Collider::OnDestroy() {
  Physics::Of(world()).Disable(*this);
}

}  // namespace engine
