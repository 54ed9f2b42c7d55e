#pragma once

// CollectableResourceHandler: the component of an object the player may
// search for loot once a level event unlocks it (an open task's crate, a
// body). A waypoint's level event names the object, sets `eventID` to its
// OnLevelEvents row and makes it active.
//
// The level controller adds it to every loot object of the level manifest
// with the item's id.
//
// A placeholder until the searchable objects are built: it keeps `itemID` and
// `eventID` and only logs that it was made active.

#include "game/core/MegaBehavior.h"

class CollectableResourceHandler : public MegaBehavior {
 public:
  // Equipment id of the item lying here; 0: none.
  int itemID = 0;
  // The OnLevelEvents row that unlocked the object; 0: none yet.
  int eventID = 0;

  void SetItemActive();
};
