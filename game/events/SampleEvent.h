/*
 * Shows what an event type supplies to satisfy the GameEvent concept, kEventName and EventFields,
 * together with defaulted fields and an EnumText.
 */
#pragma once

// A template for new event types; nothing raises or hears it.

#include <string>
#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct SampleEvent {
  enum class Phase : int { Began = 0, Ended = 1 };

  std::string sampleField{};
  Phase phase{};

  static constexpr std::string_view kEventName = "SampleEvent";
  // The name string is not checked against the member pointer beside it, so a rename has to change
  // both.
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"sampleField", &SampleEvent::sampleField},
                           EventField{"phase", &SampleEvent::phase});
  }

  friend constexpr std::string_view EnumText(Phase value) {
    switch (value) {
      case Phase::Began:
        return "Began";
      case Phase::Ended:
        return "Ended";
    }
    return {};
  }
};
