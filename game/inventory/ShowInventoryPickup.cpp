// ShowInventory: the loot panel of the "PickupFull" window. Its records live
// in a LootSession; the cells show where each lies and the session reads
// them back (SyncLoot) before every step that counts or draws them.

#include <algorithm>
#include <vector>

#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/World.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataTransaction.h"
#include "game/events/DressingEvent.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/LootCells.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/PlacementFollowUps.h"
#include "game/inventory/ShowInventory.h"
#include "game/inventory/Slot.h"

namespace {

using Place = LootSession::Place;

constexpr const char* kPlayerBody = "PlayerMain";
// The same name schedules the close in pickAll and cancels it in closePickup; if the two differed,
// a close by hand would leave the timer pending.
constexpr const char* kDelayedClose = "closePickup";
constexpr float kDelayedCloseAfter = 0.5f;
constexpr float kLootSlotScale = 1.4f;

// The top view: made at (0, 3, 0) turned half about x, then set above and
// behind the body and turned in its own axes, it looks 50 degrees down along
// the world's -z, upright.
const engine::Vector3 kTopCameraAt{0.0f, 3.0f, 0.0f};
// Added to the body's local position without regard to its turn: a body at (4, 0, 6) puts the
// camera at (4, 2, 7.5).
const engine::Vector3 kTopCameraOffset{0.0f, 2.0f, 1.5f};
const engine::Vector3 kTopCameraTurn{-50.0f, 0.0f, 180.0f};

ObjectsGenerator& Factory() {
  if (!G::O || !G::O->ObjectsGenerator)
    throw engine::InvalidOperationException("No item factory for the loot panel");
  return *G::O->ObjectsGenerator;
}

// Position of a child under its parent, or -1 when it is not listed. For a slot of the loot panel
// this is its place number, 0 to 2. The child must have a parent.
int SiblingIndex(const engine::Transform& child) {
  const auto& siblings = child.parent()->children();
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == &child) return static_cast<int>(i);
  return -1;
}

// Drops only the cell. The entry keeps its record and place, so it can be drawn again or counted
// as a leftover.
void RemoveView(LootSession::Entry& entry) {
  if (DragHandler* cell = DragHandler::Live(entry.view)) cell->RemoveFromScene();
  entry.Unshow();
}

// Whether every record offered has its cell in a loot place: the enable's
// redraw of a window coming on screen draws them; one already on screen has not.
bool LootPlacesDrawn(const LootSession& loot, const engine::GameObject* content) {
  // DrawLootPlaces makes exactly kPlaces slots, so another child count means the panel has not
  // been drawn for this search.
  if (!content || content->transform()->children().size() != LootSession::kPlaces) return false;
  return std::all_of(loot.entries().begin(), loot.entries().end(),
                     [](const LootSession::Entry& entry) {
                       return entry.place != Place::Offered || DragHandler::Live(entry.view);
                     });
}

}  // namespace

void ShowInventory::dressingEvent() {
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the windows");
  G::O->EventsServer->Invoke(DressingEvent{.status = true});
}

const LootSession& ShowInventory::lootSession() {
  if (loot_.isOpen()) SyncLoot();
  return loot_;
}

// Answers from the entries as last synced and does not read the cells itself. Staged loot has no
// row in the store, so it is passed over.
bool ShowInventory::InPanel(int rowId) const {
  if (!loot_.isOpen()) return false;
  for (const LootSession::Entry& entry : loot_.entries())
    if (entry.IsStoredRow() && entry.record.id == rowId) return true;
  return false;
}

// ---------------------------------------------------------------- opening

void ShowInventory::pickupItems(SearchCorpseEvent evData) {
  // Must come before evDataStore is replaced: closePickup sends the old search's EndSearch from
  // it. It also switches the window off, so the SetActive below is a real opening again.
  if (loot_.isOpen()) closePickup();
  dropItems = {};
  PlaceTopCamera();
  evDataStore = evData;
  // The session has to be filled before the window is switched on, because the opening's redraw
  // draws the loot from it.
  loot_.Begin(evData);
  for (const auto& record : evData.lootItems)
    if (record)
      world().log().Info("DROP ITEM: " + std::to_string(record->item_id) +
                         " === " + std::to_string(record->placement));
  // Copies, so later changes to the session's records do not show in dropItems. Places without
  // loot stay null.
  for (int place = 0; place < LootSession::kPlaces; ++place)
    if (const LootSession::Entry* entry = loot_.OfferedAt(place))
      dropItems[static_cast<std::size_t>(place)] =
          std::make_shared<MetricsTypes::Inventory>(entry->record);
  LootCells::LockClicks(true);
  gameObject()->SetActive(true);
  if (!LootPlacesDrawn(loot_, itemsContent.get())) DrawLootPlaces();
}

