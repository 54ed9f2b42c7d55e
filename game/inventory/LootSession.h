#pragma once

// LootSession: what one opening of a loot window offers and where each of
// its records is now. The windows draw their loot cells from it and build
// the leftovers of their EndSearch from it, never from the cells alone, so a
// redraw, a drag or a closed window cannot lose or double a record.
//
// The records are value copies of the search's loot (the objects' own lists
// keep theirs). Each is at one place: offered in a loot place (0 to 2),
// staged in the backpack grid or in an equipment slot (with that slot's
// placement), credited (money), taken into the inventory, eaten, or set
// aside for the leftovers (records beyond the third, and staged loot that
// lost its cell and found no free loot place). A stored row the player
// dragged into a loot place joins the session as a record with its id above
// 0: the row it stands for is removed at the close unless it goes back.
//
// The free-slot count of the router is here too: a record needs a new
// backpack cell unless it is money or an item the player already holds.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/MetricsTypes.h"
#include "game/events/SearchCorpseEvent.h"

class PlayerData;

class LootSession {
 public:
  static constexpr int kPlaces = 3;

  enum class Place { Offered, Backpack, Equipment, Credited, Taken, Eaten, Aside };

  struct Entry {
    // The record; id above 0: a stored row moved into the panel.
    MetricsTypes::Inventory record;
    Place place = Place::Offered;
    // Offered: the loot place; Equipment: the slot's placement.
    int at = 0;
    // The item cell that shows the record now; `shown` while one was made
    // for it, so that a cell gone (eaten, collected) tells from one never made.
    engine::Ref<engine::GameObject> view;
    bool shown = false;

    void Show(engine::GameObject* cell) {
      view = cell;
      shown = cell != nullptr;
    }
    void Unshow() { Show(nullptr); }
    bool IsMoney() const { return record.item_id <= 0; }
    bool IsStoredRow() const { return record.id > 0; }
  };

  // A new session on a search: copies of its records, the first three
  // offered in places 0 to 2, the rest aside.
  void Begin(const SearchCorpseEvent& search);
  void End();
  bool isOpen() const { return open_; }
  // Counts the openings, so that a delayed step knows its own session.
  int generation() const { return generation_; }
  const SearchCorpseEvent& search() const { return search_; }

  std::vector<Entry>& entries() { return entries_; }
  const std::vector<Entry>& entries() const { return entries_; }
  // The entry offered at a place, or none.
  Entry* OfferedAt(int place);
  // The first loot place without an entry; -1 when all are taken.
  int FreePlace() const;
  int CountAt(Place place) const;
  // Adds a stored row moved into a loot place.
  Entry& AddStoredRow(const MetricsTypes::Inventory& row, int place,
                      engine::Ref<engine::GameObject> view);
  // Drops the entries a predicate picks (stored rows that went back).
  template <class Pick>
  void Forget(Pick pick) {
    std::erase_if(entries_, pick);
  }

  // The leftovers as loose records (id 0, the item, count and placement):
  // the offered ones from the first place (or the last) on, then those aside.
  std::vector<std::shared_ptr<MetricsTypes::Inventory>> Leftovers(bool lastFirst) const;

  // The backpack's free cells for a loot list, as the router counts them:
  // the free count plus one for every money record and every record of an
  // item the player holds. A backpack holding more rows than it has cells
  // counts as full, not below it, so loot that needs no cell still fits.
  static int FreeSlots(PlayerData& player,
                       const std::vector<std::shared_ptr<MetricsTypes::Inventory>>& loot);

 private:
  std::vector<Entry> entries_;
  SearchCorpseEvent search_;
  bool open_ = false;
  int generation_ = 0;
};
