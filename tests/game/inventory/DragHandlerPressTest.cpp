// What a press on an item cell does: the double-tap detector, selection,
// the lift after a hold, and a swipe that scrolls the grid.

#include "game/inventory/DragHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/InventoryCanvas.h"
#include "support/InventoryLedger.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::kFrame;
using Calls = std::vector<std::string>;

class DragHandlerPressTest : public inventory_test::InventoryCanvas {
 protected:
  void SetUp() override {
    InventoryCanvas::SetUp();
    // Read after the base set-up, so that any time spent there does not count towards the test's
    // schedule.
    start = world.time().time();
  }
  // Taps at `seconds` after the test began (the press lands in that frame).
  void TapAt(float seconds, engine::Vector2 point) {
    const float now = world.time().time();
    // One frame is held back because the tap takes the frame in which it lands: a press 30 frames
    // away waits 29. Rounding keeps a small float error from dropping a frame.
    const int frames = static_cast<int>(std::lround((start + seconds - now) / kFrame)) - 1;
    world.Frames(frames, kFrame);
    Tap(point);
  }
  // Double taps are seen only through the log, so the log has to be cleared before each case.
  std::size_t DoubleTaps() { return world.log().Count("DoubleClick"); }

  float start = 0;
  InventoryLedger ledger{folder.File("metrics.db")};
};