void ShowInventory::PlaceTopCamera() {
  engine::GameObject* body = world().Find(kPlayerBody);
  if (!body) return;
  cc = body->GetComponent<engine::ThirdPersonController>();
  // The old camera goes even when there is no PreviewCamera to replace it, so at most one made
  // here is left.
  if (pCam) world().Destroy(pCam.get());
  pCam = nullptr;
  if (!PreviewCamera) return;
  // The quaternion (x -75, y 0, z 0, w 0), made a unit one: a half turn about x.
  const engine::Quaternion halfTurn = glm::normalize(engine::Quaternion(0.0f, -75.0f, 0.0f, 0.0f));
  engine::GameObject* camera = world().Instantiate(*PreviewCamera, kTopCameraAt, halfTurn);
  engine::Transform* view = camera->transform();
  engine::Transform* at = body->transform();
  view->SetParent(at->root(), true);
  view->SetLocalPosition(at->localPosition() + kTopCameraOffset);
  // Adds to the half turn the camera was made with: 180 - 50 leaves 130 degrees about x, which
  // looks down and back, and the 180 about z brings the picture upright again.
  view->Rotate(kTopCameraTurn, engine::Space::Self);
  pCam = camera;
}

// ---------------------------------------------------------------- the cells

void ShowInventory::SyncLoot() {
  engine::GameObject* content = itemsContent.get();
  std::vector<int> wentBack;
  for (LootSession::Entry& entry : loot_.entries()) {
    const bool onScreen = entry.place == Place::Offered || entry.place == Place::Backpack ||
                          entry.place == Place::Equipment;
    // An entry without a view has not been drawn, which says nothing about its fate. Without this
    // test it would be taken for eaten or credited below.
    if (!onScreen || !entry.shown) continue;
    DragHandler* cell = DragHandler::Live(entry.view);
    if (!cell) {
      entry.Unshow();
      // A cell that went by itself: money collected, loot eaten to its last
      // piece, a stored row eaten or thrown away.
      if (entry.IsStoredRow()) {
        bool exists = false;
        InventoryRows::Metrics().GetRowData<MetricsTypes::Inventory>(entry.record.id, exists);
        // A missing cell alone does not prove that the row is gone; while the store still has it,
        // the entry stays in the session.
        if (!exists) wentBack.push_back(entry.record.id);
      } else {
        entry.place = entry.IsMoney() ? Place::Credited : Place::Eaten;
      }
      continue;
    }
    // The cell can outlive its money. Once its flag is cleared the sum counts as paid, so pickAll
    // will not credit it a second time.
    if (entry.IsMoney() && !cell->isMoneyItem) {
      entry.place = Place::Credited;
      entry.Unshow();
      continue;
    }
    // The cell's data replaces the session's copy, so what is stored or left over later has the
    // count the cell shows.
    if (cell->rowData) entry.record = *cell->rowData;
    Slot* slot = cell->CurrentSlot();
    // A cell outside any slot keeps the place it was last seen in.
    if (!slot) continue;
    engine::Transform* holder = slot->transform()->parent();
    if (content && holder == content->transform()) {
      entry.place = Place::Offered;
      entry.at = SiblingIndex(*slot->transform());
    } else if (slot->slotType > 0) {
      // A stored row back in a slot is the store's business again. It is only noted here and
      // forgotten after the loop, since removing entries would disturb the iteration.
      if (entry.IsStoredRow()) wentBack.push_back(entry.record.id);
      entry.place = Place::Equipment;
      entry.at = slot->itemPlacing;
    } else if (invetoryContent && holder == invetoryContent->transform()) {
      if (entry.IsStoredRow()) wentBack.push_back(entry.record.id);
      entry.place = Place::Backpack;
    }
  }
  loot_.Forget([&wentBack](const LootSession::Entry& entry) {
    return entry.IsStoredRow() &&
           std::find(wentBack.begin(), wentBack.end(), entry.record.id) != wentBack.end();
  });
  if (!content) return;
  for (engine::Transform* child : content->transform()->children()) {
    auto* slot = child->gameObject()->GetComponent<Slot>();
    DragHandler* cell = slot ? slot->ItemCell() : nullptr;
    if (!cell || !cell->rowData || !InventoryRows::IsStored(*cell->rowData)) continue;
    // Compared by cell object, so a row already taken up by an earlier sync is not added twice.
    const bool known = std::any_of(
        loot_.entries().begin(), loot_.entries().end(),
        [cell](const LootSession::Entry& entry) { return entry.view.get() == cell->gameObject(); });
    if (!known) loot_.AddStoredRow(*cell->rowData, SiblingIndex(*child), cell->gameObject());
  }
}

