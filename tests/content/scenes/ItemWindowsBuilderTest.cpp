// The item windows as the level scenes ship them: every window with the
// objects it draws into, the router's fields, the rectangles recorded for
// recorded input, and a finger that wears the starting kit and trades at the
// shop through them.

#include "content/scenes/ItemWindowsBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "engine/ui/Button.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/events/EventsServer.h"
#include "game/inventory/InventoryFilter.h"
#include "game/inventory/ShowInventory.h"
#include "game/inventory/Slot.h"
#include "game/story/CharsTaskController.h"
#include "game/windows/WindowProcessor.h"
#include "support/BundledLevel.h"
#include "support/InventoryCanvas.h"
#include "support/InventoryLedger.h"
#include "support/StartupBundledData.h"
#include "support/StoryPopups.h"
#include "support/TempFolder.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::kFrame;
using Ledger = InventoryLedger;
using Rect = ItemWindowsBuilder::Rect;

// Runs on the real start of the game, so the windows are the ones the level scene builds. Gestures
// are aimed at the rectangles ItemWindowsBuilder records, which ties those numbers to the objects
// that react to them.
class ItemWindowsBuilderTest : public ::testing::Test {
 protected:
  // The folders must be set before "Globals" loads, and the popups closed before a test uses the
  // finger. A failed ASSERT in here keeps the test body from running, so the tests use `windows`
  // and `router` unchecked.
  void SetUp() override {
    startup_test::BuildBundledData(bundle);
    GameSetup& setup = world.GetService<GameSetup>();
    setup.bundledDataFolder = bundle.Path().string();
    setup.dataFolder = data.Path().string();
    RegisterGameScenes(world);
    world.scenes().LoadScene("Globals");
    ASSERT_TRUE(world.RunUntil(600, [&] {
      const engine::Scene* active = world.scenes().GetActiveScene();
      return active && active->name() == "SampleScene" &&
             !world.scenes().GetSceneByName("LoadingScene");
    }));
    // The story's opening popups would catch the finger's taps.
    testing_support::CloseStoryPopups(world);
    // Looked up after the arrival, since these objects belong to the level scene. After a change
    // to another level they must be looked up again, as the street's test does.
    windows = world.Find("Windows");
    ASSERT_TRUE(windows);
    router = windows->GetComponent<WindowProcessor>();
  }

  DataManager& metrics() { return *G::O->Metrics; }
  // The object must carry a ShowInventory; there is no check for one without it.
  ShowInventory& Window(engine::GameObject* object) {
    return *object->GetComponent<ShowInventory>();
  }
  // The screen point of a recorded rectangle's centre.
  engine::Vector2 Point(const Rect& rect) {
    // Recorded centres are offsets from the centre of "Windows", so its position is added. With
    // "Windows" at (540, 960), a centre of (100, -200) gives the screen point (640, 760).
    const engine::Vector3 centre = windows->transform()->position();
    return engine::Vector2(centre.x, centre.y) + rect.centre;
  }
  // A path with no recorded rectangle fails the test with its name and gives a point off the
  // screen, so the gesture that follows finds nothing to hit.
  engine::Vector2 Point(const char* path) {
    const auto rect = ItemWindowsBuilder::Where(path);
    EXPECT_TRUE(rect) << path;
    return rect ? Point(*rect) : engine::Vector2(-1.0f, -1.0f);
  }
  // Where an object stands, measured from the centre of "Windows".
  engine::Vector2 Offset(const engine::GameObject& object) {
    // The reverse of Point: it takes the position of "Windows" off again, so the result can be
    // compared directly with a recorded centre.
    const engine::Vector3 at = object.transform()->position() - windows->transform()->position();
    return {at.x, at.y};
  }
  double Money() { return metrics().GetVariable("wood_rubles").number; }
  // Counts rows and not pieces: a stack of five adds one.
  int RowsAt(int item, int placement) {
    int rows = 0;
    for (const auto& row : metrics().GetTableData<MetricsTypes::Inventory>())
      rows += row->item_id == item && row->placement == placement ? 1 : 0;
    return rows;
  }

