/*
 * Presents loot to a WindowProcessor and checks which of the two loot windows becomes active, the
 * small one or the full one. The fixture puts the router on its own object and hands it both
 * windows before the first frame runs. One test refills the backpack for each case and compares
 * the logged room count with the window that opened; the other sends four statuses that must leave
 * both windows shut.
 */
#include <gtest/gtest.h>

#include "game/windows/WindowProcessor.h"
#include "support/LootWindowsCanvas.h"

namespace {

using inventory_test::kFrame;

class WindowProcessorLootTest : public inventory_test::LootWindowsCanvas {
 protected:
  void SetUp() override {
    LootWindowsCanvas::SetUp();
    processor = world.CreateObject("Router")->AddComponent<WindowProcessor>();
    processor->pickupSmallWindow = small->gameObject();
    processor->pickupFullWindow = full.object;
    world.Frames(1, kFrame);
  }

  WindowProcessor* processor = nullptr;
};

TEST_F(WindowProcessorLootTest, ShowWindowOpensTheSmallWindowWhenEveryRecordFindsRoom) {
  struct Case {
    const char* name;
    int free;
    bool holdsPlank;
    Loot loot;
    bool small;
    // Room found, then the number of records: one free cell plus a money record gives 2 for 2
    // records, so the small window opens. Ten rows in eight cells count as 0 free, not -2, so one
    // held item still gives 1.
    const char* logged;
  };
  const Case cases[] = {
      {"a new item and money, one free cell",
       1,
       false,
       {Record(4), Money(20)},
       true,
       "FREE SLOTS :2 <> 2"},
      {"a held item and money, no free cell",
       0,
       true,
       {Record(6), Money(20)},
       true,
       "FREE SLOTS :2 <> 2"},
      {"a new item, no free cell", 0, false, {Record(4)}, false, "FREE SLOTS :0 <> 1"},
      {"two new items, one free cell",
       1,
       false,
       {Record(4), Record(8)},
       false,
       "FREE SLOTS :1 <> 2"},
      // Ten rows in the eight cells: full, yet a held item still stacks.
      {"a held item, two rows over the cells", -2, true, {Record(6)}, true, "FREE SLOTS :1 <> 1"},
      {"a new item, two rows over the cells", -2, false, {Record(4)}, false, "FREE SLOTS :0 <> 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& row : Inventory()) metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    for (int i = 0; i < 8 - c.free; ++i) Own(c.holdsPlank ? 6 : 11, "1", 0);
    ShowLoot(c.loot, false, false);
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(small->gameObject()->activeSelf(), c.small);
    EXPECT_EQ(full.object->activeSelf(), !c.small);
    // Both windows are closed before the next case, so that its result cannot come from a window
    // left active by this one.
    small->closePickup();
    full.window->closePickup();
    world.Frames(1, kFrame);
  }
}

TEST_F(WindowProcessorLootTest, OtherStatusesOpenNoLootWindow) {
  for (auto status :
       {Status::StartSearch, Status::EndSearch, Status::CancelSearch, Status::EndReading}) {
    SearchCorpseEvent ev;
    ev.status = status;
    ev.gameObject = crate;
    ev.lootItems = {Record(4)};
    G::O->EventsServer->Invoke(ev);
  }
  world.Frames(1, kFrame);
  EXPECT_FALSE(small->gameObject()->activeSelf());
  EXPECT_FALSE(full.object->activeSelf());
}

}  // namespace
