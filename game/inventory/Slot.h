#pragma once

// Slot: a place where an item cell can lie, and the drop target that decides
// what a dragged cell released over it does. By its type a slot takes any
// cell (backpack and loot slots, 0; the any-item slot, -4), the items of one
// place type (equipment slots, above 0), or acts on the cell: the eat zone
// (-1) eats a piece of food or medicine, the split zone (-2) halves a stored
// stack into a free backpack slot, the trash zone (-3) deletes a stored row.
// A drop on a slot that holds a cell swaps the two when they share a place
// type or lie in slots of the same type.
//
// Every change is written at once, through the cells (DragHandler): a swap,
// and a split's two rows, in one transaction, so that a cut never leaves two
// rows in one placement or half a split. A drop that nothing takes leaves the
// cell to return to its start slot at its end-drag step. Every drop ends with
// the header of every active item window refreshed.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/MegaBehavior.h"

class DragHandler;

class Slot : public MegaBehavior, public engine::IDropHandler {
 public:
  static constexpr int kBackpack = 0;
  static constexpr int kEatZone = -1;
  static constexpr int kSplitZone = -2;
  static constexpr int kTrashZone = -3;
  static constexpr int kAnyItem = -4;
  // The tag of every slot, the drag highlight frame, and the backpack grid
  // of the item windows.
  static constexpr const char* kTag = "ItemSlot";
  static constexpr const char* kSlotMover = "Slot Mover";
  static constexpr const char* kBackpackGrid = "Inventory/Scroll View/Viewport/Content";

  // What the slot takes (see above).
  int slotType = 0;
  // The placement stored for a cell that lands here: 0 for backpack and loot
  // slots, 1 to 12 for the equipment slots.
  int itemPlacing = 0;
  // The frame the windows fade in over the slot while a fitting cell is chosen.
  engine::Ref<engine::GameObject> highlighter;
  std::vector<engine::Ref<engine::GameObject>> SlotItems;
  // The scale of the drag highlight frame when a drag starts from here.
  float slotScale = 1.0f;

  // The first child cell, or none.
  engine::GameObject* Item() const;
  DragHandler* ItemCell() const;
  bool IsFree() const { return ItemCell() == nullptr; }
  // Backpack and any-item slots, whose image the drag highlight stands in for.
  bool HoldsAnyItem() const { return slotType == kBackpack || slotType == kAnyItem; }

  void OnDrop(engine::PointerEventData& eventData) override;

  // The slot type of the equipment slot of a placement: the placement for 1
  // to 6, 7 for the misc slots 7 and 8, the weapons' place type 8 for the
  // weapon slots 9 to 12; 0 (backpack) for anything else.
  static int SlotTypeFor(int placement);
  // The first slot of the backpack grid without a cell, other than `except`.
  static Slot* FirstFreeBackpackSlot(engine::World& world, const Slot* except = nullptr);
  // After the last piece eaten or a row thrown away: the drag highlight
  // hidden, every backpack slot's image opaque white, every highlighter clear.
  static void ResetSlotVisuals(engine::World& world);
  // Hides the drag highlight frame "Slot Mover".
  static void HideSlotMover(engine::World& world);
  // The image of the slot's object becomes opaque white (when it has one).
  void Whiten();
  // Halves a stored stack of more than one piece: the cell keeps its count
  // less the half (rounded up), and a new backpack row of the half, written
  // with it in one transaction, gets a draggable cell in `target`, scrolling
  // `grid`. Without a target, or when the row is no longer the cell's,
  // nothing changes.
  static void SplitStack(DragHandler& cell, Slot* target, engine::GameObject* grid);

 private:
  void DropOnOccupant(DragHandler& dragged, DragHandler& occupant);
  void Land(DragHandler& dragged);
  void Eat(DragHandler& dragged);
  void Trash(DragHandler& dragged);
};
