#pragma once

// An item window on a canvas, as the inventory window lays it out, for tests
// of the item cells and slots, driven frame by frame (1/60 s) by a pointer
// script through the interface's event system:
//
//   "Windows" (root canvas 2000 x 1200, screen pixels = canvas units; a router
//             that records the consume animations it is asked for)
//     "InventoryWindow" (RecordingWindow: records what the cells tell it)
//       "Inventory/Scroll View/Viewport/Content": the backpack grid, 8 slots of
//             type 0 made by the item factory, in a row at y = 900
//       "Slot1" ... "Slot12": the equipment slots; slot types 1 to 6 for the
//             placements 1 to 6, 7 for the misc slots 7 and 8, 8 for the four
//             weapon slots 9 to 12; in a row at y = 600
//       "EatZone" (-1), "SplitZone" (-2), "TrashZone" (-3), "AnyItemSlot" (-4),
//             in a row at y = 300
//       "Slot Mover": the drag highlight frame, hidden
//
// ItemWindow lays this out with any item factory's slots (the content test
// uses the game's), Finger presses, holds, drags and releases, one frame per
// step. InventoryCanvas is the whole fixture: the player state's world
// (PlayerDataWorld: stores on files, the event bus and its recorder, the
// player state started), the items of the tests, and the item factory on
// templates like the game's (a cell with frame image, canvas group, icon,
// glow, count badge and label, durability bar and an animator with
// "ItemBounce" and "ItemPickup"; a loot cell, a money cell, a slot with a
// highlighter).

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/TextForm.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/BlockingWindows.h"
#include "game/inventory/ConsumeAnimations.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/ShowInventory.h"
#include "game/inventory/Slot.h"
#include "game/inventory/SlotMover.h"
#include "support/InterfaceTestScene.h"
#include "support/PlayerDataWorld.h"

namespace inventory_test {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kBackpackSlots = 8;

// The router of the fixture: blocks play while the inventory window is open,
// and notes each consume animation as "<item> at <x>, <y>".
class CanvasRouter : public engine::Behaviour, public BlockingWindows, public ConsumeAnimations {
 public:
  std::vector<std::string> animations;
  engine::Ref<engine::GameObject> inventoryWindow;

  bool CheckOpened() const override {
    return inventoryWindow && inventoryWindow->activeInHierarchy();
  }
  void showConsumeAnimation(int item_id, float x, float y) override {
    animations.push_back(std::to_string(item_id) + " at " + std::to_string(static_cast<int>(x)) +
                         ", " + std::to_string(static_cast<int>(y)));
  }
};

// An item window that notes the operations the cells and slots call on it, as
// "highlightSlot(1)", and draws nothing: the tests of the cells see what they
// asked of their window, and the grid they lay out stays as they laid it.
class RecordingWindow : public ShowInventory {
 public:
  // The calls received, oldest first.
  std::vector<std::string> calls;

  void OnEnable() override {}
  void OnDisable() override {}
  void highlightSlot(int slotType) override { Note("highlightSlot", engine::ToText(slotType)); }
  void itemSelected(int item_id) override { Note("itemSelected", engine::ToText(item_id)); }
  void itemUnselected() override { Note("itemUnselected"); }
  void selectSellItem(int itemId, int itemMetricsId) override {
    Note("selectSellItem", engine::JoinText(", ", itemId, itemMetricsId));
  }
  void switchOffButtons() override { Note("switchOffButtons"); }
  void updateStuffStats(int value1, int value2, int value3, int value4, bool isInitial,
                        int fitItemId) override {
    Note("updateStuffStats",
         engine::JoinText(", ", value1, value2, value3, value4, isInitial, fitItemId));
  }
  void redrawInventoryItems(int filterType) override {
    Note("redrawInventoryItems", engine::ToText(filterType));
  }
  void updateInventoryHeader() override { Note("updateInventoryHeader"); }
  void showProductCreate(int itemId, bool isAvailableToGet) override {
    Note("showProductCreate", engine::JoinText(", ", itemId, isAvailableToGet));
  }
  void selectShopItem(int itemId) override { Note("selectShopItem", engine::ToText(itemId)); }

  // How many calls of `operation` were received.
  int CountCalls(const std::string& operation) const {
    int count = 0;
    for (const std::string& call : calls)
      if (call.compare(0, operation.size() + 1, operation + "(") == 0) ++count;
    return count;
  }

