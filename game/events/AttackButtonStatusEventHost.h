#pragma once

// The bus's host of AttackButtonStatusEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/AttackButtonStatusEvent.h"
#include "game/events/EventHost.h"

class AttackButtonStatusEventHost : public EventHost<AttackButtonStatusEvent> {
 public:
  explicit AttackButtonStatusEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
