#pragma once

// The player's equipment changed (raisers always set `status`).

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct DressingEvent {
  bool status = false;

  static constexpr std::string_view kEventName = "DressingEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"status", &DressingEvent::status});
  }
};
