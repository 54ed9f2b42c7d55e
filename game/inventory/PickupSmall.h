#pragma once

// PickupSmall: the small loot window, which shows up to three found entries
// as loot cells in its `itemsContent`. A tapped loot cell, and a collected
// money cell, ask it to take their entry.
//
// For now the window shows nothing: pickIndex only notes the index asked for
// in `taken`, and pickupItems logs and keeps the search it is asked to show
// in `pickupsAsked`, which is what the loot issue builds on.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"
#include "game/events/SearchCorpseEvent.h"

class PickupSmall : public MegaBehavior {
 public:
  // The parent of the window's loot cells.
  engine::Ref<engine::GameObject> itemsContent;

  // The indexes asked for, oldest first.
  std::vector<int> taken;

  // The searches asked to be shown, oldest first.
  std::vector<SearchCorpseEvent> pickupsAsked;

  // Takes the entry at that index of the loot list.
  void pickIndex(int pickIndex);
  // Shows the search's loot.
  void pickupItems(const SearchCorpseEvent& ev);
};
