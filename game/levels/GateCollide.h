#pragma once

// GateCollide: a gate of a tunnel or a street that a scripted vehicle or the
// giant worm smashes open. The gate's body is held still (kinematic) and its
// box collider is a trigger while it waits. When the tunnel train, the
// worm's mouth or the truck enters it, the gate plays its hit sound, its body
// starts falling, it takes an impulse in world axes, and 0.1 s later its box
// becomes solid (`disableTrigger`, called by name). What hits it is known by
// its object's name only, exactly: a copy named "tunnel_train (1)" is no
// train. Every hit pushes the gate again.
//
// A gate lacking its body or its box logs what it lacks and reacts no further.

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "game/core/MegaBehavior.h"

class GateCollide : public MegaBehavior {
 public:
  static constexpr const char* kHitSound = "train_gate_hit";
  // Seconds from a hit to the box becoming solid.
  static constexpr float kSolidDelay = 0.1f;

  GateCollide();

  // The impulse a hitter named `name` gives the gate; none for any other name.
  static std::optional<engine::Vector3> ImpulseOf(const std::string& name);

  // The gate's box collider stops being a trigger.
  void disableTrigger();

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};