 private:
  void Note(const std::string& operation, const std::string& arguments = {}) {
    calls.push_back(operation + "(" + arguments + ")");
  }
};

inline engine::GameObject* Box(engine::World& world, const std::string& name,
                               engine::GameObject* parent, engine::Vector2 size,
                               bool image = true) {
  engine::GameObject* go = world.CreateObject<engine::RectTransform>(name, parent);
  interface_test::RectOf(go)->SetSizeDelta(size);
  if (image) go->AddComponent<engine::Image>();
  return go;
}

inline std::shared_ptr<const engine::AnimatorController> CellAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  for (const char* state : {"Idle", "ItemBounce", "ItemPickup"}) {
    engine::AnimatorState s;
    s.name = state;
    s.clip.name = state;
    s.clip.length = 0.3f;
    layer.states.push_back(s);
  }
  controller->layers.push_back(layer);
  return controller;
}

// An item cell; the loot and money variants have no durability bar.
inline engine::GameObject* BuildCell(engine::World& world, engine::GameObject* parent,
                                     const std::string& name, bool withBar) {
  engine::GameObject* root = Box(world, name, parent, {90.0f, 90.0f});
  root->SetTag(DragHandler::kTag);
  root->AddComponent<engine::CanvasGroup>();
  root->AddComponent<engine::Animator>()->SetController(CellAnimations());
  auto* cell = root->AddComponent<DragHandler>();
  engine::GameObject* glow = Box(world, "itemGlow", root, {100.0f, 100.0f});
  glow->SetActive(false);
  cell->itemGlow = glow;
  cell->itemImage = Box(world, "itemImage", root, {80.0f, 80.0f});
  engine::GameObject* badge = Box(world, "countBlock", root, {30.0f, 20.0f});
  cell->countBlock = badge;
  engine::GameObject* label = Box(world, "countCurrent", badge, {30.0f, 20.0f}, false);
  label->AddComponent<engine::Text>();
  cell->countCurrent = label;
  if (withBar) {
    engine::GameObject* holder = Box(world, "durabilityBlock", root, {80.0f, 6.0f}, false);
    cell->durabiltyCurrent = Box(world, "durability", holder, {80.0f, 6.0f});
  }
  // The level badge and the check mark of recipe and article cells, hidden.
  engine::GameObject* level = Box(world, "levelBlock", root, {40.0f, 30.0f});
  level->SetActive(false);
  cell->levelBlock = level;
  cell->levelValue = Box(world, "levelValue", level, {40.0f, 30.0f}, false);
  cell->levelValue->AddComponent<engine::Text>();
  engine::GameObject* check = Box(world, "checkImage", root, {30.0f, 30.0f});
  check->SetActive(false);
  cell->checkImage = check;
  return root;
}

inline engine::GameObject* BuildSlot(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Box(world, "Slot", parent, {100.0f, 100.0f});
  root->SetTag(Slot::kTag);
  auto* slot = root->AddComponent<Slot>();
  engine::GameObject* frame = Box(world, "highlighter", root, {104.0f, 104.0f});
  auto* image = frame->GetComponent<engine::Image>();
  image->SetRaycastTarget(false);
  image->SetColor(engine::Color::Clear());
  slot->highlighter = frame;
  return root;
}

// The item factory on templates like the game's (see above), registered with
// the world's resources with the sprites they show, and published in Global.
inline ObjectsGenerator* MakeItemFactory(engine::World& world) {
  engine::Resources& resources = world.resources();
  resources.RegisterTemplate("Test/ItemCell", [](engine::World& w, engine::GameObject* parent) {
    return BuildCell(w, parent, "ItemCell", true);
  });
  resources.RegisterTemplate("Test/ItemPickup", [](engine::World& w, engine::GameObject* p) {
    return BuildCell(w, p, "ItemPickup", false);
  });
  resources.RegisterTemplate("Test/ItemMoney", [](engine::World& w, engine::GameObject* p) {
    return BuildCell(w, p, "ItemMoney", false);
  });
  resources.RegisterTemplate("Test/Slot", BuildSlot);
  for (const char* sprite :
       {"slot-red", "slot-green", "slot-orange", "slot-blue", "slot-red 2", "slot-green 2",
        "slot-orange 2", "slot-blue 2", "qty-red", "qty-green", "qty-orange", "qty-blue",
        "glow-red", "glow-green", "glow-orange", "glow-blue"})
    resources.Register(sprite, engine::Sprite::Create(sprite, 8, 8));

  auto* factory = world.CreateObject("ObjectsGenerator")->AddComponent<ObjectsGenerator>();
  factory->itemPrefab = resources.LoadTemplate("Test/ItemCell");
  factory->itemPickupPrefab = resources.LoadTemplate("Test/ItemPickup");
  factory->itemMoneyPickupPrefab = resources.LoadTemplate("Test/ItemMoney");
  factory->slotPrefab = resources.LoadTemplate("Test/Slot");
  G::O->ObjectsGenerator = factory;
  return factory;
}

