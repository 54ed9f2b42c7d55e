/*
 * Turns inventory rows into cells on screen, and puts new or enlarged rows into the metrics store.
 * Building a cell reads a row, looks its item up in the dictionary store and the localisation,
 * picks a template and fills in the DragHandler of the made copy. The two methods that add items
 * work on rows alone and make no cell; the id they return is what GenerateItemObject takes to show
 * the row. Both kinds fetch the stores through G::O at each call and throw when one is absent.
 */
#include "game/inventory/ObjectsGenerator.h"

#include <optional>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/CountText.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/events/HeroEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/Slot.h"
#include "game/l10n/LocalizationManager.h"
#include "game/l10n/LocalizationManagerException.h"

namespace {

// The item ids a draw for item 0 comes from.
constexpr int kFirstDrawnItem = 1;
constexpr int kLastDrawnItem = 79;
// Weapons fit the weapon placements; the first one is where a new weapon goes.
constexpr int kWeaponPlaceType = 8;
constexpr int kFirstWeaponPlacement = 9;
constexpr int kBackpack = 0;

// Colour type 3 becomes food or medicine when a cell is built.
constexpr int kFoodOrMedicine = 3;
constexpr const char* kIconFolder = "Equipment/";

// The frame, badge and glow sprites of a colour type.
struct Look {
  const char* frame;
  const char* badge;
  const char* glow;
};

// Type 3 has no look because GenerateItemObject turns it into food or medicine before it asks. A
// type without a look leaves the cell with the sprites its template came with.
std::optional<Look> LookOf(int coloreType) {
  switch (coloreType) {
    case 1:
      return Look{"slot-red", "qty-red", "glow-red"};
    case 2:
      return Look{"slot-green", "qty-green", "glow-green"};
    case DragHandler::kFood:
    case DragHandler::kMedicine:
      return Look{"slot-orange", "qty-orange", "glow-orange"};
    case 4:
      return Look{"slot-blue", "qty-blue", "glow-blue"};
    default:
      return std::nullopt;
  }
}

// Gives the object's image the named sprite when the object, its image and
// the sprite are there.
void SetSprite(engine::World& world, engine::GameObject* object, const std::string& name) {
  auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  if (auto sprite = world.resources().Load<engine::Sprite>(name)) image->SetSprite(sprite);
}

}  // namespace

engine::GameObject* ObjectsGenerator::GenerateItemObject(int itemId,
                                                         const MetricsTypes::Inventory* itemParams,
                                                         bool isPickup, bool isRecipe) {
  world().log().Info("CALLED GenerateItemObject ID: " + std::to_string(itemId));
  MetricsTypes::Inventory row;
  row.count = "0";
  // An id of 1 or more reads the store and 0 copies `itemParams`; a negative id, or 0 without
  // `itemParams`, keeps the blank row with the count "0". The row is copied in each case, so
  // changing it here does not touch the source.
  if (itemId >= 1)
    row = *Metrics().GetRowData<MetricsTypes::Inventory>(itemId);
  else if (itemId == 0 && itemParams)
    row = *itemParams;
  DictTypes::Equipment item;
  // The localised name goes into this local copy, so the dictionary's own row keeps the name it
  // was loaded with.
  if (row.item_id >= 1) {
    item = *Dictionary().GetRowData<DictTypes::Equipment>(row.item_id);
    if (!G::O || !G::O->L10n) throw LocalizationManagerException("No localization for the items");
    item.name = G::O->L10n->GetText<L10nTypes::Equipment>(row.item_id);
  } else {
    item.name = "Money";
  }
  // Money is tested first, so a money row gets its own template even when `isPickup` is set.
  const std::shared_ptr<engine::Template>& prefab =
      row.item_id == 0 ? itemMoneyPickupPrefab : (isPickup ? itemPickupPrefab : itemPrefab);
  if (!prefab) {
    world().log().Error("GenerateItemObject: no item cell template for item " +
                        std::to_string(row.item_id));
    return nullptr;
  }
  engine::GameObject* cellObject =
      world().Instantiate(*prefab, engine::Vector3(0.0f), engine::IdentityRotation());
  auto* cell = cellObject->GetComponent<DragHandler>();
  if (!cell) {
    world().log().Error("GenerateItemObject: the template " + prefab->path() + " has no item cell");
    world().DestroyImmediate(cellObject);
    return nullptr;
  }
  cell->scrollContent = nullptr;
  cell->rowData = std::make_shared<MetricsTypes::Inventory>(row);
  cell->dictData = item;
  // A money cell skips this and keeps the place and colour types its component was made with.
  if (row.item_id >= 1) {
    cell->placeType = item.place_type;
    cell->coloreType = item.colore_type;
  }
  cell->itemID = itemId;
  // Taken before the type 3 step below, so `coloreTypeDigit` still says 3 once `coloreType` has
  // become food or medicine. Moving this line down would lose the item's own type.
  cell->coloreTypeDigit = cell->coloreType;

  if (!item.pic.empty()) SetSprite(world(), cell->itemImage.get(), kIconFolder + item.pic);
  if (auto* name = cell->itemName ? cell->itemName->GetComponent<engine::TextGraphic>() : nullptr)
    name->SetText(item.name);
  // Only the cell's own fields change here: `dictData` keeps the colour and place type of the
  // dictionary row.
  if (cell->coloreType == kFoodOrMedicine) {
    cell->coloreType =
        world().random().Range(1, 3) == 1 ? DragHandler::kFood : DragHandler::kMedicine;
    cell->placeType = 0;
  }
  // This has to follow the type 3 step, since LookOf knows food and medicine but not 3. A recipe
  // changes the frame alone: colour type 1 gives "slot-red 2" with the usual "glow-red" and
  // "qty-red".
  if (const auto look = LookOf(cell->coloreType); look && !isPickup) {
    SetSprite(world(), cellObject, isRecipe ? std::string(look->frame) + " 2" : look->frame);
    SetSprite(world(), cell->itemGlow.get(), look->glow);
    SetSprite(world(), cell->countBlock.get(), look->badge);
  }
  cellObject->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});

  // For an item the count is the row's text; for money that text is ignored, so a record with
  // placement 250 shows 250 whatever its count says.
  if (row.item_id >= 1) {
    bool readable = false;
    const float count = CountFromText(row.count, &readable);
    if (!readable)
      world().log().Error("GenerateItemObject: the count '" + row.count + "' of inventory row " +
                          std::to_string(row.id) + " is not a number; shown as 0");
    cell->setCount(count, false, false);
  } else if (row.item_id == 0) {
    cell->setCount(static_cast<float>(row.placement), false, false);
  }
  return cellObject;
}

