/*
 * Builds the five item windows in code and tells callers where their parts stand. One set of
 * rectangles in window space, with the origin at the window's centre and y growing upwards, feeds
 * both sides: Build places the objects from it, and Where and the cell functions answer from it.
 * Build gives each window the same frame and slots, adds panels to the shop and production
 * windows, and hands the results to the WindowProcessor. It loads sprites and templates by name as
 * it goes, so they must be registered first. Button presses mostly end in methods of the window's
 * ShowInventory.
 */
#include "content/scenes/ItemWindowsBuilder.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/inventory/InventoryFilter.h"
#include "game/inventory/ShowInventory.h"
#include "game/inventory/Slot.h"
#include "game/inventory/SlotMover.h"
#include "game/inventory/WIPBlock.h"
#include "game/story/CharsTaskController.h"
#include "game/ui/SimpleObjectMove.h"
#include "game/windows/WindowProcessor.h"

namespace {

using engine::Vector2;
using Rect = ItemWindowsBuilder::Rect;

// Every window covers this much of the canvas, centred on it.
constexpr Vector2 kWindowSize{2000.0f, 1200.0f};

// The backpack grid: six cells a row from the top left corner of its rectangle.
constexpr Rect kGrid{{-410.0f, 320.0f}, {860.0f, 300.0f}};
// Six cells and five gaps fill the grid's width exactly: 6 * 130 + 5 * 16 = 860. Its height of 300
// holds two full rows (2 * 130 + 16 = 276). Change the cell, the gap or the column count only
// together with kGrid.
constexpr float kCell = 130.0f;
constexpr float kCellGap = 16.0f;
constexpr int kGridColumns = 6;
// The shop list, one row of articles.
constexpr Rect kShopList{{560.0f, -170.0f}, {800.0f, 130.0f}};
// A row takes 6 * 120 + 5 * 10 = 770 of the list's 800 units. The recipe list of the production
// window uses the same cell, gap and column count.
constexpr float kArticle = 120.0f;
constexpr float kArticleGap = 10.0f;
constexpr int kShopColumns = 6;

// A filter tab slides sideways to its target; its column is laid so that the
// slid tabs stand where the table says. Backpack tabs slide to 1158 (chosen)
// or 1128 and building tabs to -1185 or -1150 (ShowInventory).
constexpr float kFilterColumnX = -2050.0f;
constexpr float kFilterTabX = 1128.0f;
constexpr float kBuildingColumnX = 1240.0f;
constexpr float kBuildingTabX = -1150.0f;
constexpr Vector2 kTabSize{80.0f, 80.0f};
// The numbers are passed to ShowInventory as the filter and also name the objects ("Tab 31"). The
// position in the array, not the number, decides the row, so reordering moves the tabs while
// renumbering renames them.
constexpr int kBackpackFilters[] = {0, 1, 3, 5, 31, 32};
constexpr int kBuildingTabs[] = {1, 6, 7};
constexpr int kShopFilters[] = {0, 3, 5};

// A path under the window's root and its rectangle. The rectangle is set relative to the object's
// parent, so it is also the place in window space only while the parent sits at the window's
// centre, as Path makes it.
struct Placed {
  const char* path;
  Rect rect;
};

// The pressable objects and the labels of every window, in window space.
constexpr Placed kFrame[] = {
    {"Inventory/Inventory title", {{-410.0f, 540.0f}, {860.0f, 60.0f}}},
    {"ItemInfo/ItemDesc", {{-410.0f, 110.0f}, {860.0f, 70.0f}}},
    {"Inventory/Eat", {{-740.0f, -330.0f}, {160.0f, 90.0f}}},
    {"Inventory/Split", {{-560.0f, -330.0f}, {160.0f, 90.0f}}},
    {"Inventory/Delete", {{-380.0f, -330.0f}, {160.0f, 90.0f}}},
    {"ShopSelector/ProdTitle", {{500.0f, 560.0f}, {600.0f, 60.0f}}},
    {"Status/Money Back", {{350.0f, -500.0f}, {220.0f, 70.0f}}},
    {"Status/Gold Back", {{650.0f, -500.0f}, {220.0f, 70.0f}}},
    {"CloseButton", {{930.0f, 560.0f}, {100.0f, 80.0f}}},
};
// The eat, split, trash and any-item zones.
constexpr std::pair<const char*, int> kZones[] = {{"EatZone", Slot::kEatZone},
                                                  {"SplitZone", Slot::kSplitZone},
                                                  {"TrashZone", Slot::kTrashZone},
                                                  {"AnyItemSlot", Slot::kAnyItem}};
constexpr float kZonesY = -150.0f;
constexpr float kZonesX = -740.0f;
constexpr float kZonesStep = 180.0f;
// The equipment slots: placements 1-4, 5-8 and 9-12 in three rows.
constexpr float kSlotsX = 300.0f;
constexpr float kSlotsY = 340.0f;
constexpr float kSlotsStep = 160.0f;
constexpr float kSlotRowsStep = 150.0f;
// The stats above them.
constexpr float kStatsY = 480.0f;
constexpr Vector2 kStatSize{140.0f, 70.0f};
// The shop's own objects.
constexpr Placed kShop[] = {
    {"SellButton", {{560.0f, -320.0f}, {240.0f, 90.0f}}},
    {"MoneyBlockValue", {{300.0f, -400.0f}, {160.0f, 50.0f}}},
    {"GoldBlockValue", {{820.0f, -400.0f}, {160.0f, 50.0f}}},
};
// The production window's own objects: the recipe list, the ingredient
// slots with the plus signs between them, the create and take-all buttons
// and the blocks of the units in progress.
constexpr Placed kProduction[] = {
    {"ProductionSelect/AvailTitle", {{560.0f, 480.0f}, {800.0f, 50.0f}}},
    {"ProductionSelect/ProdName", {{560.0f, 420.0f}, {800.0f, 60.0f}}},
    {"RequiredItemsTitle", {{560.0f, 180.0f}, {800.0f, 50.0f}}},
    {"CreateButton", {{420.0f, -50.0f}, {240.0f, 90.0f}}},
    {"TakeAllButton", {{700.0f, -50.0f}, {240.0f, 90.0f}}},
};
constexpr Rect kRecipeList{{560.0f, 300.0f}, {800.0f, 130.0f}};
constexpr Vector2 kBlockSize{780.0f, 120.0f};
// Three blocks fit: 3 * 120 + 2 * 6 = 372 of the 380 units of height.
constexpr Rect kBlockList{{560.0f, -300.0f}, {kBlockSize.x, 380.0f}};
// The window shows its blocks a little smaller than the template.
constexpr float kBlockScale = 0.96f;
constexpr float kBlockGap = 6.0f;
constexpr float kIngredientsY = 80.0f;
constexpr float kIngredientsX = 260.0f;
constexpr float kIngredientsStep = 200.0f;
// The work-in-progress block: its count badge at the left, four
// ingredients, the bar and the countdown, and the speed-up button.
constexpr float kBlockIngredient = 70.0f;
// The four ingredients stand at x = -220, -120, -20 and 80 from the block's centre. With a width
// of 70 they leave 30 between neighbours, enough for a plus sign of 24.
constexpr float kBlockIngredientsX = -220.0f;
constexpr float kBlockIngredientsStep = 100.0f;
constexpr Vector2 kFillSize{276.0f, 16.0f};
constexpr Rect kSpeedUp{{320.0f, 0.0f}, {120.0f, 80.0f}};
constexpr float kShopFiltersX = 300.0f;
constexpr float kShopFiltersY = -60.0f;
constexpr float kShopFiltersStep = 140.0f;
constexpr Vector2 kShopFilterSize{120.0f, 70.0f};
constexpr float kTabsTopY = 430.0f;
constexpr float kTabsStep = 100.0f;

// Placements count from 1, row by row with four in each. Placement 6 gives column 5 % 4 = 1 and
// row 5 / 4 = 1, so its centre is (300 + 160, 340 - 150) = (460, 190).
Rect SlotRect(int placement) {
  const int column = (placement - 1) % 4;
  const int row = (placement - 1) / 4;
  return {{kSlotsX + kSlotsStep * static_cast<float>(column),
           kSlotsY - kSlotRowsStep * static_cast<float>(row)},
          {kCell, kCell}};
}

// The index is the position in kZones, from 0: the centres run from x = -740 to -740 + 3 * 180 =
// -200.
Rect Zone(int index) {
  return {{kZonesX + kZonesStep * static_cast<float>(index), kZonesY}, {kCell, kCell}};
}

// k counts from 1 to 4. The stats share the x and the step of the equipment slots, so each stands
// above one slot column.
Rect Stat(int k) {
  return {{kSlotsX + kSlotsStep * static_cast<float>(k - 1), kStatsY}, kStatSize};
}

// The resting place of a tab that is not chosen, in window space: x = -2050 + 1128 = -922. When
// chosen it slides to 1158 within its column, which is -892 in the window.
Rect FilterTab(int index) {
  return {{kFilterColumnX + kFilterTabX, kTabsTopY - kTabsStep * static_cast<float>(index)},
          kTabSize};
}

// k counts from 1, so the centres are x = 260, 460, 660 and 860.
Rect Ingredient(int k) {
  return {{kIngredientsX + kIngredientsStep * static_cast<float>(k - 1), kIngredientsY},
          {kCell, kCell}};
}

// The same rule as FilterTab on the other column: x = 1240 - 1150 = 90 at rest, and 1240 - 1185 =
// 55 when chosen.
Rect BuildingTab(int index) {
  return {{kBuildingColumnX + kBuildingTabX, kTabsTopY - kTabsStep * static_cast<float>(index)},
          kTabSize};
}

Rect ShopFilter(int index) {
  return {{kShopFiltersX + kShopFiltersStep * static_cast<float>(index), kShopFiltersY},
          kShopFilterSize};
}

// The cell `index` of a grid laid from the top left corner of `area`.
Rect LaidCell(const Rect& area, int index, int columns, float cell, float gap) {
  // The area's size and centre give its top left corner, and rows then go down, towards smaller y.
  // For the backpack grid the corner is (-840, 470), so cell 0 is centred at (-775, 405) and cell
  // 7, in column 1 of row 1, at (-629, 259). The index starts at 0 and is not held to the area:
  // backpack cell 12 already lies below the visible rectangle. The arithmetic has to match what
  // the GridLayoutGroup is set up with.
  const float left = area.centre.x - area.size.x * 0.5f;
  const float top = area.centre.y + area.size.y * 0.5f;
  const int column = index % columns;
  const int row = index / columns;
  return {{left + cell * 0.5f + (cell + gap) * static_cast<float>(column),
           top - cell * 0.5f - (cell + gap) * static_cast<float>(row)},
          {cell, cell}};
}

// The cast is unchecked, so the object must have been made with a RectTransform, as Path and Child
// do. The preview camera is not made that way and must not be passed here.
engine::RectTransform* RectOf(engine::GameObject* object) {
  return static_cast<engine::RectTransform*>(object->transform());
}

// The object of `path` under `root`, every missing part made at the root's
// centre with the window's size.
engine::GameObject* Path(engine::World& world, engine::GameObject* root, std::string_view path) {
  // Each turn takes one name off the front of the path and steps into that child, making it if it
  // isn't there. "Inventory/Eat" first finds or makes "Inventory", then "Eat" under it. Later
  // calls therefore get the same object back, which is how the code below returns to objects it
  // placed earlier. An empty path gives the root itself.
  engine::GameObject* at = root;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    engine::GameObject* next = at->Find(name);
    if (!next) {
      next = world.CreateObject<engine::RectTransform>(name, at);
      // The full window size, with no offset set, keeps a middle part such as "Status" centred on
      // the window, so that rectangles given for its children can be read as window space.
      RectOf(next)->SetSizeDelta(kWindowSize);
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

// The object of `path`, placed at `rect` (relative to its parent, which the
// layout keeps at the window's centre).
engine::GameObject* Put(engine::World& world, engine::GameObject* root, std::string_view path,
                        const Rect& rect) {
  // Also moves an object that already exists, so a second Put on the same path replaces its
  // rectangle without making a duplicate.
  engine::GameObject* object = Path(world, root, path);
  RectOf(object)->SetSizeDelta(rect.size);
  RectOf(object)->SetAnchoredPosition(rect.centre);
  return object;
}

// Unlike Path, this makes a new object on every call without looking for one of the same name.
// `at` is relative to the parent's centre.
engine::GameObject* Child(engine::World& world, engine::GameObject* parent, const char* name,
                          Vector2 at, Vector2 size) {
  engine::GameObject* child = world.CreateObject<engine::RectTransform>(name, parent);
  RectOf(child)->SetSizeDelta(size);
  RectOf(child)->SetAnchoredPosition(at);
  return child;
}

// A null sprite name leaves the image without a sprite, for icons that are filled in later.
// Decorations pass false for `pressable`, so that an icon lying on a button does not take the
// press meant for the button under it.
engine::Image* Picture(engine::World& world, engine::GameObject* object, const char* sprite,
                       bool pressable = true) {
  auto* image = object->AddComponent<engine::Image>();
  if (sprite) image->SetSprite(world.resources().Load<engine::Sprite>(sprite));
  image->SetRaycastTarget(pressable);
  return image;
}

// The cast on the first branch gives the conditional a common type: RichText* and Text* do not
// convert to each other, but both convert to TextGraphic*.
engine::TextGraphic* Label(engine::GameObject* object, float fontSize, bool rich = false) {
  engine::TextGraphic* text =
      rich ? static_cast<engine::TextGraphic*>(object->AddComponent<engine::RichText>())
           : object->AddComponent<engine::Text>();
  text->SetFontSize(fontSize);
  return text;
}

// A button on the object that calls `press` on the window's ShowInventory
// while the window is still there.
void Bind(engine::GameObject* object, ShowInventory* window,
          std::function<void(ShowInventory&)> press) {
  // The listener keeps a Ref and tests it on each press, since the button's callback can outlive
  // the window's component. A raw pointer captured here would dangle in that case.
  auto* button = object->AddComponent<engine::Button>();
  engine::Ref<ShowInventory> held = window;
  button->onClick.AddListener([held, press = std::move(press)] {
    if (held) press(*held);
  });
}

// Makes a controller with one layer and one looping state per name. The clips get just a name, a
// length and the loop flag, so here a state serves to be played by name. Every call returns a new
// controller, shared with no other animator.
std::shared_ptr<const engine::AnimatorController> Controller(const char* name,
                                                             std::vector<const char*> states,
                                                             float length) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  for (const char* state : states) {
    engine::AnimatorState s;
    s.name = state;
    s.clip.name = state;
    s.clip.length = length;
    s.clip.loop = true;
    layer.states.push_back(s);
  }
  controller->layers.push_back(layer);
  return controller;
}

// The same gap is used across and down, as LaidCell assumes. The backpack grid sets up its layout
// by itself in Frame.
void Grid(engine::GameObject* list, Vector2 cell, float gap, int columns) {
  auto* layout = list->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = cell;
  layout->spacing = {gap, gap};
  layout->columns = columns;
}

// `rect` and `column` are both in window space, and their difference is the place inside the
// column. That difference is also the slide target, so a new tab already stands where it would
// slide to: for a backpack tab -922 - (-2050) = 1128. The component is returned so that the caller
// can bind a press to its object.
InventoryFilter* Tab(engine::World& world, engine::GameObject* tabs, int filter, const Rect& rect,
                     const Rect& column) {
  engine::GameObject* tab = Child(world, tabs, ("Tab " + std::to_string(filter)).c_str(),
                                  rect.centre - column.centre, rect.size);
  Picture(world, tab, "tab-off");
  auto* made = tab->AddComponent<InventoryFilter>();
  made->filterColore = filter;
  made->targetX = static_cast<int>(rect.centre.x - column.centre.x);
  engine::GameObject* icon = Child(world, tab, "Icon", {0.0f, 0.0f}, rect.size * 0.6f);
  Picture(world, icon, "tab-icon-off", false);
  made->iconObject = icon;
  const auto sprite = [&world](const char* name) {
    return world.resources().Load<engine::Sprite>(name);
  };
  made->selectedButton = sprite("tab-on");
  made->unselectedButton = sprite("tab-off");
  made->selectedIcon = sprite("tab-icon-on");
  made->unselectedIcon = sprite("tab-icon-off");
  return made;
}

}  // namespace

// Answers with the same rectangles the builders use, in window space. It compares whole paths and
// does not ask which window is meant, so a shop path gets an answer even for a window without a
// shop panel. The keys are not always full object paths: the ingredient slots lie under
// "RequiredItems" but are asked for as "RequireItemSlot1". An unknown path gives nullopt.
std::optional<Rect> ItemWindowsBuilder::Where(std::string_view path) {
  for (const Placed& placed : kFrame)
    if (path == placed.path) return placed.rect;
  for (const Placed& placed : kShop)
    if (path == placed.path) return placed.rect;
  for (const Placed& placed : kProduction)
    if (path == placed.path) return placed.rect;
  for (int k = 1; k <= 4; ++k)
    if (path == "RequireItemSlot" + std::to_string(k)) return Ingredient(k);
  for (int placement = 1; placement <= 12; ++placement)
    if (path == "Slot " + std::to_string(placement)) return SlotRect(placement);
  for (std::size_t i = 0; i < std::size(kZones); ++i)
    if (path == kZones[i].first) return Zone(static_cast<int>(i));
  for (int k = 1; k <= 4; ++k)
    if (path == "Status/Stat " + std::to_string(k)) return Stat(k);
  // The array position gives the row and the value gives the name: "Filter switches/Tab 31" is
  // entry 4, so its centre is y = 430 - 4 * 100 = 30.
  for (std::size_t i = 0; i < std::size(kBackpackFilters); ++i)
    if (path == "Filter switches/Tab " + std::to_string(kBackpackFilters[i]))
      return FilterTab(static_cast<int>(i));
  for (std::size_t i = 0; i < std::size(kBuildingTabs); ++i)
    if (path == "Factory switches/Tab " + std::to_string(kBuildingTabs[i]))
      return BuildingTab(static_cast<int>(i));
  for (std::size_t i = 0; i < std::size(kShopFilters); ++i)
    if (path == "ShopSwitches/Tab " + std::to_string(kShopFilters[i]))
      return ShopFilter(static_cast<int>(i));
  return std::nullopt;
}

// Relies on the constants that Frame gives to the grid's layout. The index counts cells as laid
// out before any scrolling.
Rect ItemWindowsBuilder::GridCell(int index) {
  return LaidCell(kGrid, index, kGridColumns, kCell, kCellGap);
}

Rect ItemWindowsBuilder::ShopCell(int index) {
  return LaidCell(kShopList, index, kShopColumns, kArticle, kArticleGap);
}

Rect ItemWindowsBuilder::RecipeCell(int index) {
  return LaidCell(kRecipeList, index, kShopColumns, kArticle, kArticleGap);
}

// Blocks stack downwards from the list's top edge at -300 + 190 = -110, so blocks 0, 1 and 2 are
// centred at y = -170, -296 and -422. The size is the unscaled one, because the layout spaces the
// blocks by their full cells.
Rect ItemWindowsBuilder::WipBlock(int index) {
  const float top = kBlockList.centre.y + kBlockList.size.y * 0.5f;
  return {{kBlockList.centre.x,
           top - kBlockSize.y * 0.5f - (kBlockSize.y + kBlockGap) * static_cast<float>(index)},
          kBlockSize};
}

// The block shrinks around its own centre, so the button's offset and size shrink with it while
// the centre stays. For block 0 that is (560 + 320 * 0.96, -170) = (867.2, -170), with a size of
// 115.2 by 76.8.
Rect ItemWindowsBuilder::SpeedUpButton(int index) {
  const Rect block = WipBlock(index);
  return {block.centre + kSpeedUp.centre * kBlockScale, kSpeedUp.size * kBlockScale};
}

// Window has to come before ShopPanel and ProductionPanel, as both look up the ShowInventory it
// adds. Everything made here becomes a child of `windows` and starts switched off; the router gets
// references to open them by.
void ItemWindowsBuilder::Build(engine::GameObject* windows, WindowProcessor& router) {
  engine::Resources& resources = world_.resources();
  engine::GameObject* inventory = Window(windows, "InventoryWindow", "inventory");
  engine::GameObject* shop = Window(windows, "ShopWindow", "shop");
  ShopPanel(shop);
  engine::GameObject* tasks = Window(windows, "TaskCharWin", "tasks");
  engine::GameObject* production = Window(windows, "Production", "production");
  ProductionPanel(production);
  router.pickupFullWindow = Window(windows, "PickupFull", "pickup");
  router.inventoryWindow = inventory;
  router.shopWindow = shop;
  router.productionWindow = production;
  router.charTasksWindow = tasks;

  engine::GameObject* finger = Child(world_, windows, "TutorialFinger", {0.0f, 0.0f}, kTabSize);
  // Not pressable, so the finger does not take the press on the button it points at.
  Picture(world_, finger, "tutorial-finger", false);
  finger->AddComponent<SimpleObjectMove>();
  finger->AddComponent<engine::Animator>()->SetController(
      Controller("TutorialFinger", {"Idle", "ButtonTapVer2"}, 0.6f));
  finger->SetActive(false);
  router.TutorialFinger = finger;

  // The router gets a real camera object, while each window's PreviewCamera field holds the
  // template. The loaded template is dereferenced at once, so it must already be registered.
  engine::GameObject* camera =
      world_.Instantiate(*resources.LoadTemplate(LevelTemplatePaths::kPreviewCamera), windows);
  camera->SetActive(false);
  router.PreviewCamera = camera;
}

engine::GameObject* ItemWindowsBuilder::Window(engine::GameObject* windows, const char* name,
                                               const char* type) {
  engine::GameObject* object = Child(world_, windows, name, {0.0f, 0.0f}, kWindowSize);
  // Switched off before the ShowInventory is added, so its fields, the frame and the slots are all
  // filled in while the window is inactive.
  object->SetActive(false);
  auto* window = object->AddComponent<ShowInventory>();
  window->windowType = type;
  engine::Resources& resources = world_.resources();
  window->itemPrefab = resources.LoadTemplate(LevelTemplatePaths::kItem);
  window->slotPrefab = resources.LoadTemplate(LevelTemplatePaths::kItemSlot);
  window->PreviewCamera = resources.LoadTemplate(LevelTemplatePaths::kPreviewCamera);
  window->charTasksPrefab = resources.LoadTemplate(CharsTaskController::kTemplatePath);
  window->currencyMoney = resources.Load<engine::Sprite>("icon-money");
  window->currencyGold = resources.Load<engine::Sprite>("icon-gold");
  window->INVEMPTY = resources.Load<engine::Sprite>("slot-empty");
  window->STATARROWUP = resources.Load<engine::Sprite>("arrow-increase");
  window->STATARROWDOWN = resources.Load<engine::Sprite>("arrow-decrease");
  // Both calls find the window through the ShowInventory added above, so they cannot move before
  // it.
  Frame(object);
  Slots(object);
  return object;
}

// Lays out what all five windows share: background, backpack grid, titles, buttons, balances,
// stats and filter tabs. Needs a ShowInventory on the object already, and stores in it the grid
// and the gold block.
void ItemWindowsBuilder::Frame(engine::GameObject* object) {
  auto* window = object->GetComponent<ShowInventory>();
  engine::GameObject* background =
      Child(world_, object, "BackgroundImage", {0.0f, 0.0f}, kWindowSize);
  Picture(world_, background, "window-background", false);

  // "Scroll View" stands at the grid's place; its viewport and content fill it.
  Put(world_, object, "Inventory/Scroll View", kGrid);
  // The offset is zero because the scroll view already stands at the grid's place; giving kGrid's
  // centre again would shift the cells twice.
  Put(world_, object, "Inventory/Scroll View/Viewport", {{0.0f, 0.0f}, kGrid.size});
  engine::GameObject* grid = Put(world_, object, Slot::kBackpackGrid, {{0.0f, 0.0f}, kGrid.size});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = {kCell, kCell};
  layout->spacing = {kCellGap, kCellGap};
  layout->columns = kGridColumns;
  window->invetoryContent = grid;

  // Runs before the labels and pictures below. Their Path calls then find these objects, already
  // placed, instead of making new ones of window size.
  for (const Placed& placed : kFrame) Put(world_, object, placed.path, placed.rect);
  Label(Path(world_, object, "Inventory/Inventory title"), 40.0f, true);
  Label(Path(world_, object, "ItemInfo/ItemDesc"), 32.0f, true);
  Label(Path(world_, object, "ShopSelector/ProdTitle"), 40.0f);
  // All five operations take no arguments, so one table of member pointers serves them and a new
  // button needs one more row, plus its rectangle in kFrame.
  const std::pair<const char*, void (ShowInventory::*)()> buttons[] = {
      {"Inventory/Eat", &ShowInventory::eatSelectedItem},
      {"Inventory/Split", &ShowInventory::splitSelectedItem},
      {"Inventory/Delete", &ShowInventory::deleteSelectedItem},
      {"Status/Money Back", &ShowInventory::moneyBarClick},
      {"Status/Gold Back", &ShowInventory::goldBarClick},
  };
  for (const auto& [path, operation] : buttons) {
    engine::GameObject* button = Path(world_, object, path);
    Picture(world_, button, "button");
    Bind(button, window, [operation](ShowInventory& w) { (w.*operation)(); });
  }
  for (const auto& [bar, value] :
       {std::pair{"Status/Money Back", "Money Value"}, std::pair{"Status/Gold Back", "Gold Value"}})
    Label(Child(world_, Path(world_, object, bar), value, {0.0f, 0.0f}, {200.0f, 60.0f}), 40.0f);
  engine::GameObject* gold = Path(world_, object, "Status/Gold Back");
  // Starts hidden; the window reaches it through goldBlock.
  gold->SetActive(false);
  window->goldBlock = gold;
  engine::GameObject* close = Path(world_, object, "CloseButton");
  Picture(world_, close, "button-close");
  engine::Ref<engine::GameObject> closing = object;
  // Closing only switches the window off, so it can be shown again with its contents. It acts on
  // the object and not on the ShowInventory, hence its own listener with its own Ref check.
  close->AddComponent<engine::Button>()->onClick.AddListener([closing] {
    if (closing) closing->SetActive(false);
  });

  for (int k = 1; k <= 4; ++k) {
    const Rect rect = Stat(k);
    engine::GameObject* stat = Put(world_, object, "Status/Stat " + std::to_string(k), rect);
    stat->AddComponent<engine::Animator>()->SetController(Controller("StatPulse", {"Pulse"}, 0.5f));
    Label(Child(world_, stat, "Text", {-20.0f, 0.0f}, {100.0f, 60.0f}), 36.0f);
    engine::GameObject* arrow = Child(world_, stat, "Arrow", {50.0f, 0.0f}, {30.0f, 30.0f});
    Picture(world_, arrow, "arrow-increase", false);
    // The arrow starts hidden with the increase picture; the window holds both arrow sprites,
    // STATARROWUP and STATARROWDOWN.
    arrow->SetActive(false);
  }

  // The column is centred far left of the window, at -2050, which makes the tabs' local x match
  // the slide targets. Tab needs the same rectangle to turn window space into the column's space.
  const Rect column{{kFilterColumnX, 0.0f}, kWindowSize};
  engine::GameObject* tabs = Put(world_, object, "Filter switches", column);
  for (std::size_t i = 0; i < std::size(kBackpackFilters); ++i) {
    InventoryFilter* tab =
        Tab(world_, tabs, kBackpackFilters[i], FilterTab(static_cast<int>(i)), column);
    // The number is copied into the listener, so a press does not depend on the tab component.
    const int filter = tab->filterColore;
    Bind(tab->gameObject(), window, [filter](ShowInventory& w) { w.redrawInventoryItems(filter); });
  }
}

// Makes the twelve equipment slots and the four zones from the slot template, then the two
// markers. The template must be registered and must have a RectTransform and a Slot at its root,
// as neither is checked.
void ItemWindowsBuilder::Slots(engine::GameObject* object) {
  auto* window = object->GetComponent<ShowInventory>();
  const std::shared_ptr<engine::Template> slot =
      world_.resources().LoadTemplate(LevelTemplatePaths::kItemSlot);
  const auto place = [&](const std::string& name, int type, int placement, const Rect& rect) {
    engine::GameObject* made = world_.Instantiate(*slot, object);
    // The new name has to keep the form that Where looks for, "Slot 1" to "Slot 12" or a zone's
    // name.
    made->SetName(name);
    RectOf(made)->SetAnchoredPosition(rect.centre);
    auto* component = made->GetComponent<Slot>();
    component->slotType = type;
    component->itemPlacing = placement;
    return made;
  };
  for (int placement = 1; placement <= 12; ++placement)
    place("Slot " + std::to_string(placement), Slot::SlotTypeFor(placement), placement,
          SlotRect(placement));
  // Zones get placement 0, outside the 1 to 12 of the equipment; their slotType tells them apart.
  for (std::size_t i = 0; i < std::size(kZones); ++i)
    place(kZones[i].first, kZones[i].second, 0, Zone(static_cast<int>(i)));

  // Starts around placement 9, the first slot of the third row, at (300, 40). It is 12 larger than
  // a cell, which leaves a border of 6 on each side.
  engine::GameObject* marker =
      Child(world_, object, "WeaponSelector", SlotRect(9).centre, {kCell + 12.0f, kCell + 12.0f});
  Picture(world_, marker, "weapon-selector", false);
  window->weaponSelector = marker;
  engine::GameObject* mover = Child(world_, object, Slot::kSlotMover, {0.0f, 0.0f}, {kCell, kCell});
  // Not pressable, so that it does not cover the slots beneath it while it is shown.
  Picture(world_, mover, "slot-mover", false);
  mover->AddComponent<SlotMover>();
  mover->SetActive(false);
  window->slotMover = mover;
}

// Adds the shop's part to a window that Window has already made: the sell button, the balances,
// the article list and two sets of tabs.
void ItemWindowsBuilder::ShopPanel(engine::GameObject* object) {
  auto* window = object->GetComponent<ShowInventory>();
  for (const Placed& placed : kShop) Put(world_, object, placed.path, placed.rect);
  engine::GameObject* sell = Path(world_, object, "SellButton");
  Picture(world_, sell, "button");
  Bind(sell, window, [](ShowInventory& w) { w.sellBuyItem(); });
  Picture(world_, Child(world_, sell, "Icon", {-80.0f, 0.0f}, {50.0f, 50.0f}), "icon-money", false);
  Label(Child(world_, sell, "Label", {0.0f, 15.0f}, {120.0f, 40.0f}), 32.0f);
  Label(Child(world_, sell, "Price", {0.0f, -20.0f}, {120.0f, 40.0f}), 32.0f);
  for (const char* balance : {"MoneyBlockValue", "GoldBlockValue"})
    Label(Path(world_, object, balance), 46.4f);

  Grid(Put(world_, object, "ProdSelectContent", kShopList), {kArticle, kArticle}, kArticleGap,
       kShopColumns);
  // The lambda captures nothing, which lets it pass as the plain function pointer BuildingTabs
  // takes. Choosing a building starts with filter 0.
  BuildingTabs(object, [](ShowInventory& w, int building) { w.redrawShopTypes(building, 0); });
  // This parent is centred on the window, so the filters' window rectangles serve as local
  // positions without subtracting anything.
  const Rect filters{{0.0f, 0.0f}, kWindowSize};
  engine::GameObject* shopTabs = Put(world_, object, "ShopSwitches", filters);
  for (std::size_t i = 0; i < std::size(kShopFilters); ++i) {
    const int filter = kShopFilters[i];
    const Rect rect = ShopFilter(static_cast<int>(i));
    engine::GameObject* tab =
        Child(world_, shopTabs, ("Tab " + std::to_string(filter)).c_str(), rect.centre, rect.size);
    Picture(world_, tab, "tab-on");
    Picture(world_, Child(world_, tab, "Icon", {0.0f, 0.0f}, rect.size * 0.6f), "tab-icon-on",
            false);
    // Just the filter number is set. These tabs get no slide target and no sprites for the chosen
    // and unchosen state, unlike those made by Tab.
    tab->AddComponent<InventoryFilter>()->filterColore = filter;
    Bind(tab, window, [filter](ShowInventory& w) { w.redrawShopItems(filter); });
  }
}

// Shared by the shop and production windows, which differ in what a press redraws. `press`
// receives the window and the building number from kBuildingTabs.
void ItemWindowsBuilder::BuildingTabs(engine::GameObject* object,
                                      void (*press)(ShowInventory&, int building)) {
  auto* window = object->GetComponent<ShowInventory>();
  const Rect buildings{{kBuildingColumnX, 0.0f}, kWindowSize};
  engine::GameObject* buildingTabs = Put(world_, object, "Factory switches", buildings);
  for (std::size_t i = 0; i < std::size(kBuildingTabs); ++i) {
    InventoryFilter* tab =
        Tab(world_, buildingTabs, kBuildingTabs[i], BuildingTab(static_cast<int>(i)), buildings);
    const int building = tab->filterColore;
    Bind(tab->gameObject(), window, [press, building](ShowInventory& w) { press(w, building); });
  }
}

// Adds the production part to a window made by Window: the recipe list, building tabs, ingredient
// slots, the two buttons and the list of blocks. WIPPrefab is the template the blocks are made
// from.
void ItemWindowsBuilder::ProductionPanel(engine::GameObject* object) {
  auto* window = object->GetComponent<ShowInventory>();
  window->WIPPrefab = world_.resources().LoadTemplate(LevelTemplatePaths::kWipBlock);
  for (const Placed& placed : kProduction) Put(world_, object, placed.path, placed.rect);
  for (const char* caption :
       {"ProductionSelect/AvailTitle", "ProductionSelect/ProdName", "RequiredItemsTitle"})
    Label(Path(world_, object, caption), 40.0f);
  Grid(Put(world_, object, "ProdSelectContent", kRecipeList), {kArticle, kArticle}, kArticleGap,
       kShopColumns);
  BuildingTabs(object, [](ShowInventory& w, int building) { w.redrawFactoryItems(building, 0); });

  const Rect required{{0.0f, 0.0f}, kWindowSize};
  engine::GameObject* slots = Put(world_, object, "RequiredItems", required);
  for (int k = 1; k <= 4; ++k) {
    const Rect rect = Ingredient(k);
    engine::GameObject* slot = Child(world_, slots, ("RequireItemSlot" + std::to_string(k)).c_str(),
                                     rect.centre, rect.size);
    Picture(world_, slot, "slot-empty", false);
    // No sprite yet: the picture depends on the recipe. The object exists from the start so that
    // it can be found by name.
    Picture(world_, Child(world_, slot, "ItemImage", {0.0f, 0.0f}, {96.0f, 96.0f}), nullptr, false);
    engine::GameObject* frame = Child(world_, slot, "CountFrame", {38.0f, -38.0f}, {44.0f, 30.0f});
    Picture(world_, frame, "qty-blue", false);
    Label(Child(world_, frame, "CountItem", {0.0f, 0.0f}, {44.0f, 30.0f}), 24.0f);
    // Stands right under the slot: its top edge is at -85 + 20 = -65, the lower edge of a cell 130
    // high.
    Label(Child(world_, slot, "CountNeeded", {0.0f, -85.0f}, {120.0f, 40.0f}), 32.0f);
    // Each slot from the second on makes the plus to its left, halfway to its neighbour: for k = 2
    // that is "Plus1" at x = 460 - 100 = 360. Four slots so get three signs.
    if (k >= 2) {
      engine::GameObject* plus =
          Child(world_, slots, ("Plus" + std::to_string(k - 1)).c_str(),
                {rect.centre.x - kIngredientsStep * 0.5f, rect.centre.y}, {30.0f, 30.0f});
      Picture(world_, plus, "plus", false);
    }
  }

  engine::GameObject* create = Path(world_, object, "CreateButton");
  Picture(world_, create, "button");
  Bind(create, window, [](ShowInventory& w) { w.startProduction(); });
  Label(Child(world_, create, "CreateText", {0.0f, 0.0f}, {220.0f, 60.0f}), 36.0f);
  engine::GameObject* take = Path(world_, object, "TakeAllButton");
  Picture(world_, take, "button");
  Bind(take, window, [](ShowInventory& w) { w.getProduced(); });
  Picture(world_, Child(world_, take, "Image", {-80.0f, 0.0f}, {50.0f, 50.0f}), "icon-take-all",
          false);
  Label(Child(world_, take, "PickAllText", {20.0f, 0.0f}, {160.0f, 60.0f}), 36.0f);

  engine::GameObject* blocks = Put(world_, object, "WIPContent", kBlockList);
  // One column, so blocks stack downwards. Cell size and gap have to stay the ones WipBlock
  // computes with, or the answers would drift from the blocks shown.
  auto* layout = blocks->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kBlockSize;
  layout->spacing = {kBlockGap, kBlockGap};
  layout->columns = 1;
}

// Returns a builder and makes nothing yet. Sprites are loaded when the builder runs, so they need
// to be registered by then. It captures nothing and can be kept for any length of time.
engine::TemplateBuilder ItemWindowsBuilder::WipBlockTemplate() {
  return [](engine::World& world, engine::GameObject* parent) {
    engine::GameObject* root = world.CreateObject<engine::RectTransform>("WIPPrefab", parent);
    RectOf(root)->SetSizeDelta(kBlockSize);
    Picture(world, root, "wip-waiting", false);
    auto* block = root->AddComponent<WIPBlock>();
    const auto sprite = [&world](const char* name) {
      return world.resources().Load<engine::Sprite>(name);
    };
    block->defFrame = sprite("wip-waiting");
    block->activeFrame = sprite("wip-running");
    // The block's origin is its centre, so the left edge is -390 and the badge's centre is at
    // -340.
    const float left = -kBlockSize.x * 0.5f;
    engine::GameObject* badge =
        Child(world, root, "CountBack", {left + 50.0f, 0.0f}, {60.0f, 40.0f});
    Picture(world, badge, "qty-blue", false);
    block->productionBarBG = badge;
    block->productionCount = Child(world, badge, "Count", {0.0f, 0.0f}, {60.0f, 40.0f});
    Label(block->productionCount.get(), 28.0f);
    // Pointers to the WIPBlock's sixteen reference fields, one row per ingredient in the order
    // frame, icon, count block, count value. The loop fills the fields through them, so the column
    // order must match the indices 0 to 3 used below.
    const std::array<std::array<engine::Ref<engine::GameObject>*, 4>, 4> items = {{
        {&block->item1Frame, &block->item1Image, &block->item1CountBlock, &block->item1CountValue},
        {&block->item2Frame, &block->item2Image, &block->item2CountBlock, &block->item2CountValue},
        {&block->item3Frame, &block->item3Image, &block->item3CountBlock, &block->item3CountValue},
        {&block->item4Frame, &block->item4Image, &block->item4CountBlock, &block->item4CountValue},
    }};
    engine::Ref<engine::GameObject>* pluses[] = {&block->Plus1, &block->Plus2, &block->Plus3};
    for (std::size_t k = 0; k < items.size(); ++k) {
      const float x = kBlockIngredientsX + kBlockIngredientsStep * static_cast<float>(k);
      engine::GameObject* frame = Child(world, root, ("Item" + std::to_string(k + 1)).c_str(),
                                        {x, 0.0f}, {kBlockIngredient, kBlockIngredient});
      Picture(world, frame, "slot-empty", false);
      *items[k][0] = frame;
      engine::GameObject* icon = Child(world, frame, "Icon", {0.0f, 0.0f}, {56.0f, 56.0f});
      Picture(world, icon, nullptr, false);
      *items[k][1] = icon;
      engine::GameObject* count =
          Child(world, frame, "CountBlock", {26.0f, -26.0f}, {36.0f, 24.0f});
      Picture(world, count, "qty-blue", false);
      *items[k][2] = count;
      engine::GameObject* value = Child(world, count, "Count", {0.0f, 0.0f}, {36.0f, 24.0f});
      Label(value, 20.0f);
      *items[k][3] = value;
      // Plus signs exist between ingredients only, so there is one fewer: k = 1 fills Plus1
      // through pluses[0], at x = -120 - 50 = -170.
      if (k >= 1) {
        engine::GameObject* plus = Child(world, root, ("Plus" + std::to_string(k)).c_str(),
                                         {x - kBlockIngredientsStep * 0.5f, 0.0f}, {24.0f, 24.0f});
        Picture(world, plus, "plus", false);
        *pluses[k - 1] = plus;
      }
    }
    engine::GameObject* fill = Child(world, root, "Fill", {120.0f, -30.0f}, kFillSize);
    Picture(world, fill, "wip-fill", false);
    block->fillBar = fill;
    engine::GameObject* timer = Child(world, root, "Timer", {200.0f, 20.0f}, {120.0f, 40.0f});
    Label(timer, 30.0f);
    block->productionTimerValue = timer;
    engine::GameObject* clock = Child(world, root, "Clock", {120.0f, 20.0f}, {30.0f, 30.0f});
    Picture(world, clock, "icon-clock", false);
    block->productionTimerIcon = clock;
    engine::GameObject* speedUp =
        Child(world, root, "SpeedUpButton", kSpeedUp.centre, kSpeedUp.size);
    // The one pressable picture in the block; the others pass false, so they do not take presses.
    Picture(world, speedUp, "button-speedup");
    // The Ref lets a press find out that its block is gone, for instance after the list is
    // redrawn.
    engine::Ref<WIPBlock> held = block;
    speedUp->AddComponent<engine::Button>()->onClick.AddListener([held] {
      if (held) held->speedupConstruction();
    });
    return root;
  };
}

// Made with a plain CreateObject rather than a RectTransform, as it is a camera and not part of
// the canvas layout.
engine::TemplateBuilder ItemWindowsBuilder::PreviewCameraTemplate() {
  return [](engine::World& world, engine::GameObject* parent) {
    engine::GameObject* camera = world.CreateObject("PreviewCamera", parent);
    camera->AddComponent<engine::Camera>()->fieldOfView = 40.0f;
    return camera;
  };
}

// Must run before Build and before a WIP block's builder, which load these names. "slot-empty" and
// "qty-blue" are used there too but are not registered here. Each sprite is created under its own
// name at 64 by 64; the size on screen comes from the object's rectangle.
void ItemWindowsBuilder::RegisterSprites(engine::World& world) {
  engine::Resources& resources = world.resources();
  for (const char* name :
       {"arrow-increase",    "arrow-decrease",  "tab-on",          "tab-off",    "tab-icon-on",
        "tab-icon-off",      "icon-money",      "icon-gold",       "button",     "button-close",
        "window-background", "tutorial-finger", "weapon-selector", "slot-mover", "plus",
        "icon-take-all",     "wip-waiting",     "wip-running",     "wip-fill",   "icon-clock",
        "button-speedup"})
    resources.Register(name, engine::Sprite::Create(name, 64, 64));
}
