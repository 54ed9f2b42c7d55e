/*
 * Uses one record for both sides' routes: each side has its own id and row, and phase tells a
 * start from an end.
 */
#pragma once

// A route of one side begins or ends; the other side's id is 0.

#include <memory>
#include <string_view>
#include <tuple>

#include "game/data/DictTypes.h"
#include "game/events/GameEvent.h"

struct RouteEvent {
  enum class Phase : int { Began = 0, Ended = 1 };

  Phase phase{};
  // A raiser fills in one side and can leave the other at its defaults. A friendly route 7, for
  // example, arrives as friendlyRouteID 7 and enemiesRouteID 0.
  int friendlyRouteID = 0;
  int enemiesRouteID = 0;
  // Both row pointers start null, so a listener has to check the pointer of the side it handles
  // before reading through it.
  std::shared_ptr<DictTypes::FriendlyRoutes> friendlyRouteData{};
  std::shared_ptr<DictTypes::EnemiesRoutes> enemiesRouteData{};
  int permanentPatrolZoneID = 0;

  static constexpr std::string_view kEventName = "RouteEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"phase", &RouteEvent::phase},
                           EventField{"friendlyRouteID", &RouteEvent::friendlyRouteID},
                           EventField{"enemiesRouteID", &RouteEvent::enemiesRouteID},
                           EventField{"friendlyRouteData", &RouteEvent::friendlyRouteData},
                           EventField{"enemiesRouteData", &RouteEvent::enemiesRouteData},
                           EventField{"permanentPatrolZoneID", &RouteEvent::permanentPatrolZoneID});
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
