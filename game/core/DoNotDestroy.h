// DoNotDestroy: marks its object (the managers' objects of the start-up
// scene) to survive every scene unload.
#pragma once

#include "engine/core/Behaviour.h"

class DoNotDestroy : public engine::Behaviour {
 public:
  void Awake() override;
};
