#pragma once

// CollectableResourceHandler: a loot object lying in a level, which the player
// searches for the item it holds. The level controller adds it to every loot
// object of the level manifest with the item's id; a waypoint's level event
// may unlock one (ActivateForEvent). Its start offers its item as its loot.
//
// A placeholder until the searchable objects are built: it holds what the
// search reads (the loot, the level event and whether its routes have run,
// the distance modifiers, the chest's opening time) and offers its item;
// its activation only logs. The end of its search comes with the loot road.

#include <memory>
#include <string>
#include <vector>

#include "game/characters/EventLoot.h"
#include "game/core/MegaBehavior.h"
#include "game/data/MetricsTypes.h"

class CollectableResourceHandler : public MegaBehavior, public EventLoot {
 public:
  // Equipment id of the item lying here (0: none); for a note, its popup.
  int itemID = 0;
  // The object's loot rows; never stored.
  std::vector<std::shared_ptr<MetricsTypes::Inventory>> lootDrop;
  // The OnLevelEvents row this object stands for; 0: none.
  int eventID = 0;
  // The level event's enemy routes have been raised by a search.
  bool eventActivated = false;
  // Added to the player's distance when the nearest object to search is chosen.
  float distanceToSearchMod = 0;
  // When not 0, added to the level controller's highlight distance for this object.
  float highlightDistanceMod = 0;
  // Seconds a search takes; when not 0 the search is a generic one.
  int chestOpenTime = 0;

  // Appends the loot row {id 0, item, count "1", placement 0} unless item is 0.
  void AddItem(int item);
  // The object is made active by its level event.
  void SetItemActive();
  void ActivateForEvent(int event) override;

 protected:
  void Start() override;
};
