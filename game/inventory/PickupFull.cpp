/*
 * Runs the inventory window from opening to closing and hands the work on rows and cells to
 * BackpackGrid. Enabling it finds the grid object, which redrawInventoryItems needs, then draws
 * the items and the stats of the worn equipment; disabling it empties the grid. The actions on the
 * selected item end in highlightSlot(0), which brings the stats back to what is worn. The last
 * four stats shown are kept in `stuffStats`, so each update can be compared with the one before.
 */
#include "game/inventory/PickupFull.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerException.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/inventory/BackpackGrid.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/Slot.h"

namespace {

using Paint = ItemWindowPaint;

constexpr const char* kTabs = "InventoryWindow/Filter switches";
constexpr const char* kStat = "Status/Stat ";

// A number with a point before its last three digits when its text is longer than three.
std::string Thousands(int value) {
  // One point at most goes in, whatever the length: 950 stays as it is, 12500 becomes 12.500 and
  // 1234567 becomes 1234.567.
  std::string text = std::to_string(value);
  if (text.size() > 3) text.insert(text.size() - 3, ".");
  return text;
}

void WriteBalance(engine::GameObject* value, int amount) {
  engine::TextGraphic* text = Paint::TextOf(value);
  if (!text) return;
  const bool plain = dynamic_cast<engine::RichText*>(text) == nullptr;
  text->SetText(Thousands(amount) + (plain ? "%" : ""));
}

}  // namespace

void PickupFull::OnEnable() {
  // Only the first enable after a disable does the work; OnDisable sets the flag again. The flag
  // has to start out true for the first opening to draw anything.
  if (!isScriptDisabled) return;
  isScriptDisabled = false;
  world().log().Info("SHOW INVENTORY Enable");
  const int found = BackpackGrid::CountRows([this] {
    if (!G::O || !G::O->ObjectsGenerator) return;
    for (int i = 0; i < kSeedItems; ++i) {
      // The try block is inside the loop, so a drawn id without an item row costs that one draw
      // and not the remaining ones. Other kinds of exception still leave the loop.
      try {
        G::O->ObjectsGenerator->GenerateInventoryItem(0, 1);
      } catch (const DataManagerException& missing) {
        world().log().Info(std::string("PickupFull: a drawn item is skipped: ") + missing.what());
      }
    }
  });
  world().log().Info("FOUND ITEMS: " + std::to_string(found));
  // The grid has to be found before the redraw, which clears and fills this object.
  invetoryContent = world().Find(BackpackGrid::kGrid);
  redrawInventoryItems(0);
  ShowWornStats();
  Utils::adjustImageSize(world().Find("InventoryWindow/Background"), world().Find("Windows"));
}

void PickupFull::OnDisable() {
  if (invetoryContent) {
    // The list of children is copied first, so destroying them cannot disturb the list the loop
    // walks over.
    const std::vector<engine::Transform*> grid = invetoryContent->transform()->children();
    for (engine::Transform* child : grid) world().Destroy(child->gameObject());
  }
  isScriptDisabled = true;
}

void PickupFull::redrawInventoryItems(int filterType) {
  BackpackGrid::DrawTabs(world().Find(kTabs), filterType);
  // The old cells go before the new ones are made, so a change of filter does not mix two sets in
  // the grid.
  BackpackGrid::Clear(world(), invetoryContent.get(), inventoryItems, SlotItems);
  const int backpack = BackpackGrid::Fill(world(), invetoryContent.get(), kGridSlots, filterType);
  world().log().Info("DB ITEMS " + std::to_string(backpack));
  const auto rows = InventoryRows::Metrics().GetTableData<MetricsTypes::Inventory>();
  // The header gets the number of all inventory rows, including worn ones and those the filter
  // hides, and not the `backpack` figure that Fill returned.
  BackpackGrid::WriteHeader(world(), static_cast<int>(rows.size()), kGridSlots);
}

void PickupFull::ShowWornStats() {
  if (!G::O || !G::O->PlayerData) return;
  const statsData stats = G::O->PlayerData->calcStuffStats(0, 0, 0, 0, 0);
  // Stats are rounded down, so 12.9 shows as 12. Passing `isInitial` as true makes this a plain
  // reset, without arrows or pulses.
  updateStuffStats(static_cast<int>(std::floor(stats.attack)),
                   static_cast<int>(std::floor(stats.speed)),
                   static_cast<int>(std::floor(stats.shoot)),
                   static_cast<int>(std::floor(stats.health)), true, 0);
}

