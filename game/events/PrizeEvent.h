/*
 * Announces a task's prizes in one of two phases, with the whole prize list in a single event
 * instead of one event per prize.
 */
#pragma once

// A task's prizes were unlocked or received.

#include <string_view>
#include <tuple>
#include <vector>

#include "game/events/GameEvent.h"
#include "game/events/Prize.h"

struct PrizeEvent {
  enum class Phase : int { Unlocked = 0, Received = 1 };
  // Counts from 1, as the prize pairs in the dictionary store it.
  using PrizeType = Prize::PrizeType;

  Phase phase{};
  int targetID = 0;
  int dictTargetID = 0;
  // Held by value, so the event has its own copies of the prizes. The trace prints just the count:
  // two prizes appear as List(2).
  std::vector<Prize> prizes{};

  static constexpr std::string_view kEventName = "PrizeEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"phase", &PrizeEvent::phase},
                           EventField{"targetID", &PrizeEvent::targetID},
                           EventField{"dictTargetID", &PrizeEvent::dictTargetID},
                           EventField{"prizes", &PrizeEvent::prizes});
  }

  friend constexpr std::string_view EnumText(Phase value) {
    switch (value) {
      case Phase::Unlocked:
        return "Unlocked";
      case Phase::Received:
        return "Received";
    }
    return {};
  }
};
