#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

enum class ForceMode {
  Force,           // mass times acceleration, acting through the next step
  Acceleration,    // acting through the next step, whatever the mass
  Impulse,         // a change of momentum at once
  VelocityChange,  // a change of velocity at once, whatever the mass
};

// A body that physics moves. It owns the first collider of its object: a
// non-kinematic body is moved by the simulation and moves its object; a
// kinematic one follows its object. Other colliders of the object and its
// children follow the object. It may be added while the game runs; until its
// object has a collider it keeps the velocity it was given.
class Rigidbody : public Behaviour {
  ENGINE_CLONEABLE(Rigidbody)

 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  bool isKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return gravity_; }
  void SetUseGravity(bool useGravity);
  float mass() const { return mass_; }
  // Values at or below zero, or not numbers, are ignored.
  void SetMass(float mass);

  // Zero for kinematic bodies.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  // A blast at `position`: pushes the body away from it, through its centre,
  // with `force` when the blast touches the body, falling off linearly to
  // nothing at `radius` from the body's nearest point (its world box); a body
  // at the blast's centre is pushed upwards. Outside the radius, and for
  // radii that are not positive, nothing happens.
  void AddExplosionForce(float force, const Vector3& position, float radius,
                         ForceMode mode = ForceMode::Force);
  Vector3 position() const;

  // The body of the collider it drives; kNoBody while it drives none.
  BodyHandle bodyHandle() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Rigidbody(const Rigidbody& other)
      : Behaviour(other),
        kinematic_(other.kinematic_),
        gravity_(other.gravity_),
        mass_(other.mass_) {}

 private:
  friend class Physics;
  // Whether it drives a body that physics still has.
  bool Drives() const;
  bool kinematic_ = false;
  bool gravity_ = true;
  float mass_ = 1.0f;
  BodyHandle body_ = kNoBody;
  Vector3 pendingVelocity_{0.0f, 0.0f, 0.0f};
};

}  // namespace engine
