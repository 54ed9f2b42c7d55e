#pragma once

// CollectableResourceHandler: an object of a level that the player may
// search for loot besides the bodies of enemies: a resource spot or crate
// that yields one item and goes once emptied, or an object a level event
// unlocks (a waypoint's event names it and, through EventLoot, gives it its
// OnLevelEvents row and activates it). The level controller adds one to
// every loot object of the level manifest with the item's id.
// GenericResourceHandler, the reloading chests and the notes, derives from it.
//
// The search itself is the level controller's, the attack button's and the
// loot windows': this component offers them its loot list and search values
// and, at the EndSearch of a search of its own object, keeps the leftovers
// (still searchable), or, with none left, switches its outline off and goes
// (an event object stays, tagged "DeadEnemy", and can no longer be searched
// or activated). A crate keeps its leftovers in memory only.
//
// It listens to SearchCorpseEvent from its start step until it is destroyed.

#include <memory>
#include <string>
#include <vector>

#include "game/characters/EventLoot.h"
#include "game/core/MegaBehavior.h"
#include "game/data/MetricsTypes.h"
#include "game/events/SearchCorpseEvent.h"

class CollectableResourceHandler : public MegaBehavior, public EventLoot {
 public:
  // The tags of an object that may be searched now, and of an emptied event object.
  static constexpr const char* kSearchableTag = "DeadEnemyWithLoot";
  static constexpr const char* kEmptiedTag = "DeadEnemy";

  // ---- fields, in the order the levels' data declares them
  // The item the object yields (0: none); for a note, the popup of its text.
  int itemID = 0;
  // The loot on offer: unstored Inventory rows (id 0, count "1").
  std::vector<std::shared_ptr<MetricsTypes::Inventory>> lootDrop;
  // The animator state played when a level event activates the object ("": none).
  std::string playAnimation;
  // The OnLevelEvents row that activated the object; 0: none.
  int eventID = 0;
  // The event's enemy routes have been released (set by the search action).
  bool eventActivated = false;
  bool isOpened = false;
  // An event object that has been emptied.
  bool isCleaned = false;
  // Added to the player's distance when the nearest object to search is chosen.
  float distanceToSearchMod = 0.0f;
  // When not 0, added to the level's highlight distance for this object.
  float highlightDistanceMod = 0.0f;
  // Search time in seconds; not 0: the search is a generic one.
  int chestOpenTime = 0;

  // Appends the loot entry {id 0, itemID, "1", placement 0}; 0 adds nothing.
  void AddItem(int itemID);
  // A level event activates the object: unless emptied, it plays its
  // animation, lights its outline and is opened.
  void SetItemActive();
  // Cross-fades the object's animator to `playAnimation` in 0 s, unless
  // there is none or the object is already opened.
  void PlayAnimation();
  // `eventID` set to the event's row, then SetItemActive.
  void ActivateForEvent(int event) override;
  // The end of a search of this object (other objects and statuses are ignored).
  virtual void OnSearchCorpseEvent(SearchCorpseEvent& ev);

 protected:
  // Listens to the search events and offers `itemID`.
  void Start() override;
  void OnDestroy() override;
  // Registers the listener once.
  void Listen();
  // The object's outline on or off, when it has one.
  void SetOutline(bool on);

 private:
  bool listening_ = false;
};
