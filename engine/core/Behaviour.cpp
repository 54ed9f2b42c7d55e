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

void Behaviour::StopAllRoutines() {
  world().StopRoutinesOf(*this);
}

}  // namespace engine
