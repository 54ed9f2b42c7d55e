/*
 * Answers questions about the other collider of a contact, giving null once the collider reference
 * is empty.
 */
#include "engine/physics/Collision.h"

#include "engine/core/Exceptions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const {
  return collider ? collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  return collider ? collider->transform() : nullptr;
}

Rigidbody* Collision::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}

const ContactPoint& Collision::GetContact(std::size_t index) const {
  // With two contacts, indexes 0 and 1 are valid and 2 throws.
  if (index >= contacts.size()) throw InvalidOperationException("Contact index out of range");
  return contacts[index];
}

}  // namespace engine
