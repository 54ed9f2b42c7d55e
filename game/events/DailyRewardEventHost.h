#pragma once

// The bus's host of DailyRewardEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/DailyRewardEvent.h"
#include "game/events/EventHost.h"

class DailyRewardEventHost : public EventHost<DailyRewardEvent> {
 public:
  explicit DailyRewardEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
