#pragma once

// The bus's host of HeroEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/HeroEvent.h"

class HeroEventHost : public EventHost<HeroEvent> {
 public:
  explicit HeroEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
