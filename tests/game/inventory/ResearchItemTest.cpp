// A research row: its parameter lines and prices by placement, its stat
// lines, buying, upgrading and equipping, each checked against the ledger of
// what the player owns, and each purchase cut at every write.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/DataManagerException.h"
#include "game/events/EventsServer.h"
#include "game/events/PopupEvent.h"
#include "support/InventoryKill.h"
#include "support/ResearchCanvas.h"
#include "support/TestHelpers.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::kFrame;
using Ledger = InventoryLedger;

// The two extra ledger entries make research visible in the same before-and-after comparison as
// money and items. A test lists the changes it expects, and an empty list means that nothing the
// ledger tracks may differ.
class ResearchItemTest : public inventory_test::ResearchCanvas {
 protected:
  void SetUp() override {
    ResearchCanvas::SetUp();
    ledger.AddExtra("research rows", [](DataManager& m) {
      return static_cast<double>(m.GetTableData<MetricsTypes::EquipmentUnlock>().size());
    });
    // Both levels go into one number: a step of the first parameter counts 100, a step of the
    // second counts 1. One upgrade of each therefore shows as 101, and the two cannot be confused
    // while second levels stay below 100.
    ledger.AddExtra("research levels", [](DataManager& m) {
      double levels = 0;
      for (const auto& row : m.GetTableData<MetricsTypes::EquipmentUnlock>())
        levels += row->param1_level * 100 + row->param2_level;
      return levels;
    });
  }
  // Draws placement `placement` and returns the row of the item.
  ResearchItem& Draw(int placement, int item) {
    // Opening the window draws placement 9 by itself, so it has to come before the call that draws
    // the wanted placement.
    if (!research->gameObject()->activeSelf()) OpenResearch();
    research->drawAvailableEquipment(placement);
    return RowOf(item);
  }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }

  Ledger ledger{folder.File("metrics.db")};
};

