#pragma once

// A bare event for trying the bus out; nothing raises or hears it.

#include <string>
#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct TestEvent {
  std::string phase = "began";

  static constexpr std::string_view kEventName = "TestEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"phase", &TestEvent::phase});
  }
};
