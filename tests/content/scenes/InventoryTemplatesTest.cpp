// The item grids' templates as the game ships them: the factory of "Globals"
// builds cells and slots from them, and the finger moves the starting kit
// around an item window made of them.

#include "content/scenes/InventoryTemplates.h"
#include "content/scenes/LevelTemplateRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/inventory/ObjectsGenerator.h"
#include "support/BundledGameStart.h"
#include "support/InventoryCanvas.h"
#include "support/InventoryLedger.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using inventory_test::InventoryLedger;

class InventoryTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    // Arrival needs both conditions: the level can be active while "LoadingScene" is still there.
    // The null check covers frames in which no scene is active.
    ASSERT_TRUE(world.RunUntil(600, [&] {
      const engine::Scene* active = world.scenes().GetActiveScene();
      return active && active->name() == "SampleScene" &&
             !world.scenes().GetSceneByName("LoadingScene");
    }));
    // A plain pointer to the factory that G::O holds; it is not owned here.
    factory = G::O->ObjectsGenerator.get();
  }

  DataManager& metrics() { return *G::O->Metrics; }

  testing_support::TempFolder bundle;
  testing_support::TempFolder data;
  testing_support::TestWorld world;
  ObjectsGenerator* factory = nullptr;
};

// Walks the real dictionary, so a new item without a picture fails here by its picture name. Each
// colour needs four sprites; for red they are "slot-red", "slot-red 2", "qty-red" and "glow-red".
TEST_F(InventoryTemplatesTest, EveryItemHasItsIconAndEveryColourItsSprites) {
  for (const auto& item : G::O->Dictionary->GetTableData<DictTypes::Equipment>())
    EXPECT_TRUE(world.resources().Load<engine::Sprite>("Equipment/" + item->pic)) << item->pic;
  for (const std::string colour : {"red", "green", "orange", "blue"})
    for (const std::string& name :
         {"slot-" + colour, "slot-" + colour + " 2", "qty-" + colour, "glow-" + colour})
      EXPECT_TRUE(world.resources().Load<engine::Sprite>(name)) << name;
}

TEST_F(InventoryTemplatesTest, TheFactoryBuildsEveryKindOfCell) {
  const auto kit = metrics().GetTableData<MetricsTypes::Inventory>();
  ASSERT_FALSE(kit.empty());
  // With a row id and no row passed in, the cell is built from the stored inventory row. The
  // pickups below go the other way: id 0 and a row that exists only in this test.
  DragHandler& cell = *factory->GenerateItemObject(kit.front()->id, nullptr, false, false)
                           ->GetComponent<DragHandler>();
  EXPECT_EQ(cell.gameObject()->name(), "Item(Clone)");
  EXPECT_TRUE(cell.itemImage->GetComponent<engine::Image>()->sprite());
  EXPECT_TRUE(cell.durabiltyCurrent);
  EXPECT_TRUE(cell.levelBlock && cell.checkImage && cell.countCurrent && cell.itemGlow);

  // For money the amount travels in `placement`, not in `count`: 75 there has to come out as the
  // text "75" on the cell.
  MetricsTypes::Inventory money;
  money.placement = 75;
  DragHandler& coins =
      *factory->GenerateItemObject(0, &money, true, false)->GetComponent<DragHandler>();
  EXPECT_EQ(coins.gameObject()->name(), "ItemMoneyPickup(Clone)");
  EXPECT_EQ(coins.countCurrent->GetComponent<engine::Text>()->text(), "75");

  MetricsTypes::Inventory tea;
  tea.item_id = 16;
  tea.count = "2";
  std::map<int, int> drawn;
  // The same row can come out with a different coloreType from one call to the next, so thirty
  // cells are made and their types counted. Each is removed again so that they do not pile up in
  // the scene.
  for (int i = 0; i < 30; ++i) {
    DragHandler& herbs =
        *factory->GenerateItemObject(0, &tea, true, false)->GetComponent<DragHandler>();
    EXPECT_EQ(herbs.gameObject()->name(), "ItemPickup(Clone)");
    EXPECT_EQ(herbs.dictData.name, "Herbal tea");
    ++drawn[herbs.coloreType];
    herbs.RemoveFromScene();
  }
  // The size has to be checked before the next line, because operator[] on a map adds a missing
  // key and would make it 2 by itself.
  EXPECT_EQ(drawn.size(), 2u) << "food and medicine";
  EXPECT_GT(drawn[32], drawn[31]);
}

TEST_F(InventoryTemplatesTest, TheStartingKitMovesBetweenBundledSlots) {
  inventory_test::ItemWindow window;
  window.Build(world, *factory);
  inventory_test::Finger finger(world);
  std::map<int, DragHandler*> byItem;
  std::size_t next = 0;
  // Rows with placement 0 fill the backpack slots one after the other; the others go to the
  // equipment slot their placement names, such as the rifle to slot 9.
  for (const auto& row : metrics().GetTableData<MetricsTypes::Inventory>()) {
    // The kit holds more than this window's backpack shows; the rest stays out of sight.
    if (row->placement == 0 && next == window.backpack.size()) continue;
    Slot& slot = row->placement == 0 ? *window.backpack[next++] : *window.equipment[row->placement];
    byItem[row->item_id] = &inventory_test::PutCell(*factory, row->id, slot, window.grid);
  }
  // Some rows may have been left out above, and operator[] would give a null cell for those, so
  // the three items moved below are checked first.
  ASSERT_TRUE(byItem.count(11) && byItem.count(4) && byItem.count(14));
  world.Frames(1, inventory_test::kFrame);
  // The ledger reads the metrics file, so the comparison covers what the moves saved and not just
  // what the cells show. The first snapshot is taken after the cells are placed and before the
  // first gesture.
  InventoryLedger ledger(data.File(GameSetup::kMetricsFile));
  const auto before = ledger.Take();

  // The body armour to its slot, the rifle to the next free weapon slot, a tin eaten.
  finger.Drag(finger.At(*byItem[11]->CurrentSlot()), finger.At(*window.equipment[2]));
  const int armour = byItem[11]->rowData->id;
  EXPECT_EQ(metrics().GetRowData<MetricsTypes::Inventory>(armour)->placement, 2);
  finger.Wait(1.5f);
  // The rifle is already worn, so the double tap moves it on from slot 9 to slot 10, not to the
  // backpack.
  finger.DoubleTap(finger.At(*window.equipment[9]));
  EXPECT_EQ(byItem[14]->CurrentSlot(), window.equipment[10]);
  finger.Wait(1.5f);
  finger.Drag(finger.At(*byItem[4]->CurrentSlot()), finger.At(window.Zone(Slot::kEatZone)));

  // Each move shows as a pair, one row less at the old placement and one more at the new, so
  // nothing is lost or doubled. The tin was the last piece of its row, so eating it lowers the
  // count by one and removes the row as well.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{InventoryLedger::RowsOf(11, 0), -1},
                        {InventoryLedger::RowsOf(11, 2), 1},
                        {InventoryLedger::RowsOf(14, 9), -1},
                        {InventoryLedger::RowsOf(14, 10), 1},
                        {InventoryLedger::CountOf(4), -1},
                        {InventoryLedger::RowsOf(4, 0), -1}});
}

}  // namespace
