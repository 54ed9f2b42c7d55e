#pragma once

// The bus's host of UpdateStatusEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/UpdateStatusEvent.h"

class UpdateStatusEventHost : public EventHost<UpdateStatusEvent> {
 public:
  explicit UpdateStatusEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
