#pragma once

// The level-up window has finished closing.

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct LevelUpEvent {
  static constexpr std::string_view kEventName = "LevelUpEvent";
  static constexpr auto EventFields() { return std::tuple<>(); }
};