TEST_F(ResearchItemTest, ParameterLinesAndPricesFollowThePlacement) {
  Upgrade(1, 9, 188, 1, 100, 90);
  Upgrade(2, 10, 190, 1, 80, 30);
  Upgrade(3, 12, 191, 1, 60, 3);
  Upgrade(4, 11, 192, 1, 40, 0);
  Upgrade(5, 2, 11, 1, 40, 0);
  Bought(188, 2, 1);
  Bought(190, 1, 2);
  Bought(191, 0, 3);
  // A price grows with the level already reached. Item 188 at levels 2 and 1 asks (2 + 1) × 10 =
  // 30 and (1 + 1) × 10 = 20; the grenade, 191, at levels 0 and 3 asks 1 × 100 and 4 × 100. The
  // ammunition starts from the last number given to Upgrade: 90 becomes 120 after one level for
  // 188, and 3 becomes 6 after three levels for 191.
  const struct {
    int placement;
    int item;
    bool line1;
    bool line2;
    const char* clip;
    const char* ammo;
    const char* price1;
    const char* price2;
  } cases[] = {
      {9, 188, true, true, "32", "120", "30", "20"},  {10, 190, true, true, "9", "50", "20", "30"},
      {12, 191, false, true, "0", "6", "100", "400"}, {11, 192, false, false, "0", "0", "10", "10"},
      {2, 11, false, false, "1", "0", "10", "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ResearchItem& row = Draw(c.placement, c.item);
    EXPECT_EQ(Shown(row.ParamValue1), c.line1);
    EXPECT_EQ(Shown(row.ParamButton1), c.line1);
    EXPECT_EQ(Shown(row.ParamValue2), c.line2);
    // The texts are compared for hidden lines too: the last two cases show no line but still have
    // their values and prices filled in.
    EXPECT_EQ(TextOf(row.ParamValue1), c.clip);
    EXPECT_EQ(TextOf(row.ParamValue2), c.ammo);
    EXPECT_EQ(TextOf(row.ParamPrice1), c.price1);
    EXPECT_EQ(TextOf(row.ParamPrice2), c.price2);
  }
  // The grenade's total-ammo line takes the first line's place.
  ResearchItem& grenade = Draw(12, 191);
  EXPECT_EQ(grenade.ParamName2->parent()->transform()->localPosition(),
            grenade.ParamName1->parent()->transform()->localPosition());
}

TEST_F(ResearchItemTest, TheButtonAndFrameFollowTheRowsState) {
  Upgrade(1, 9, 3, 1, 50, 12);
  Upgrade(2, 9, 188, 2, 100, 90);
  Upgrade(3, 9, 14, 1, 60, 30);
  Upgrade(4, 9, 190, 1, 60, 30);
  Bought(14);
  Bought(190);
  Own(190, "1", 9);
  // Each row stands for one state: 3 is within the player's level but not bought, 188 needs level
  // 2, 14 is bought but not worn, and 190 is bought and worn in placement 9. The names of the
  // first two are drawn at 0.4 opacity.
  const struct {
    int item;
    const char* shown;
    const char* frame;
    bool grey;
  } cases[] = {{3, "BuyButton", "frame-3", true},
               {188, "LockedButton", "frame-4", true},
               {14, "UseButton", "frame-1", false},
               {190, "UsingButton", "frame-2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ResearchItem& row = Draw(9, c.item);
    // Each button is shown exactly when its object's name is the expected one, so this checks both
    // that the right button is visible and that the other three are hidden.
    for (const auto* button : {&row.buyButton, &row.useButton, &row.usingButton, &row.lockedButton})
      EXPECT_EQ(Shown(*button), (*button)->name() == c.shown) << (*button)->name();
    EXPECT_EQ(SpriteOf(row.gameObject()), c.frame);
    EXPECT_EQ(ItemWindowPaint::TextOf(row.itemName.get())->color().a, c.grey ? 0.4f : 1.0f);
  }
  EXPECT_EQ(TextOf(Draw(9, 188).lockedButtonLevel), "2");
  EXPECT_EQ(TextOf(Draw(9, 188).lockedButtonPrice), "100");
  EXPECT_EQ(TextOf(Draw(9, 188).itemName), "Hunting rifle L10n");
}

TEST_F(ResearchItemTest, StatLinesCompareTheItemWithTheOthersOfItsPlacement) {
  // Attack 10 and accuracy 10 at level 1: the knife adds 20 % to attack, the
  // hunting rifle 20 % to accuracy, the body armour takes 5 % of the speed.
  Upgrade(1, 9, 1, 1, 10, 0);
  Upgrade(2, 9, 188, 1, 10, 0);
  Upgrade(3, 9, 190, 1, 10, 0);
  // The influences are factors on the player's base. An attack of 10 × 1.2 gives 12, shown as +2;
  // the armour's 0.95 on a displayed speed of 30 gives 28.5, shown as -1.5.
  dictionary().GetRowData<DictTypes::Equipment>(1)->influence_attack = 1.2f;
  dictionary().GetRowData<DictTypes::Equipment>(11)->influence_speed = 0.95f;
  Upgrade(4, 2, 11, 1, 10, 0);
  const struct {
    int placement;
    int item;
    const char* icon;
    const char* first;
    const char* second;
    const char* fill2;
    float fill1X;
  } cases[] = {
      // The knife: power +2 over attacks 1000 to 1200; the bar full.
      {9, 1, "power", "+2", "0", "fill-green", 0.0f},
      // The rifle: accuracy +2; equal speed draws green from the base.
      {9, 188, "accuracy", "+2", "0", "fill-green", 0.0f},
      // The revolver leaves every stat: the accuracy bar at its lower end.
      {9, 190, "accuracy", "0", "0", "fill-green", -297.0f},
      {2, 11, "accuracy", "0", "-1.5", "fill-red", -297.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ResearchItem& row = Draw(c.placement, c.item);
    EXPECT_EQ(SpriteOf(row.StatIcon1), c.icon);
    EXPECT_EQ(TextOf(row.StatValue1), c.first);
    EXPECT_EQ(TextOf(row.StatValue2), c.second);
    EXPECT_EQ(SpriteOf(row.StatFill2), c.fill2);
    // The fill is moved sideways rather than scaled: x = 0 is a full bar, and x = -297, one bar
    // width to the left, is an empty one.
    EXPECT_FLOAT_EQ(row.StatFill1->transform()->localPosition().x, c.fill1X);
  }
}

// The bar's range spans the items listed for the placement, so adding a listing changes how full
// the rifle's bar is although the rifle stays the same.
TEST_F(ResearchItemTest, TheRangesTakeEveryItemOfThePlacementAndFailOnAMissingOne) {
  // Accuracy 10: the rifle's 20 % fills its bar while it is the best of the placement.
  Upgrade(1, 9, 1, 1, 10, 0);
  Upgrade(2, 9, 188, 1, 10, 0);
  Upgrade(3, 9, 1, 1, 10, 0);  // an item listed twice
  // Redraws the placement at every call, so each reading uses the listings as they are at that
  // moment.
  const auto fill = [&] { return Draw(9, 188).StatFill1->transform()->localPosition().x; };
  EXPECT_FLOAT_EQ(fill(), 0.0f);
  // Item 177 is listed but has no equipment row. Drawing fails even though the row asked for is
  // 188, because the ranges need every item of the placement.
  Upgrade(4, 9, 177, 1, 10, 0);
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>([&] { Draw(9, 188); }),
            "No row with ID 177");
  // Without this the broken listing would make the next draws throw as well.
  dictionary().DeleteRowData<DictTypes::AmmoUpgrade>(4);
  // A far larger id, a gun doubling the accuracy: the rifle's bar fills a fifth.
  Item(70000, "Far gun", 8, 1, [](DictTypes::Equipment& e) { e.influence_shoot = 2.0f; });
  Upgrade(5, 9, 70000, 1, 10, 0);
  // The accuracies now run from 10 to 20 and the rifle has 12, so the fill is (12 - 10) / (20 -
  // 10) = 0.2 of the width: 0.2 × 297 - 297 = -237.6.
  EXPECT_FLOAT_EQ(fill(), 0.2f * 297.0f - 297.0f);
  Upgrade(6, 9, 80000, 1, 10, 0);
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>([&] { Draw(9, 188); }),
            "No row with ID 80000");
}

TEST_F(ResearchItemTest, BuyingPaysThePriceOnceAndStoresTheRow) {
  const auto modes = NoMoneyWindow();
  Upgrade(1, 9, 3, 1, 50, 12);
  Upgrade(2, 9, 188, 1, 100, 90);
  const struct {
    int item;
    int money;
    bool bought;
    // The first two cases sit on either side of the price of 50: 49 is refused and 50 is enough.
    int popups;
  } cases[] = {{3, 49, false, 0}, {3, 50, true, 0}, {188, 100, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    SetVariable("wood_rubles", c.money);
    modes->clear();
    recorder->Clear();
    const auto before = ledger.Take();
    Draw(9, c.item).unlockWeapon();
    world.Frames(1, kFrame);
    if (c.bought) {
      // In the bought cases the money equals the price, so the whole balance goes: 50 for item 3
      // and 100 for item 188.
      ledger.ExpectChanges(before, ledger.Take(),
                           {{Ledger::kWood, -double(c.money)}, {"research rows", 1}});
      EXPECT_TRUE(modes->empty());
      EXPECT_TRUE(RowOf(c.item).isPurchased);
      EXPECT_TRUE(Shown(RowOf(c.item).useButton));
    } else {
      ledger.ExpectChanges(before, ledger.Take(), {});
      // A refused purchase opens the no-money window once, in mode 1, and leaves the ledger as it
      // was.
      EXPECT_EQ(*modes, std::vector<int>{1});
    }
  }
  // A second purchase of a bought item charges nothing and stores nothing.
  SetVariable("wood_rubles", 500);
  const auto before = ledger.Take();
  ResearchItem& again = Draw(9, 3);
  // Makes the row believe that it is not bought yet. With 500 in hand money cannot be the
  // obstacle, so the purchase has to be stopped by the stored research row and not by this flag.
  again.isPurchased = false;
  again.unlockWeapon();
  ledger.ExpectChanges(before, ledger.Take(), {});
}

TEST_F(ResearchItemTest, TheTutorialWeaponAsksForItsPopup) {
  Upgrade(1, 9, 188, 1, 100, 90);
  Upgrade(2, 9, 3, 1, 50, 12);
  std::vector<int> requested;
  // Collects the ids of popup requests and ignores the other popup actions, so a close event would
  // not be mistaken for a request.
  struct Log : engine::Behaviour {
    std::vector<int>* into = nullptr;
    void On(PopupEvent& ev) {
      if (ev.action == PopupEvent::Actions::Request) into->push_back(ev.popupID);
    }
  };
  auto* log = world.CreateObject("PopupLog")->AddComponent<Log>();
  log->into = &requested;
  G::O->EventsServer->AddListener(log, &Log::On);
  // Enough for both purchases, 50 and 100, so the missing popup after item 3 is not due to a
  // purchase that failed for lack of money.
  SetVariable("wood_rubles", 500);
  Draw(9, 3).unlockWeapon();
  EXPECT_TRUE(requested.empty());
  Draw(9, 188).unlockWeapon();
  EXPECT_EQ(requested, std::vector<int>{26});
}

TEST_F(ResearchItemTest, UpgradesNeedABoughtRowAndTheMoney) {
  const auto modes = NoMoneyWindow();
  Upgrade(1, 9, 188, 1, 100, 90);
  Upgrade(2, 9, 3, 1, 50, 12);
  Bought(188, 2, 1);
  SetVariable("wood_rubles", 1000);
  const auto before = ledger.Take();
  // Item 3 is listed but not bought, so upgrading it must cost nothing even with 1000 in hand.
  Draw(9, 3).upgradeParam(1);
  ledger.ExpectChanges(before, ledger.Take(), {});
  // The parameters are numbered 1 and 2; the values just outside that range are ignored without a
  // charge.
  for (int index : {0, 3}) Draw(9, 188).upgradeParam(index);
  ledger.ExpectChanges(before, ledger.Take(), {});

  ResearchItem& row = Draw(9, 188);
  row.upgradeParam(1);
  EXPECT_EQ(TextOf(row.ParamValue1), "42");
  EXPECT_EQ(TextOf(row.ParamPrice1), "40");
  row.upgradeParam(2);
  EXPECT_EQ(TextOf(row.ParamValue2), "150");
  // The first upgrade costs 30 at level 2 and the second 20 at level 1, together 50. One step of
  // each parameter adds 100 + 1 to the research levels.
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::kWood, -50}, {"research levels", 101}});

  // The second parameter has reached level 2, so its next step costs (2 + 1) × 10 = 30 and 19 is
  // too little.
  SetVariable("wood_rubles", 19);
  const auto poor = ledger.Take();
  row.upgradeParam(2);
  ledger.ExpectChanges(poor, ledger.Take(), {});
  // The list covers the whole test: only the lack of money opened the window, not the unbought
  // item or the indexes out of range.
  EXPECT_EQ(*modes, std::vector<int>{1});
}

