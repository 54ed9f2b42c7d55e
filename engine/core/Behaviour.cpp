/*
 * Passes a behaviour's enabling, routines and delayed calls on to its world, whose routine store
 * does the bookkeeping per behaviour. Named calls end up in the same Invoke as function calls,
 * with the operation name as key.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/WorldImpl.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  // Without an object there is no world to go through, so the flag is just stored.
  if (!gameObject()) {
    enabled_ = enabled;
    return;
  }
  world().SetBehaviourEnabled(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
  // The object is tested for null before its active state is read.
  return enabled_ && alive() && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return world().impl_->routines.Start(*this, std::move(routine), {});
}

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
  return world().impl_->routines.Start(*this, std::move(routine), std::move(name));
}

void Behaviour::StopRoutine(std::string_view name) {
  // Routines started without a name have none to be stopped by.
  if (name.empty()) return;
  world().impl_->routines.StopRoutinesOf(*this, &name);
}

void Behaviour::StopAllRoutines() {
  world().impl_->routines.StopRoutinesOf(*this);
}

void Behaviour::Invoke(std::string key, float delay, std::function<void()> action) {
  world().impl_->routines.Invoke(*this, std::move(key), delay, std::move(action));
}

void Behaviour::Invoke(const std::string& operation, float delay) {
  // The name is captured by value, as the caller's string may be gone when the delay ends. It is
  // looked up only then, so an unknown operation warns late.
  Invoke(operation, delay, [this, operation] {
    if (!Operations::Call(*this, operation))
      world().log().Warning("Delayed call: " + typeName() + " has no operation '" + operation +
                            "'");
  });
}

void Behaviour::CancelInvoke(const std::string& key) {
  world().impl_->routines.CancelInvoke(*this, &key);
}

void Behaviour::CancelInvoke() {
  world().impl_->routines.CancelInvoke(*this);
}

bool Behaviour::IsInvoking(const std::string& key) const {
  return world().impl_->routines.IsInvoking(*this, key);
}

}  // namespace engine
