#pragma once

// BaseEventData: a whole route as a RouteEvent names it, read from its
// FriendlyRoutes or EnemiesRoutes row: the part every character takes
// (EventData) and what only the route as a whole has, the characters it
// concerns, where they appear and the zone they guard.

#include <string>

#include "game/characters/EventData.h"

struct BaseEventData : EventData {
  // JSON array of ids: characterIDs for generation type 1, EnemiesTypes ids to create otherwise.
  std::string characterType;
  // Waypoint number where created characters appear.
  int startZone = 0;
  // 1 friendly, 2 enemy.
  int playerSide = 0;
  // Waypoint number of the spawn zone the characters belong to for good; 0: none.
  int permanentPatrolZoneID = 0;
};
