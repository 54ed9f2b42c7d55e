#pragma once

// The item windows as a level lays them out, for tests of the windows
// themselves (ShowInventory), frame by frame (1/60 s) through the event system:
//
//   "Windows" (root canvas 2000 x 1200; WindowsRouter: the finger, the
//             production and shop windows, consume animations, blocking)
//     "InventoryWindow" (windowType "inventory"), "ShopWindow" ("shop") and
//     "Production" ("production"), each switched off, with
//       every path the windows draw into (FramePaths, and ShopPaths in the
//             shop): the backpack grid "Inventory/Scroll View/Viewport/Content"
//             (8 cells a row), the header, the Eat image, the stats with their
//             pulse, texts and arrows, the caption, the location title, the
//             balances, the filter tabs 0, 1, 3, 5, 31 and 32;
//       the equipment slots 1 to 12, the four zones and "Slot Mover" as the
//             cell fixture lays them (WindowSlots); "WeaponSelector" and the
//             hidden "GoldBlock";
//     the production window also: the building tabs 1, 6 and 7 (with
//             buttons), the title, the recipe list, "WIPContent", the four
//             ingredient slots with their parts and plus signs, the create
//             and take-all buttons with their captions (ProductionPaths), and
//             "Test/WIPBlock" as its WIPPrefab;
//     the shop window also: the building tabs 1, 6 and 7 (with buttons), the
//             shop tabs 0, 3 and 5, the list "ProdSelectContent" and the
//             "SellButton" with its icon, label and price;
//     "TutorialFinger" (hidden; a mover and an animator with "ButtonTapVer2")
//   "FingerTarget1" at (300, 200) of its own canvas
//
// Templates: the item factory's (MakeItemFactory), "Test/PreviewCamera",
// "Test/CharsTaskPanel", and, when a test asks for it, the no-money window
// "NoMoneyWindow/NoMoneyWindow", which notes the modes it is opened in.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/TextGraphic.h"
#include "game/inventory/CharTasksPanel.h"
#include "game/inventory/InventoryFilter.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/ItemWindowsRouter.h"
#include "game/inventory/NoMoneyPrompt.h"
#include "game/inventory/ShowInventory.h"
#include "game/inventory/WIPBlock.h"
#include "game/ui/SimpleObjectMove.h"
#include "support/InventoryCanvas.h"

