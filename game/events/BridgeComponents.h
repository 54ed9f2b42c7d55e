#pragma once

// One material a restorable bridge needs. A bridge holds the list of its
// materials, set on its scene object, and hands that very list to the restore
// window with a BridgeEvent; the window changes `alreadySpent` in place.

#include <string_view>

struct BridgeComponents {
  // The material's equipment id in the dictionary.
  int itemID = 0;
  // How many pieces the bridge needs.
  int amount = 0;
  // How many pieces have been put in so far.
  int alreadySpent = 0;

  // How the bus's trace names the record.
  static constexpr std::string_view kTypeName = "BridgeComponents";
};
