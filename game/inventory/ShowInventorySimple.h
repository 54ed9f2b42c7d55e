#pragma once

// ShowInventorySimple: a reduced backpack window, which no code of the game
// opens: the backpack grid with its filter tabs, the equipment slots and the
// capacity header, and the Eat, Split and Delete buttons on the cell its
// scene data selects. It works on the scene objects found by name
// ("Inventory/Scroll View/Viewport/Content", "Inventory/Inventory title",
// "BackgroundImage") and draws afresh at every enabling after a disabling;
// a disabling empties the grid. A save the player state never seeded gets
// the starting items at the first enabling. The actions follow the inventory
// window's rules (BackpackGrid).

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/core/MegaBehavior.h"
#include "game/data/MetricsTypes.h"
#include "game/events/SearchCorpseEvent.h"

class ShowInventorySimple : public MegaBehavior {
 public:
  // ---- fields, in the order the window's data declares them
  std::shared_ptr<engine::Template> itemPrefab;  // not read
  std::shared_ptr<engine::Template> slotPrefab;  // not read
  // The backpack grid, found at every enabling.
  engine::Ref<engine::GameObject> invetoryContent;
  std::shared_ptr<engine::Template> PreviewCamera;  // not read
  engine::Ref<engine::GameObject> profileBlock;     // not read
  // The cell the three actions act on (scene data; no operation sets it).
  engine::Ref<engine::GameObject> selectedItem;
  engine::Ref<engine::GameObject> slotMover;  // not read
  // Scratch: the cells found at the last drawing.
  std::vector<engine::Ref<engine::GameObject>> inventoryItems;
  engine::Ref<engine::GameObject> pCam;                                 // not read
  engine::Ref<engine::Component> cc;                                    // not read
  std::array<std::shared_ptr<MetricsTypes::Inventory>, 3> dropItems{};  // not read
  engine::Ref<engine::GameObject> itemsContent;                         // not read
  SearchCorpseEvent evDataStore;                                        // not read
  std::array<int, 4> stuffStats{};                                      // not read
  // Scratch: the slots found at the last drawing.
  std::vector<engine::Ref<engine::GameObject>> SlotItems;
  std::shared_ptr<engine::Sprite> INVEMPTY;       // not read
  std::shared_ptr<engine::Sprite> STATARROWUP;    // not read
  std::shared_ptr<engine::Sprite> STATARROWDOWN;  // not read
  // True until drawn since the window was made or last disabled.
  bool isScriptDisabled = true;

  void OnEnable() override;
  void OnDisable() override;

  // The grid and the equipment slots, a filter above 0 keeping the cells of
  // that colour type only.
  void redrawInventoryItems(int filterType);
  void eatSelectedItem();
  void splitSelectedItem();
  void deleteSelectedItem();
};
