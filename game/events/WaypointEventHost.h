#pragma once

// The bus's host of WaypointEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/WaypointEvent.h"

class WaypointEventHost : public EventHost<WaypointEvent> {
 public:
  explicit WaypointEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
