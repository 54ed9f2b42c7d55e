#pragma once

// A currency changed; raisers leave both fields at their defaults.

#include <string>
#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct UpdateBalanceEvent {
  std::string balanceType = "";
  int value = 0;

  static constexpr std::string_view kEventName = "UpdateBalanceEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"balanceType", &UpdateBalanceEvent::balanceType},
                           EventField{"value", &UpdateBalanceEvent::value});
  }
};
