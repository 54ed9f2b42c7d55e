#pragma once

// The bus's host of ZoneEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/ZoneEvent.h"

class ZoneEventHost : public EventHost<ZoneEvent> {
 public:
  explicit ZoneEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
