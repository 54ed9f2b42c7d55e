/*
 * Carries just the Id, which stays 0 when the raiser gives none.
 */
#pragma once

// The special-offer window closed.

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct SpecialOfferEvent {
  int Id = 0;

  static constexpr std::string_view kEventName = "SpecialOfferEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"Id", &SpecialOfferEvent::Id});
  }
};
