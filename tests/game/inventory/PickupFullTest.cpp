// The full backpack window: its seeding, its fixed grid of 40 under a
// filter, its title, stats and balances, and its Eat, Split and Delete
// buttons, each checked against the ledger.

#include "game/inventory/PickupFull.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SpareBackpackCanvas.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::kFrame;
using Ledger = InventoryLedger;

class PickupFullTest : public inventory_test::SpareBackpackCanvas {
 protected:
  void SetUp() override {
    SpareBackpackCanvas::SetUp();
    full = window->AddComponent<PickupFull>();
  }
  // Opens the window if needed and sets the selection directly, without a tap. The index must name
  // a filled cell, because the result is dereferenced.
  DragHandler& Select(std::size_t index) {
    if (!window->activeSelf()) Open();
    DragHandler* cell = Cells().at(index);
    EXPECT_NE(cell, nullptr);
    full->selectedItem = cell->gameObject();
    return *cell;
  }
  // The arrows are hidden between changes: looked up under their stat.
  engine::GameObject* Arrow(int stat) {
    return world.Find("Status/Stat " + std::to_string(stat))->Find("Arrow");
  }
  PickupFull* full = nullptr;
};

TEST_F(PickupFullTest, ANeverSeededSaveGetsThirtyRandomItems) {
  // Every id the draw can give, save 50, which the dictionary lacks.
  for (int id = 11; id <= 79; ++id)
    if (id != 50) Item(id, "Thing" + std::to_string(id), 0);
  // The case that must not seed runs first, while the inventory is still empty; the seeding case
  // leaves its rows behind.
  const struct {
    int initialized;
    bool seeded;
  } cases[] = {{1, false}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.initialized);
    SetVariable("game_initialized", c.initialized);
    Open();
    EXPECT_TRUE(Logged("FOUND ITEMS: 0"));
    const int rows = static_cast<int>(Inventory().size());
    if (c.seeded) {
      // A draw of 50 is skipped with a line, so up to 30.
      EXPECT_GT(rows, 25);
      EXPECT_LE(rows, 30);
      // The log line and the row count have to agree: a skipped draw is reported exactly when
      // fewer than 30 rows were made.
      EXPECT_EQ(world.log().Contains("a drawn item is skipped"), rows < 30);
    } else {
      EXPECT_EQ(rows, 0);
    }
    EXPECT_EQ(Cells().size(), 40u);
    Close();
  }
}

TEST_F(PickupFullTest, FortyCellsShowTheFirstFortyRowsAndTheTitleCountsThemAll) {
  Own(8, "1", 1);
  // Items 6 and 4 alternate, so the first forty rows hold 20 of each, and two more rows of item 4
  // lie beyond them.
  for (int i = 0; i < 45; ++i) Own(i % 2 ? 4 : 6, "1", 0);
  Open();
  EXPECT_EQ(Cells().size(), 40u);
  EXPECT_EQ(Items().size(), 40u);
  EXPECT_NE(slots.equipment[1]->ItemCell(), nullptr);
  // The title adds the equipped helmet to the 45 backpack rows and so goes past its own limit of
  // 40, while the log line counts the backpack alone.
  EXPECT_EQ(TextAt("Inventory/Inventory title"), "РЮКЗАК    <color=#E1B155>46</color>/40");
  EXPECT_TRUE(Logged("DB ITEMS 45"));
  // The filter works on the forty rows already chosen: the two later rows of item 4 are not
  // brought in to fill the gaps.
  full->redrawInventoryItems(31);
  world.Frames(1, kFrame);
  // The food that was among the forty, then the empty slots.
  EXPECT_EQ(Items(), std::vector<int>(20, 4));
  EXPECT_EQ(Cells().size(), 20u);
}

TEST_F(PickupFullTest, StatsAndBalances) {
  Own(8, "1", 1);
  // The player has to be started before the window opens, since the window shows the player's
  // stats.
  StartPlayer();
  Open();
  const std::vector<std::string> initial = {
      TextAt("Status/Stat 1/Text"), TextAt("Status/Stat 2/Text"), TextAt("Status/Stat 3/Text"),
      TextAt("Status/Stat 4/Text")};
  EXPECT_EQ(initial, (std::vector<std::string>{"10", "3", "10", "110"}));
  // Compared with 10, 3, 10 and 110 above, the first stat rises, the second stays and the third
  // falls, so the arrows are shown, hidden and turned to decrease. The last argument names the
  // helmet, item 8.
  full->updateStuffStats(12, 3, 9, 110, false, 8);
  EXPECT_TRUE(Arrow(1)->activeSelf());
  EXPECT_FALSE(Arrow(2)->activeSelf());
  EXPECT_EQ(ItemWindowPaint::ImageOf(Arrow(3))->sprite()->name(), "arrow-decrease");
  // The helmet changes health only: that stat pulses.
  EXPECT_TRUE(world.Find("Status/Stat 4")->GetComponent<engine::Animator>()->enabled());
  EXPECT_FALSE(world.Find("Status/Stat 1")->GetComponent<engine::Animator>()->enabled());

  const struct {
    int money;
    int gold;
    const char* moneyText;
    const char* goldText;
  } cases[] = {{1234567, 50, "1234.567%", "50"}, {999, 1000, "999%", "1.000"}};
  for (const auto& c : cases) {
    full->setFinancialState(c.money, c.gold);
    EXPECT_EQ(TextAt("Status/Money Back/Money Value"), c.moneyText);
    EXPECT_EQ(TextAt("Status/Gold Back/Gold Value"), c.goldText);
  }
}

TEST_F(PickupFullTest, EatingTheLastPieceTakesItsRow) {
  Own(4, "1", 0);
  Own(5, "2", 0);
  player->food = 50;
  const auto before = ledger.Take();
  Select(0);
  full->eatSelectedItem();
  world.Frames(1, kFrame);
  EXPECT_FLOAT_EQ(player->food, 75.0f);
  // The count falls from 1 to 0, and a row with nothing left is deleted, so both the amount and
  // the row show up as changes.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(4), -1}, {Ledger::RowsOf(4, 0), -1}});
  // Filter 0 keeps the remaining item, so the redraw shows that the eaten one is gone from the
  // window as well.
  full->redrawInventoryItems(0);
  world.Frames(1, kFrame);
  EXPECT_EQ(Items(), std::vector<int>{5});
}

TEST_F(PickupFullTest, SplittingAndDeletingFollowTheInventoryRules) {
  Own(6, "4", 0);
  Own(10, "1", 0);
  const auto before = ledger.Take();
  Select(0);
  full->splitSelectedItem();
  world.Frames(1, kFrame);
  EXPECT_EQ(CountsOf(6), (std::vector<std::string>{"2", "2"}));
  EXPECT_TRUE(Logged("SPLITTING: 4"));
  EXPECT_TRUE(Logged("DIV: 2 = 2"));
  // Splitting 4 into 2 and 2 leaves the total alone, so one additional row is the only change.
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::RowsOf(6, 0), 1}});

  const auto middle = ledger.Take();
  Select(1);
  full->deleteSelectedItem();
  // The second cell's item may not be deleted, and the call leaves the store untouched. The first
  // cell, one of the halves, then goes with its whole count of 2.
  ledger.ExpectChanges(middle, ledger.Take(), {});
  Select(0);
  full->deleteSelectedItem();
  world.Frames(1, kFrame);
  ledger.ExpectChanges(middle, ledger.Take(),
                       {{Ledger::CountOf(6), -2}, {Ledger::RowsOf(6, 0), -1}});
}

}  // namespace