void PickupFull::updateStuffStats(int value1, int value2, int value3, int value4, bool isInitial,
                                  int fitItemId) {
  // The old values are saved before they are overwritten, since the arrows below compare the two.
  // An initial call stores its values as well and so sets the base for the next comparison: 12
  // followed by 15 gives the increase arrow.
  const std::array<int, 4> before = stuffStats;
  stuffStats = {value1, value2, value3, value4};
  std::array<bool, 4> influenced{};
  if (fitItemId > 0 && G::O && G::O->Dictionary) {
    const auto item = G::O->Dictionary->GetRowData<DictTypes::Equipment>(fitItemId);
    const float influences[] = {item->influence_attack, item->influence_speed,
                                item->influence_shoot, item->influence_health};
    // A factor of exactly 1 counts as no influence. An item with `influence_speed` 1.2 and the
    // other three at 1 marks only the second stat. The order attack, speed, shoot, health must
    // stay the same as that of the four values.
    for (std::size_t k = 0; k < influenced.size(); ++k) influenced[k] = influences[k] != 1.0f;
  }
  const auto up = world().resources().Load<engine::Sprite>("arrow-increase");
  const auto down = world().resources().Load<engine::Sprite>("arrow-decrease");
  for (std::size_t k = 0; k < stuffStats.size(); ++k) {
    // The blocks are numbered from 1, so index 0 is "Status/Stat 1". The block, arrow and animator
    // are each tested on their own, and a missing one does not stop the others.
    const std::string path = kStat + std::to_string(k + 1);
    engine::GameObject* block = world().Find(path);
    Paint::Write(world().Find(path + "/Text"), std::to_string(stuffStats[k]));
    // The arrow is hidden between changes, so it is looked up switched off too.
    engine::GameObject* arrow = block ? block->Find("Arrow") : nullptr;
    auto* pulse = block ? block->GetComponent<engine::Animator>() : nullptr;
    if (isInitial) {
      if (arrow) arrow->SetActive(false);
      // The scale is put back to 1 because a pulse that is cut short can leave the block at
      // another size.
      if (block) block->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      if (pulse) pulse->SetEnabled(false);
      continue;
    }
    if (arrow) {
      arrow->SetActive(stuffStats[k] != before[k]);
      if (stuffStats[k] != before[k])
        Paint::SetSprite(arrow, stuffStats[k] > before[k] ? up : down);
    }
    // Arrow and pulse are independent: the arrow follows the change in value, the pulse follows
    // the item's influence. A stat can pulse with its arrow hidden when its number came out the
    // same.
    if (!pulse) continue;
    if (influenced[k]) pulse->Rebind();
    pulse->SetEnabled(influenced[k]);
  }
}

void PickupFull::setFinancialState(int valueM, int valueG) {
  WriteBalance(world().Find("Status/Money Back/Money Value"), valueM);
  WriteBalance(world().Find("Status/Gold Back/Gold Value"), valueG);
}

void PickupFull::highlightSlot(int slotType) {
  world().log().Info("highlightSlot: " + std::to_string(slotType));
  BackpackGrid::Highlight(world().FindGameObjectsWithTag(Slot::kTag), slotType, SlotItems);
  // A type of 0 or below means that no slot is sought, so the stats of the worn equipment return;
  // a positive type leaves the numbers as they stand.
  if (slotType <= 0) ShowWornStats();
}

void PickupFull::eatSelectedItem() {
  BackpackGrid::Eat(BackpackGrid::Selected(selectedItem));
  // Called after eating, so the worn stats are worked out from the state the meal left behind.
  highlightSlot(0);
}

void PickupFull::splitSelectedItem() {
  if (DragHandler* cell = BackpackGrid::Selected(selectedItem)) {
    world().log().Info("SPLITTING: " + engine::ToText(cell->countValue));
    if (cell->countValue > 1.0f) {
      // These figures are for the log alone; the cell itself is handed to BackpackGrid::Split. The
      // larger half is rounded up: 5 logs 3 = 2, and 4 logs 2 = 2.
      const float half = std::ceil(cell->countValue * 0.5f);
      world().log().Info("DIV: " + engine::ToText(half) + " = " +
                         engine::ToText(cell->countValue - half));
    }
    BackpackGrid::Split(world(), cell);
  }
  highlightSlot(0);
}

void PickupFull::deleteSelectedItem() {
  // The reset is passed in as a callback instead of being called here, so its timing is up to
  // BackpackGrid::Delete.
  BackpackGrid::Delete(world(), BackpackGrid::Selected(selectedItem), [this] { highlightSlot(0); });
}

void PickupFull::fitItem(int itemID) {
  (void)itemID;
}
