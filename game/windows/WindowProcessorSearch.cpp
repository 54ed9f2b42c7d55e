// The router's part in a search: the room the loot needs, the window that
// shows it, and the player's own former body giving the belongings back.

#include <string>

#include "engine/core/World.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/events/DressingEvent.h"
#include "game/events/EventsServer.h"
#include "game/events/InfoShowEvent.h"
#include "game/inventory/LootSession.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/PickupSmall.h"
#include "game/inventory/ShowInventory.h"
#include "game/l10n/LocalizationManager.h"
#include "game/windows/WindowProcessor.h"

namespace {

// Highest placement treated as an equipment slot. Slots count from 1, and gear.slots is indexed up
// to this number.
constexpr int kLastSlot = 12;
constexpr const char* kNoBackpackPicture = "Equipment/BackPack 7_1";

// Takes the event by value, so callers can pass a temporary and the bus still gets an object it
// may change. The router listens to this event too, so an EndSearch raised here comes back to
// OnSearchCorpseEvent, which only logs it.
void Raise(SearchCorpseEvent ev) {
  if (EventsServer* bus = character_services::Bus()) bus->Invoke(ev);
}

}  // namespace

// The number after the title is the size of the whole list, null records included; the lines below
// it skip those.
void WindowProcessor::LogLoot(const char* title, const SearchCorpseEvent& ev) {
  world().log().Info(std::string(title) + " " + std::to_string(ev.lootItems.size()));
  for (const auto& record : ev.lootItems)
    if (record) world().log().Info("FOUND ITEM: " + std::to_string(record->item_id));
}

void WindowProcessor::SmallBackpackInfo() {
  InfoShowEvent info;
  // Without a localization manager the key itself becomes the message.
  info.text = G::O && G::O->L10n ? G::O->L10n->GetText("need_bigger_backpack")
                                 : std::string("need_bigger_backpack");
  info.duration = 3.0f;
  info.image = kNoBackpackPicture;
  if (PlayerData* player = character_services::Player()) {
    const gearData gear = player->getPlayerEquipment();
    if (gear.backpack) info.image = "Equipment/" + gear.backpack->dict.pic;
  }
  if (EventsServer* bus = character_services::Bus()) bus->Invoke(info);
}

void WindowProcessor::OnSearchCorpseEvent(SearchCorpseEvent& ev) {
  PlayerData* player = character_services::Player();
  if (!player) return;
  // Counts null records too, as it is the plain length of the list.
  const int records = static_cast<int>(ev.lootItems.size());
  switch (ev.status) {
    case SearchCorpseEvent::Status::StartSearch:
      LogLoot("LOOT START:", ev);
      // Only a warning: the search goes on, and the room is worked out afresh when the window is
      // due.
      if (LootSession::FreeSlots(*player, ev.lootItems) < records) SmallBackpackInfo();
      return;
    case SearchCorpseEvent::Status::EndSearch:
      LogLoot("LOOT LEFT:", ev);
      return;
    case SearchCorpseEvent::Status::ShowWindow:
      break;
    default:
      return;
  }
  const int free = LootSession::FreeSlots(*player, ev.lootItems);
  world().log().Info("FREE SLOTS :" + std::to_string(free) + " <> " + std::to_string(records));
  // Tested before the room comparison, because a former body is judged by the list kept on its
  // PlayerManager and by its own slot count, not by the event's loot.
  if (ev.gameObject && ev.gameObject->layer() == kFormerBodyLayer) {
    auto* body = ev.gameObject->GetComponent<PlayerManager>();
    if (!body) {
      world().log().Error("OnSearchCorpseEvent: \"" + ev.gameObject->name() +
                          "\" lies on the former body's layer without a player's body");
      return;
    }
    ReturnFormerBelongings(ev, body->lootDropWithPlacementForDorbesh);
    return;
  }
  // With 4 records, 4 free slots lead to the small window and 3 lead to the panel.
  if (free < records) {
    auto* panel = pickupFullWindow ? pickupFullWindow->GetComponent<ShowInventory>() : nullptr;
    if (!panel) {
      world().log().Info("OnSearchCorpseEvent: no loot panel in this scene");
      return;
    }
    panel->pickupItems(ev);
    return;
  }
  auto* small = pickupSmallWindow ? pickupSmallWindow->GetComponent<PickupSmall>() : nullptr;
  if (!small) {
    world().log().Info("OnSearchCorpseEvent: no small loot window in this scene");
    return;
  }
  small->pickupItems(ev);
}

