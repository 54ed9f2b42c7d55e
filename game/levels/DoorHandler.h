#pragma once

// DoorHandler: a door's trigger. The player or a friendly character passing
// through it makes the door sound; nothing else happens.

#include "engine/physics/Collider.h"
#include "game/core/MegaBehavior.h"

class DoorHandler : public MegaBehavior {
 public:
  static constexpr const char* kSound = "door";

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};
