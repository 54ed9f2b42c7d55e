#pragma once

// RaidStar: one of the five stars of the raid results window. Its "Bounce"
// clip ends in the event "Activate", which lights the star's "GoldStar" and
// tells the window, so the next star may bounce.

#include "engine/core/Signal.h"
#include "game/core/MegaObject.h"

class RaidStar;

// The listeners of a star's activation; they get the star.
using RaidStarEvent = engine::Signal<RaidStar*>;

class RaidStar : public ::MegaObject {
  ENGINE_CLONEABLE(RaidStar)

 public:
  RaidStar();

  RaidStarEvent EventActivated;

  // Shows "GoldStar" and raises EventActivated with this star.
  void Activate();

 protected:
  // A copy keeps none of the original's listeners.
  RaidStar(const RaidStar& other) : ::MegaObject(other) {}
};