namespace inventory_test {

// What an object of a window's path carries.
enum class Part { Plain, Image, Text, RichText };
struct WindowPath {
  std::string path;
  Part part;
};

// The objects every item window draws into, by path under the window.
inline const std::vector<WindowPath>& FramePaths() {
  static const std::vector<WindowPath> paths = {
      {"BackgroundImage", Part::Image},
      {"Inventory/Inventory title", Part::RichText},
      {"Inventory/Eat", Part::Image},
      {"Inventory/Scroll View/Viewport/Content", Part::Plain},
      {"Filter switches", Part::Plain},
      {"Status/Stat 1/Text", Part::Text},
      {"Status/Stat 1/Arrow", Part::Image},
      {"Status/Stat 2/Text", Part::Text},
      {"Status/Stat 2/Arrow", Part::Image},
      {"Status/Stat 3/Text", Part::Text},
      {"Status/Stat 3/Arrow", Part::Image},
      {"Status/Stat 4/Text", Part::Text},
      {"Status/Stat 4/Arrow", Part::Image},
      {"ItemInfo/ItemDesc", Part::RichText},
      {"ShopSelector/ProdTitle", Part::Text},
      {"Status/Money Back/Money Value", Part::Text},
      {"Status/Gold Back/Gold Value", Part::Text},
  };
  return paths;
}

// The objects the shop window draws into besides.
inline const std::vector<WindowPath>& ShopPaths() {
  static const std::vector<WindowPath> paths = {
      {"Factory switches", Part::Plain},  {"ShopSwitches", Part::Plain},
      {"ProdSelectContent", Part::Plain}, {"SellButton", Part::Image},
      {"SellButton/Icon", Part::Image},   {"SellButton/Label", Part::Text},
      {"SellButton/Price", Part::Text},   {"MoneyBlockValue", Part::Text},
      {"GoldBlockValue", Part::Text},
  };
  return paths;
}

// The objects the production window draws into besides.
inline const std::vector<WindowPath>& ProductionPaths() {
  static const std::vector<WindowPath> paths = [] {
    std::vector<WindowPath> made = {
        {"Factory switches", Part::Plain},    {"ProductionSelect/ProdName", Part::Text},
        {"ProdSelectContent", Part::Plain},   {"WIPContent", Part::Plain},
        {"RequiredItems/Plus1", Part::Image}, {"RequiredItems/Plus2", Part::Image},
        {"RequiredItems/Plus3", Part::Image}, {"CreateButton", Part::Image},
        {"CreateText", Part::Text},           {"TakeAllButton", Part::Image},
        {"TakeAllButton/Image", Part::Image}, {"PickAllText", Part::Text},
    };
    for (int k = 1; k <= 4; ++k) {
      const std::string slot = "RequiredItems/RequireItemSlot" + std::to_string(k);
      for (const char* part : {"", "/ItemImage", "/CountFrame"})
        made.push_back({slot + part, Part::Image});
      for (const char* part : {"/CountFrame/CountItem", "/CountNeeded"})
        made.push_back({slot + part, Part::Text});
    }
    return made;
  }();
  return paths;
}

// The work-in-progress block of the tests ("Test/WIPBlock"): every part of a
// WIPBlock, the count badge at x 0, the countdown at x 100.
inline engine::GameObject* BuildWipBlock(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Box(world, "WIPBlock", parent, {600.0f, 120.0f});
  auto* block = root->AddComponent<WIPBlock>();
  const auto text = [&](const char* name, engine::GameObject* under) {
    engine::GameObject* made = Box(world, name, under, {100.0f, 40.0f}, false);
    made->AddComponent<engine::Text>()->SetFontSize(20.0f);
    return made;
  };
  block->productionBarBG = Box(world, "CountBack", root, {60.0f, 40.0f});
  block->productionCount = text("Count", block->productionBarBG.get());
  block->productionTimerValue = text("Timer", root);
  interface_test::RectOf(block->productionTimerValue.get())->SetAnchoredPosition({100.0f, 10.0f});
  block->productionTimerIcon = Box(world, "Clock", root, {30.0f, 30.0f});
  block->fillBar = Box(world, "Fill", root, {276.0f, 20.0f});
  block->Plus1 = Box(world, "Plus1", root, {20.0f, 20.0f});
  block->Plus2 = Box(world, "Plus2", root, {20.0f, 20.0f});
  block->Plus3 = Box(world, "Plus3", root, {20.0f, 20.0f});
  const std::array<std::array<engine::Ref<engine::GameObject>*, 4>, 4> items = {{
      {&block->item1Frame, &block->item1Image, &block->item1CountBlock, &block->item1CountValue},
      {&block->item2Frame, &block->item2Image, &block->item2CountBlock, &block->item2CountValue},
      {&block->item3Frame, &block->item3Image, &block->item3CountBlock, &block->item3CountValue},
      {&block->item4Frame, &block->item4Image, &block->item4CountBlock, &block->item4CountValue},
  }};
  for (std::size_t k = 0; k < items.size(); ++k) {
    engine::GameObject* frame = Box(world, "Item" + std::to_string(k + 1), root, {80.0f, 80.0f});
    *items[k][0] = frame;
    *items[k][1] = Box(world, "Image", frame, {60.0f, 60.0f});
    *items[k][2] = Box(world, "Badge", frame, {30.0f, 20.0f});
    *items[k][3] = text("Value", items[k][2]->get());
  }
  block->defFrame = world.resources().Load<engine::Sprite>("wip-waiting");
  block->activeFrame = world.resources().Load<engine::Sprite>("wip-running");
  return root;
}

// The router of the fixture.
class WindowsRouter : public engine::Behaviour,
                      public ItemWindowsRouter,
                      public ConsumeAnimations,
                      public BlockingWindows {
 public:
  engine::Ref<engine::GameObject> finger;
  engine::Ref<engine::GameObject> production;
  engine::Ref<engine::GameObject> shop;
  engine::Ref<engine::GameObject> inventory;
  std::vector<std::string> animations;

  engine::GameObject* fingerObject() const override { return finger.get(); }
  engine::GameObject* productionWindowObject() const override { return production.get(); }
  engine::GameObject* shopWindowObject() const override { return shop.get(); }
  void showConsumeAnimation(int item_id, float, float) override {
    animations.push_back(std::to_string(item_id));
  }
  bool CheckOpened() const override { return inventory && inventory->activeInHierarchy(); }
};

// The characters' tasks panel of the tests: keeps the character it was told.
class NotedTasksPanel : public engine::Behaviour, public CharTasksPanel {
 public:
  std::string selectedChar;
  void SelectTarget(std::string charName) override { selectedChar = std::move(charName); }
};

// The no-money window of the tests: notes every mode it is opened in.
class NotedNoMoney : public engine::Behaviour, public NoMoneyPrompt {
 public:
  std::shared_ptr<std::vector<int>> modes;
  void Open(int mode) override { modes->push_back(mode); }
};

inline std::shared_ptr<const engine::AnimatorController> OneStateController(
    const char* name, std::vector<const char*> states) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  for (const char* state : states) {
    engine::AnimatorState s;
    s.name = state;
    s.clip.name = state;
    s.clip.length = 0.4f;
    s.clip.loop = true;
    layer.states.push_back(s);
  }
  controller->layers.push_back(layer);
  return controller;
}