TEST_F(DragHandlerPressTest, TwoPressesFormADoubleTapWithinTheWindowOnly) {
  struct Case {
    const char* name;
    std::vector<float> presses;
    std::vector<int> doubleAfter;  // double taps counted after each press
  };
  // A press 0.5 s after the first completes a pair; one 0.9 s after it does not. The late press
  // also ends the attempt instead of starting a new one: after 0.0 and 0.9, the press at 1.1 is a
  // first press again. In the stale case 2.0 closes the old attempt, 2.2 opens the next and 2.4
  // completes it. A completed pair is used up too, so the third of three quick presses adds
  // nothing.
  const Case cases[] = {
      {"0.5 s apart", {0.0f, 0.5f}, {0, 1}},
      {"0.9 s apart", {0.0f, 0.9f}, {0, 0}},
      {"a third press soon after a slow pair", {0.0f, 0.9f, 1.1f}, {0, 0, 0}},
      {"after a stale tap", {0.0f, 2.0f, 2.2f, 2.4f}, {0, 0, 0, 1}},
      {"three quick presses", {0.0f, 0.2f, 0.4f}, {0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragHandler& cell = Owned(6, "1", *backpack[0]);
    world.log().Clear();
    // The press times of each case are relative to its own beginning.
    start = world.time().time();
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
      TapAt(c.presses[i], At(*backpack[0]));
      EXPECT_EQ(DoubleTaps(), static_cast<std::size_t>(c.doubleAfter[i])) << "press " << i;
    }
    cell.RemoveFromScene();
    Wait(2.0f);
  }
}

TEST_F(DragHandlerPressTest, APressSelectsTheCellAndTheNextOneUnselectsIt) {
  DragHandler& cell = Owned(8, "1", *backpack[0]);
  cell.isReadyToSell = true;
  const int row = cell.rowData->id;
  TapAt(0.0f, At(*backpack[0]));
  EXPECT_EQ(host->selectedItem.get(), cell.gameObject());
  EXPECT_TRUE(cell.itemGlow->activeSelf());
  // Stops the test when fewer than six calls were made, as the range copied below would then run
  // past the end of the list.
  ASSERT_GE(host->calls.size(), 6u);
  const Calls selected(host->calls.begin(), host->calls.begin() + 6);
  EXPECT_EQ(selected, (Calls{"itemUnselected()", "itemSelected(8)",
                             "selectSellItem(8, " + std::to_string(row) + ")", "highlightSlot(1)",
                             "updateStuffStats(10, 30, 10, 100, True, 0)",
                             "updateStuffStats(10, 30, 10, 100, False, 8)"}));
  host->calls.clear();
  // Two seconds later the press is too late to make a double tap, so it acts as a second single
  // press and undoes the selection.
  TapAt(2.0f, At(*backpack[0]));
  EXPECT_FALSE(host->selectedItem);
  EXPECT_FALSE(cell.itemGlow->activeSelf());
  EXPECT_EQ(host->calls, (Calls{"itemUnselected()", "highlightSlot(0)", "switchOffButtons()"}));
}

TEST_F(DragHandlerPressTest, HoldingLiftsTheCellAndReleasingBringsItBack) {
  DragHandler& cell = Owned(8, "1", *backpack[2]);
  const auto before = ledger.Take();
  Press(At(*backpack[2]));
  EXPECT_EQ(cell.transform()->parent(), backpack[2]->transform());
  // The finger is still down. Right after the press the cell is in its slot, and 0.2 s of holding
  // is enough to lift it; the next test shows that 0.05 s is not.
  Wait(0.2f);
  EXPECT_EQ(cell.transform()->parent(), windows->transform()) << "lifted above the grids";
  EXPECT_TRUE(cell.isZoomed);
  EXPECT_EQ(cell.FrameImage()->color().a, 0.0f);
  // The animator needs a frame to enter the state the lift asked for; the bounce after the release
  // needs one as well.
  world.Frames(1, kFrame);
  EXPECT_TRUE(cell.m_Animator->IsInState("ItemPickup"));
  // Drops the calls made by the press, so the single itemUnselected counted below belongs to the
  // release.
  host->calls.clear();
  Release();
  EXPECT_EQ(cell.transform()->parent(), backpack[2]->transform());
  EXPECT_FALSE(cell.isZoomed);
  EXPECT_EQ(cell.FrameImage()->color(), engine::Color::White());
  EXPECT_FALSE(host->selectedItem);
  EXPECT_EQ(host->CountCalls("itemUnselected"), 1);
  world.Frames(1, kFrame);
  EXPECT_TRUE(cell.m_Animator->IsInState("ItemBounce"));
  ledger.ExpectChanges(before, ledger.Take(), {});
}

TEST_F(DragHandlerPressTest, AQuickReleaseKeepsTheSelection) {
  DragHandler& cell = Owned(8, "1", *backpack[2]);
  Press(At(*backpack[2]));
  Wait(0.05f);
  Release();
  // Waits past the time at which a held cell would lift, to show that the release cancelled the
  // pending lift. The selection stays, while releasing a lifted cell clears it.
  Wait(0.3f);
  EXPECT_EQ(cell.transform()->parent(), backpack[2]->transform());
  EXPECT_EQ(host->selectedItem.get(), cell.gameObject());
  EXPECT_FALSE(cell.isZoomed);
}

TEST_F(DragHandlerPressTest, ASwipeSoonAfterTheTouchScrollsTheGridAndLiftsNothing) {
  DragHandler& cell = Owned(6, "2", *backpack[3]);
  const auto before = ledger.Take();
  const engine::Vector3 gridAt = grid->transform()->localPosition();
  const engine::Vector2 from = At(*backpack[3]);
  Press(from);
  MoveTo(from + engine::Vector2(0.0f, 15.0f));
  MoveTo(from + engine::Vector2(0.0f, 45.0f));
  MoveTo(from + engine::Vector2(0.0f, 25.0f));
  // Long enough for a resting finger to have lifted the cell, so the swipe must have called the
  // lift off.
  Wait(0.3f);
  EXPECT_EQ(cell.transform()->parent(), backpack[3]->transform());
  EXPECT_FALSE(cell.isZoomed);
  EXPECT_FALSE(DragHandler::Shared(world).itemBeingDragged);
  // The first event only records where the finger is: +30, then -20.
  EXPECT_FLOAT_EQ(grid->transform()->localPosition().y, gridAt.y + 10.0f);
  Release();
  EXPECT_EQ(cell.transform()->parent(), backpack[3]->transform());
  // The release ends the scroll completely: the mover is hidden and the remembered finger height
  // is back at zero, so the next press does not measure from this one.
  EXPECT_FALSE(mover->activeSelf());
  EXPECT_EQ(cell.mouseStartY, 0.0f);
  ledger.ExpectChanges(before, ledger.Take(), {});
}

}  // namespace
