#pragma once

// The bus's host of UpdateStatusEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/core/EventHost.h"
#include "game/core/UpdateStatusEvent.h"

class UpdateStatusEventHost : public EventHost<UpdateStatusEvent> {
 public:
  explicit UpdateStatusEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