// One item window of the fixture.
struct TestItemWindow : WindowSlots {
  engine::GameObject* object = nullptr;
  ShowInventory* window = nullptr;
  engine::GameObject* grid = nullptr;

  engine::GameObject* At(const std::string& path) const { return window->FindInWindow(path); }
  std::string TextAt(const std::string& path) const {
    auto* text = ItemWindowPaint::TextOf(At(path));
    return text ? text->text() : std::string("<none>");
  }
  // The cells of the backpack grid, in order (none where a cell is empty).
  std::vector<DragHandler*> GridCells() const {
    std::vector<DragHandler*> cells;
    for (engine::Transform* child : grid->transform()->children())
      if (auto* slot = child->gameObject()->GetComponent<Slot>();
          slot && child->gameObject()->activeSelf())
        cells.push_back(slot->ItemCell());
    return cells;
  }
  int GridSlots() const { return static_cast<int>(GridCells().size()); }
  // The item ids of the filled grid cells, in order.
  std::vector<int> GridItems() const {
    std::vector<int> items;
    for (DragHandler* cell : GridCells())
      if (cell) items.push_back(cell->rowData->item_id);
    return items;
  }
};

class ItemWindowsCanvas : public player_test::PlayerDataWorld, public Finger {
 protected:
  ItemWindowsCanvas() : Finger(world) {}

  void SetUp() override {
    PlayerDataWorld::SetUp();
    factory = MakeItemFactory(world);
    engine::Resources& resources = world.resources();
    for (const char* sprite : {"arrow-increase", "arrow-decrease", "tab-on", "tab-off", "icon-on",
                               "icon-off", "coin", "gold"})
      resources.Register(sprite, engine::Sprite::Create(sprite, 8, 8));
    resources.RegisterTemplate("Test/PreviewCamera", [](engine::World& w, engine::GameObject* p) {
      engine::GameObject* camera = w.CreateObject("PreviewCamera", p);
      camera->AddComponent<engine::Camera>();
      return camera;
    });
    resources.RegisterTemplate("Test/WIPBlock", BuildWipBlock);
    for (const char* sprite : {"wip-waiting", "wip-running", "slot-empty"})
      resources.Register(sprite, engine::Sprite::Create(sprite, 8, 8));
    resources.RegisterTemplate("Test/CharsTaskPanel", [](engine::World& w, engine::GameObject* p) {
      engine::GameObject* panel = Box(w, "CharsTaskPanel", p, {600.0f, 800.0f});
      panel->AddComponent<NotedTasksPanel>();
      return panel;
    });
    Texts();
    StockItems();
    Buildings();
    Build();
    StartPlayer();
    world.Frames(1, kFrame);
    recorder->Clear();
  }

