#pragma once

// EventData: a route as a character takes it, the part of a route row that
// CharacterManager::SetEvent reads. The level controller fills one for each
// character it creates for a route (its delay already that character's
// share); a route event fills the larger BaseEventData.

#include <string>

struct EventData {
  // 1: characters already in the level; 2: created and sent; 3: created lying asleep.
  int generation_type = 0;
  // A waypoint number (finish_zone_type 1) or a characterID (2; 0 = the player).
  int finish_zone = 0;
  int finish_zone_type = 0;
  // Seconds.
  int delay = 0;
  float speed = 0;
  // 1: the character walks only while the player is near.
  int is_waiting = 0;
  int next_main_scenario = 0;
  int next_extra_scenario = 0;
  // 1 friendly, 2 enemy.
  int routeType = 0;
  int routeID = 0;
  // What the character does at the route's end: 1 attack, 2 patrol the finish zone, 4 patrol.
  int attackType = 0;
  // State cross-faded when the route is taken; "0": none.
  std::string animation = "0";
  // 1: walk to the exact waypoint position.
  int is_center = 0;
  // Name of the object whose children are the patrol points; "0": none.
  std::string patrolCircle = "0";
};
