/*
 * Answers questions about a component mostly by forwarding them to its game object. The forwarding
 * accessors need the component to be attached already; ToString also works before that, giving an
 * empty text, and typeName reads the runtime type alone.
 */
#include "engine/core/Component.h"

#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
  return gameObject_->transform();
}
World& Component::world() const {
  return gameObject_->world();
}
const std::string& Component::name() const {
  return gameObject_->name();
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}
std::string Component::typeName() const {
  return ShortTypeName(typeid(*this));
}
std::string Component::ToString() const {
  return gameObject_ ? gameObject_->name() : "";
}

}  // namespace engine