  void Texts() {
    for (const auto& [key, text] :
         std::vector<std::pair<std::string, std::string>>{{"backpack", "Backpack"},
                                                          {"buy", "Buy"},
                                                          {"sell", "Sell"},
                                                          {"information", "Information"},
                                                          {"item_desc_info", "Item"},
                                                          {"take_all", "Take all"},
                                                          {"fill", "Create"}})
      Text(key, text);
  }

  // The items of the tests, by the ids of the sample dictionary (every
  // influence 1 unless said): weapons (place type 8) 1, 2, 3 and 14, canned
  // food 4 (restores 25, price 10), a bandage 5 (25.9), a plank 6, a helmet 8
  // (health 1.1, price 20), a small bag 9 (4 more cells), the gold compass 10
  // (premium, never sold or thrown away), body armour 11, a gas mask 12, and
  // 17, 18 and 19 of place types 11, 0 and 11 and colour types 3, 3 and 2.
  void StockItems() {
    const auto price = [](int value) {
      return [value](DictTypes::Equipment& e) { e.price = value; };
    };
    Item(1, "Knife", 8, 2, price(5));
    Item(2, "Axe", 8, 3, price(12));
    Item(3, "Pistol", 8, 8, price(40));
    Item(14, "Rifle", 8, 29, price(60));
    Item(4, "Canned food", 0, 25, [](DictTypes::Equipment& e) {
      e.colore_type = 31;
      e.price = 10;
    });
    Item(5, "Bandage", 0, 25.9f, [](DictTypes::Equipment& e) {
      e.colore_type = 32;
      e.price = 4;
    });
    Item(6, "Plank", 0, 1, [](DictTypes::Equipment& e) {
      e.colore_type = 4;
      e.price = 1;
    });
    Item(8, "Helmet", 1, 1, [](DictTypes::Equipment& e) {
      e.colore_type = 2;
      e.influence_health = 1.1f;
      e.price = 20;
    });
    Item(9, "Small bag", 5, 4, price(15));
    Item(10, "Gold compass", 7, 1, [](DictTypes::Equipment& e) {
      e.strength_type = DragHandler::kKeptStrength;
      e.is_premium = 1;
      e.price = 10;
    });
    Item(11, "Body armour", 2, 1, price(30));
    Item(12, "Gas mask", 3, 1, price(25));
    Item(17, "Odd thing", 11, 1, [](DictTypes::Equipment& e) { e.colore_type = 3; });
    Item(18, "Herbal tea", 0, 15, [](DictTypes::Equipment& e) { e.colore_type = 3; });
    Item(19, "Odd tool", 11, 1, [](DictTypes::Equipment& e) { e.colore_type = 2; });
  }