  testing_support::TempFolder bundle;
  testing_support::TempFolder data;
  testing_support::TestWorld world;
  engine::GameObject* windows = nullptr;
  WindowProcessor* router = nullptr;
  // Declared after the world it is bound to, since members are initialised in the order of their
  // declaration.
  inventory_test::Finger finger{world};
};

TEST_F(ItemWindowsBuilderTest, EveryWindowHoldsWhatItDrawsInto) {
  // One entry per item window: the router's field, the name of its object and the type it must
  // report.
  const struct {
    engine::GameObject* object;
    const char* name;
    const char* type;
  } cases[] = {{router->inventoryWindow.get(), "InventoryWindow", "inventory"},
               {router->shopWindow.get(), "ShopWindow", "shop"},
               {router->charTasksWindow.get(), "TaskCharWin", "tasks"}};
  // Paths that all three windows must have. The loop below adds the four status entries, each with
  // its text, which makes eight more.
  std::vector<std::string> paths = {"BackgroundImage",
                                    "Inventory/Scroll View/Viewport/Content",
                                    "Inventory/Inventory title",
                                    "Inventory/Eat",
                                    "ItemInfo/ItemDesc",
                                    "ShopSelector/ProdTitle",
                                    "Status/Money Back/Money Value",
                                    "Filter switches"};
  for (int k = 1; k <= 4; ++k)
    for (const char* part : {"", "/Text"})
      paths.push_back("Status/Stat " + std::to_string(k) + part);
  // Paths only the shop has. The check below compares presence with being the shop, so one of them
  // turning up in the inventory or tasks window fails too.
  const std::vector<std::string> shopPaths = {
      "Factory switches", "ShopSwitches",     "ProdSelectContent", "SellButton/Icon",
      "SellButton/Label", "SellButton/Price", "MoneyBlockValue",   "GoldBlockValue"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.object);
    EXPECT_EQ(c.object->name(), c.name);
    EXPECT_EQ(c.object->parent(), windows);
    EXPECT_FALSE(c.object->activeSelf());
    ShowInventory& window = Window(c.object);
    EXPECT_EQ(window.windowType, c.type);
    // The window is switched on and given a frame before its parts are looked up.
    c.object->SetActive(true);
    world.Frames(1, kFrame);
    for (const std::string& path : paths) EXPECT_TRUE(window.FindInWindow(path)) << path;
    for (const std::string& path : shopPaths)
      EXPECT_EQ(window.FindInWindow(path) != nullptr, c.object == router->shopWindow.get()) << path;
    // Collected in the order of the window's children, which the checks below rely on.
    std::vector<std::pair<int, int>> slots;
    for (engine::Transform* child : c.object->transform()->children())
      if (auto* slot = child->gameObject()->GetComponent<Slot>())
        slots.emplace_back(slot->slotType, slot->itemPlacing);
    // Twelve equipment slots and four zones. ASSERT, because the loops below index up to 15.
    ASSERT_EQ(slots.size(), 16u);
    // Placements count from 1 and the list from 0, so placement 9 is found at index 8.
    for (int placement = 1; placement <= 12; ++placement)
      EXPECT_EQ(slots[placement - 1], std::pair(Slot::SlotTypeFor(placement), placement));
    // The zones follow the slots: zone 1 is at index 12 with type -1, zone 4 at index 15 with type
    // -4. They hold no items, so their placement is 0.
    for (int zone = 1; zone <= 4; ++zone) EXPECT_EQ(slots[11 + zone], std::pair(-zone, 0));
    // The tabs' filter values from first to last; the comparison fixes their order as well as
    // their set.
    std::vector<int> filters;
    for (engine::Transform* tab : window.FindInWindow("Filter switches")->transform()->children())
      filters.push_back(tab->gameObject()->GetComponent<InventoryFilter>()->filterColore);
    EXPECT_EQ(filters, (std::vector<int>{0, 1, 3, 5, 31, 32}));
    c.object->SetActive(false);
  }
  EXPECT_TRUE(router->TutorialFinger && !router->TutorialFinger->activeSelf());
  EXPECT_TRUE(router->PreviewCamera);
  EXPECT_TRUE(Window(router->inventoryWindow.get()).PreviewCamera);
}

