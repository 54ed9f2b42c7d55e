/*
 * Settings such as mass and gravity are stored here and, while the component is active and
 * enabled, passed on by handing the body to Physics. Velocities and forces skip that route and go
 * straight to the backend body named by body_, which this code only reads. While no live body is
 * driven, linear velocity collects in pendingVelocity_ and angular velocity is dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace engine {

Rigidbody::~Rigidbody() = default;

bool Rigidbody::Drives() const {
  // A non-zero handle is not enough, since it can outlive its body; the backend must still know
  // it.
  return body_ != kNoBody && Physics::Of(world()).backend().Contains(body_);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (isActiveAndEnabled()) Physics::Of(world()).BodyChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (gravity_ == useGravity) return;
  gravity_ = useGravity;
  if (isActiveAndEnabled()) Physics::Of(world()).BodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
  // Written as a negation so that NaN fails too; a positive mass_ also keeps the division in
  // AddForce defined.
  if (!(mass > 0.0f) || !std::isfinite(mass) || mass == mass_) return;
  mass_ = mass;
  if (isActiveAndEnabled()) Physics::Of(world()).BodyChanged(*this);
}

Vector3 Rigidbody::velocity() const {
  if (!Drives()) return kinematic_ ? Vector3(0.0f) : pendingVelocity_;
  return Physics::Of(world()).backend().velocity(body_);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (!Drives()) {
    pendingVelocity_ = velocity;
    return;
  }
  Physics::Of(world()).backend().SetVelocity(body_, velocity);
}

Vector3 Rigidbody::angularVelocity() const {
  if (!Drives()) return Vector3(0.0f);
  return Physics::Of(world()).backend().angularVelocity(body_);
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  if (Drives()) Physics::Of(world()).backend().SetAngularVelocity(body_, velocity);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!Drives()) {
    // Without a collider there is no step to act through: only the
    // immediate kinds change the velocity it will start with.
    if (mode == ForceMode::Impulse) pendingVelocity_ += force / mass_;
    if (mode == ForceMode::VelocityChange) pendingVelocity_ += force;
    return;
  }
  PhysicsWorld& backend = Physics::Of(world()).backend();
  switch (mode) {
    case ForceMode::Force:
      backend.AddForce(body_, force);
      break;
    case ForceMode::Acceleration:
      backend.AddForce(body_, force * mass_);
      break;
    case ForceMode::Impulse:
      backend.AddImpulse(body_, force);
      break;
    // The backend expects momentum, so mass is multiplied in: a change of 3 on a mass of 2 becomes
    // an impulse of 6.
    case ForceMode::VelocityChange:
      backend.AddImpulse(body_, force * mass_);
      break;
  }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius,
                                  ForceMode mode) {
  if (!std::isfinite(force) || !std::isfinite(radius) || !(radius > 0.0f)) return;
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
    return;
  }
  Vector3 centre = transform()->position();
  Vector3 nearest = centre;
  if (Drives()) {
    PhysicsBounds box = Physics::Of(world()).backend().bounds(body_);
    centre = box.center();
    // A blast inside the box is its own nearest point, so reach is 0 and the full force applies.
    nearest = glm::clamp(position, box.min, box.max);
  }
  float reach = glm::distance(position, nearest);
  if (reach >= radius) return;
  Vector3 away = centre - position;
  float length = glm::length(away);
  Vector3 direction = length > 1e-6f ? away / length : kUp;
  // With force 100, radius 10 and reach 4, the push is 100 * (1 - 0.4) = 60, which mode then
  // interprets.
  AddForce(direction * (force * (1.0f - reach / radius)), mode);
}

Vector3 Rigidbody::position() const {
  return transform()->position();
}

void Rigidbody::OnEnable() {
  Physics::Of(world()).BodyChanged(*this);
}

void Rigidbody::OnDisable() {
  Physics::Of(world()).BodyRemoved(*this);
}

}  // namespace engine
