#pragma once

// The bus's host of TargetEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/TargetEvent.h"

class TargetEventHost : public EventHost<TargetEvent> {
 public:
  explicit TargetEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
