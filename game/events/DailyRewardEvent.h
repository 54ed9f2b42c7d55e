#pragma once

// The daily rewards window has finished closing.

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct DailyRewardEvent {
  static constexpr std::string_view kEventName = "DailyRewardEvent";
  static constexpr auto EventFields() { return std::tuple<>(); }
};
