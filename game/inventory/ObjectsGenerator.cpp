#include "game/inventory/ObjectsGenerator.h"

#include "engine/core/World.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/events/HeroEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/data/CountText.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"

namespace {

// The item ids a draw for item 0 comes from.
constexpr int kFirstDrawnItem = 1;
constexpr int kLastDrawnItem = 79;
// Weapons fit the weapon placements; the first one is where a new weapon goes.
constexpr int kWeaponPlaceType = 8;
constexpr int kFirstWeaponPlacement = 9;
constexpr int kBackpack = 0;

}  // namespace

int ObjectsGenerator::GenerateInventoryItem(int itemType, float countValue) {
  if (itemType == 0) itemType = world().random().Range(kFirstDrawnItem, kLastDrawnItem);
  if (!G::O || !G::O->Dictionary) throw DataManagerException("No dictionary store for the items");
  const auto item = G::O->Dictionary->GetRowData<DictTypes::Equipment>(itemType);
  DataManager& metrics = Metrics();
  int placement = kBackpack;
  if (item->place_type == kWeaponPlaceType &&
      !metrics.Find<MetricsTypes::Inventory>([](const MetricsTypes::Inventory& row) {
        return row.placement == kFirstWeaponPlacement;
      }))
    placement = kFirstWeaponPlacement;
  auto row = std::make_shared<MetricsTypes::Inventory>();
  row->item_id = itemType;
  row->count = CountToText(countValue);
  row->placement = placement;
  return metrics.AddRowData(row);
}

int ObjectsGenerator::AddInventoryItem(int item_id, const std::string& item_count,
                                       bool ignoreExist) {
  bool readable = false;
  const float amount = CountFromText(item_count, &readable);
  if (!readable) {
    world().log().Error("AddInventoryItem: the count '" + item_count + "' of item " +
                        std::to_string(item_id) + " is not a number; nothing added");
    return 0;
  }
  DataManager& metrics = Metrics();
  std::shared_ptr<MetricsTypes::Inventory> held;
  if (!ignoreExist) {
    for (const auto& row : metrics.GetTableData<MetricsTypes::Inventory>())
      if (row->item_id == item_id) held = row;
  }
  int rowId = 0;
  if (held) {
    auto updated = std::make_shared<MetricsTypes::Inventory>(*held);
    bool heldReadable = false;
    const float before = CountFromText(held->count, &heldReadable);
    if (!heldReadable)
      world().log().Error("AddInventoryItem: inventory row " + std::to_string(held->id) +
                          " has count '" + held->count + "', which is not a number; counted as 0");
    updated->count = CountToText(before + amount);
    metrics.UpdateRowData(updated);
    rowId = updated->id;
  } else {
    auto row = std::make_shared<MetricsTypes::Inventory>();
    row->item_id = item_id;
    row->count = item_count;
    row->placement = kBackpack;
    rowId = metrics.AddRowData(row);
  }
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the items");
  HeroEvent gotItem;
  gotItem.status = HeroEvent::Status::GetItem;
  gotItem.value = item_id;
  G::O->EventsServer->Invoke(gotItem);
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "ConsumeItem"});
  return rowId;
}

DataManager& ObjectsGenerator::Metrics() const {
  if (!G::O || !G::O->Metrics) throw DataManagerException("No metrics store for the items");
  return *G::O->Metrics;
}
