#pragma once

// The bus's host of RouteEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/RouteEvent.h"

class RouteEventHost : public EventHost<RouteEvent> {
 public:
  explicit RouteEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
