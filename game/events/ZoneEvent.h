/*
 * Carries one zone change as plain values and describes its fields through EventFields for code
 * that handles events generically.
 */
#pragma once

// The player is in an active zone or a level event zone.

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct ZoneEvent {
  enum class Status : int { Leaved = 0, Reached = 1 };

  Status status{};
  int zonePointType = 0;
  int zonePointID = 0;

  static constexpr std::string_view kEventName = "ZoneEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"status", &ZoneEvent::status},
                           EventField{"zonePointType", &ZoneEvent::zonePointType},
                           EventField{"zonePointID", &ZoneEvent::zonePointID});
  }

  // As a friend it is found from the enum argument alone; a value that matches neither case yields
  // an empty view.
  friend constexpr std::string_view EnumText(Status value) {
    switch (value) {
      case Status::Leaved:
        return "Leaved";
      case Status::Reached:
        return "Reached";
    }
    return {};
  }
};
