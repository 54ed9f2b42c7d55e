// What a dragged item cell released over a slot does: land, swap, eat,
// split, go to the trash or go home, and what the inventory table holds after.

#include "game/inventory/Slot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InventoryCanvas.h"
#include "support/InventoryLedger.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::kFrame;
using Ledger = InventoryLedger;

// One inventory row reduced to the columns a drop may change. The count stays text, so "2.45" has
// to match digit for digit.
struct Stored {
  int item_id;
  std::string count;
  int placement;
  bool operator==(const Stored&) const = default;
};

// Lets gtest print a readable row when a comparison fails. It must stay in the namespace of
// Stored, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Stored& row) {
  return out << "{" << row.item_id << ", " << row.count << ", " << row.placement << "}";
}

// A cell laid out before the drag: a stored row at the slot's placement, or
// (loot) a row held in memory only; item 0 is money of `count`.
struct Lay {
  int item;
  // Whole pieces before the point and the durability of a worn piece after it: "5.45" is drawn as
  // 5 with durability 45. For money this is the amount.
  const char* count;
  const char* slot;
  bool loot = false;
};

class SlotDropTest : public inventory_test::InventoryCanvas {
 protected:
  void SetUp() override {
    InventoryCanvas::SetUp();
    // The extra slot is found by its name, which has to match the "Loot0" used in the layouts.
    engine::GameObject* loot = factory->GenerateSlotObject(0);
    loot->SetName("Loot0");
    loot->transform()->SetParent(host->transform(), false);
    interface_test::RectOf(loot)->SetAnchoredPosition({700.0f, -450.0f});
  }

  // The name must belong to an object with a Slot, since the result is dereferenced unchecked.
  Slot& Named(const std::string& name) { return *world.Find(name)->GetComponent<Slot>(); }

  void LayOut(const std::vector<Lay>& cells) {
    for (const Lay& lay : cells) {
      Slot& slot = Named(lay.slot);
      // Money takes the in-memory path below whether or not loot is set, so it never gets a row
      // from Owned.
      if (!lay.loot && lay.item != 0) {
        Owned(lay.item, lay.count, slot);
        continue;
      }
      MetricsTypes::Inventory row;
      row.item_id = lay.item;
      row.count = lay.item == 0 ? "0" : lay.count;
      // A money row carries its amount in placement and "0" as its count: "120" becomes placement
      // 120. The text must be a number, or std::stoi throws.
      row.placement = lay.item == 0 ? std::stoi(lay.count) : 0;
      DragHandler& cell =
          *factory->GenerateItemObject(0, &row, false, false)->GetComponent<DragHandler>();
      cell.MoveInto(slot);
      // These flags are set by hand after the move: money can be collected but not dragged, any
      // other loot the reverse.
      cell.isMoneyItem = lay.item == 0;
      cell.isDraggable = lay.item != 0;
      world.Frames(1, kFrame);
    }
  }

  // Every cell and row gone, the balance at 0.
  void Clean() {
    for (engine::GameObject* cell : world.FindGameObjectsWithTag(DragHandler::kTag))
      cell->GetComponent<DragHandler>()->RemoveFromScene();
    metrics().DeleteTableData(Inventory());
    SetVariable("wood_rubles", 0);
    // The wait comes before the two clears, so whatever is still recorded while things settle is
    // wiped too and cannot reach the next case's counts.
    Wait(1.0f);
    recorder->Clear();
    host->calls.clear();
  }

  // Rows come in table order, so expected lists depend on order: after a split the shortened stack
  // comes first and the new row second.
  std::vector<Stored> Rows() {
    std::vector<Stored> rows;
    for (const auto& row : Inventory()) rows.push_back({row->item_id, row->count, row->placement});
    return rows;
  }
  // Gives 0 for a free slot, which is how the case table writes an empty one.
  int ItemIn(const std::string& slot) {
    DragHandler* cell = Named(slot).ItemCell();
    return cell ? cell->dictData.id : 0;
  }

  // Works on the metrics file itself, so it compares what was stored and not what the cells show.
  Ledger ledger{folder.File("metrics.db")};
};

