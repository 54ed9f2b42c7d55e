#pragma once

// The bus's host of ScenarioEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/ScenarioEvent.h"

class ScenarioEventHost : public EventHost<ScenarioEvent> {
 public:
  explicit ScenarioEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
