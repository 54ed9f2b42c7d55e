#pragma once

// The bus's host of UpdateBalanceEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/core/EventHost.h"
#include "game/core/UpdateBalanceEvent.h"

class UpdateBalanceEventHost : public EventHost<UpdateBalanceEvent> {
 public:
  explicit UpdateBalanceEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
