// The router's part in a search beyond the choice of the loot window: the
// notice when the backpack lacks room, the log of what a search found and
// left, and the player's own former body giving its belongings back into
// their old slots instead of opening a loot window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/characters/PlayerManager.h"
#include "game/windows/WindowProcessor.h"
#include "support/LootWindowsCanvas.h"

namespace {

using inventory_test::kFrame;

// Items of the canvas: the knife and the rifle (weapons, slot 9), canned
// food, a bandage, body armour (the backpack's filler) and the small bag.
constexpr int kKnife = 1;
constexpr int kRifle = 14;
constexpr int kFood = 4;
constexpr int kBandage = 5;
constexpr int kArmour = 11;
constexpr int kBag = 9;
constexpr int kWeaponSlot = 9;

class WindowProcessorSearchTest : public inventory_test::LootWindowsCanvas {
 protected:
  void SetUp() override {
    LootWindowsCanvas::SetUp();
    Text("need_bigger_backpack", "You need a bigger backpack");
    processor = world.CreateObject("Router")->AddComponent<WindowProcessor>();
    processor->measureCanvas = false;
    processor->pickupSmallWindow = small->gameObject();
    processor->pickupFullWindow = full.object;
    world.Frames(1, kFrame);
  }

  // A fresh inventory: `used` backpack cells taken by body armour.
  void FillBackpack(int used) {
    for (const auto& row : Inventory()) metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    for (int i = 0; i < used; ++i) Own(kArmour, "1", 0);
  }
  void Search(Status status, engine::GameObject* object, const Loot& loot) {
    journal->heard.clear();
    recorder->Clear();
    G::O->EventsServer->Invoke(
        SearchCorpseEvent{.status = status, .gameObject = object, .lootItems = loot});
    world.Frames(1, kFrame);
  }
  // The player's former body: on its layer, with its belongings and their old places.
  engine::GameObject* FormerBody(Loot belongings) {
    engine::GameObject* dead = world.CreateObject("PlayerDeadBody");
    dead->SetActive(false);
    dead->SetLayer(WindowProcessor::kFormerBodyLayer);
    dead->AddComponent<PlayerManager>()->lootDropWithPlacementForDorbesh = std::move(belongings);
    return dead;
  }
  std::vector<std::string> Heard() const {
    std::vector<std::string> heard;
    for (const SearchCorpseEvent& ev : journal->heard)
      heard.push_back(std::string(EnumText(ev.status)) + " " + std::to_string(ev.lootItems.size()));
    return heard;
  }
  int RowsAt(int item, int placement) {
    int rows = 0;
    for (const auto& row : Inventory())
      rows += row->item_id == item && row->placement == placement ? 1 : 0;
    return rows;
  }
  bool AnyLootWindowOpen() const {
    return small->gameObject()->activeSelf() || full.object->activeSelf();
  }

