/*
 * Drives the loot window against a real player store. ShowLoot opens it with a list of records,
 * taps or pickAll move entries to the player, and closing ends the search with the records that
 * remain. The tests compare both sides, the player's ledger and the reported leftovers, so that
 * nothing is lost or given twice. Leftovers read as item:count:placement, and money is item 0 with
 * its amount in the placement.
 */
#include "game/inventory/PickupSmall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/InventoryKill.h"
#include "support/LootWindowsCanvas.h"

namespace {

using inventory_test::kFrame;
using Ledger = inventory_test::InventoryLedger;
using testing::ElementsAre;
using testing::IsEmpty;

class PickupSmallTest : public inventory_test::LootWindowsCanvas {
 protected:
  // The cell of a loot place, or none.
  DragHandler* CellAt(int place) {
    // The list can contain null entries, and places are matched by pickIndex because a cell's
    // position in the list need not be its loot place.
    for (DragHandler* cell : CellsIn(small->itemsContent.get()))
      if (cell && cell->pickIndex == place) return cell;
    return nullptr;
  }
  void TapPlace(int place) {
    DragHandler* cell = CellAt(place);
    // A failed ASSERT_TRUE leaves this helper only; the calling test carries on.
    ASSERT_TRUE(cell);
    cell->ObjectClick();
    world.Frames(1, kFrame);
  }
  bool Open() const { return small->gameObject()->activeSelf(); }
};

TEST_F(PickupSmallTest, ACorpsesMoneyIsCreditedOnceAndItsBandagesStackWhatIsLeftIsReported) {
  SetVariable(Ledger::kWood, 20);
  Own(5, "2", 0);
  const auto before = ledger.Take();
  ShowLoot({Record(14), Record(5, "3"), Money(150)});
  ASSERT_TRUE(Open());
  EXPECT_TRUE(G::O->Variables->lockClicks);
  ASSERT_EQ(CellsIn(small->itemsContent.get()).size(), 3u);
  EXPECT_TRUE(CellAt(2)->isMoneyItem);
  EXPECT_FALSE(CellAt(0)->isMoneyItem);
  EXPECT_TRUE(CellAt(0)->isPickupItem);
  testing_support::ExpectNear(CellAt(0)->transform()->localScale(), {0.85f, 0.85f, 0.85f});
  EXPECT_EQ(CellAt(0)->FrameImage()->color().a, 0.0f);

  TapPlace(2);
  // The money at place 2 was already taken by the tap. Asking for it again must not credit it
  // twice, so the balance rises by 150 and not by 300.
  small->pickIndex(2);
  TapPlace(1);
  EXPECT_TRUE(Open());
  small->closePickup();
  EXPECT_FALSE(Open());
  EXPECT_FALSE(G::O->Variables->lockClicks);
  EXPECT_THAT(LeftoversOfTheEnd(), ElementsAre("14:1:0"));
  // The three bandages join the row already owned: the count changes but no row is added.
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::kWood, 150}, {Ledger::CountOf(5), 3}});
  EXPECT_EQ(recorder->Count("GetItem 5"), 1);
}

TEST_F(PickupSmallTest, TakingTheOnlyEntryClosesHalfASecondLaterAndTheCrateGoes) {
  searched->itemID = 12;
  searched->lootDrop.clear();
  searched->AddItem(12);
  ASSERT_EQ(searched->lootDrop.size(), 1u);
  ShowLoot(searched->lootDrop);
  TapPlace(0);
  // The close comes half a second after the last entry is taken, so the window is still open at
  // 0.4 s and closed at 0.6 s.
  Wait(0.4f);
  EXPECT_TRUE(Open());
  Wait(0.2f);
  EXPECT_FALSE(Open());
  EXPECT_THAT(LeftoversOfTheEnd(), IsEmpty());
  // The crate is looked for one frame after the close, once its removal has taken effect.
  world.Frames(1, kFrame);
  EXPECT_FALSE(world.Find("Crate"));
  EXPECT_EQ(player->checkAvailableItems(12), 1.0f);
}

TEST_F(PickupSmallTest, ACrateLeftAloneKeepsItsPieceAndStaysSearchable) {
  searched->lootDrop.clear();
  searched->AddItem(12);
  ShowLoot(searched->lootDrop);
  small->closePickup();
  EXPECT_THAT(LeftoversOfTheEnd(), ElementsAre("12:1:0"));
  world.Frames(1, kFrame);
  ASSERT_TRUE(world.Find("Crate"));
  EXPECT_TRUE(crate->CompareTag("DeadEnemyWithLoot"));
  // The leftovers reported by the close are what the crate offers next time.
  ASSERT_EQ(searched->lootDrop.size(), 1u);
  EXPECT_EQ(searched->lootDrop.front()->item_id, 12);
}