// The gun worn in the placement is replaced in one of two ways. A looted one moves to the
// backpack, so its count stays the same; a researched one is deleted, since its research row can
// hand it out again. The guns already in the backpack must not be touched in either case.
TEST_F(ResearchItemTest, EquippingWearsTheItemAndMovesOnlyWhatItsPlacementHeld) {
  Upgrade(1, 9, 188, 1, 100, 90);
  Upgrade(2, 9, 3, 1, 50, 12);
  Bought(188);
  Bought(3);
  Own(14, "1", 0);  // a backpack gun of type 7
  Own(3, "1", 0);   // and one of type 4
  const struct {
    const char* name;
    int worn;
    bool researched;
    std::vector<Ledger::Change> changes;
  } cases[] = {
      {"a looted pistol goes to the backpack",
       3,
       false,
       {{Ledger::RowsOf(3, 9), -1}, {Ledger::RowsOf(3, 0), 1}}},
      {"a researched one is deleted",
       3,
       true,
       {{Ledger::RowsOf(3, 9), -1}, {Ledger::CountOf(3), -1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with placement 9 empty and item 3 not researched, whatever the case before
    // left behind.
    for (const auto& row : Inventory())
      if (row->placement == 9) metrics().DeleteRowData(row);
    for (const auto& row : metrics().GetTableData<MetricsTypes::EquipmentUnlock>())
      if (row->item_id == 3) metrics().DeleteRowData(row);
    if (c.researched) Bought(3);
    Own(c.worn, "1", 9);
    recorder->Clear();
    const auto before = ledger.Take();
    Draw(9, 188).selectWeapon();
    std::vector<Ledger::Change> changes = c.changes;
    // Both cases gain the same thing, one worn row of 188 with a count of 1, so it is added here
    // to the changes of the replaced pistol.
    changes.push_back({Ledger::RowsOf(188, 9), 1});
    changes.push_back({Ledger::CountOf(188), 1});
    ledger.ExpectChanges(before, ledger.Take(), changes);
    EXPECT_EQ(recorder->Count("GetItem 188"), 1);
    // The equip's own and the ammunition refill's.
    EXPECT_EQ(recorder->Count("Dressing"), 2);
    world.Frames(1, kFrame);
    EXPECT_TRUE(RowOf(188).isEquipped);
    // Equipped again: the researched row is handed out afresh.
    const auto again = ledger.Take();
    RowOf(188).selectWeapon();
    ledger.ExpectChanges(again, ledger.Take(), {});
    for (const auto& row : Inventory())
      if (row->placement == 9) metrics().DeleteRowData(row);
  }

  // A full backpack takes no looted gun back: nothing is equipped.
  Own(3, "1", 9);
  // The pistol must count as looted here. A researched one would be deleted and would need no
  // room, so the full backpack would not matter.
  for (const auto& row : metrics().GetTableData<MetricsTypes::EquipmentUnlock>())
    if (row->item_id == 3) metrics().DeleteRowData(row);
  // Together with the two guns put in at the start, these six are enough for the eight cells of
  // the backpack.
  for (int item : {1, 2, 4, 5, 6, 8}) Own(item, "1", 0);
  const auto before = ledger.Take();
  Draw(9, 188).selectWeapon();
  ledger.ExpectChanges(before, ledger.Take(), {});
  EXPECT_TRUE(Logged("no room in the backpack"));
}

TEST_F(ResearchItemTest, ResearchedGearIsNeverSold) {
  Bought(188);
  // Own returns the id of the stored row, which the sale needs besides the item id.
  const int row = Own(188, "1", 0);
  Own(3, "1", 0);
  Open(shop);
  const auto before = ledger.Take();
  shop.window->selectSellItem(188, row);
  shop.window->sellItem();
  ledger.ExpectChanges(before, ledger.Take(), {});
  // The refusal is reported by exactly one error line and is not silent.
  EXPECT_EQ(world.TakeErrorLines("researched gear").size(), 1u);
}

// Each action is run with its writes cut off at different points. After a cut the ledger must show
// either no change or the full list given here, so a state such as money paid without a research
// row fails the test.
TEST_F(ResearchItemTest, EveryPurchaseCutAnywhereIsWholeOrNothing) {
  Upgrade(1, 9, 188, 1, 100, 90);
  Upgrade(2, 9, 3, 1, 50, 12);
  SetVariable("wood_rubles", 1000);
  Own(3, "1", 9);
  Draw(9, 188);
  // Every variable lookup scans the table: with only the balances left the
  // cut runs stay few.
  metrics().sqlite->Execute(
      "DELETE FROM Variables WHERE name NOT IN ('gold_rubles', 'wood_rubles')");
  SCOPED_TRACE("buy");
  inventory_test::ExpectWholeOrNothing(ledger, metrics(), [&] { RowOf(188).unlockWeapon(); },
                                       {{Ledger::kWood, -100}, {"research rows", 1}});
  // Starting from levels 1 and 0, the first parameter's next step costs (1 + 1) × 10 = 20 and adds
  // 100 to the research levels.
  Bought(188, 1, 0);
  Draw(9, 188);
  SCOPED_TRACE("upgrade");
  inventory_test::ExpectWholeOrNothing(ledger, metrics(), [&] { RowOf(188).upgradeParam(1); },
                                       {{Ledger::kWood, -20}, {"research levels", 100}});
  SCOPED_TRACE("equip");
  // The worn pistol is not researched, so it has to reach the backpack in the same step that puts
  // on the rifle. A half-done equip would leave the player without a gun or with two in one
  // placement.
  inventory_test::ExpectWholeOrNothing(ledger, metrics(), [&] { RowOf(188).selectWeapon(); },
                                       {{Ledger::RowsOf(3, 9), -1},
                                        {Ledger::RowsOf(3, 0), 1},
                                        {Ledger::RowsOf(188, 9), 1},
                                        {Ledger::CountOf(188), 1}});
}

}  // namespace
