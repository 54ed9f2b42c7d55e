#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics;
class Rigidbody;

// The base of every collision shape on an object. A collider takes part in
// physics while it is enabled and its object is active; it follows its
// object's transform, or drives it when a non-kinematic Rigidbody on the same
// object owns it.
//
// Trigger and collision reports go to the enabled behaviours of the two
// colliders' own objects. Disabling or destroying a collider, or
// deactivating its object, ends its contacts without any exit report.
class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // A solid collider without a dynamic body normally reports collisions with
  // dynamic bodies only; with this set it also reports the kinematic bodies
  // that move into it (a gate that a body moved by its transform touches).
  bool reportsKinematicContacts() const { return kinematicContacts_; }
  void SetReportsKinematicContacts(bool report);

  // The collider's box in world space, from its object's current transform.
  PhysicsBounds bounds() const;
  // The Rigidbody on this object or the nearest ancestor, if any.
  Rigidbody* attachedRigidbody() const;

  // The collider's shape in its object's space, with the object's scale.
  ShapeDesc Describe() const;
  // The body in the world's physics; kNoBody while not taking part.
  BodyHandle bodyHandle() const { return handle_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider() = default;
  // Copies take part on their own once created.
  Collider(const Collider& other)
      : Behaviour(other),
        isTrigger_(other.isTrigger_),
        kinematicContacts_(other.kinematicContacts_) {}
  // Shape without the object's scale; the kinds fill it in.
  virtual ShapeDesc localShape() const = 0;
  // The kinds call this after changing their dimensions.
  void ShapeChanged();

 private:
  friend class Physics;
  bool isTrigger_ = false;
  bool kinematicContacts_ = false;
  BodyHandle handle_ = kNoBody;
};

}  // namespace engine