TEST_F(PickupSmallTest, OneEntryTakenSinglyThenTakeAllLeavesNothingAndClosesOnce) {
  // The starting balance is not set here, so the check at the end is relative to it.
  const double wood = Variable(Ledger::kWood);
  ShowLoot({Record(4), Record(6, "2"), Money(30)});
  TapPlace(0);
  small->pickAll();
  EXPECT_FALSE(Open());
  // Waits past the half-second delay and then closes and checks again; none of this may bring back
  // entries or pay the money twice.
  Wait(1.0f);
  small->closePickup();
  small->checkCompleted();
  EXPECT_THAT(LeftoversOfTheEnd(), IsEmpty());
  EXPECT_EQ(player->checkAvailableItems(4), 1.0f);
  EXPECT_EQ(player->checkAvailableItems(6), 2.0f);
  EXPECT_EQ(Variable(Ledger::kWood), wood + 30.0);
}

TEST_F(PickupSmallTest, TheLayoutFollowsTheKindOfSearch) {
  struct Case {
    bool generic;
    const char* sprite;
    float x;
    engine::Vector2 size;
  };
  const Case cases[] = {{true, "win-small", 95.3f, {400.0f, 300.0f}},
                        {false, "win-big", 250.3f, {900.0f, 300.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    ShowLoot({Record(4)}, c.generic);
    auto* back = small->windowBack->GetComponent<engine::Image>();
    EXPECT_EQ(back->sprite()->name(), c.sprite);
    const engine::Vector2 size = interface_test::RectOf(small->windowBack.get())->sizeDelta();
    EXPECT_EQ(size.x, c.size.x);
    EXPECT_EQ(size.y, c.size.y);
    const engine::Vector3 at = small->pickButton->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, c.x);
    EXPECT_FLOAT_EQ(at.y, -200.0f);
    // Closed before the next case, since opening an open window would first end the running
    // search.
    small->closePickup();
  }
}

TEST_F(PickupSmallTest, ClosingAtOnceReportsEveryRecordUnchangedTheFourthIncluded) {
  const auto before = ledger.Take();
  ShowLoot({Record(4, "2.5"), Money(70), Record(6), Record(8)});
  // The window has three places. The fourth record gets no cell but still belongs to the search,
  // so it must be among the leftovers.
  EXPECT_EQ(CellsIn(small->itemsContent.get()).size(), 3u);
  small->closePickup();
  small->closePickup();
  EXPECT_THAT(LeftoversOfTheEnd(), ElementsAre("4:2.5:0", "0:1:70", "6:1:0", "8:1:0"));
  ledger.ExpectChanges(before, ledger.Take(), {});
}

TEST_F(PickupSmallTest, TakeAllLeavesMoneyBelowOneAndTheFourthRecord) {
  ShowLoot({Money(0), Record(4), Record(6), Record(8)});
  small->pickAll();
  // An amount of 0 is not worth a credit and stays behind as 0:1:0. Item 8 is fourth, has no cell
  // and is therefore not taken.
  EXPECT_THAT(LeftoversOfTheEnd(), ElementsAre("0:1:0", "8:1:0"));
  EXPECT_EQ(player->checkAvailableItems(4), 1.0f);
  EXPECT_EQ(player->checkAvailableItems(8), 0.0f);
}

TEST_F(PickupSmallTest, OpeningAnOpenWindowFirstEndsItsSearchWithItsLeftovers) {
  ShowLoot({Record(4), Record(6)});
  TapPlace(1);
  ShowLoot({Record(8)});
  // The second opening ends the first search, which reports item 4 alone because item 6 was
  // already taken.
  EXPECT_THAT(LeftoversOfTheEnd(), ElementsAre("4:1:0"));
  EXPECT_TRUE(Open());
  // The first opening's delayed check went with it.
  Wait(1.0f);
  EXPECT_TRUE(Open());
  ASSERT_EQ(CellsIn(small->itemsContent.get()).size(), 1u);
  EXPECT_EQ(CellAt(0)->rowData->item_id, 8);
}

TEST_F(PickupSmallTest, TakeAllAndItsCloseAreWholeOrAbsent) {
  SetVariable(Ledger::kWood, 5);
  ShowLoot({Record(4), Money(40), Record(6, "3")});
  // The changes are differences, so the money goes from 5 to 45. Wherever the game is killed, the
  // file has to show the money and both items together or none of them.
  inventory_test::ExpectWholeOrNothing(ledger, metrics(), [&] { small->pickAll(); },
                                       {{Ledger::kWood, 40},
                                        {Ledger::CountOf(4), 1},
                                        {Ledger::RowsOf(4, 0), 1},
                                        {Ledger::CountOf(6), 3},
                                        {Ledger::RowsOf(6, 0), 1}});
}

}  // namespace