TEST_F(ItemWindowsBuilderTest, TheTasksWindowMakesTheStorysPanelForOneCharacter) {
  engine::GameObject* tasks = router->charTasksWindow.get();
  tasks->SetActive(true);
  world.Frames(1, kFrame);
  // The panel is asked for only once the window is active, and is read two frames later. It must
  // be a child of this window and remember the character it was opened for.
  Window(tasks).showCharTask("trader");
  world.Frames(2, kFrame);
  engine::GameObject* panel = Window(tasks).charTasksEl.get();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent(), tasks);
  auto* controller = panel->GetComponent<CharsTaskController>();
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->selectedChar, "trader");
}

TEST_F(ItemWindowsBuilderTest, TheStreetHasTheSameWindows) {
  // The story has reached the street: its start zone is this scene's.
  G::O->Metrics->SetVariable("main_scenario_id", 3);
  ASSERT_TRUE(testing_support::OpenThroughLoader(world, "Street"));
  // The fixture's own `windows` and `router` came from the first level, so the street's are looked
  // up afresh and kept apart.
  engine::GameObject* street = world.Find("Windows");
  ASSERT_TRUE(street);
  auto* streetRouter = street->GetComponent<WindowProcessor>();
  ASSERT_TRUE(streetRouter);
  for (const auto& [window, type] : {std::pair{streetRouter->inventoryWindow.get(), "inventory"},
                                     std::pair{streetRouter->shopWindow.get(), "shop"},
                                     std::pair{streetRouter->charTasksWindow.get(), "tasks"}}) {
    ASSERT_TRUE(window) << type;
    EXPECT_EQ(window->parent(), street);
    EXPECT_EQ(Window(window).windowType, type);
  }
}

TEST_F(ItemWindowsBuilderTest, TheRecordedRectanglesAreWhereTheObjectsStand) {
  engine::GameObject* shop = router->shopWindow.get();
  // The shop is used because it has the parts of the other windows as well as its own, so one
  // window covers every kind of rectangle.
  router->showShopWindow(6, 6);
  world.Frames(2, kFrame);
  ShowInventory& window = Window(shop);
  for (const char* path :
       {"Inventory/Eat", "Inventory/Split", "Inventory/Delete", "EatZone", "TrashZone",
        "CloseButton", "SellButton", "Status/Stat 3", "Status/Money Back", "ShopSwitches/Tab 3"}) {
    SCOPED_TRACE(path);
    // The two zones are looked up from the window's object by their plain name, everything else
    // through the window's own search.
    engine::GameObject* object = path == std::string("EatZone") || path == std::string("TrashZone")
                                     ? shop->Find(path)
                                     : window.FindInWindow(path);
    ASSERT_TRUE(object);
    // Rectangles are flat, so both sides get z = 0 and only x and y are compared.
    testing_support::ExpectNear({Offset(*object).x, Offset(*object).y, 0.0f},
                                {ItemWindowsBuilder::Where(path)->centre.x,
                                 ItemWindowsBuilder::Where(path)->centre.y, 0.0f});
  }
  // The slots must match their recorded centres exactly, while the parts above are allowed a small
  // difference.
  for (int placement : {1, 9, 12}) {
    const std::string name = "Slot " + std::to_string(placement);
    const engine::Vector2 at = Offset(*shop->Find(name));
    EXPECT_EQ(at, ItemWindowsBuilder::Where(name)->centre) << name;
  }
  // The tabs after their slide, the grid's cells and the list's articles.
  finger.Wait(1.0f);
  // Even after the slide the tabs are checked loosely across: y must agree to a thousandth, but x
  // may be up to 40 units off the recorded centre.
  for (const char* path : {"Filter switches/Tab 0", "Factory switches/Tab 1"}) {
    SCOPED_TRACE(path);
    const engine::Vector2 at = Offset(*window.FindInWindow(path));
    EXPECT_NEAR(at.y, ItemWindowsBuilder::Where(path)->centre.y, 1e-3f);
    EXPECT_NEAR(at.x, ItemWindowsBuilder::Where(path)->centre.x, 40.0f);
  }
  engine::GameObject* grid = window.FindInWindow("Inventory/Scroll View/Viewport/Content");
  // Child i of the grid must stand at GridCell(i); the gestures in the tests below turn an index
  // into a point this way.
  for (int i : {0, 5, 6, 7}) {
    SCOPED_TRACE("grid cell " + std::to_string(i));
    EXPECT_EQ(Offset(*grid->transform()->GetChild(i)->gameObject()),
              ItemWindowsBuilder::GridCell(i).centre);
  }
  engine::GameObject* list = window.FindInWindow("ProdSelectContent");
  // The loop below reads articles 0 and 1, so at least two must be listed.
  ASSERT_GE(list->transform()->childCount(), 2u);
  for (int i : {0, 1}) {
    SCOPED_TRACE("article " + std::to_string(i));
    EXPECT_EQ(Offset(*list->transform()->GetChild(i)->gameObject()),
              ItemWindowsBuilder::ShopCell(i).centre);
  }
  // An unknown path gives an empty result and not some default rectangle; Point relies on that to
  // report a wrong name.
  EXPECT_FALSE(ItemWindowsBuilder::Where("Nowhere"));
}

