#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One hit of a ray: the collider, the point on its surface, the surface
// normal there, and the distance from the ray's origin.
struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point{0.0f, 0.0f, 0.0f};
  Vector3 normal{0.0f, 0.0f, 0.0f};
  float distance = 0.0f;

  // The collider's own object (not its body's root); nullptr once it is gone.
  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
