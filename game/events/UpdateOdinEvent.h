#pragma once

// The map pins were recomputed (raisers set `update`).

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct UpdateOdinEvent {
  bool update = false;

  static constexpr std::string_view kEventName = "UpdateOdinEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"update", &UpdateOdinEvent::update});
  }
};