TEST_F(ItemWindowsBuilderTest, AFingerWearsTheKitTakesTheWeaponOffAndCloses) {
  engine::GameObject* inventory = router->inventoryWindow.get();
  inventory->SetActive(true);
  world.Frames(1, kFrame);
  ShowInventory& window = Window(inventory);
  engine::GameObject* grid = window.invetoryContent.get();
  ASSERT_TRUE(grid);
  // Finds the grid index of the cell that holds the item, or -1 if there is none. Empty slots have
  // no cell and are skipped. It looks at the grid anew on each call, so it can be used again after
  // items have moved.
  const auto cellOf = [&](int item) {
    for (int i = 0; i < static_cast<int>(grid->transform()->childCount()); ++i)
      if (DragHandler* cell = grid->transform()->GetChild(i)->GetComponent<Slot>()->ItemCell();
          cell && cell->rowData->item_id == item)
        return i;
    return -1;
  };
  ASSERT_EQ(RowsAt(14, 9), 1);
  const int armour = cellOf(11);
  const int mask = cellOf(12);
  // A -1 must not reach GridCell, so the test stops here if either item is not in the grid.
  ASSERT_GE(armour, 0);
  ASSERT_GE(mask, 0);
  // The snapshot is taken after the window has opened and before the first gesture, so the
  // differences below come from the gestures alone.
  InventoryLedger ledger(data.File(GameSetup::kMetricsFile));
  const auto before = ledger.Take();

  finger.Drag(Point(ItemWindowsBuilder::GridCell(armour)), Point("Slot 2"));
  finger.Wait(1.5f);
  // The mask's cell may have moved up when the armour left the grid.
  finger.DoubleTap(Point(ItemWindowsBuilder::GridCell(cellOf(12))));
  finger.Wait(1.5f);
  // Looks for the first slot without a cell. The armour and the mask have just left the backpack,
  // which leaves room for the search to end on.
  int free = 0;
  while (grid->transform()->GetChild(free)->GetComponent<Slot>()->ItemCell()) ++free;
  // Dragging from the equipment slot to an empty cell takes the weapon off; an occupied cell would
  // not test the same thing.
  finger.Drag(Point("Slot 9"), Point(ItemWindowsBuilder::GridCell(free)));
  finger.Wait(1.5f);
  // Three moves, each a row less at one placement and a row more at another: the armour worn at 2,
  // the mask at 3 by its double tap, and the weapon back from 9 to 0.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::RowsOf(11, 0), -1},
                        {Ledger::RowsOf(11, 2), 1},
                        {Ledger::RowsOf(12, 0), -1},
                        {Ledger::RowsOf(12, 3), 1},
                        {Ledger::RowsOf(14, 9), -1},
                        {Ledger::RowsOf(14, 0), 1}});

  // A filter tab redraws the grid; the close button switches the window off.
  finger.Tap(Point("Filter switches/Tab 31"));
  EXPECT_EQ(window.CurrentFilterType, 31);
  finger.Tap(Point("CloseButton"));
  EXPECT_FALSE(inventory->activeSelf());
  // After closing, the window no longer holds its camera.
  EXPECT_FALSE(window.pCam);
}

