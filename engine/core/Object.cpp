/*
 * Ties each object to its handle: the constructor points a fresh RefHandle at the object and the
 * destructor clears it, so Refs still sharing the handle read null.
 */
#include "engine/core/Object.h"

#include <unordered_set>

#include "engine/core/CloneContext.h"

namespace engine {

namespace detail {

thread_local CloneContext* tCloneContext = nullptr;

// Needs tCloneContext to be set, which Ref tests before it calls.
void NoteRefSlot(std::shared_ptr<RefHandle>* slot) {
  tCloneContext->slots.insert(slot);
}
void ForgetRefSlot(std::shared_ptr<RefHandle>* slot) {
  tCloneContext->slots.erase(slot);
}

const std::shared_ptr<RefHandle>& HandleOf(const Object* object) {
  return object->handle_;
}

}  // namespace detail

Object::Object() : handle_(std::make_shared<detail::RefHandle>()), instanceId_(NewNumber()) {
  handle_->object = this;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  // Nothing may reach an object once its memory is gone.
  handle_->object = nullptr;
}

}  // namespace engine
