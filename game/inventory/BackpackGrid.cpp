/*
 * Stateless helpers that draw the backpack from the inventory table and carry out item actions on
 * its rows. For a redraw, Clear has to run before Fill, which only adds slots and cells to what it
 * finds. The actions find their slots in the scene at the moment of the call, so they need no list
 * from an earlier redraw.
 */
#include "game/inventory/BackpackGrid.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/InventoryFilter.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/PlacementFollowUps.h"
#include "game/inventory/Slot.h"

namespace {

using Paint = ItemWindowPaint;

constexpr int kChosenTabX = 1158;
constexpr int kOtherTabX = 1128;

ObjectsGenerator& Factory() {
  if (!G::O || !G::O->ObjectsGenerator)
    throw engine::InvalidOperationException("No item factory for the backpack windows");
  return *G::O->ObjectsGenerator;
}

// A draggable cell of a stored row in `slot`, scrolling `grid`; none when the
// row cannot be drawn (logged).
DragHandler* Cell(engine::World& world, int rowId, Slot& slot, engine::GameObject* grid) {
  engine::GameObject* made = nullptr;
  // A row that cannot be made leaves `made` null and is logged, so one bad row does not stop the
  // drawing of the others.
  try {
    made = Factory().GenerateItemObject(rowId, nullptr, false, false);
  } catch (const DataManagerException& failed) {
    world.log().Error("redrawInventoryItems: inventory row " + std::to_string(rowId) +
                      " is not drawn: " + failed.what());
  }
  auto* cell = made ? made->GetComponent<DragHandler>() : nullptr;
  if (!cell) return nullptr;
  // MoveInto also centres the cell and sets its scale to 1, whatever the factory gave it.
  cell->MoveInto(slot);
  cell->isDraggable = true;
  cell->scrollContent = grid;
  return cell;
}

}  // namespace

int BackpackGrid::CountRows(const std::function<void()>& seed) {
  DataManager& metrics = InventoryRows::Metrics();
  const int rows = static_cast<int>(metrics.GetTableData<MetricsTypes::Inventory>().size());
  // The variable is read only when the table is empty, and its fraction is dropped, so 0.5 still
  // counts as 0. The count returned was taken before the seeding: a save seeded just now still
  // gives 0.
  if (rows == 0 && std::trunc(metrics.GetVariable("game_initialized").number) == 0 && seed) seed();
  return rows;
}

void BackpackGrid::DrawTabs(engine::GameObject* strip, int filterType) {
  if (!strip) return;
  for (engine::Transform* child : strip->transform()->children()) {
    auto* tab = child->gameObject()->GetComponent<InventoryFilter>();
    if (!tab) continue;
    const bool chosen = tab->filterColore == filterType;
    Paint::SetSprite(tab->gameObject(), chosen ? tab->selectedButton : tab->unselectedButton);
    Paint::SetSprite(tab->iconObject.get(), chosen ? tab->selectedIcon : tab->unselectedIcon);
    // Only the target is set here; the chosen tab's lies 30 units beyond that of the others.
    tab->targetX = chosen ? kChosenTabX : kOtherTabX;
  }
}

void BackpackGrid::Clear(engine::World& world, engine::GameObject* grid,
                         std::vector<engine::Ref<engine::GameObject>>& cells,
                         std::vector<engine::Ref<engine::GameObject>>& slots) {
  const std::vector<engine::GameObject*> found = world.FindGameObjectsWithTag(DragHandler::kTag);
  cells.assign(found.begin(), found.end());
  slots.clear();
  for (engine::GameObject* slot : world.FindGameObjectsWithTag(Slot::kTag))
    slots.emplace_back(slot);
  if (grid) {
    // A copy of the list of children, so that removing slots cannot disturb the loop that walks
    // it.
    const std::vector<engine::Transform*> emptied = grid->transform()->children();
    for (engine::Transform* slot : emptied) Paint::Remove(slot->gameObject());
  }
  for (engine::GameObject* cell : found) Paint::Remove(cell);
}