// Works in two passes, so that it returns everything or nothing: the first picks the valid records
// and counts the backpack places they need, the second writes to the inventory once the count is
// known to fit.
void WindowProcessor::ReturnFormerBelongings(
    SearchCorpseEvent& ev,
    const std::vector<std::shared_ptr<MetricsTypes::Inventory>>& belongings) {
  PlayerData* player = character_services::Player();
  ObjectsGenerator* factory = G::O ? G::O->ObjectsGenerator.get() : nullptr;
  if (!player || !factory) {
    world().log().Error("OnSearchCorpseEvent: no player state or item factory for the former body");
    return;
  }
  // Taken once, before any item is added, so both passes judge the slots by the same state.
  const gearData gear = player->getPlayerEquipment();
  // Whether the recorded placement is an equipment slot that was empty before anything came back.
  const auto emptySlot = [&gear](int placement) {
    // The range is checked first, which keeps a placement such as 0 or 13 from indexing the slots.
    return placement >= 1 && placement <= kLastSlot && !gear.slots[placement];
  };
  std::vector<std::shared_ptr<MetricsTypes::Inventory>> returned;
  int neededSlots = 0;
  for (const auto& record : belongings) {
    if (!record || record->item_id < 0) continue;
    world().log().Info("CORPSE FOUND: " + std::to_string(record->item_id) +
                       " IN SLOT: " + std::to_string(record->placement));
    // Item 0 names no item: a row of it would fail every later lookup.
    if (record->item_id == 0) {
      world().log().Info("CORPSE FOUND: item 0 skipped");
      continue;
    }
    returned.push_back(record);
    // A helmet going back to its empty slot needs no place, nor does an item already held;
    // anything else needs one.
    if (!emptySlot(record->placement) && player->checkAvailableItems(record->item_id) <= 0)
      ++neededSlots;
  }
  world().log().Info("neededSlots: " + std::to_string(neededSlots));
  // The plain free places: an item the player holds already was not counted as needing one.
  if (gear.backpackSlotsFree < neededSlots) {
    SmallBackpackInfo();
    // Ends the search with the original loot, so listeners learn that nothing was taken.
    Raise(SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndSearch,
                            .gameObject = ev.gameObject,
                            .lootItems = ev.lootItems});
    return;
  }
  DataManager& metrics = *G::O->Metrics;
  for (const auto& record : returned) {
    const int rowId = factory->AddInventoryItem(record->item_id, record->count, false);
    // An id below 1 gives no row to place. An item whose old slot was taken stays where
    // AddInventoryItem put it.
    if (rowId < 1 || !emptySlot(record->placement)) continue;
    bool exists = false;
    auto row = metrics.GetRowData<MetricsTypes::Inventory>(rowId, exists);
    if (!exists) continue;
    auto placed = std::make_shared<MetricsTypes::Inventory>(*row);
    placed->placement = record->placement;
    metrics.UpdateRowData(placed);
  }
  // Raised after the loop, so listeners that read the equipment find every placement already
  // written.
  if (EventsServer* bus = character_services::Bus()) {
    DressingEvent dressed{.status = true};
    bus->Invoke(dressed);
  }
  // The empty list says that nothing is left on the body.
  Raise(SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndSearch,
                          .gameObject = ev.gameObject,
                          .lootItems = {}});
}
