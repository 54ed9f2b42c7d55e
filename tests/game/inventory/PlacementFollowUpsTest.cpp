// What a stored row brings with it when it changes place or goes: the
// dressing event half a second later, the player's values and the profile,
// the host's stats and, for the bag, its backpack.

#include "game/inventory/PlacementFollowUps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InventoryCanvas.h"
#include "support/InventoryLedger.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::kFrame;
using Journal = std::vector<std::string>;

// SetUp's heavy helmet gives a bonus that is easy to check: its influence of 1.5 on a base health
// of 100 makes 150, the maximum that the trash test expects while the helmet is worn.
class PlacementFollowUpsTest : public inventory_test::InventoryCanvas {
 protected:
  void SetUp() override {
    InventoryCanvas::SetUp();
    Item(9, "Small bag", 5, 4);
    Item(18, "Heavy helmet", 1, 1, [](DictTypes::Equipment& e) { e.influence_health = 1.5f; });
  }
  InventoryLedger ledger{folder.File("metrics.db")};
};

TEST_F(PlacementFollowUpsTest, WornPlacementsDressThePlayerHalfASecondLater) {
  struct Case {
    const char* name;
    int item;
    int placement;
    Journal atDrop;
    bool dresses;
    bool redraws;
  };
  // The knife is the contrast to the other cases: its drop stores the placement and updates the
  // stats, yet brings neither Profile nor Dressing. Of the four, the bag alone has the backpack
  // redrawn.
  const Case cases[] = {
      {"a rifle into the first weapon slot", 14, 9, {"Profile"}, true, false},
      {"a knife into the second weapon slot", 1, 10, {}, false, false},
      {"a bag into the bag slot", 9, 5, {"Profile"}, true, true},
      {"a helmet into the helmet slot", 8, 1, {"Profile"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragHandler& cell = Owned(c.item, "1", *backpack[0]);
    // Cleared after the cell is set up, so the checks below see what the drag caused and nothing
    // earlier.
    recorder->Clear();
    host->calls.clear();
    Drag(At(*backpack[0]), At(*equipment[static_cast<std::size_t>(c.placement)]));
    EXPECT_EQ(PlacementOf(cell.rowData->id), c.placement);
    EXPECT_EQ(recorder->journal, c.atDrop);
    EXPECT_EQ(host->CountCalls("redrawInventoryItems"), c.redraws ? 1 : 0);
    EXPECT_GE(host->CountCalls("updateStuffStats"), 1);
    // The drop was in the last frame; the dressing event comes 0.5 s after it.
    Wait(0.5f - 2 * kFrame);
    EXPECT_EQ(recorder->Count("Dressing"), 0);
    // The two waits add up to 0.5 s. An event that comes clearly too early fails the check above,
    // one that comes late fails the check below.
    Wait(2 * kFrame);
    EXPECT_EQ(recorder->Count("Dressing"), c.dresses ? 1 : 0);
    cell.RemoveFromScene();
    // Longer than the 0.5 s delay, so a dressing event still pending cannot be counted in the next
    // case.
    Wait(1.0f);
  }
}

TEST_F(PlacementFollowUpsTest, TakingTheBagOffRedrawsTheBackpack) {
  Owned(9, "1", *equipment[5]);
  Drag(At(*equipment[5]), At(*backpack[4]));
  EXPECT_EQ(host->CountCalls("redrawInventoryItems"), 1);
  Wait(0.6f);
  EXPECT_EQ(recorder->Count("Dressing"), 1);
}

TEST_F(PlacementFollowUpsTest, ALootCellBringsNoFollowUps) {
  MetricsTypes::Inventory loot;
  loot.item_id = 14;
  loot.count = "1";
  DragHandler& cell =
      *factory->GenerateItemObject(0, &loot, false, false)->GetComponent<DragHandler>();
  cell.MoveInto(*backpack[0]);
  cell.isDraggable = true;
  world.Frames(1, kFrame);
  const auto before = ledger.Take();
  Drag(At(*backpack[0]), At(*equipment[9]));
  Wait(1.0f);
  // The move itself succeeds, so the empty journal and the unchanged ledger below do not come from
  // a refused drop.
  EXPECT_EQ(cell.CurrentSlot(), equipment[9]);
  EXPECT_EQ(cell.rowData->placement, 0) << "the loot entry keeps what it carries";
  EXPECT_TRUE(recorder->journal.empty());
  EXPECT_EQ(host->CountCalls("redrawInventoryItems"), 0);
  ledger.ExpectChanges(before, ledger.Take(), {});
}

TEST_F(PlacementFollowUpsTest, TrashingAWornHelmetRefreshesThePlayer) {
  Owned(18, "1", *equipment[1]);
  player->UpdatePlayerData();
  // The bonus has to be in the maximum before the drop, or the fall from 150 to 100 would prove
  // nothing.
  ASSERT_EQ(player->healthMax, 150);
  recorder->Clear();
  const auto before = ledger.Take();
  Drag(At(*equipment[1]), At(Zone(Slot::kTrashZone)));
  EXPECT_TRUE(equipment[1]->IsFree());
  EXPECT_EQ(player->healthMax, 100);
  EXPECT_EQ(recorder->journal, (Journal{"Profile", "ConsumeItem"}));
  Wait(0.6f);
  // Profile and ConsumeItem come with the drop, in this order; Dressing joins them after its
  // delay.
  EXPECT_EQ(recorder->journal, (Journal{"Profile", "ConsumeItem", "Dressing"}));
  ledger.ExpectChanges(before, ledger.Take(),
                       {{InventoryLedger::CountOf(18), -1}, {InventoryLedger::RowsOf(18, 1), -1}});
}

TEST_F(PlacementFollowUpsTest, TheHelperServesEveryWriter) {
  host->calls.clear();
  // Placement 0 brings ConsumeItem and the stats call alone. Placement 5 further down adds Profile
  // and the delayed Dressing, and a null host stops none of the events.
  PlacementFollowUps::Deleted(0, host);
  EXPECT_EQ(recorder->journal, (Journal{"ConsumeItem"}));
  EXPECT_EQ(host->calls, (std::vector<std::string>{"updateStuffStats(10, 30, 10, 100, True, 0)"}));
  recorder->Clear();
  PlacementFollowUps::Deleted(5, nullptr);
  Wait(0.6f);
  EXPECT_EQ(recorder->journal, (Journal{"Profile", "ConsumeItem", "Dressing"}));
}

}  // namespace
