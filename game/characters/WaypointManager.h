#pragma once

// WaypointManager: the component on every waypoint of a level, a trigger
// volume on an object tagged "Waypoint" and named "Waypoint" followed by its
// number. It says what kind of zone point it is and, for a sleeping spot,
// which base the bed belongs to; the player's body goes there to sleep.
//
// So far it holds only these: the spawns, zones, auras, sleep offers and
// bites come with the waypoints' own work.

#include <string_view>

#include "game/core/MegaBehavior.h"

class WaypointManager : public MegaBehavior {
 public:
  static constexpr const char* kTag = "Waypoint";
  // Kinds of zone point used here.
  static constexpr int kSleepingSpot = 5;

  // The number after "Waypoint" in the object's name (0 without one).
  int waypointID = 0;
  int zonePointType = 0;
  // The waypoint's OnLevelZone row; 0: no zone.
  int zonePointID = 0;
  // The base a sleeping spot belongs to.
  int baseID = 0;

  // The number after "Waypoint" in `name`; 0 when the rest is no whole number.
  static int NumberOf(std::string_view name);

 protected:
  void Awake() override;
};
