// The production window's work in progress: one block per recipe running at
// the location shown, its count, ingredients, bar and countdown, its
// one-second timer on real time, and its paid speed-up.

#include "game/inventory/WIPBlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/characters/HudGoldBlock.h"
#include "support/InventoryLedger.h"
#include "support/ItemWindowsCanvas.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::ItemWindowsCanvas;
using inventory_test::kFrame;
using Ledger = InventoryLedger;
using MetricsTypes::Production;

// The HUD of the tests: its gold block on "GUI Layer".
class TestHud : public engine::Behaviour, public HudGoldBlock {
 public:
  engine::Ref<engine::GameObject> gold;
  engine::GameObject* goldBlockObject() const override { return gold.get(); }
};

class WIPBlockTest : public ItemWindowsCanvas {
 protected:
  void SetUp() override {
    ItemWindowsCanvas::SetUp();
    // Canned food (4) from 2 planks (6, colour 4) and a bandage (5, colour
    // 32) at the campfire; a helmet (8) from one plank at the workshop.
    Recipe(2, 4, 7, 60, 1, {{6, 2}, {5, 1}});
    Recipe(3, 8, 1, 30, 1, {{6, 1}});
  }

  // A unit of the recipe at the building from start to end (seconds from now).
  void Unit(int recipe, int building, int from, int to) {
    auto row = std::make_shared<Production>();
    row->recipe_id = recipe;
    row->item_id = recipe == 2 ? 4 : 8;
    row->building_id = building;
    row->date_start = Now() + from;
    row->date_end = Now() + to;
    metrics().AddRowData(row);
  }

  std::vector<WIPBlock*> Blocks() {
    std::vector<WIPBlock*> blocks;
    for (engine::Transform* child : production.At("WIPContent")->transform()->children())
      if (child->gameObject()->activeSelf())
        blocks.push_back(child->gameObject()->GetComponent<WIPBlock>());
    return blocks;
  }
  static std::string TextOf(const engine::Ref<engine::GameObject>& object) {
    return ItemWindowPaint::TextOf(object.get())->text();
  }
  static std::string SpriteOf(const engine::Ref<engine::GameObject>& object) {
    const auto& sprite = ItemWindowPaint::ImageOf(object.get())->sprite();
    return sprite ? sprite->name() : std::string("<none>");
  }

  std::int64_t Now() { return world.manualClock().now(); }
  Ledger ledger{folder.File("metrics.db")};
  // A second of real time passes, the device clock with it.
  void Second() {
    world.manualClock().Advance(1);
    Wait(1.0f);
  }
};

TEST_F(WIPBlockTest, ThreeUnitsOfARecipeMakeOneBlockCountingDownToTheLast) {
  Unit(2, 7, 0, 60);
  Unit(2, 7, 60, 120);
  Unit(2, 7, 120, 180);
  Unit(3, 1, 0, 30);  // another location's unit shows no block here
  OpenProductionAt(7, 7);
  auto blocks = Blocks();
  ASSERT_EQ(blocks.size(), 1u);
  WIPBlock& block = *blocks[0];
  EXPECT_EQ(block.recipeDictId, 2);
  EXPECT_EQ(block.productionCountCurrent, 3);
  EXPECT_EQ(block.timeStart, Now());
  EXPECT_EQ(block.timeEnd, Now() + 180);
  EXPECT_EQ(TextOf(block.productionCount), "3");
  EXPECT_FLOAT_EQ(block.productionBarBG->transform()->localPosition().x, -38.5f);
  EXPECT_FLOAT_EQ(block.transform()->localScale().x, 0.96f);
  // Two planks and a bandage a unit, tripled, on their colours' sprites.
  EXPECT_EQ(TextOf(block.item1CountValue), "6");
  EXPECT_EQ(TextOf(block.item2CountValue), "3");
  EXPECT_EQ(SpriteOf(block.item1Frame), "slot-blue 2");
  EXPECT_EQ(SpriteOf(block.item2CountBlock), "qty-orange");
  EXPECT_EQ(SpriteOf(block.item3Frame), "slot-empty");
  EXPECT_FALSE(block.item3Image->activeSelf());
  EXPECT_FALSE(block.Plus2->activeSelf());
  EXPECT_TRUE(block.Plus1->activeSelf());

  // The first step, a second later: the bar a second along the span, the
  // countdown to the last end, the clock icon after it.
  Second();
  EXPECT_EQ(block.gameObject()->GetComponent<engine::Image>()->sprite()->name(), "wip-running");
  EXPECT_NEAR(block.fillBar->transform()->localPosition().x, (1.0f - 1.0f / 180.0f) * -276.0f,
              1e-3f);
  EXPECT_EQ(TextOf(block.productionTimerValue), "02:59");
  const float width = ItemWindowPaint::TextOf(block.productionTimerValue.get())->preferredWidth();
  EXPECT_NEAR(block.productionTimerIcon->transform()->localPosition().x,
              block.productionTimerValue->transform()->localPosition().x - width + 36.0f, 1e-3f);
  EXPECT_EQ(block.runningRoutineCount(), 1u);
}

