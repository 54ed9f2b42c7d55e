#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/flocking/LandingSpotController.h"

namespace engine {

// Put on something that frightens birds (the player's body): each frame the birds of its
// landing-spot sets that sit within `scareDistance` of it take off.
class FlockScare : public Behaviour {
  ENGINE_CLONEABLE(FlockScare)

 public:
  FlockScare() = default;

  float scareDistance = 5.0f;

  const std::vector<Ref<LandingSpotController>>& landingSpotControllers() const {
    return controllers_;
  }
  void SetLandingSpotControllers(std::vector<Ref<LandingSpotController>> controllers) {
    controllers_ = std::move(controllers);
  }

  void Update() override;

 private:
  std::vector<Ref<LandingSpotController>> controllers_;
};

}  // namespace engine
