/*
 * Carries out what a released cell sets off. OnDrop takes the cell under drag from the state
 * DragHandler shares through the world, then picks one path by whether this slot is occupied and
 * by its type. Placement changes keep one order: the new placements go into a PlacementBatch,
 * Write stores them, then the cells move on screen, and Follow runs last, so a refused write
 * leaves the scene as it was. Trash and SplitStack change rows through InventoryRows instead,
 * after checking that the row is still stored.
 */
#include "game/inventory/Slot.h"

#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataTransaction.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/InventoryCount.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/PlacementBatch.h"
#include "game/inventory/PlacementFollowUps.h"
#include "game/inventory/ShowInventory.h"

namespace {

// Halves beyond this are not split: the pieces would not be whole numbers.
constexpr float kLargestHalf = 1.0e15f;

// Only the alpha drops; the image keeps its red, green and blue, so a later fade-in needs to raise
// nothing else.
void Clear(const engine::Ref<engine::GameObject>& highlighter) {
  if (!highlighter) return;
  if (auto* group = highlighter->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.0f);
  if (auto* image = highlighter->GetComponent<engine::Image>()) {
    engine::Color color = image->color();
    color.a = 0.0f;
    image->SetColor(color);
  }
}

}  // namespace

engine::GameObject* Slot::Item() const {
  DragHandler* cell = ItemCell();
  return cell ? cell->gameObject() : nullptr;
}

// Looks at direct children only and skips inactive ones, so a slot whose sole cell is switched off
// counts as free.
DragHandler* Slot::ItemCell() const {
  for (engine::Transform* child : transform()->children()) {
    engine::GameObject* go = child->gameObject();
    if (!go->activeSelf()) continue;
    if (auto* cell = go->GetComponent<DragHandler>()) return cell;
  }
  return nullptr;
}

