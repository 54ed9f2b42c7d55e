#pragma once

// The bus's host of LevelUpEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/LevelUpEvent.h"

class LevelUpEventHost : public EventHost<LevelUpEvent> {
 public:
  explicit LevelUpEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
