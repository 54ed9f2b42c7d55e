#pragma once

// The bus's host of GameOverEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/GameOverEvent.h"

class GameOverEventHost : public EventHost<GameOverEvent> {
 public:
  explicit GameOverEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
