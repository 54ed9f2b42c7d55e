#pragma once

#include "engine/core/Exceptions.h"

namespace engine {

// Misuse of the physics world (an unknown body handle, a shape that cannot be
// built). The messages are fixed texts.
class PhysicsException : public EngineException {
 public:
  using EngineException::EngineException;
};

}  // namespace engine
