#pragma once

// PickupSmall: the small loot window, which offers up to three found
// entries as loot cells in one row. The router opens it (pickupItems) when
// the backpack has room for all of them. A tapped loot cell takes its entry
// into the inventory, a tapped money cell credits its amount, the take-all
// button takes everything; whatever is left is reported back to the searched
// object by one EndSearch per opening.
//
// The entries live in a LootSession (value copies of the search's records);
// `dropItems` mirrors its loot places. Records beyond the third are carried
// unchanged into the leftovers. The take-all and its close are one store
// transaction, EndSearch raised inside it, so the searched object's own
// writes stand or fall with the takes. Closing acts only while open; opening
// an open window first ends its running search with its leftovers.

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/MegaBehavior.h"
#include "game/data/MetricsTypes.h"
#include "game/events/SearchCorpseEvent.h"
#include "game/inventory/LootSession.h"

class PickupSmall : public MegaBehavior {
 public:
  // Where the pick button lies for a generic search and for any other.
  static constexpr float kGenericPickX = 95.3f;
  static constexpr float kPlainPickX = 250.3f;
  static constexpr float kCellScale = 0.85f;
  static constexpr float kCompletedDelay = 0.5f;

  PickupSmall();

  // ---- fields, in the order the window's data declares them
  // The entries on offer by place; an empty place is an entry already taken.
  std::array<std::shared_ptr<MetricsTypes::Inventory>, 3> dropItems{};
  // The row that holds the loot cells.
  engine::Ref<engine::GameObject> itemsContent;
  // The window's background image and its pick button.
  engine::Ref<engine::GameObject> windowBack;
  engine::Ref<engine::GameObject> pickButton;
  // The ShowWindow event being served.
  SearchCorpseEvent evDataStore;
  // Backgrounds of a generic search and of any other.
  std::shared_ptr<engine::Sprite> winSmall;
  std::shared_ptr<engine::Sprite> winBig;

  // Opens the window on a ShowWindow event.
  void pickupItems(SearchCorpseEvent evData);
  // Takes the entry of that place: an item into the inventory; money has
  // been credited by its cell. The completeness check follows 0.5 s later.
  void pickIndex(int pickIndex);
  // Closes the window when it is open and no loot cell is left.
  void checkCompleted();
  // Takes every entry (money of less than 1 stays) and closes.
  void pickAll();
  // Hides the window and raises EndSearch with the entries left.
  void closePickup();

  const LootSession& session() const { return session_; }

 private:
  void Close();
  LootSession session_;
};