// With 3 slots and the backpack rows 7, 9, 12 and 15, the first three get cells, 15 gets none, and
// 4 is returned. If a filter is set and only row 9 has another colour type, its slot goes and two
// slots remain. The result counts the rows, not the cells drawn.
int BackpackGrid::Fill(engine::World& world, engine::GameObject* grid, int slots, int filterType) {
  std::vector<Slot*> worn;
  for (engine::GameObject* object : world.FindGameObjectsWithTag(Slot::kTag))
    if (auto* slot = object->GetComponent<Slot>(); slot && slot->itemPlacing > 0)
      worn.push_back(slot);
  std::vector<int> backpack;
  for (const auto& row : InventoryRows::Metrics().GetTableData<MetricsTypes::Inventory>()) {
    if (row->placement == 0) {
      backpack.push_back(row->id);
      continue;
    }
    // No break after a match: two slots with the same placement both get a cell of the row. A row
    // whose placement no slot has is not drawn.
    for (Slot* slot : worn)
      if (slot->itemPlacing == row->placement) Cell(world, row->id, *slot, grid);
  }
  for (int i = 0; i < slots && grid; ++i) {
    engine::GameObject* slotObject = Factory().GenerateSlotObject(Slot::kBackpack);
    auto* slot = slotObject ? slotObject->GetComponent<Slot>() : nullptr;
    // Without a slot the filling stops, but the row count returned stays complete.
    if (!slot) break;
    slotObject->transform()->SetParent(grid->transform(), false);
    slotObject->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Slots beyond the last row stay in the grid empty, with or without a filter.
    if (static_cast<std::size_t>(i) >= backpack.size()) continue;
    DragHandler* cell = Cell(world, backpack[static_cast<std::size_t>(i)], *slot, grid);
    // A row that could not be drawn has no colour type to compare, so its empty slot stays even
    // under a filter.
    if (cell && filterType > 0 && cell->coloreTypeDigit != filterType) Paint::Remove(slotObject);
  }
  return static_cast<int>(backpack.size());
}

void BackpackGrid::WriteHeader(engine::World& world, int used, int total) {
  if (engine::GameObject* title = world.Find(kHeader))
    Paint::Write(title, "РЮКЗАК    <color=#E1B155>" + std::to_string(used) + "</color>/" +
                            std::to_string(total));
}

void BackpackGrid::Highlight(const std::vector<engine::GameObject*>& slots, int slotType,
                             std::vector<engine::Ref<engine::GameObject>>& seen) {
  seen.clear();
  // The matching slots are lit only after every highlighter is cleared. If two slots shared one
  // highlighter, lighting it inside the first loop would let the later slot dim it again.
  std::vector<Slot*> lit;
  for (engine::GameObject* object : slots) {
    seen.emplace_back(object);
    auto* slot = object->GetComponent<Slot>();
    if (!slot || !slot->highlighter) continue;
    Paint::SetAlpha(slot->highlighter.get(), 0.0f);
    if (slotType > 0 && slot->slotType == slotType) lit.push_back(slot);
  }
  for (Slot* slot : lit) {
    engine::GameObject* frame = slot->highlighter.get();
    Paint::SetAlpha(frame, 1.0f);
    // The frame takes the slot's place and scale each time, because the slot may have moved since
    // the last highlight.
    frame->transform()->SetPosition(slot->transform()->position());
    frame->transform()->SetLocalScale(slot->transform()->localScale());
    frame->SetActive(true);
  }
}

// ---------------------------------------------------------------- the actions

DragHandler* BackpackGrid::Selected(const engine::Ref<engine::GameObject>& selected) {
  return DragHandler::Live(selected);
}

void BackpackGrid::Eat(DragHandler* cell) {
  if (cell && cell->IsFoodOrMedicine()) cell->ConsumeOnePiece();
}

void BackpackGrid::Split(engine::World& world, DragHandler* cell) {
  engine::GameObject* grid = world.Find(kGrid);
  if (!cell || !cell->rowData || !InventoryRows::IsStored(*cell->rowData) ||
      cell->countValue <= 1.0f || !grid)
    return;
  Slot* target = nullptr;
  for (engine::Transform* child : grid->transform()->children()) {
    auto* slot = child->gameObject()->GetComponent<Slot>();
    if (slot && child->gameObject()->activeInHierarchy() && slot->IsFree() &&
        child != cell->startParent.get()) {
      target = slot;
      break;
    }
  }
  // `target` is still null here when the grid has no free slot.
  Slot::SplitStack(*cell, target, grid);
}

void BackpackGrid::Delete(engine::World& world, DragHandler* cell,
                          const std::function<void()>& beforeRemoval) {
  if (!cell || !cell->rowData || !InventoryRows::IsStored(*cell->rowData) || cell->IsKept()) {
    world.log().Info("NO SELECTED ITEM");
    return;
  }
  for (engine::GameObject* object : world.FindGameObjectsWithTag(Slot::kTag))
    if (auto* slot = object->GetComponent<Slot>(); slot && slot->slotType == Slot::kBackpack)
      slot->Whiten();
  // Runs before the check of the store, so the callback may have run even when the row turns out
  // to be gone and nothing is deleted.
  if (beforeRemoval) beforeRemoval();
  if (!InventoryRows::StillStored(world, *cell->rowData, "Delete")) return;
  // Copied now because the follow-ups need the placement after the row and its cell are gone.
  const int placement = cell->rowData->placement;
  InventoryRows::Delete(*cell->rowData);
  cell->RemoveFromScene();
  PlacementFollowUps::Deleted(placement, nullptr);
}
