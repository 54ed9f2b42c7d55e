#pragma once

// The bus's host of PrizeEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/PrizeEvent.h"

class PrizeEventHost : public EventHost<PrizeEvent> {
 public:
  explicit PrizeEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
