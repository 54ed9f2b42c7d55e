// The router's part in a search: the loot window that fits the room in the
// backpack, the notice when the room lacks, and the player's own former body
// giving its belongings back into their old slots.

#include "game/windows/WindowProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/characters/PlayerManager.h"
#include "game/events/EventsServer.h"
#include "game/inventory/PickupSmall.h"
#include "game/inventory/ShowInventory.h"
#include "support/InventoryCanvas.h"
#include "support/PlayerDataWorld.h"

namespace {

using Loot = std::vector<std::shared_ptr<MetricsTypes::Inventory>>;
constexpr int kRifle = 40;
constexpr int kKnife = 41;

std::shared_ptr<MetricsTypes::Inventory> Record(int item, const char* count, int placement = 0) {
  auto row = std::make_shared<MetricsTypes::Inventory>();
  row->item_id = item;
  row->count = count;
  row->placement = placement;
  return row;
}

// Notes the searches raised: their status and how many loot records they carry.
class SearchProbe : public engine::Behaviour {
 public:
  std::vector<std::string> seen;
  void OnSearch(SearchCorpseEvent& ev) {
    seen.push_back(std::string(EnumText(ev.status)) + " " + std::to_string(ev.lootItems.size()));
  }
};

class WindowProcessorSearchTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    inventory_test::MakeItemFactory(world);
    Text("need_bigger_backpack", "You need a bigger backpack");
    for (int id = 1; id <= 12; ++id) Item(id, "thing" + std::to_string(id), 0);
    Item(kRifle, "rifle", 8);
    Item(kKnife, "knife", 8);
    Item(50, "bag", 5, 2);
    windows = world.CreateObject("Windows");
    router = windows->AddComponent<WindowProcessor>();
    small = world.CreateObject("PickupSmallWindow", windows)->AddComponent<PickupSmall>();
    router->pickupSmallWindow = small->gameObject();
    // The loot panel is heard while shut, as the inventory window it lies in.
    engine::GameObject* shut = world.CreateObject("InventoryPickup", windows);
    shut->SetActive(false);
    panel = shut->AddComponent<ShowInventory>();
    router->pickupFullWindow = panel->gameObject();
    probe = world.CreateObject("SearchProbe")->AddComponent<SearchProbe>();
    G::O->EventsServer->AddListener(probe, &SearchProbe::OnSearch);
  }
  // `used` of the eight backpack places taken by items 1, 2, ...
  void FillBackpack(int used) {
    for (int id = 1; id <= used; ++id) Own(id, "1", 0);
  }
  void Search(SearchCorpseEvent::Status status, engine::GameObject* object, Loot loot) {
    probe->seen.clear();
    recorder->Clear();
    G::O->EventsServer->Invoke(
        SearchCorpseEvent{.status = status, .gameObject = object, .lootItems = std::move(loot)});
  }
  // The player's former body: on its layer, with its belongings and their old places.
  engine::GameObject* FormerBody(Loot belongings) {
    engine::GameObject* body = world.CreateObject("PlayerDeadBody");
    body->SetActive(false);
    body->SetLayer(WindowProcessor::kFormerBodyLayer);
    body->AddComponent<PlayerManager>()->lootDropWithPlacementForDorbesh = std::move(belongings);
    return body;
  }
  int RowsAt(int item, int placement) {
    int rows = 0;
    for (const auto& row : Inventory())
      rows += row->item_id == item && row->placement == placement ? 1 : 0;
    return rows;
  }

  engine::GameObject* windows = nullptr;
  WindowProcessor* router = nullptr;
  PickupSmall* small = nullptr;
  ShowInventory* panel = nullptr;
  SearchProbe* probe = nullptr;
};

TEST_F(WindowProcessorSearchTest, TheLootWindowThatFitsTheRoom) {
  engine::GameObject* corpse = world.CreateObject("Zombie");
  const struct {
    const char* name;
    SearchCorpseEvent::Status status;
    Loot loot;
    bool small, panel, notice;
  } cases[] = {
      {"three new items, two places: the loot panel",
       SearchCorpseEvent::Status::ShowWindow,
       {Record(20, "1"), Record(21, "1"), Record(22, "1")},
       false,
       true,
       false},
      {"one of them held: the small window",
       SearchCorpseEvent::Status::ShowWindow,
       {Record(1, "1"), Record(21, "1"), Record(22, "1")},
       true,
       false,
       false},
      {"money needs no place",
       SearchCorpseEvent::Status::ShowWindow,
       {Record(0, "1", 35), Record(21, "1"), Record(22, "1")},
       true,
       false,
       false},
      {"two new items: the small window",
       SearchCorpseEvent::Status::ShowWindow,
       {Record(21, "1"), Record(22, "1")},
       true,
       false,
       false},
      {"the start of a search short of room: only the notice",
       SearchCorpseEvent::Status::StartSearch,
       {Record(20, "1"), Record(21, "1"), Record(22, "1")},
       false,
       false,
       true},
      {"the start of a search with room",
       SearchCorpseEvent::Status::StartSearch,
       {Record(21, "1"), Record(22, "1")},
       false,
       false,
       false},
      {"the end of a search",
       SearchCorpseEvent::Status::EndSearch,
       {Record(20, "1"), Record(21, "1"), Record(22, "1")},
       false,
       false,
       false},
  };
  FillBackpack(6);
  StartPlayer();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    small->pickupsAsked.clear();
    panel->pickupsAsked.clear();
    Search(c.status, corpse, c.loot);
    EXPECT_EQ(small->pickupsAsked.size(), c.small ? 1u : 0u);
    EXPECT_EQ(panel->pickupsAsked.size(), c.panel ? 1u : 0u);
    for (const auto* asked : {&small->pickupsAsked, &panel->pickupsAsked}) {
      if (!asked->empty()) {
        EXPECT_EQ(asked->front().lootItems, c.loot);
      }
    }
    EXPECT_EQ(recorder->Count("Info"), c.notice ? 1 : 0);
  }
  EXPECT_TRUE(Logged("FREE SLOTS :2 <> 3"));
  EXPECT_TRUE(Logged("LOOT START: 3"));
  EXPECT_TRUE(Logged("LOOT LEFT: 3"));
  EXPECT_TRUE(Logged("FOUND ITEM: 22"));
}

