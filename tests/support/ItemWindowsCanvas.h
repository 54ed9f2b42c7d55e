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
//     the shop window also: the building tabs 1, 6 and 7 (with buttons), the
//             shop tabs 0, 3 and 5, the list "ProdSelectContent" and the
//             "SellButton" with its icon, label and price;
//     "TutorialFinger" (hidden; a mover and an animator with "ButtonTapVer2")
//   "FingerTarget1" at (300, 200) of its own canvas
//
// Templates: the item factory's (MakeItemFactory), "Test/PreviewCamera",
// "Test/CharsTaskPanel", and, when a test asks for it, the no-money window
// "NoMoneyWindow/NoMoneyWindow", which notes the modes it is opened in.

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
#include "game/ui/SimpleObjectMove.h"
#include "support/InventoryCanvas.h"

namespace inventory_test {

// What an object of a window's path carries.
enum class Part { Plain, Image, Text, RichText };
struct WindowPath {
  const char* path;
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
    resources.RegisterTemplate("Test/CharsTaskPanel", [](engine::World& w, engine::GameObject* p) {
      engine::GameObject* panel = Box(w, "CharsTaskPanel", p, {600.0f, 800.0f});
      panel->AddComponent<NotedTasksPanel>();
      return panel;
    });
    Texts();
    StockItems();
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
                                                          {"item_desc_info", "Item"}})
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

  void Build() {
    windows = interface_test::MakeCanvas(world, "Windows", {2000.0f, 1200.0f});
    router = windows->AddComponent<WindowsRouter>();
    inventory = Window("InventoryWindow", "inventory");
    shop = Window("ShopWindow", "shop");
    production = Window("Production", "production");
    ShopPanel(shop);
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

 private:
  void ShopPanel(TestItemWindow& made) {
    for (const WindowPath& path : ShopPaths()) Add(made.object, path.path, path.part);
    engine::GameObject* buildings = made.object->Find("Factory switches");
    float x = 0.0f;
    for (int building : {1, 6, 7})
      Tab(buildings, building, x += 100.0f)->AddComponent<engine::Button>();
    engine::GameObject* filters = made.object->Find("ShopSwitches");
    x = 0.0f;
    for (int filter : {0, 3, 5}) Tab(filters, filter, x += 100.0f);
    engine::GameObject* list = made.object->Find("ProdSelectContent");
    interface_test::RectOf(list)->SetSizeDelta({1800.0f, 160.0f});
    interface_test::RectOf(list)->SetAnchoredPosition({0.0f, -520.0f});
    auto* layout = list->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {150.0f, 140.0f};
    layout->columns = 10;
  }
};

}  // namespace inventory_test