TEST_F(ItemWindowsBuilderTest, TheShopsZoneOpensItAndEveryTradeBalancesToTheCoin) {
  // The kit fills the backpack, and a full backpack buys nothing: the armour,
  // the mask and the boots are worn first.
  for (const auto& row : metrics().GetTableData<MetricsTypes::Inventory>())
    if (row->placement == 0 && row->item_id >= 11 && row->item_id <= 13) {
      // Items 11, 12 and 13 go to placements 2, 3 and 4, since 11 - 9 = 2 and so on. The row is
      // then written back through the table, not just changed in memory.
      row->placement = row->item_id - 9;
      metrics().UpdateRowData(row);
    }
  // The shop is opened by the event for reaching its zone and not by calling the router, so the
  // way from the event to the window is covered too.
  G::O->EventsServer->Invoke(
      ZoneEvent{.status = ZoneEvent::Status::Reached, .zonePointType = 1, .zonePointID = 4});
  engine::GameObject* shop = router->shopWindow.get();
  ASSERT_TRUE(shop->activeSelf());
  ShowInventory& window = Window(shop);
  // The article ids in the order the list shows them; an extra or missing article fails as well as
  // a changed order.
  std::vector<int> listed;
  engine::GameObject* list = window.FindInWindow("ProdSelectContent");
  world.Frames(1, kFrame);
  // Ordinary articles by level, then the premium compass.
  for (engine::Transform* child : list->transform()->children())
    listed.push_back(child->GetComponent<DragHandler>()->dictData.id);
  EXPECT_EQ(listed, (std::vector<int>{4, 5, 7, 3, 8, 10}));

  InventoryLedger ledger(data.File(GameSetup::kMetricsFile));
  const auto before = ledger.Take();
  ASSERT_EQ(Money(), 100);
  finger.Wait(0.6f);
  // Article 4 is already selected without a tap, so the button below buys it straight away. If the
  // first article of the list changed, the sums below would no longer hold.
  ASSERT_EQ(window.selectedShopItem, 4);
  // Two taps buy two pieces at 9 each: 100 - 18 = 82.
  finger.Tap(Point("SellButton"));
  finger.Tap(Point("SellButton"));
  EXPECT_EQ(Money(), 82);
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::kWood, -18}, {Ledger::CountOf(4), 2}});

  // The food's row chosen for sale from the backpack grid, and sold whole.
  int food = -1;
  engine::GameObject* grid = window.invetoryContent.get();
  // Stops at the first slot holding item 4; `food` stays -1 if there is none, which the ASSERT
  // after the loop catches.
  for (int i = 0; food < 0 && i < static_cast<int>(grid->transform()->childCount()); ++i)
    if (DragHandler* cell = grid->transform()->GetChild(i)->GetComponent<Slot>()->ItemCell();
        cell && cell->rowData->item_id == 4)
      food = i;
  ASSERT_GE(food, 0);
  // A new snapshot, so the sale is measured from the state after buying and not mixed with the
  // purchase.
  const auto bought = ledger.Take();
  // The size of the stack is read from the ledger and not written in, so the expected sums follow
  // the starting kit if it changes.
  const double pieces = bought.at(Ledger::CountOf(4));
  finger.Tap(Point(ItemWindowsBuilder::GridCell(food)));
  // The same button buys and sells; tapping a backpack cell is what switches it to selling, so
  // this must hold before it is pressed again.
  ASSERT_EQ(window.shopCurrentAction, ShowInventory::kSellAction);
  finger.Tap(Point("SellButton"));
  // A sale pays 3 for each piece against the 9 paid when buying, so three pieces bring 9. The
  // whole stack goes in one tap, and its row goes with it.
  ledger.ExpectChanges(
      bought, ledger.Take(),
      {{Ledger::kWood, 3 * pieces}, {Ledger::CountOf(4), -pieces}, {Ledger::RowsOf(4, 0), -1}});
}

}  // namespace
