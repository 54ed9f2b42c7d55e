#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (!gameObject()) {
    enabled_ = enabled;
    return;
  }
  world().SetBehaviourEnabled(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && alive() && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return world().StartRoutine(*this, std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
  return world().StartRoutine(*this, std::move(routine), std::move(name));
}

void Behaviour::StopRoutine(std::string_view name) {
  // Routines started without a name have none to be stopped by.
  if (name.empty()) return;
  world().StopRoutinesOf(*this, &name);
}

void Behaviour::StopAllRoutines() {
  world().StopRoutinesOf(*this);
}

}  // namespace engine
