#pragma once

// The bus's host of UpdateBalanceEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/UpdateBalanceEvent.h"

class UpdateBalanceEventHost : public EventHost<UpdateBalanceEvent> {
 public:
  explicit UpdateBalanceEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
