#pragma once

// The bus's host of UpdateOdinEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/UpdateOdinEvent.h"

class UpdateOdinEventHost : public EventHost<UpdateOdinEvent> {
 public:
  explicit UpdateOdinEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