// Places staged loot first, then the loot cells. Grid slots are handed out in order to Backpack
// entries, while an Equipment entry accepts only a free slot with its own placement.
void ShowInventory::DrawLoot() {
  std::vector<Slot*> freeGrid;
  if (invetoryContent)
    for (engine::Transform* child : invetoryContent->transform()->children())
      if (auto* slot = child->gameObject()->GetComponent<Slot>();
          slot && child->gameObject()->activeSelf() && slot->IsFree())
        freeGrid.push_back(slot);
  std::vector<Slot*> equipment;
  for (engine::GameObject* object : TaggedInWindow(Slot::kTag))
    if (auto* slot = object->GetComponent<Slot>(); slot && slot->slotType > 0)
      equipment.push_back(slot);
  std::size_t nextFree = 0;
  for (LootSession::Entry& entry : loot_.entries()) {
    Slot* target = nullptr;
    if (entry.place == Place::Backpack) {
      if (nextFree < freeGrid.size()) target = freeGrid[nextFree++];
    } else if (entry.place == Place::Equipment) {
      for (Slot* slot : equipment)
        if (!target && slot->itemPlacing == entry.at && slot->IsFree()) target = slot;
    } else {
      continue;
    }
    if (!target) {
      // The cell it was staged in is gone (a smaller bag): back to the loot, or aside.
      const int place = loot_.FreePlace();
      // With place 1 free the entry becomes Offered at 1; with -1, no place free, it goes Aside
      // and has no cell.
      entry.place = place >= 0 ? Place::Offered : Place::Aside;
      entry.at = place >= 0 ? place : 0;
      // A view left pointing at the vanished cell would make the next SyncLoot mark this loot as
      // Eaten.
      entry.Unshow();
      continue;
    }
    DragHandler* cell = LootCells::Make(entry.record, false);
    if (!cell) continue;
    cell->MoveInto(*target);
    cell->isDraggable = true;
    cell->scrollContent = invetoryContent;
    entry.Show(cell->gameObject());
  }
  // Comes last because the loop above may have turned staged entries back into Offered ones, which
  // get their cells here.
  DrawLootPlaces();
}

// Rebuilds the panel from the entries alone, so moves made in the old cells must have been synced
// before. All slots are made first, as an entry picks its slot by place number.
void ShowInventory::DrawLootPlaces() {
  if (!itemsContent) return;
  LootCells::Clear(*itemsContent);
  std::vector<Slot*> places;
  for (int k = 0; k < LootSession::kPlaces; ++k) {
    engine::GameObject* made = Factory().GenerateSlotObject(Slot::kBackpack);
    auto* slot = made ? made->GetComponent<Slot>() : nullptr;
    if (!slot) return;
    made->transform()->SetParent(itemsContent->transform(), false);
    made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    slot->slotScale = kLootSlotScale;
    places.push_back(slot);
  }
  for (LootSession::Entry& entry : loot_.entries()) {
    if (entry.place != Place::Offered) continue;
    if (entry.at < 0 || entry.at >= LootSession::kPlaces) continue;
    DragHandler* cell = LootCells::Make(entry.record, false);
    if (!cell) continue;
    cell->MoveInto(*places[static_cast<std::size_t>(entry.at)]);
    // Money is collected and not dragged. SyncLoot and pickAll both rely on this flag to tell
    // whether it is still unpaid.
    if (entry.IsMoney())
      cell->isMoneyItem = true;
    else
      cell->isDraggable = true;
    entry.Show(cell->gameObject());
  }
}

// ---------------------------------------------------------------- taking and closing