  WindowProcessor* processor = nullptr;
};

TEST_F(WindowProcessorSearchTest, TheStartOfASearchShortOfRoomTellsThePlayer) {
  const struct {
    const char* name;
    int used;
    bool bag;
    Loot loot;
    const char* image;  // of the notice; none when it does not come
  } cases[] = {
      {"three new items, two free cells, no backpack",
       6,
       false,
       {Record(kFood), Record(kBandage), Record(kRifle)},
       "Equipment/BackPack 7_1"},
      {"one new item, no free cell of the small bag",
       12,
       true,
       {Record(kFood)},
       "Equipment/Small bag"},
      {"a held item and money need no cell", 8, false, {Record(kArmour), Money(30)}, nullptr},
      {"two new items, two free cells", 6, false, {Record(kFood), Record(kBandage)}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillBackpack(c.used);
    if (c.bag) Own(kBag, "1", 5);
    Search(Status::StartSearch, crate, c.loot);
    EXPECT_FALSE(AnyLootWindowOpen());
    if (!c.image) {
      EXPECT_TRUE(recorder->notices.empty());
      continue;
    }
    ASSERT_EQ(recorder->notices.size(), 1u);
    EXPECT_EQ(recorder->notices[0].image, c.image);
    EXPECT_EQ(recorder->notices[0].text, "You need a bigger backpack");
    EXPECT_EQ(recorder->notices[0].duration, 3.0f);
  }
  EXPECT_TRUE(Logged("LOOT START: 3"));
  EXPECT_TRUE(Logged("FOUND ITEM: 14"));
}

TEST_F(WindowProcessorSearchTest, TheEndOfASearchLogsWhatIsLeft) {
  FillBackpack(8);
  Search(Status::EndSearch, crate, {Record(kFood), Money(12)});
  EXPECT_TRUE(Logged("LOOT LEFT: 2"));
  EXPECT_TRUE(Logged("FOUND ITEM: 4"));
  EXPECT_TRUE(recorder->notices.empty());
  EXPECT_FALSE(AnyLootWindowOpen());
}

TEST_F(WindowProcessorSearchTest, TheFormerBodyGivesItsBelongingsBack) {
  const struct {
    const char* name;
    int used;          // backpack cells taken
    bool knifeInSlot;  // the weapon slot taken by a knife before the search
    Loot belongings;
    bool returned;
    int rifleAt;  // where the rifle is afterwards (-1: nowhere)
  } cases[] = {
      {"the rifle into its empty slot, no cell needed",
       8,
       false,
       {Record(kRifle, "1.9", kWeaponSlot)},
       true,
       kWeaponSlot},
      {"its slot taken: the rifle to the backpack",
       7,
       true,
       {Record(kRifle, "1.9", kWeaponSlot)},
       true,
       0},
      {"its slot taken and no cell: all stays",
       8,
       true,
       {Record(kRifle, "1.9", kWeaponSlot), Record(kBandage, "2")},
       false,
       -1},
      {"a place above the slots is the backpack's", 7, false, {Record(kRifle, "1", 13)}, true, 0},
      {"item 0 is skipped",
       8,
       false,
       {Record(0, "5", 0), Record(kRifle, "1", kWeaponSlot)},
       true,
       kWeaponSlot},
      // One new item and one held: counting the held one's extra cell would
      // ask for two, but one is needed and one is free.
      {"a held item needs no cell", 7, false, {Record(kArmour), Record(kFood)}, true, -1},
      // Two new items and one free cell: the held item's extra cell must not make room.
      {"the held item's cell is not counted twice",
       7,
       false,
       {Record(kArmour), Record(kFood), Record(kBandage)},
       false,
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillBackpack(c.used);
    if (c.knifeInSlot) Own(kKnife, "1", kWeaponSlot);
    engine::GameObject* dead = FormerBody(c.belongings);
    Search(Status::ShowWindow, dead, {Record(kKnife)});
    EXPECT_FALSE(AnyLootWindowOpen());
    if (c.returned) {
      EXPECT_EQ(Heard(), (std::vector<std::string>{"ShowWindow 1", "EndSearch 0"}));
      EXPECT_EQ(recorder->Count("Dressing"), 1);
      for (const auto& record : c.belongings) {
        if (record->item_id > 0) {
          EXPECT_GT(player->checkAvailableItems(record->item_id), 0);
        }
      }
    } else {
      EXPECT_EQ(Heard(), (std::vector<std::string>{"ShowWindow 1", "EndSearch 1"}));
      EXPECT_EQ(recorder->Count("Dressing"), 0);
      EXPECT_EQ(recorder->notices.size(), 1u);
      EXPECT_EQ(player->checkAvailableItems(kBandage), 0);
      EXPECT_EQ(player->checkAvailableItems(kFood), 0);
    }
    if (c.rifleAt >= 0) {
      EXPECT_EQ(RowsAt(kRifle, c.rifleAt), 1);
    } else {
      EXPECT_EQ(player->checkAvailableItems(kRifle), 0);
    }
    EXPECT_EQ(RowsAt(0, 0), 0);
    world.DestroyImmediate(dead);
  }
  EXPECT_TRUE(Logged("CORPSE FOUND: 14 IN SLOT: 9"));
  EXPECT_TRUE(Logged("CORPSE FOUND: item 0 skipped"));
  EXPECT_TRUE(Logged("neededSlots: 2"));
}

}  // namespace