TEST_F(SlotDropTest, EveryDropRuleWritesWhatItShowsAndNothingElse) {
  struct Case {
    const char* name;
    std::vector<Lay> lay;
    const char* from;
    const char* to;  // nullptr: released over no slot
    // The whole table after the drop, so a stray extra row fails the case as well.
    std::vector<Stored> rows;
    std::vector<std::pair<const char*, int>> cells;  // slot, item of its cell (0: free)
    // Net differences, with an empty list meaning that nothing may change. Eating the last piece
    // lists both a piece and a row lost; a split lists one more row, as the pieces still add up.
    std::vector<Ledger::Change> changes;
  };
  // Backpack rows all have placement 0 whichever slot shows them, so a swap inside the backpack
  // changes no row. A split moves the bigger half in whole pieces and leaves the fraction behind:
  // 5 gives 2 and 3, 5.45 gives 2.45 and 3, 1.45 gives 0.45 and 1.
  const Case cases[] = {
      {"a helmet lands on the empty helmet slot",
       {{8, "1", "Backpack0"}},
       "Backpack0",
       "Slot1",
       {{8, "1", 1}},
       {{"Slot1", 8}, {"Backpack0", 0}},
       {{Ledger::RowsOf(8, 0), -1}, {Ledger::RowsOf(8, 1), 1}}},
      {"a helmet is refused by the boots slot",
       {{8, "1", "Backpack0"}},
       "Backpack0",
       "Slot4",
       {{8, "1", 0}},
       {{"Backpack0", 8}, {"Slot4", 0}},
       {}},
      {"two backpack items swap and stay in the backpack",
       {{6, "2", "Backpack0"}, {4, "3", "Backpack1"}},
       "Backpack0",
       "Backpack1",
       {{6, "2", 0}, {4, "3", 0}},
       {{"Backpack1", 6}, {"Backpack0", 4}},
       {}},
      {"a helmet dropped on the worn one sends that one to the backpack",
       {{8, "1", "Backpack2"}, {16, "0.95", "Slot1"}},
       "Backpack2",
       "Slot1",
       {{8, "1", 1}, {16, "0.95", 0}},
       {{"Slot1", 8}, {"Backpack2", 16}},
       {{Ledger::RowsOf(8, 0), -1},
        {Ledger::RowsOf(8, 1), 1},
        {Ledger::RowsOf(16, 1), -1},
        {Ledger::RowsOf(16, 0), 1}}},
      {"an item dropped on money in a loot slot collects it and takes its place",
       {{6, "2", "Backpack0"}, {0, "120", "Loot0", true}},
       "Backpack0",
       "Loot0",
       {{6, "2", 0}},
       {{"Loot0", 6}, {"Backpack0", 0}},
       {{Ledger::kWood, 120}}},
      {"a worn helmet lands in the backpack",
       {{8, "1", "Slot1"}},
       "Slot1",
       "Backpack3",
       {{8, "1", 0}},
       {{"Backpack3", 8}, {"Slot1", 0}},
       {{Ledger::RowsOf(8, 0), 1}, {Ledger::RowsOf(8, 1), -1}}},
      {"the any-item slot takes any item",
       {{6, "2", "Backpack0"}},
       "Backpack0",
       "AnyItemSlot",
       {{6, "2", 0}},
       {{"AnyItemSlot", 6}, {"Backpack0", 0}},
       {}},
      {"a stack of 5 splits into 2 left and 3 in the first free slot",
       {{6, "5", "Backpack0"}},
       "Backpack0",
       "SplitZone",
       {{6, "2", 0}, {6, "3", 0}},
       {{"Backpack0", 6}, {"Backpack1", 6}},
       {{Ledger::RowsOf(6, 0), 1}}},
      {"a split keeps the durability digit for digit",
       {{6, "5.45", "Backpack0"}},
       "Backpack0",
       "SplitZone",
       {{6, "2.45", 0}, {6, "3", 0}},
       {{"Backpack0", 6}, {"Backpack1", 6}},
       {{Ledger::RowsOf(6, 0), 1}}},
      {"a stack of 1.45 splits into 0.45 and 1",
       {{6, "1.45", "Backpack0"}},
       "Backpack0",
       "SplitZone",
       {{6, "0.45", 0}, {6, "1", 0}},
       {{"Backpack0", 6}, {"Backpack1", 6}},
       {{Ledger::RowsOf(6, 0), 1}}},
      {"a stack of 1 does not split",
       {{6, "1", "Backpack0"}},
       "Backpack0",
       "SplitZone",
       {{6, "1", 0}},
       {{"Backpack0", 6}, {"Backpack1", 0}},
       {}},
      {"the last piece of food is eaten with its row",
       {{4, "1", "Backpack0"}},
       "Backpack0",
       "EatZone",
       {},
       {{"Backpack0", 0}},
       {{Ledger::CountOf(4), -1}, {Ledger::RowsOf(4, 0), -1}}},
      {"one of four pieces of food is eaten and the rest goes home",
       {{4, "4", "Backpack0"}},
       "Backpack0",
       "EatZone",
       {{4, "3", 0}},
       {{"Backpack0", 4}},
       {{Ledger::CountOf(4), -1}}},
      {"medicine is eaten too",
       {{5, "2.5", "Backpack0"}},
       "Backpack0",
       "EatZone",
       {{5, "1.5", 0}},
       {{"Backpack0", 5}},
       {{Ledger::CountOf(5), -1}}},
      {"no plank is eaten",
       {{6, "2", "Backpack0"}},
       "Backpack0",
       "EatZone",
       {{6, "2", 0}},
       {{"Backpack0", 6}},
       {}},
      {"a plank goes to the trash with its row",
       {{6, "2", "Backpack0"}},
       "Backpack0",
       "TrashZone",
       {},
       {{"Backpack0", 0}},
       {{Ledger::CountOf(6), -2}, {Ledger::RowsOf(6, 0), -1}}},
      {"an item of strength type 5 stays out of the trash",
       {{10, "1", "Backpack0"}},
       "Backpack0",
       "TrashZone",
       {{10, "1", 0}},
       {{"Backpack0", 10}},
       {}},
      {"a loot cell moves into the backpack and stores nothing",
       {{6, "2", "Loot0", true}},
       "Loot0",
       "Backpack4",
       {},
       {{"Backpack4", 6}, {"Loot0", 0}},
       {}},
      {"a loot cell is neither split nor thrown away",
       {{6, "4", "Loot0", true}},
       "Loot0",
       "SplitZone",
       {},
       {{"Loot0", 6}},
       {}},
      {"a release over no slot sends the cell home",
       {{6, "2", "Backpack0"}},
       "Backpack0",
       nullptr,
       {{6, "2", 0}},
       {{"Backpack0", 6}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayOut(c.lay);
    // Taken after the layout, so the rows just laid out are not counted as changes.
    const auto before = ledger.Take();
    // The fixed point stands for a release over no slot.
    Drag(At(Named(c.from)), c.to ? At(Named(c.to)) : engine::Vector2(1000.0f, 100.0f));
    // Gives moved and returning cells time to arrive before the slots are read.
    Wait(0.6f);
    EXPECT_EQ(Rows(), c.rows);
    for (const auto& [slot, item] : c.cells) EXPECT_EQ(ItemIn(slot), item) << slot;
    ledger.ExpectChanges(before, ledger.Take(), c.changes);
    // The drag state has to be cleared after every outcome, refused drops and releases over
    // nothing included.
    EXPECT_FALSE(mover->activeSelf());
    EXPECT_FALSE(DragHandler::Shared(world).itemBeingDragged);
    // The slot asks for the header refresh, so a refused drop still causes one and a release over
    // no slot causes none.
    EXPECT_EQ(host->CountCalls("updateInventoryHeader"), c.to ? 1 : 0);
    // All cases share one scene and one table, so leftovers would shift the rows and free slots of
    // the next.
    Clean();
  }
}

TEST_F(SlotDropTest, SplitHalvesAreWholeCellsOfTheirOwn) {
  LayOut({{6, "5.45", "Backpack0"}});
  Drag(At(Named("Backpack0")), At(Named("SplitZone")));
  DragHandler& rest = *Named("Backpack0").ItemCell();
  DragHandler& half = *Named("Backpack1").ItemCell();
  // The worn piece stays with the old stack: 2.45 shows as 2 with durability 45, while the 3 split
  // off are at full durability.
  EXPECT_EQ(rest.durabiltyValue, 45);
  EXPECT_EQ(rest.countCurrent->GetComponent<engine::Text>()->text(), "2");
  EXPECT_EQ(half.durabiltyValue, 100);
  EXPECT_TRUE(half.isDraggable);
  EXPECT_TRUE(half.countBlock->activeSelf());
  EXPECT_EQ(half.scrollContent.get(), grid);
  // The new cell must be tied to the row added by the split, the last in the table. Sharing the
  // old row would mix up later changes to the two stacks.
  EXPECT_EQ(half.rowData->id, Inventory().back()->id);
  EXPECT_TRUE(world.log().Contains("DIV: 3 = 2.45"));
}

TEST_F(SlotDropTest, ASplitWithNoFreeBackpackSlotChangesNothing) {
  LayOut({{6, "5", "Backpack0"}});
  // With the stack in slot 0, this fills every other backpack slot. The temporary name string
  // lives until LayOut returns, which is as long as Lay needs its pointer.
  for (int i = 1; i < inventory_test::kBackpackSlots; ++i)
    LayOut({{4, "1", ("Backpack" + std::to_string(i)).c_str()}});
  const auto before = ledger.Take();
  Drag(At(Named("Backpack0")), At(Named("SplitZone")));
  // With nowhere to put the second half, the first must not be shortened either, or pieces would
  // be lost.
  ledger.ExpectChanges(before, ledger.Take(), {});
  EXPECT_EQ(ItemIn("Backpack0"), 6);
}

TEST_F(SlotDropTest, MoneyIsCollectedOnce) {
  LayOut({{6, "2", "Backpack0"}, {0, "120", "Loot0", true}});
  // Fetched before the drag, because afterwards Loot0 holds the plank.
  DragHandler& money = *Named("Loot0").ItemCell();
  const double balance = Variable("wood_rubles");
  Drag(At(Named("Backpack0")), At(Named("Loot0")));
  // The drop has already paid and switched the flag off, so the click and the direct call below
  // must add nothing: the balance grows by 120 once.
  EXPECT_FALSE(money.isMoneyItem);
  money.ObjectClick();
  money.CollectMoney();
  EXPECT_EQ(Variable("wood_rubles"), balance + 120);
  EXPECT_EQ(recorder->Count("GetMoney 120"), 1);
  // It flies to the balance and goes.
  engine::Ref<engine::GameObject> flying = money.gameObject();
  EXPECT_EQ(flying->transform()->parent(), windows->transform());
  EXPECT_TRUE(world.RunUntil(
      600, [&] { return !flying; }, kFrame));
}

TEST_F(SlotDropTest, MoneyBelowOneIgnoresTaps) {
  LayOut({{0, "0", "Loot0", true}});
  DragHandler& money = *Named("Loot0").ItemCell();
  const auto before = ledger.Take();
  Tap(At(Named("Loot0")));
  // An amount of 0 is not collected: the cell keeps its flag, stays in its slot and leaves the
  // ledger alone.
  EXPECT_TRUE(money.isMoneyItem);
  ledger.ExpectChanges(before, ledger.Take(), {});
  EXPECT_EQ(money.transform()->parent(), Named("Loot0").transform());
}

TEST_F(SlotDropTest, ADropWithoutADraggedCellOnlyRefreshesTheHeader) {
  LayOut({{6, "2", "Backpack0"}});
  const auto before = ledger.Take();
  const engine::Vector2 at = At(Named("Backpack0"));
  Press(at);
  // The finger moves up at once, without the 0.2 second hold that the slot mover test uses, so no
  // cell is picked up. The release still reaches the slot as a drop.
  MoveTo(at + engine::Vector2(0.0f, 20.0f));
  MoveTo(at);
  // Cleared just before the release, so the single refresh counted below comes from the drop
  // itself.
  host->calls.clear();
  Release();
  EXPECT_EQ(host->CountCalls("updateInventoryHeader"), 1);
  EXPECT_EQ(ItemIn("Backpack0"), 6);
  ledger.ExpectChanges(before, ledger.Take(), {});
  EXPECT_TRUE(world.log().Contains("SLOT TAKEN: "));
}

TEST_F(SlotDropTest, TheSlotMoverTrailsTheFingerForSixtyUnitsThenMarksTheStartSlot) {
  LayOut({{6, "2", "Backpack0"}});
  const engine::Vector2 from = At(Named("Backpack0"));
  Press(from);
  // The hold before the first move lets the cell be picked up.
  Wait(0.2f);
  MoveTo(from + engine::Vector2(20.0f, 0.0f));
  auto* frame = mover->GetComponent<SlotMover>();
  ASSERT_TRUE(mover->activeSelf());
  EXPECT_FALSE(frame->lockTarget);
  EXPECT_FLOAT_EQ(frame->targetX, from.x + 20.0f);
  // The frame glides to its target and does not jump, so its position is checked only after a
  // second and with a tolerance.
  Wait(1.0f);
  EXPECT_NEAR(mover->transform()->position().x, from.x + 20.0f, 0.5f);
  // One unit past the limit of 60: the target goes back to the start slot and is locked there.
  MoveTo(from + engine::Vector2(61.0f, 0.0f));
  Wait(0.1f);
  EXPECT_TRUE(frame->lockTarget);
  EXPECT_FLOAT_EQ(frame->targetX, from.x);
  // Back within 60 units, but the lock holds until the release, so the frame stays on the start
  // slot.
  MoveTo(from + engine::Vector2(30.0f, 0.0f));
  Wait(1.0f);
  EXPECT_FLOAT_EQ(frame->targetX, from.x) << "a locked frame is no longer fed";
  EXPECT_NEAR(mover->transform()->position().x, from.x, 0.5f);
  EXPECT_TRUE(mover->activeSelf());
  Release();
  EXPECT_FALSE(mover->activeSelf());
}

}  // namespace