  // The dictionary's buildings: the workshop (1), a shed (3, named only in
  // the dictionary), the shop (6) and the campfire (7), each with a name text
  // of its own id.
  void Buildings() {
    for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{
             {1, "Workshop"}, {3, "Shed"}, {6, "Shop"}, {7, "Campfire"}}) {
      auto row = player_test::Row<DictTypes::Buildings>(id);
      row->name = name;
      row->name_text_id = id;
      dictionary().AddRowData(row);
      if (id == 3) continue;
      auto text = player_test::Row<L10nTypes::Buildings>(id);
      text->English = name + " L10n";
      L10nStore().AddRowData(text);
    }
  }

  // A dictionary recipe: `result` made at building type `building` in `time`
  // seconds from `level`, of up to four (item, pieces) ingredients.
  void Recipe(int id, int result, int building, int time, int level,
              const std::vector<std::pair<int, int>>& ingredients) {
    auto row = player_test::Row<DictTypes::Recipes>(id);
    row->item_result = result;
    row->building = building;
    row->time = time;
    row->player_level = level;
    int* items[] = {&row->item_1, &row->item_2, &row->item_3, &row->item_4};
    int* numbers[] = {&row->item_1_number, &row->item_2_number, &row->item_3_number,
                      &row->item_4_number};
    for (std::size_t k = 0; k < ingredients.size() && k < 4; ++k) {
      *items[k] = ingredients[k].first;
      *numbers[k] = ingredients[k].second;
    }
    dictionary().AddRowData(row);
  }

  void Build() {
    windows = interface_test::MakeCanvas(world, "Windows", {2000.0f, 1200.0f});
    router = windows->AddComponent<WindowsRouter>();
    inventory = Window("InventoryWindow", "inventory");
    shop = Window("ShopWindow", "shop");
    production = Window("Production", "production");
    ShopPanel(shop);
    ProductionPanel(production);
    router->inventory = inventory.object;
    router->shop = shop.object;
    router->production = production.object;
    engine::GameObject* finger = Box(world, "TutorialFinger", windows, {80.0f, 80.0f});
    finger->AddComponent<SimpleObjectMove>();
    finger->AddComponent<engine::Animator>()->SetController(
        OneStateController("Finger", {"Idle", "ButtonTapVer2"}));
    finger->SetActive(false);
    router->finger = finger;
    engine::GameObject* targets = interface_test::MakeCanvas(world, "Targets", {800.0f, 800.0f});
    fingerTarget = Box(world, "FingerTarget1", targets, {100.0f, 60.0f});
    interface_test::RectOf(fingerTarget)->SetAnchoredPosition({300.0f, 200.0f});
  }

  // Opens a window as the throw button or the router does, and lets a frame pass.
  void Open(TestItemWindow& window) {
    window.object->SetActive(true);
    world.Frames(1, kFrame);
  }
  void Close(TestItemWindow& window) {
    window.object->SetActive(false);
    world.Frames(1, kFrame);
  }

  // The production window opened at a building, as the router opens it.
  void OpenProductionAt(int type, int location) {
    if (production.object->activeSelf()) Close(production);
    production.window->productionId = type;
    production.window->locationId = location;
    Open(production);
  }

  // The no-money window's template; the modes it is opened in.
  std::shared_ptr<std::vector<int>> NoMoneyWindow() {
    auto modes = std::make_shared<std::vector<int>>();
    world.resources().RegisterTemplate(NoMoneyPrompt::kTemplate,
                                       [modes](engine::World& w, engine::GameObject* p) {
                                         engine::GameObject* made = w.CreateObject("NoMoney", p);
                                         made->AddComponent<NotedNoMoney>()->modes = modes;
                                         return made;
                                       });
    return modes;
  }

  // The screen point of an object's centre.
  static engine::Vector2 Centre(const engine::GameObject& object) {
    const engine::Vector3 p = object.transform()->position();
    return {p.x, p.y};
  }

  engine::GameObject* windows = nullptr;
  WindowsRouter* router = nullptr;
  TestItemWindow inventory;
  TestItemWindow shop;
  TestItemWindow production;
  engine::GameObject* fingerTarget = nullptr;
  ObjectsGenerator* factory = nullptr;

 private:
  engine::GameObject* Add(engine::GameObject* window, const std::string& path, Part part) {
    engine::GameObject* at = window;
    std::string_view rest = path;
    while (!rest.empty()) {
      const std::size_t slash = rest.find('/');
      const std::string name(rest.substr(0, slash));
      engine::GameObject* next = at->Find(name);
      if (!next) next = Box(world, name, at, {200.0f, 60.0f}, false);
      at = next;
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    switch (part) {
      case Part::Image:
        // Drawn only: the tests press cells and slots.
        at->AddComponent<engine::Image>()->SetRaycastTarget(false);
        break;
      case Part::Text:
        at->AddComponent<engine::Text>();
        break;
      case Part::RichText:
        at->AddComponent<engine::RichText>();
        break;
      case Part::Plain:
        break;
    }
    return at;
  }

  engine::GameObject* Tab(engine::GameObject* tabs, int filter, float x) {
    engine::GameObject* tab = Box(world, "Tab" + std::to_string(filter), tabs, {80.0f, 60.0f});
    interface_test::RectOf(tab)->SetAnchoredPosition({x, 0.0f});
    auto* filterTab = tab->AddComponent<InventoryFilter>();
    filterTab->filterColore = filter;
    filterTab->iconObject = Box(world, "Icon", tab, {40.0f, 40.0f});
    const auto sprite = [this](const char* name) {
      return world.resources().Load<engine::Sprite>(name);
    };
    filterTab->selectedButton = sprite("tab-on");
    filterTab->unselectedButton = sprite("tab-off");
    filterTab->selectedIcon = sprite("icon-on");
    filterTab->unselectedIcon = sprite("icon-off");
    return tab;
  }

 protected:
  // An item window of that type under "Windows", switched off, with the frame's paths.
  TestItemWindow Window(const std::string& name, const std::string& windowType) {
    TestItemWindow made;
    made.object = Box(world, name, windows, {2000.0f, 1200.0f}, false);
    made.object->SetActive(false);
    made.window = made.object->AddComponent<ShowInventory>();
    made.window->windowType = windowType;
    for (const WindowPath& path : FramePaths()) Add(made.object, path.path, path.part);
    engine::GameObject* inventoryPanel = made.object->Find("Inventory");
    interface_test::RectOf(inventoryPanel)->SetAnchoredPosition({0.0f, 300.0f});
    made.grid = made.object->Find("Inventory/Scroll View/Viewport/Content");
    for (engine::GameObject* level = made.grid; level != made.object; level = level->parent())
      interface_test::RectOf(level)->SetSizeDelta({1800.0f, 240.0f});
    auto* layout = made.grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {200.0f, 110.0f};
    layout->spacing = {20.0f, 10.0f};
    layout->columns = 8;
    engine::GameObject* tabs = made.object->Find("Filter switches");
    float x = 0.0f;
    for (int filter : {0, 1, 3, 5, 31, 32}) Tab(tabs, filter, x += 100.0f);
    for (int k = 1; k <= 4; ++k) {
      engine::GameObject* stat = made.object->Find("Status/Stat " + std::to_string(k));
      stat->AddComponent<engine::Animator>()->SetController(OneStateController("Pulse", {"Pulse"}));
    }
    made.LaySlots(world, *factory, made.object);
    made.window->slotMover = made.mover;
    made.window->weaponSelector = Box(world, "WeaponSelector", made.object, {120.0f, 120.0f});
    engine::GameObject* gold = Box(world, "GoldBlock", made.object, {200.0f, 60.0f});
    gold->SetActive(false);
    made.window->goldBlock = gold;
    made.window->PreviewCamera = world.resources().LoadTemplate("Test/PreviewCamera");
    made.window->charTasksPrefab = world.resources().LoadTemplate("Test/CharsTaskPanel");
    made.window->currencyMoney = world.resources().Load<engine::Sprite>("coin");
    made.window->currencyGold = world.resources().Load<engine::Sprite>("gold");
    return made;
  }

  // The building tabs 1, 6 and 7 and the list "ProdSelectContent" of the
  // shop and production windows.
  void BuildingPanel(TestItemWindow& made) {
    engine::GameObject* buildings = made.object->Find("Factory switches");
    float x = 0.0f;
    for (int building : {1, 6, 7})
      Tab(buildings, building, x += 100.0f)->AddComponent<engine::Button>();
    engine::GameObject* list = made.object->Find("ProdSelectContent");
    interface_test::RectOf(list)->SetSizeDelta({1800.0f, 160.0f});
    interface_test::RectOf(list)->SetAnchoredPosition({0.0f, -520.0f});
    auto* layout = list->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {150.0f, 140.0f};
    layout->columns = 10;
  }

  void ProductionPanel(TestItemWindow& made) {
    for (const WindowPath& path : ProductionPaths()) Add(made.object, path.path, path.part);
    BuildingPanel(made);
    made.window->WIPPrefab = world.resources().LoadTemplate("Test/WIPBlock");
  }

  void ShopPanel(TestItemWindow& made) {
    for (const WindowPath& path : ShopPaths()) Add(made.object, path.path, path.part);
    BuildingPanel(made);
    engine::GameObject* filters = made.object->Find("ShopSwitches");
    float x = 0.0f;
    for (int filter : {0, 3, 5}) Tab(filters, filter, x += 100.0f);
  }
};

}  // namespace inventory_test
