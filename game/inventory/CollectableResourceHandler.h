#pragma once

// CollectableResourceHandler: a loot object lying in a level, which the player
// searches for the item it holds. The level controller adds it to every loot
// object of the level manifest with the item's id.
//
// So far it holds only the item and the level event: the search of it, its
// window and its level events come with the searchable objects' own work.

#include "game/core/MegaBehavior.h"

class CollectableResourceHandler : public MegaBehavior {
 public:
  // Equipment id of the item lying here.
  int itemID = 0;
  // The OnLevelEvents row this object stands for; 0: none.
  int eventID = 0;
};
