// ShowInventory: the Eat, Split and Delete buttons of the inventory window,
// acting on the selected cell with the same rules as the eat, split and trash
// zones of the slots.

#include "game/inventory/ShowInventory.h"

#include "engine/core/World.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/PlacementFollowUps.h"
#include "game/inventory/Slot.h"

void ShowInventory::eatSelectedItem() {
  if (DragHandler* cell = SelectedCell()) {
    // Eating raises "ConsumeItem" itself, also when the piece is refused.
    if (!cell->IsFoodOrMedicine() || !cell->ConsumeOnePiece())
      PlacementFollowUps::Status("ConsumeItem");
  }
  highlightSlot(0);
  updateInventoryHeader();
}

void ShowInventory::splitSelectedItem() {
  DragHandler* cell = SelectedCell();
  if (cell && cell->rowData && cell->rowData->id >= 1 && cell->countValue > 1.0f &&
      invetoryContent) {
    Slot* target = nullptr;
    for (engine::Transform* child : invetoryContent->transform()->children()) {
      auto* slot = child->gameObject()->GetComponent<Slot>();
      if (!slot || !child->gameObject()->activeInHierarchy()) continue;
      if (slot->IsFree() && child != cell->startParent.get()) {
        target = slot;
        break;
      }
    }
    Slot::SplitStack(*cell, target, invetoryContent.get());
  }
  highlightSlot(0);
  updateInventoryHeader();
}

void ShowInventory::deleteSelectedItem() {
  DragHandler* cell = SelectedCell();
  if (cell && cell->rowData && InventoryRows::IsStored(*cell->rowData) && !cell->IsKept()) {
    for (engine::GameObject* object : TaggedInWindow(Slot::kTag)) {
      auto* slot = object->GetComponent<Slot>();
      if (slot && slot->slotType == Slot::kBackpack) slot->Whiten();
    }
    highlightSlot(0);
    if (InventoryRows::StillStored(world(), *cell->rowData, "Delete")) {
      const int placement = cell->rowData->placement;
      InventoryRows::Delete(*cell->rowData);
      cell->RemoveFromScene();
      PlacementFollowUps::Deleted(placement, this);
    }
  } else {
    world().log().Info("NO SELECTED ITEM");
  }
  updateInventoryHeader();
}
