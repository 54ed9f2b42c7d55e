/*
 * Each lookup goes through the hit's collider at the time of the call, so a hit whose collider is
 * gone gives nullptr.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
  return collider ? collider->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
  return collider ? collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace engine
