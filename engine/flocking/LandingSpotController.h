#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// Stand-in for a flock of birds sitting on a set of landing spots: each child object of this
// object is one spot, and a bird sits on every spot until something scares it off. Scared birds
// come back after `returnDelay` seconds of game time. Nothing is drawn; the state is what tests
// and the rest of the game can read.
class LandingSpotController : public Behaviour {
  ENGINE_CLONEABLE(LandingSpotController)

 public:
  LandingSpotController() = default;

  float returnDelay = 10.0f;

  std::size_t spotCount() const;
  // World position of spot `index` (its child's position); the controller's own position when
  // the index is out of range.
  Vector3 spotPosition(std::size_t index) const;
  bool IsLanded(std::size_t index) const;
  std::size_t landedCount() const;
  // Birds that have taken off so far.
  std::size_t takeOffCount() const { return takeOffs_; }

  // Scares the birds on the spots within `distance` of `point`; returns how many took off.
  std::size_t ScareNear(const Vector3& point, float distance);

  void Update() override;

 private:
  struct Spot {
    bool landed = true;
    double returnAt = 0.0;  // game time the bird comes back, while away
  };
  // Keeps one entry per child; spots added later start with a bird on them.
  void Fit() const;
  mutable std::vector<Spot> spots_;
  std::size_t takeOffs_ = 0;
};

}  // namespace engine
