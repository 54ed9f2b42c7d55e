#pragma once

// The bus's host of DressingEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/DressingEvent.h"
#include "game/events/EventHost.h"

class DressingEventHost : public EventHost<DressingEvent> {
 public:
  explicit DressingEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
