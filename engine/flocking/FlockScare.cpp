/*
 * Each frame passes this object's position and scare distance to every set controller that is
 * active and enabled.
 */
#include "engine/flocking/FlockScare.h"

#include "engine/core/GameObject.h"

namespace engine {

void FlockScare::Update() {
  const Vector3 here = transform()->position();
  for (const auto& controller : controllers_) {
    if (controller && controller->isActiveAndEnabled()) controller->ScareNear(here, scareDistance);
  }
}

}  // namespace engine
