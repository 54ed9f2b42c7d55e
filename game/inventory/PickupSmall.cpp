/*
 * Runs one loot search at a time: the opening event fills the session, the session's entries
 * become cells in the row, and taps or the take-all button move entries out of it. The session
 * decides what is still on offer; the cells and dropItems follow it. A single take schedules a
 * delayed check that closes an emptied window, while the take-all closes at once. Both ways end in
 * Close, which hands back what is left.
 */
#include "game/inventory/PickupSmall.h"

#include <string>
#include <vector>

#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/characters/CharacterServices.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Variables.h"
#include "game/data/DataTransaction.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/LootCells.h"

namespace {

constexpr const char* kCompleted = "checkCompleted";

}  // namespace

PickupSmall::PickupSmall() {
  // Invoke and CancelInvoke find the delayed check by this name, so it is registered before a take
  // can schedule it.
  engine::Operations::Register(kCompleted, &PickupSmall::checkCompleted);
}

void PickupSmall::pickupItems(SearchCorpseEvent evData) {
  // The running search has to end before evDataStore is overwritten below, because Close addresses
  // its EndSearch to the object stored there.
  if (session_.isOpen()) closePickup();
  if (auto* back = ItemWindowPaint::ImageOf(windowBack.get())) {
    back->SetSprite(evData.genericSearch ? winSmall : winBig);
    back->SetNativeSize();
    windowBack->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (pickButton) {
    engine::Vector3 at = pickButton->transform()->localPosition();
    at.x = evData.genericSearch ? kGenericPickX : kPlainPickX;
    pickButton->transform()->SetLocalPosition(at);
  }
  // Begin reads the event first; the move on the next line leaves evData unfit for reading.
  session_.Begin(evData);
  evDataStore = std::move(evData);
  dropItems = {};
  LootCells::LockClicks(true);
  gameObject()->SetActive(true);
  if (!itemsContent) return;
  LootCells::Clear(*itemsContent);
  int shown = 0;
  for (int place = 0; place < LootSession::kPlaces; ++place) {
    LootSession::Entry* entry = session_.OfferedAt(place);
    if (!entry) continue;
    ++shown;
    dropItems[static_cast<std::size_t>(place)] =
        std::make_shared<MetricsTypes::Inventory>(entry->record);
    DragHandler* cell = LootCells::Make(entry->record, true);
    // Without a cell the entry still stays on offer, just with no view, which is why pickIndex and
    // pickAll test the view before using it.
    if (!cell) continue;
    cell->transform()->SetParent(itemsContent->transform(), false);
    cell->pickIndex = place;
    cell->isPickupItem = true;
    cell->transform()->SetLocalScale({kCellScale, kCellScale, kCellScale});
    // Item id 0 marks money, and its amount then sits in the record's placement, the value pickAll
    // credits.
    cell->isMoneyItem = entry->record.item_id == 0;
    ItemWindowPaint::SetAlpha(cell->gameObject(), 0.0f);
    entry->Show(cell->gameObject());
  }
  world().log().Info("small loot window: " + std::to_string(shown) + " loot cells");
}

void PickupSmall::pickIndex(int pickIndex) {
  world().log().Info("pickIndex: " + std::to_string(pickIndex));
  LootSession::Entry* entry = session_.isOpen() ? session_.OfferedAt(pickIndex) : nullptr;
  if (!entry) return;
  DragHandler* cell = entry->view ? entry->view->GetComponent<DragHandler>() : nullptr;
  if (entry->IsMoney()) {
    // The money cell has credited the amount and flies off by itself.
    entry->place = LootSession::Place::Credited;
  } else {
    // Stored before it is marked: if Store throws, the entry is still on offer and not counted as
    // taken.
    LootCells::Store(entry->record);
    entry->place = LootSession::Place::Taken;
    if (cell) cell->RemoveFromScene();
  }
  entry->Unshow();
  dropItems[static_cast<std::size_t>(pickIndex)] = nullptr;
  Invoke(kCompleted, kCompletedDelay);
}

// Counts the cells in the row, not the session's entries. Several quick takes schedule several
// checks; one that comes after the closing stops at the isOpen test.
void PickupSmall::checkCompleted() {
  if (!session_.isOpen() || !itemsContent) return;
  if (LootCells::CountCells(*itemsContent) == 0) closePickup();
}

void PickupSmall::pickAll() {
  if (!session_.isOpen()) return;
  DataTransaction transaction(InventoryRows::Metrics());
  for (int place = LootSession::kPlaces - 1; place >= 0; --place) {
    LootSession::Entry* entry = session_.OfferedAt(place);
    if (!entry) continue;
    if (!entry->IsMoney()) {
      pickIndex(place);
      continue;
    }
    if (entry->record.placement < 1) continue;
    DragHandler* cell = entry->view ? entry->view->GetComponent<DragHandler>() : nullptr;
    if (cell && cell->isMoneyItem)
      cell->CollectMoney();
    else
      LootCells::Credit(entry->record.placement);
    // Collecting may already have marked the entry through pickIndex, and then nothing is on offer
    // here. Otherwise it is marked now, so that credited money is not handed back as a leftover.
    if (LootSession::Entry* still = session_.OfferedAt(place)) {
      still->place = LootSession::Place::Credited;
      dropItems[static_cast<std::size_t>(place)] = nullptr;
    }
  }
  Close();
  transaction.Commit();
}

void PickupSmall::closePickup() {
  if (!session_.isOpen()) return;
  Close();
}

void PickupSmall::Close() {
  CancelInvoke(kCompleted);
  gameObject()->SetActive(false);
  LootCells::LockClicks(false);
  SearchCorpseEvent end;
  end.status = SearchCorpseEvent::Status::EndSearch;
  end.gameObject = evDataStore.gameObject;
  // The leftovers are read before End closes the session. EndSearch goes out last, so a listener
  // that calls closePickup finds the window closed and raises no second one.
  end.lootItems = session_.Leftovers(false);
  evDataStore.lootItems = end.lootItems;
  session_.End();
  dropItems = {};
  if (itemsContent) LootCells::Clear(*itemsContent);
  LootCells::Raise(end);
}