void ShowInventory::pickAll() {
  if (!loot_.isOpen()) return;
  SyncLoot();
  PlayerData& player = Player();
  std::vector<int> returned;
  {
    DataTransaction transaction(InventoryRows::Metrics());
    // Loot staged in the grid is not in the store yet, so the store's count misses it: 3 free with
    // 2 staged leaves 1. Loot staged in equipment slots uses no grid cell.
    int free = player.getPlayerEquipment().backpackSlotsFree - loot_.CountAt(Place::Backpack);
    // Runs from the last place to the first, so later places get scarce cells first: with 1 free
    // and new items at 0 and 2, the one at 2 is taken and the one at 0 stays.
    for (int place = LootSession::kPlaces - 1; place >= 0; --place) {
      LootSession::Entry* entry = loot_.OfferedAt(place);
      if (!entry) continue;
      if (entry->IsStoredRow()) {
        // The row never left the store, so nothing is written and no free cell is used up.
        returned.push_back(entry->record.id);
        RemoveView(*entry);
        continue;
      }
      if (entry->IsMoney()) {
        // For money the amount is held in placement; below 1 there is nothing to credit and the
        // entry stays offered.
        if (entry->record.placement < 1) continue;
        DragHandler* cell = DragHandler::Live(entry->view);
        if (cell && cell->isMoneyItem)
          cell->CollectMoney();
        else
          LootCells::Credit(entry->record.placement);
        entry->place = Place::Credited;
        entry->Unshow();
        continue;
      }
      const bool held = player.checkAvailableItems(entry->record.item_id) > 0;
      // A held item joins its stack and passes even with free at 0; only a new one needs a cell
      // and lowers the count.
      if (!held && free <= 0) continue;
      LootCells::Store(entry->record);
      if (!held) --free;
      entry->place = Place::Taken;
      RemoveView(*entry);
      dropItems[static_cast<std::size_t>(place)] = nullptr;
    }
    transaction.Commit();
  }
  // Must precede the redraw: InPanel keeps rows of the session out of the grid, so a returned row
  // would otherwise stay hidden.
  loot_.Forget([&returned](const LootSession::Entry& entry) {
    return entry.IsStoredRow() &&
           std::find(returned.begin(), returned.end(), entry.record.id) != returned.end();
  });
  redrawInventoryItems(CurrentFilterType);
  // Remembered so that the timer closes only this search's panel, not one opened within the half
  // second.
  const int generation = loot_.generation();
  Invoke(kDelayedClose, kDelayedCloseAfter, [this, generation] {
    if (loot_.isOpen() && loot_.generation() == generation) closePickup();
  });
}

void ShowInventory::closePickup() {
  if (!loot_.isOpen()) return;
  SyncLoot();
  CancelInvoke(kDelayedClose);
  LootCells::LockClicks(false);
  std::vector<int> wornPlacements;
  bool removed = false;
  SearchCorpseEvent end;
  {
    DataTransaction transaction(InventoryRows::Metrics());
    for (LootSession::Entry& entry : loot_.entries()) {
      if (entry.place != Place::Offered || !entry.IsStoredRow()) continue;
      if (InventoryRows::StillStored(world(), entry.record, "closePickup")) {
        InventoryRows::Delete(entry.record);
        removed = true;
      }
    }
    for (LootSession::Entry& entry : loot_.entries()) {
      if (entry.place == Place::Backpack) {
        LootCells::Store(entry.record);
        entry.place = Place::Taken;
      } else if (entry.place == Place::Equipment) {
        // The new row is read back and rewritten with the slot's placement, which the call itself
        // is not given.
        const int rowId =
            Factory().AddInventoryItem(entry.record.item_id, entry.record.count, true);
        bool exists = false;
        const auto row =
            InventoryRows::Metrics().GetRowData<MetricsTypes::Inventory>(rowId, exists);
        if (exists) {
          MetricsTypes::Inventory worn = *row;
          worn.placement = entry.at;
          InventoryRows::Update(worn);
          wornPlacements.push_back(entry.at);
        }
        entry.place = Place::Taken;
      }
    }
    end.status = SearchCorpseEvent::Status::EndSearch;
    end.gameObject = evDataStore.gameObject;
    // Worked out after both loops, which settle what has been Taken.
    end.lootItems = loot_.Leftovers(true);
    evDataStore.lootItems = end.lootItems;
    // Raised before Commit, so that store writes made while it is handled belong to the same
    // transaction.
    LootCells::Raise(end);
    transaction.Commit();
  }
  if (pCam) world().Destroy(pCam.get());
  pCam = nullptr;
  // Covers staged cells in the grid and equipment slots too; their items are stored rows by now
  // and would otherwise appear twice after a redraw.
  for (LootSession::Entry& entry : loot_.entries()) RemoveView(entry);
  if (itemsContent) LootCells::Clear(*itemsContent);
  // The session ends before the follow-ups and the switch-off. OnDisable closes an open panel, and
  // with the session ended a nested closePickup returns at once.
  loot_.End();
  dropItems = {};
  // Follow-ups wait until the commit, so they work on the final rows: one call per item put on,
  // but a single one for all removed rows.
  for (int placement : wornPlacements) PlacementFollowUps::Moved(*this, 0, placement, this);
  if (removed) PlacementFollowUps::Deleted(0, this);
  gameObject()->SetActive(false);
}
