#pragma once

// The bus's host of AttackButtonStatusEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/core/AttackButtonStatusEvent.h"
#include "game/core/EventHost.h"

class AttackButtonStatusEventHost : public EventHost<AttackButtonStatusEvent> {
 public:
  explicit AttackButtonStatusEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
