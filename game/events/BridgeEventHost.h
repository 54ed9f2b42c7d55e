#pragma once

// The bus's host of BridgeEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/BridgeEvent.h"
#include "game/events/EventHost.h"

class BridgeEventHost : public EventHost<BridgeEvent> {
 public:
  explicit BridgeEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