// Only a missing template gives null. A template without a Slot component still yields an object,
// but `slotType` is then set nowhere, so the caller cannot count on it.
engine::GameObject* ObjectsGenerator::GenerateSlotObject(int slotType) {
  if (!slotPrefab) {
    world().log().Error("GenerateSlotObject: no slot template");
    return nullptr;
  }
  engine::GameObject* slotObject =
      world().Instantiate(*slotPrefab, engine::Vector3(0.0f), engine::IdentityRotation());
  slotObject->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (auto* slot = slotObject->GetComponent<Slot>()) slot->slotType = slotType;
  return slotObject;
}

int ObjectsGenerator::GenerateInventoryItem(int itemType, float countValue) {
  if (itemType == 0) itemType = world().random().Range(kFirstDrawnItem, kLastDrawnItem);
  // A drawn id can lack an Equipment row just as a given one can. The lookup throws before
  // anything is inserted, which lets the seeding loop in PickupFull skip that draw and carry on.
  const auto item = Dictionary().GetRowData<DictTypes::Equipment>(itemType);
  DataManager& metrics = Metrics();
  int placement = kBackpack;
  // The search looks at the placement and not at what lies there, so any row at 9 counts as taken.
  // Of two weapons generated one after the other into an empty inventory, the first gets 9 and the
  // second 0.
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

// The amount is parsed before the stores are touched, then one row is updated or inserted, and the
// events come last. Rows are matched by item id alone, so a row worn in a slot can be the one that
// grows.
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
    // The loop runs on after a match, so of several rows with the item the later one in table
    // order is kept.
    for (const auto& row : metrics.GetTableData<MetricsTypes::Inventory>())
      if (row->item_id == item_id) held = row;
  }
  int rowId = 0;
  if (held) {
    // The copy carries the id and the placement along, so the update lands on the same row and
    // leaves the item where it is. A held "3" and an added "2" make 5.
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
    // The caller's text is stored as given, not rewritten by CountToText; the check at the top has
    // already shown that it reads as a number.
    row->count = item_count;
    row->placement = kBackpack;
    rowId = metrics.AddRowData(row);
  }
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the items");
  // Both events follow the write, so a listener that reads the inventory finds the new count.
  // GetItem carries the item id as its value, not the row id or the amount.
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

DataManager& ObjectsGenerator::Dictionary() const {
  if (!G::O || !G::O->Dictionary) throw DataManagerException("No dictionary store for the items");
  return *G::O->Dictionary;
}
