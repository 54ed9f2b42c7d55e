/*
 * Connects the loot windows to the global services in G::O: the item factory, the player state,
 * the variables and the event bus. Making, storing, paying and raising throw when their service is
 * absent, whereas locking clicks is then skipped. Clear and CountCells work on the scene tree
 * alone.
 */
#include "game/inventory/LootCells.h"

#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Variables.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/ObjectsGenerator.h"

namespace {

ObjectsGenerator& Factory() {
  if (!G::O || !G::O->ObjectsGenerator)
    throw engine::InvalidOperationException("No item factory for the loot windows");
  return *G::O->ObjectsGenerator;
}

}  // namespace

DragHandler* LootCells::Make(const MetricsTypes::Inventory& record, bool isPickup) {
  engine::GameObject* made = Factory().GenerateItemObject(0, &record, isPickup, false);
  // Null means that the factory made nothing or that its object has no DragHandler, so callers
  // have to check the result.
  return made ? made->GetComponent<DragHandler>() : nullptr;
}

void LootCells::Clear(engine::GameObject& row) {
  // Remove detaches each child from the row, so the loop runs over a copy of the list rather than
  // one that shrinks under it.
  const std::vector<engine::Transform*> children = row.transform()->children();
  for (engine::Transform* child : children) ItemWindowPaint::Remove(child->gameObject());
}

int LootCells::CountCells(const engine::GameObject& row) {
  int count = 0;
  row.ForEachDescendant([&count](engine::GameObject& object) {
    // Cells removed earlier in the same frame are already inactive and do not count, nor do cells
    // below an inactive parent.
    if (object.activeInHierarchy() && object.GetComponent<DragHandler>()) ++count;
  });
  return count;
}

int LootCells::Store(const MetricsTypes::Inventory& record) {
  return Factory().AddInventoryItem(record.item_id, record.count, false);
}

void LootCells::Credit(int amount) {
  if (!G::O || !G::O->PlayerData)
    throw engine::InvalidOperationException("No player state for the loot windows");
  G::O->PlayerData->changeMoney(amount);
}

void LootCells::LockClicks(bool locked) {
  if (G::O && G::O->Variables) G::O->Variables->lockClicks = locked;
}

void LootCells::Raise(SearchCorpseEvent& ev) {
  if (!G::O || !G::O->EventsServer)
    throw EventsServerException("No event bus for the loot windows");
  G::O->EventsServer->Invoke(ev);
}