TEST_F(WIPBlockTest, ARecipeWaitingBehindAnotherShowsItsWholeSpanFrozen) {
  Unit(3, 7, 0, 30);
  Unit(2, 7, 30, 90);
  OpenProductionAt(7, 7);
  ASSERT_EQ(Blocks().size(), 2u);
  WIPBlock& waiting = *Blocks()[1];
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    Second();
    EXPECT_EQ(waiting.gameObject()->GetComponent<engine::Image>()->sprite()->name(), "wip-waiting");
    EXPECT_FLOAT_EQ(waiting.fillBar->transform()->localPosition().x, -276.0f);
    EXPECT_EQ(TextOf(waiting.productionTimerValue), "01:00");
  }
}

TEST_F(WIPBlockTest, CountdownsAndTheWideBadge) {
  const struct {
    std::int64_t left;
    const char* shown;
  } countdowns[] = {{2 * 3600 + 5 * 60, "2h"}, {99 * 60 + 59, "99:59"}, {61, "01:01"},
                    {100 * 60, "1h"},          {7 * 60 + 5, "07:05"},   {0, "00:00"}};
  for (const auto& c : countdowns) EXPECT_EQ(WIPBlock::Countdown(c.left), c.shown) << c.left;

  for (int i = 0; i < 10; ++i) Unit(2, 7, 0, 60 * (i + 1));
  OpenProductionAt(7, 7);
  ASSERT_EQ(Blocks().size(), 1u);
  EXPECT_FLOAT_EQ(Blocks()[0]->productionBarBG->transform()->localPosition().x, -25.4f);
  EXPECT_EQ(TextOf(Blocks()[0]->productionCount), "10");
}

TEST_F(WIPBlockTest, AFinishedUnitRedrawsTheWindowWithinASecondWhileTheGameIsPaused) {
  Unit(2, 7, 0, 60);
  Unit(2, 7, 60, 120);
  Unit(2, 7, 120, 180);
  OpenProductionAt(7, 7);
  world.time().SetTimeScale(0.0f);
  Second();
  world.manualClock().Advance(60);  // the first unit ends
  Second();                         // the clock now past it: the timer sees it finish
  const auto blocks = Blocks();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]->productionCountCurrent, 2);
  EXPECT_TRUE(Logged("REDRAW COMPLETE: 7 = 7"));
  EXPECT_EQ(production.window->selectedProductionItem, 2);
  // Its gathered ends are those of the recipe's units, once each.
  blocks[0]->UpdateData();
  EXPECT_EQ(blocks[0]->productionEnds.size(), 3u);
}

TEST_F(WIPBlockTest, ABlockPastItsLastEndAsksForARedrawAndGoes) {
  Unit(2, 7, 0, 60);
  OpenProductionAt(7, 7);
  const engine::Ref<engine::GameObject> held = Blocks()[0]->gameObject();
  world.manualClock().Advance(61);
  Second();
  EXPECT_FALSE(held);
  EXPECT_TRUE(Blocks().empty());
}

TEST_F(WIPBlockTest, ASpeedUpCostsOneGoldAndFinishesOneUnitOfItsOwnLocation) {
  SetVariable("gold_rubles", 3);
  Unit(2, 1, 0, 60);  // the workshop's unit of the same recipe
  Unit(2, 7, 0, 60);
  Unit(2, 7, 60, 120);
  OpenProductionAt(7, 7);
  ledger.AddExtra("unit ends", [](DataManager& m) {
    double sum = 0;
    for (const auto& row : m.GetTableData<Production>()) sum += static_cast<double>(row->date_end);
    return sum;
  });
  const auto before = ledger.Take();
  recorder->Clear();
  Blocks()[0]->speedupConstruction();
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::kGold, -1}, {"unit ends", -60}});
  const auto units = metrics().GetTableData<Production>();
  EXPECT_EQ(units[0]->date_end, Now() + 60);
  EXPECT_EQ(units[1]->date_end, Now());
  EXPECT_EQ(units[1]->date_start, Now() - 10);
  EXPECT_EQ(units[2]->date_end, Now() + 120);
  EXPECT_TRUE(Logged("DO SPEEDUP FOR ITEM 2"));
  EXPECT_EQ(recorder->Count("Profile"), 1);
  // The window is drawn again: one block of the unit still running.
  const auto blocks = Blocks();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]->productionCountCurrent, 1);

  // Nothing of another recipe runs: nothing charged.
  blocks[0]->recipeDictId = 3;
  const auto after = ledger.Take();
  blocks[0]->speedupConstruction();
  EXPECT_TRUE(Ledger::Same(after, ledger.Take()));
}

TEST_F(WIPBlockTest, ASpeedUpWithoutGoldOpensTheNoMoneyWindowAndUnlocksGold) {
  const auto modes = NoMoneyWindow();
  engine::GameObject* hud = world.CreateObject("GUI Layer");
  auto* owner = hud->AddComponent<TestHud>();
  owner->gold = world.CreateObject("GoldBlock", hud);
  owner->gold->SetActive(false);
  SetVariable("gold_rubles", 0);
  Unit(2, 7, 0, 60);
  OpenProductionAt(7, 7);
  Blocks()[0]->speedupConstruction();
  EXPECT_EQ(*modes, std::vector<int>{2});
  EXPECT_EQ(Variable("gold_unlocked"), 1);
  EXPECT_TRUE(owner->gold->activeSelf());
  EXPECT_EQ(Variable("gold_rubles"), 0);
  EXPECT_EQ(metrics().GetTableData<Production>()[0]->date_end, Now() + 60);
}

}  // namespace
