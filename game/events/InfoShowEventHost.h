#pragma once

// The bus's host of InfoShowEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/InfoShowEvent.h"

class InfoShowEventHost : public EventHost<InfoShowEvent> {
 public:
  explicit InfoShowEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
