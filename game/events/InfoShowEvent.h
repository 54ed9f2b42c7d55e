#pragma once

// A toast: a sprite by resource path and a rich text, for `duration` seconds.

#include <string>
#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct InfoShowEvent {
  std::string image{};
  std::string text{};
  float duration = 3.0f;

  static constexpr std::string_view kEventName = "InfoShowEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"image", &InfoShowEvent::image},
                           EventField{"text", &InfoShowEvent::text},
                           EventField{"duration", &InfoShowEvent::duration});
  }
};
