/*
 * Holds the records of one search while its window is open. Begin copies them into entries, the
 * first kPlaces as Offered and the rest as Aside; the place functions then look entries up by
 * their state, and Leftovers turns what remains back into records. End empties the session.
 * FreeSlots stands apart and only weighs loot against the backpack.
 */
#include "game/inventory/LootSession.h"

#include <algorithm>

#include "game/characters/PlayerData.h"

void LootSession::Begin(const SearchCorpseEvent& search) {
  entries_.clear();
  search_ = search;
  // The kept event carries the search's other data; its records live on only as the copies in
  // entries_.
  search_.lootItems.clear();
  for (const auto& record : search.lootItems) {
    if (!record) continue;
    Entry entry;
    entry.record = *record;
    // Places are numbered by entries kept, so a null record leaves no gap: null, A, B puts A at 0
    // and B at 1.
    const int place = static_cast<int>(entries_.size());
    entry.place = place < kPlaces ? Place::Offered : Place::Aside;
    entry.at = place < kPlaces ? place : 0;
    entries_.push_back(std::move(entry));
  }
  open_ = true;
  // The number changes with each Begin and is not reset by End, so two searches can be told apart
  // by it.
  ++generation_;
}

void LootSession::End() {
  open_ = false;
  entries_.clear();
  search_ = SearchCorpseEvent{};
}

LootSession::Entry* LootSession::OfferedAt(int place) {
  for (Entry& entry : entries_)
    if (entry.place == Place::Offered && entry.at == place) return &entry;
  return nullptr;
}

int LootSession::FreePlace() const {
  for (int place = 0; place < kPlaces; ++place)
    if (std::none_of(entries_.begin(), entries_.end(), [place](const Entry& entry) {
          return entry.place == Place::Offered && entry.at == place;
        }))
      return place;
  // -1 means that every place is taken; callers must test for it before using the result as a
  // place.
  return -1;
}

int LootSession::CountAt(Place place) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(),
                    [place](const Entry& entry) { return entry.place == place; }));
}

LootSession::Entry& LootSession::AddStoredRow(const MetricsTypes::Inventory& row, int place,
                                              engine::Ref<engine::GameObject> view) {
  Entry entry;
  entry.record = row;
  entry.place = Place::Offered;
  // The place is taken as given, without a look at whether another entry is offered there, so it
  // should come from FreePlace or be known to be empty.
  entry.at = place;
  entry.view = std::move(view);
  entry.shown = true;
  entries_.push_back(std::move(entry));
  return entries_.back();
}

std::vector<std::shared_ptr<MetricsTypes::Inventory>> LootSession::Leftovers(bool lastFirst) const {
  std::vector<std::shared_ptr<MetricsTypes::Inventory>> left;
  const auto loose = [&left](const MetricsTypes::Inventory& record) {
    // Only item, count and placement are carried over, so a leftover of a stored row does not keep
    // that row's id.
    auto copy = std::make_shared<MetricsTypes::Inventory>();
    copy->item_id = record.item_id;
    copy->count = record.count;
    copy->placement = record.placement;
    left.push_back(std::move(copy));
  };
  for (int k = 0; k < kPlaces; ++k) {
    // With lastFirst, k = 0 looks at place kPlaces - 1 and the last k at place 0; Aside entries
    // follow in their own order either way.
    const int place = lastFirst ? kPlaces - 1 - k : k;
    for (const Entry& entry : entries_)
      if (entry.place == Place::Offered && entry.at == place) loose(entry.record);
  }
  for (const Entry& entry : entries_)
    if (entry.place == Place::Aside) loose(entry.record);
  return left;
}

int LootSession::FreeSlots(PlayerData& player,
                           const std::vector<std::shared_ptr<MetricsTypes::Inventory>>& loot) {
  // A negative slot count is raised to 0 so that it cannot eat up the additions below.
  int free = std::max(player.getPlayerEquipment().backpackSlotsFree, 0);
  // Records of item 0 and of items the player already has add a slot each: 2 free slots, one
  // record of item 0 and one owned item give 4. Null records and unowned items add nothing.
  for (const auto& record : loot)
    if (record && (record->item_id == 0 ||
                   (record->item_id > 0 && player.checkAvailableItems(record->item_id) > 0)))
      ++free;
  return free;
}
