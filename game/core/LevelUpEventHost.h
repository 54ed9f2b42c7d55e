#pragma once

// The bus's host of LevelUpEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/core/EventHost.h"
#include "game/core/LevelUpEvent.h"

class LevelUpEventHost : public EventHost<LevelUpEvent> {
 public:
  explicit LevelUpEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