// The equipment slots 1 to 12 (slot types by placement, in a row at y = 600
// of the canvas), the eat, split, trash and any-item zones (a row at y = 300)
// and the hidden drag highlight "Slot Mover" of an item window, the slots made
// by `factory` from its slot template.
struct WindowSlots {
  engine::GameObject* mover = nullptr;
  std::vector<Slot*> equipment;  // by placement; [0] is none
  std::vector<Slot*> zones;      // eat, split, trash, any item

  void LaySlots(engine::World& world, ObjectsGenerator& factory, engine::GameObject* window) {
    equipment.push_back(nullptr);
    for (int placement = 1; placement <= 12; ++placement)
      equipment.push_back(&Place(factory, Slot::SlotTypeFor(placement), placement,
                                 "Slot" + std::to_string(placement), window,
                                 {-880.0f + 160.0f * static_cast<float>(placement - 1), 0.0f}));
    const std::pair<const char*, int> zoneTypes[] = {{"EatZone", Slot::kEatZone},
                                                     {"SplitZone", Slot::kSplitZone},
                                                     {"TrashZone", Slot::kTrashZone},
                                                     {"AnyItemSlot", Slot::kAnyItem}};
    float x = -600.0f;
    for (const auto& [name, type] : zoneTypes) {
      zones.push_back(&Place(factory, type, 0, name, window, {x, -300.0f}));
      x += 400.0f;
    }
    mover = Box(world, Slot::kSlotMover, window, {100.0f, 100.0f});
    mover->GetComponent<engine::Image>()->SetRaycastTarget(false);
    mover->AddComponent<SlotMover>();
    mover->SetActive(false);
  }

  Slot& Zone(int slotType) { return *zones[static_cast<std::size_t>(-slotType - 1)]; }

  static Slot& Place(ObjectsGenerator& factory, int type, int placement, const std::string& name,
                     engine::GameObject* parent, engine::Vector2 at) {
    engine::GameObject* slot = factory.GenerateSlotObject(type);
    slot->transform()->SetParent(parent->transform(), false);
    slot->SetName(name);
    interface_test::RectOf(slot)->SetAnchoredPosition(at);
    Slot& made = *slot->GetComponent<Slot>();
    made.itemPlacing = placement;
    return made;
  }
};

// The item window laid out on a fresh "Windows" canvas, its slots made by
// `factory` from its slot template.
struct ItemWindow : WindowSlots {
  engine::GameObject* windows = nullptr;
  CanvasRouter* canvasRouter = nullptr;
  RecordingWindow* host = nullptr;
  engine::GameObject* grid = nullptr;
  std::vector<Slot*> backpack;

  void Build(engine::World& world, ObjectsGenerator& factory) {
    windows = interface_test::MakeCanvas(world, "Windows", {2000.0f, 1200.0f});
    canvasRouter = windows->AddComponent<CanvasRouter>();
    engine::GameObject* window = Box(world, "InventoryWindow", windows, {2000.0f, 1200.0f}, false);
    canvasRouter->inventoryWindow = window;
    host = window->AddComponent<RecordingWindow>();
    engine::GameObject* inventory = Box(world, "Inventory", window, {2000.0f, 120.0f}, false);
    interface_test::RectOf(inventory)->SetAnchoredPosition({0.0f, 300.0f});
    grid = inventory;
    for (const char* level : {"Scroll View", "Viewport", "Content"})
      grid = Box(world, level, grid, {2000.0f, 120.0f}, false);
    for (int i = 0; i < kBackpackSlots; ++i)
      backpack.push_back(&Place(factory, Slot::kBackpack, 0, "Backpack" + std::to_string(i), grid,
                                {-770.0f + 220.0f * static_cast<float>(i), 0.0f}));
    LaySlots(world, factory, window);
    host->slotMover = mover;
  }
};

