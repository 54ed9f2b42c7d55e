/*
 * Carries one waypoint change as plain values, with EventFields pairing names with member pointers
 * so generic code can walk them.
 */
#pragma once

// The player (`characterID` 0) or a character reached or left a waypoint.

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct WaypointEvent {
  enum class Status : int { Leaved = 0, Reached = 1 };

  // Value-initialised to 0, which is Leaved, so a raiser reporting an arrival has to set Reached
  // itself.
  Status status{};
  int waypointID = 0;
  int characterID = 0;
  int friendlyRouteID = 0;
  int enemiesRouteID = 0;

  static constexpr std::string_view kEventName = "WaypointEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"status", &WaypointEvent::status},
                           EventField{"waypointID", &WaypointEvent::waypointID},
                           EventField{"characterID", &WaypointEvent::characterID},
                           EventField{"friendlyRouteID", &WaypointEvent::friendlyRouteID},
                           EventField{"enemiesRouteID", &WaypointEvent::enemiesRouteID});
  }

  // Found by argument-dependent lookup through the nested enum; a number outside the enum gives an
  // empty view.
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
