#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A point where two colliders touch. The normal points from the other
// collider toward this one.
struct ContactPoint {
  Vector3 point{0.0f, 0.0f, 0.0f};
  Vector3 normal{0.0f, 0.0f, 0.0f};
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// What a behaviour is told when its object starts touching another: the
// other collider, its object and body, and the contact points (the first
// one is where the touch began).
class Collision {
 public:
  Ref<Collider> collider;
  std::vector<ContactPoint> contacts;

  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
  std::size_t contactCount() const { return contacts.size(); }
  // The contact at `index`; throws InvalidOperationException when out of range.
  const ContactPoint& GetContact(std::size_t index) const;
};

}  // namespace engine