// The finger on the screen, one frame of 1/60 s per step.
class Finger {
 public:
  explicit Finger(engine::World& world) : world_(world) {}

  // The screen point of a slot's centre.
  static engine::Vector2 At(const Slot& slot) {
    const engine::Vector3 p = slot.transform()->position();
    return {p.x, p.y};
  }
  void Press(engine::Vector2 point) {
    interface_test::Script(world_).Press(point);
    world_.Run(1, kFrame);
  }
  void MoveTo(engine::Vector2 point) {
    interface_test::Script(world_).MoveTo(point);
    world_.Run(1, kFrame);
  }
  void Release() {
    interface_test::Script(world_).Release();
    world_.Run(1, kFrame);
  }
  void Wait(float seconds) { world_.Run(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  void Tap(engine::Vector2 point) {
    Press(point);
    Release();
  }
  // Two taps `apart` seconds from press to press.
  void DoubleTap(engine::Vector2 point, float apart = 0.5f) {
    Tap(point);
    Wait(apart - 2 * kFrame);
    Tap(point);
  }
  // Presses, holds past the lift, drags in steps and releases over `to`.
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    Press(from);
    Wait(0.2f);
    MoveTo(from + engine::Vector2(20.0f, 0.0f));
    MoveTo((from + to) * 0.5f);
    MoveTo(to);
    Release();
  }

 private:
  engine::World& world_;
};

// A cell for the stored row, in the slot, draggable, as the window puts it.
inline DragHandler& PutCell(ObjectsGenerator& factory, int rowId, Slot& slot,
                            engine::GameObject* grid) {
  DragHandler& cell =
      *factory.GenerateItemObject(rowId, nullptr, false, false)->GetComponent<DragHandler>();
  cell.MoveInto(slot);
  cell.isDraggable = true;
  cell.scrollContent = grid;
  return cell;
}

class InventoryCanvas : public player_test::PlayerDataWorld, public ItemWindow, public Finger {
 protected:
  InventoryCanvas() : Finger(world) {}

  void SetUp() override {
    PlayerDataWorld::SetUp();
    factory = MakeItemFactory(world);
    StockItems();
    Build(world, *factory);
    StartPlayer();
    world.Frames(1, kFrame);
    recorder->Clear();
    host->calls.clear();
  }

  // The items of the tests, by the ids of the sample dictionary: weapons (place
  // type 8) 1, 2, 3 and 14, food 4 (restores 25), medicine 5 (20.7), a plank 6,
  // helmets 8 and 16, the gold compass 10 (strength type 5, misc slot), and 17,
  // whose place type 11 no slot takes.
  void StockItems() {
    for (int id : {1, 2, 3, 14}) Item(id, "Weapon" + std::to_string(id), 8);
    Item(4, "Canned food", 0, 25, [](DictTypes::Equipment& e) { e.colore_type = 31; });
    Item(5, "Bandage", 0, 20.7f, [](DictTypes::Equipment& e) { e.colore_type = 32; });
    Item(6, "Plank", 0, 1, [](DictTypes::Equipment& e) { e.colore_type = 4; });
    Item(8, "Helmet", 1);
    Item(16, "Cap", 1);
    Item(10, "Gold compass", 7, 1, [](DictTypes::Equipment& e) { e.strength_type = 5; });
    Item(17, "Odd thing", 11);
  }

  DragHandler& Put(int rowId, Slot& slot) {
    DragHandler& cell = PutCell(*factory, rowId, slot, grid);
    world.Frames(1, kFrame);
    return cell;
  }
  // A row stored at the slot's placement and its cell.
  DragHandler& Owned(int itemId, const std::string& count, Slot& slot) {
    return Put(Own(itemId, count, slot.itemPlacing), slot);
  }

  // The row id of the first cell in a slot (0: none), and a row's placement.
  int RowIn(const Slot& slot) {
    DragHandler* cell = slot.ItemCell();
    return cell && cell->rowData ? cell->rowData->id : 0;
  }
  int PlacementOf(int rowId) {
    auto row = InventoryRow(rowId);
    return row ? row->placement : -1;
  }

  ObjectsGenerator* factory = nullptr;
};

}  // namespace inventory_test
