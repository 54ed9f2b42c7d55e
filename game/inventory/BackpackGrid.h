#pragma once

// The drawing and the item actions the two spare backpack windows share
// (ShowInventorySimple and PickupFull), which work on scene objects found by
// name across the scene rather than on a window of their own:
// - the filter tabs of a strip, the chosen one sliding out;
// - clearing every item cell of the scene and the grid's slots;
// - the worn rows as cells in every equipment slot of their placement, and
//   the backpack rows in table order in `slots` new backpack slots, a filter
//   above 0 removing the slots whose cell is of another colour type;
// - the header "РЮКЗАК    <color=#E1B155>used</color>/total";
// - the slot highlights (which the inventory window shares);
// - eating one piece of the selected food or medicine as the inventory
//   window does (the vitals, the stored count, the consume popup and
//   "ConsumeItem"), splitting a stack by the slots' rule, and throwing away a
//   stored row that may be thrown away, with the follow-ups of a worn row.
// A new game's seeding happens only on a save the player state never seeded
// (no inventory rows and game_initialized 0), so an emptied backpack is not
// filled again for free.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class DragHandler;

class BackpackGrid {
 public:
  static constexpr const char* kGrid = "Inventory/Scroll View/Viewport/Content";
  static constexpr const char* kHeader = "Inventory/Inventory title";

  // The inventory rows now, and whether a never seeded save may be seeded:
  // then `seed` runs.
  static int CountRows(const std::function<void()>& seed);

  // Every tab (InventoryFilter) under `strip` by the filter drawn.
  static void DrawTabs(engine::GameObject* strip, int filterType);
  // Every cell of the scene and every slot of `grid` removed; `cells` gets
  // the cells removed and `slots` the slots of the scene.
  static void Clear(engine::World& world, engine::GameObject* grid,
                    std::vector<engine::Ref<engine::GameObject>>& cells,
                    std::vector<engine::Ref<engine::GameObject>>& slots);
  // Cells of the worn rows in the equipment slots; then `slots` backpack
  // slots in `grid` with the backpack rows (rows beyond them get no cell).
  // Returns the number of backpack rows.
  static int Fill(engine::World& world, engine::GameObject* grid, int slots, int filterType);
  static void WriteHeader(engine::World& world, int used, int total);
  // Every highlighter of `slots` cleared, then for a type above 0 those of the
  // slots of that type shown over their slot; `seen` gets the slots.
  static void Highlight(const std::vector<engine::GameObject*>& slots, int slotType,
                        std::vector<engine::Ref<engine::GameObject>>& seen);

  // The cell still held by `selected`, or none.
  static DragHandler* Selected(const engine::Ref<engine::GameObject>& selected);
  // Eats a piece of a food or medicine cell; nothing for any other.
  static void Eat(DragHandler* cell);
  // Halves a stored stack of more than one piece into the first free slot of
  // the grid found at the time.
  static void Split(engine::World& world, DragHandler* cell);
  // Throws away the stored row of the cell (logged "NO SELECTED ITEM" when
  // there is none, it is not stored or it may not be thrown away); every
  // backpack slot's image white first, then `beforeRemoval`.
  static void Delete(engine::World& world, DragHandler* cell,
                     const std::function<void()>& beforeRemoval = {});
};