TEST_F(WindowProcessorSearchTest, TheNoticeShowsTheWornBackpack) {
  const struct {
    const char* name;
    bool bag;
    const char* image;
  } cases[] = {{"no backpack", false, "Equipment/BackPack 7_1"}, {"a bag", true, "Equipment/bag"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& row : Inventory()) metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    FillBackpack(c.bag ? 10 : 8);
    if (c.bag) Own(50, "1", 5);
    StartPlayer();
    Search(SearchCorpseEvent::Status::StartSearch, nullptr, {Record(20, "1")});
    ASSERT_EQ(recorder->notices.size(), 1u);
    EXPECT_EQ(recorder->notices[0].image, c.image);
    EXPECT_EQ(recorder->notices[0].text, "You need a bigger backpack");
    EXPECT_EQ(recorder->notices[0].duration, 3.0f);
  }
}

TEST_F(WindowProcessorSearchTest, TheFormerBodyGivesItsBelongingsBack) {
  const struct {
    const char* name;
    int used;           // backpack places taken
    bool rifleInSlot9;  // slot 9 taken by a knife before the search
    Loot belongings;
    bool returned;
    int rifleSlot;  // where the rifle is afterwards (-1: nowhere)
  } cases[] = {
      {"the rifle into its empty slot, no place needed",
       8,
       false,
       {Record(kRifle, "1.9", 9)},
       true,
       9},
      {"its slot taken: the rifle to the backpack", 7, true, {Record(kRifle, "1.9", 9)}, true, 0},
      {"its slot taken and no place: all stays",
       8,
       true,
       {Record(kRifle, "1.9", 9), Record(20, "2")},
       false,
       -1},
      {"a place above the slots is the backpack's", 7, false, {Record(kRifle, "1", 13)}, true, 0},
      {"item 0 is skipped", 8, false, {Record(0, "5", 0), Record(kRifle, "1", 9)}, true, 9},
      // One new item and one held (item 1): two places would be counted with
      // the held one's extra place, but one is needed and one is free.
      {"a held item needs no place", 7, false, {Record(1, "1"), Record(20, "1")}, true, -1},
      // Two new items and only one place: the held item's extra place must not make room.
      {"the held item's place is not counted twice",
       7,
       false,
       {Record(1, "1"), Record(20, "1"), Record(21, "1")},
       false,
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& row : Inventory()) metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    FillBackpack(c.used);
    if (c.rifleInSlot9) Own(kKnife, "1", 9);
    StartPlayer();
    const Loot searched{Record(kKnife, "1")};
    engine::GameObject* body = FormerBody(c.belongings);
    Search(SearchCorpseEvent::Status::ShowWindow, body, searched);
    EXPECT_TRUE(small->pickupsAsked.empty());
    EXPECT_TRUE(panel->pickupsAsked.empty());
    if (c.returned) {
      EXPECT_EQ(probe->seen, (std::vector<std::string>{"ShowWindow 1", "EndSearch 0"}));
      EXPECT_EQ(recorder->Count("Dressing"), 1);
      for (const auto& record : c.belongings) {
        if (record->item_id > 0) {
          EXPECT_GT(player->checkAvailableItems(record->item_id), 0);
        }
      }
    } else {
      EXPECT_EQ(probe->seen, (std::vector<std::string>{"ShowWindow 1", "EndSearch 1"}));
      EXPECT_EQ(recorder->Count("Dressing"), 0);
      EXPECT_EQ(recorder->Count("Info"), 1);
      EXPECT_EQ(player->checkAvailableItems(20), 0);
    }
    if (c.rifleSlot >= 0) {
      EXPECT_EQ(RowsAt(kRifle, c.rifleSlot), 1);
    } else {
      EXPECT_EQ(player->checkAvailableItems(kRifle), 0);
    }
    EXPECT_EQ(RowsAt(0, 0), 0);
    world.DestroyImmediate(body);
  }
  EXPECT_TRUE(Logged("CORPSE FOUND: 40 IN SLOT: 9"));
  EXPECT_TRUE(Logged("CORPSE FOUND: item 0 skipped"));
  EXPECT_TRUE(Logged("neededSlots: 2"));
}

}  // namespace