void Slot::Whiten() {
  if (auto* image = GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
}

// Past 6 the placement and the type part ways: placement 8 gives type 7, while placement 9 gives
// type 8.
int Slot::SlotTypeFor(int placement) {
  constexpr int kMisc = 7;
  constexpr int kWeapon = 8;
  if (placement >= 1 && placement <= 6) return placement;
  if (placement == 7 || placement == 8) return kMisc;
  if (placement >= 9 && placement <= 12) return kWeapon;
  return kBackpack;
}

Slot* Slot::FirstFreeBackpackSlot(engine::World& world, const Slot* except) {
  engine::GameObject* grid = world.Find(kBackpackGrid);
  if (!grid) return nullptr;
  for (engine::Transform* child : grid->transform()->children()) {
    if (!child->gameObject()->activeInHierarchy()) continue;
    auto* slot = child->gameObject()->GetComponent<Slot>();
    if (slot && slot != except && slot->IsFree()) return slot;
  }
  return nullptr;
}

void Slot::HideSlotMover(engine::World& world) {
  if (engine::GameObject* mover = world.Find(kSlotMover)) mover->SetActive(false);
}

void Slot::ResetSlotVisuals(engine::World& world) {
  HideSlotMover(world);
  for (engine::GameObject* go : world.FindGameObjectsWithTag(kTag)) {
    auto* slot = go->GetComponent<Slot>();
    if (!slot) continue;
    if (slot->slotType == kBackpack) slot->Whiten();
    Clear(slot->highlighter);
  }
}

// ---------------------------------------------------------------- the drop

void Slot::OnDrop(engine::PointerEventData&) {
  DragHandler* dragged = DragHandler::Live(DragHandler::Shared(world()).itemBeingDragged);
  if (DragHandler* occupant = ItemCell()) {
    world().log().Info("SLOT TAKEN: ");
    // A cell dropped back on its own slot stays where it is.
    if (dragged && dragged != occupant) DropOnOccupant(*dragged, *occupant);
  } else {
    world().log().Info("SLOT TYPE: " + std::to_string(slotType));
    // With no live dragged cell nothing is done to the slot, but the headers below are still
    // refreshed.
    if (!dragged) {
    } else if (dragged->placeType == slotType || slotType == kBackpack) {
      Land(*dragged);
    } else if (slotType == kAnyItem) {
      world().log().Info("ПРОВЕРЯЕМ ПОДХОДИТ ЛИ АЙТЕМ ДЛЯ СЛОТА");
      Land(*dragged);
    } else if (slotType == kEatZone && dragged->IsFoodOrMedicine()) {
      Eat(*dragged);
    } else if (slotType == kTrashZone && dragged->rowData &&
               InventoryRows::IsStored(*dragged->rowData) && !dragged->IsKept()) {
      Trash(*dragged);
    } else if (slotType == kSplitZone && dragged->countValue > 1.0f && dragged->rowData &&
               InventoryRows::IsStored(*dragged->rowData)) {
      // The dragged cell is not moved by a split, so its start slot is left out of the search and
      // the new half cannot be put there.
      SplitStack(*dragged, FirstFreeBackpackSlot(world(), dragged->StartSlot()),
                 world().Find(kBackpackGrid));
    }
  }
  for (ShowInventory* window : world().FindObjectsOfType<ShowInventory>())
    window->updateInventoryHeader();
}

void Slot::DropOnOccupant(DragHandler& dragged, DragHandler& occupant) {
  Slot* from = dragged.StartSlot();
  // A swap sends the occupant to the start slot, so it has to fit there. An item of place type 3
  // dragged from its type 3 slot onto a backpack cell of place type 5 fails both tests (3 and 5, 3
  // and 0), and nothing changes.
  const bool swaps =
      dragged.placeType == occupant.placeType || (from && from->slotType == slotType);
  // Equal place types alone are not enough: without a start slot the occupant would have nowhere
  // to go.
  if (!swaps || !from) return;
  if (occupant.isMoneyItem) {
    // The dragged row's new place and the money it collects stand or fall together.
    DataTransaction transaction(InventoryRows::Metrics());
    PlacementBatch batch;
    batch.Add(dragged, itemPlacing);
    if (!batch.Write()) return;
    dragged.MoveInto(*this);
    dragged.startParent = transform();
    Whiten();
    from->Whiten();
    // A money cell is not swapped into the start slot. Its click collects it instead, and this has
    // to come before Commit to belong to the same transaction.
    occupant.ObjectClick();
    transaction.Commit();
    dragged.bounceItem();
    batch.Follow();
    return;
  }
  PlacementBatch batch;
  // Each row takes the other slot's placement: a cell dragged from placement 9 onto placement 10
  // is stored as 10 and the occupant as 9.
  batch.Add(dragged, itemPlacing);
  batch.Add(occupant, from->itemPlacing);
  if (!batch.Write()) return;
  dragged.MoveInto(*this);
  dragged.startParent = transform();
  Whiten();
  from->Whiten();
  occupant.MoveInto(*from);
  occupant.startParent = from->transform();
  occupant.bounceItem();
  dragged.bounceItem();
  batch.Follow();
}

void Slot::Land(DragHandler& dragged) {
  // Fetched ahead of MoveInto, so that the slot whitened below is the one the drag left, whatever
  // the move does to the cell.
  Slot* from = dragged.StartSlot();
  PlacementBatch batch;
  batch.Add(dragged, itemPlacing);
  if (!batch.Write()) return;
  dragged.MoveInto(*this);
  dragged.bounceItem();
  if (from && from->HoldsAnyItem()) from->Whiten();
  HideSlotMover(world());
  batch.Follow();
}

void Slot::Eat(DragHandler& dragged) {
  // The callback captures this slot and asks for its world when it runs, so the slot must still
  // exist then.
  dragged.ConsumeOnePiece([this] { ResetSlotVisuals(world()); });
}

void Slot::Trash(DragHandler& dragged) {
  if (!InventoryRows::StillStored(world(), *dragged.rowData, "Trash")) return;
  HideSlotMover(world());
  ResetSlotVisuals(world());
  // Placement and window are taken before the row is deleted and the cell removed, because the
  // follow-up needs both afterwards.
  const int placement = dragged.rowData->placement;
  ShowInventory* host = dragged.GetInvetoryWindow();
  InventoryRows::Delete(*dragged.rowData);
  dragged.RemoveFromScene();
  PlacementFollowUps::Deleted(placement, host);
}

void Slot::SplitStack(DragHandler& dragged, Slot* free, engine::GameObject* grid) {
  engine::World& world = dragged.world();
  if (!dragged.rowData || !InventoryRows::IsStored(*dragged.rowData)) return;
  float value = 0.0f;
  std::string text;
  // Written as a negated comparison so that a count that is not a number is turned away too.
  if (!dragged.ReadCount(value, text, "Split") || !(value > 1.0f)) return;
  // An odd stack gives the larger part to the new row: 5 splits into 3 new and 2 kept, 2 into 1
  // and 1.
  const float half = std::ceil(value * 0.5f);
  // Has to precede the cast below, since converting a float outside the range of long long is
  // undefined. Infinity is caught here as well.
  if (!(half < kLargestHalf)) {
    world.log().Error("Split: the count '" + text + "' is too large to split; nothing changed");
    return;
  }
  const auto halfPieces = static_cast<long long>(half);
  // The rest is worked out from the count's text rather than the float, which cannot hold every
  // whole number above 16,777,216.
  const std::string rest = *InventoryCount::MinusWhole(text, halfPieces);
  world.log().Info("DIV: " + std::to_string(halfPieces) + " = " + rest);
  if (!free) return;
  // Tested before the write, so a missing factory throws while the stored stack is still whole.
  if (!G::O || !G::O->ObjectsGenerator)
    throw engine::InvalidOperationException("No item factory for the split");
  if (!InventoryRows::StillStored(world, *dragged.rowData, "Split")) return;

  // Both halves in one write: the new row goes straight to the backpack.
  MetricsTypes::Inventory kept = *dragged.rowData;
  // The new count goes into a copy. The cell's own row takes it only after Commit, so a throw
  // during the write leaves that row unchanged.
  kept.count = rest;
  MetricsTypes::Inventory made;
  made.item_id = kept.item_id;
  made.count = std::to_string(halfPieces);
  made.placement = kBackpack;
  {
    DataTransaction transaction(InventoryRows::Metrics());
    InventoryRows::Update(kept);
    InventoryRows::Insert(made);
    transaction.Commit();
  }
  dragged.rowData->count = rest;
  dragged.SetCountText(rest, false, false);

  // The cell is built from the new row's id, so this must follow the insert.
  engine::GameObject* cellObject =
      G::O->ObjectsGenerator->GenerateItemObject(made.id, nullptr, false, false);
  auto* cell = cellObject ? cellObject->GetComponent<DragHandler>() : nullptr;
  if (!cell) return;
  cell->MoveInto(*free);
  cell->isDraggable = true;
  cell->scrollContent = grid;
  cell->SetCountText(made.count, false, halfPieces > 1);
}
