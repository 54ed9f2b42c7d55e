/*
 * Tracks which child spots have a bird on them, as a list of states matched to the children by
 * index. ScareNear marks spots empty with a return time, and Update fills them again once game
 * time reaches it. Methods that read or change the states call Fit first, since children can come
 * and go between calls.
 */
#include "engine/flocking/LandingSpotController.h"

#include "engine/core/World.h"

namespace engine {

std::size_t LandingSpotController::spotCount() const {
  return transform()->childCount();
}

void LandingSpotController::Fit() const {
  spots_.resize(spotCount());
}

Vector3 LandingSpotController::spotPosition(std::size_t index) const {
  const Transform* spot = transform()->GetChild(index);
  return spot ? spot->position() : transform()->position();
}

bool LandingSpotController::IsLanded(std::size_t index) const {
  Fit();
  return index < spots_.size() && spots_[index].landed;
}

std::size_t LandingSpotController::landedCount() const {
  Fit();
  std::size_t count = 0;
  for (const Spot& spot : spots_) count += spot.landed ? 1 : 0;
  return count;
}

std::size_t LandingSpotController::ScareNear(const Vector3& point, float distance) {
  Fit();
  // A negative delay counts as 0. At game time 20 with a delay of 10, the birds return at 30.
  const double back = world().time().timeAsDouble() + (returnDelay > 0.0f ? returnDelay : 0.0f);
  std::size_t scared = 0;
  for (std::size_t i = 0; i < spots_.size(); ++i) {
    // Spots already empty are skipped, so a second scare neither postpones a return nor counts
    // twice.
    if (!spots_[i].landed || glm::distance(spotPosition(i), point) > distance) continue;
    spots_[i] = Spot{false, back};
    ++scared;
  }
  takeOffs_ += scared;
  return scared;
}

void LandingSpotController::Update() {
  Fit();
  const double now = world().time().timeAsDouble();
  for (Spot& spot : spots_) {
    if (!spot.landed && now >= spot.returnAt) spot.landed = true;
  }
}

}  // namespace engine
