#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/characters/BaseCharacterManager.h"
#include "support/CharacterTestWorld.h"

namespace {

using character_test::CharacterWorld;
using Status = BaseCharacterManager::ChestStatus;

constexpr int kChestID = 1;
constexpr std::int32_t kNow = 1700000000;  // the test clock

class ChestTest : public CharacterWorld {
 protected:
  // A wooden chest as the level builds it: a countdown child "timer/Text (TMP)", hidden.
  CharacterManager* Chest(std::vector<int> prizes = {4, 5}) {
    return Creature("Chest", "Enemy", {0, 0, 2}, [&](CharacterManager& c) {
      c.isChest = true;
      c.characterID = kChestID;
      c.chestPrizes = prizes;
      c.hp = c.dictHP = 30;
      engine::GameObject* timer = world.CreateObject("timer", c.gameObject());
      world.CreateObject("Text (TMP)", timer)->AddComponent<engine::TextLabel3D>();
      timer->SetActive(false);
    });
  }
  void Store(std::int32_t openTime, int item) {
    auto row = character_test::Row<MetricsTypes::ChestsOpenTime>(kChestID);
    row->open_time = openTime;
    row->item_id = item;
    metrics().AddRowData(row);
  }
  std::shared_ptr<MetricsTypes::ChestsOpenTime> Stored() {
    bool exists = false;
    return metrics().GetRowData<MetricsTypes::ChestsOpenTime>(kChestID, exists);
  }
  std::vector<int> Loot(const BaseCharacterManager& chest) {
    std::vector<int> items;
    for (const auto& row : chest.lootDrop) items.push_back(row->item_id);
    return items;
  }
  bool CountdownShown(const BaseCharacterManager& chest) {
    return chest.chestTimer && chest.chestTimer->activeSelf();
  }
  void EndSearch(BaseCharacterManager& body, BaseCharacterManager::LootList left) {
    G::O->EventsServer->Invoke(SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndSearch,
                                                 .gameObject = body.gameObject(),
                                                 .lootItems = std::move(left)});
  }
};

TEST_F(ChestTest, AFreshChestStoresItsPrizeAndIsReady) {
  CharacterManager* chest = Chest();
  EXPECT_TRUE(chest->lootDrop.empty());  // nothing before the game starts
  StartGame();
  ASSERT_EQ(chest->lootDrop.size(), 1u);
  const int prize = chest->lootDrop[0]->item_id;
  EXPECT_TRUE(prize == 4 || prize == 5);
  EXPECT_EQ(chest->lootDrop[0]->count, "1");
  auto row = Stored();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->open_time, kNow);
  EXPECT_EQ(row->item_id, prize);
  EXPECT_EQ(chest->tag(), "Enemy");
  EXPECT_FALSE(CountdownShown(*chest));
  EXPECT_EQ(chest->chestStatus, Status::Closed);
}

TEST_F(ChestTest, AStoredChestIsReadyOrRefillsByItsOpenTime) {
  struct Case {
    std::int32_t openTime;
    int timer;  // seconds left once the first countdown step ran
    const char* tag;
  };
  for (const Case& c :
       {Case{kNow - 5, 0, "Enemy"}, Case{kNow, 0, "Enemy"}, Case{kNow + 3, 2, "Chest"}}) {
    SCOPED_TRACE(c.openTime - kNow);
    metrics().DeleteRowData<MetricsTypes::ChestsOpenTime>(kChestID);
    Store(c.openTime, 5);
    CharacterManager* chest = Chest();
    StartGame();
    EXPECT_EQ(Loot(*chest), std::vector<int>{5});
    EXPECT_EQ(chest->chestCurrentTimer, c.timer);
    EXPECT_EQ(chest->tag(), std::string(c.tag));
    EXPECT_EQ(CountdownShown(*chest), c.timer > 0);
    EXPECT_EQ(Stored()->open_time, c.openTime);
    world.DestroyImmediate(chest->gameObject());
  }
}

TEST_F(ChestTest, ARefillingChestCountsDownOnItsLabelThenBreaksAgain) {
  Store(kNow + 3, 4);
  CharacterManager* chest = Chest();
  StartGame();
  std::vector<std::string> shown = {chest->chestTimerText->text()};
  while (chest->tag() == "Chest" && world.time().time() < 10) {
    world.Frames(1);
    if (chest->chestTimerText->text() != shown.back())
      shown.push_back(chest->chestTimerText->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0"}));
  EXPECT_EQ(chest->tag(), "Enemy");
  EXPECT_FALSE(CountdownShown(*chest));
  chest->hp = 0;
  world.Frames(1);
  EXPECT_EQ(chest->chestStatus, Status::Opened);
}

TEST_F(ChestTest, BrokenSearchedAndEmptiedItClosesBackwardsWithANewPrizeStored) {
  CharacterManager* chest = Chest();
  StartGame();
  chest->hp = -3;
  world.Frames(2);
  EXPECT_FALSE(chest->isActive);
  EXPECT_EQ(chest->chestStatus, Status::Opened);
  EXPECT_EQ(chest->tag(), "DeadEnemyWithLoot");
  EXPECT_TRUE(chest->GetComponent<engine::OutlineHighlight>()->highlighted());
  EXPECT_TRUE(chest->animator->IsInState("Wood"));
  EXPECT_FLOAT_EQ(chest->animator->GetFloat("SpeedMultiplier"), 1.0f);
  EXPECT_EQ(events->Count(HeroEvent::Status::Killer), 0);

  // A search that leaves an item keeps the chest open with that item.
  auto left = std::make_shared<MetricsTypes::Inventory>();
  left->item_id = 5;
  EndSearch(*chest, {left});
  EXPECT_EQ(Loot(*chest), std::vector<int>{5});
  EXPECT_EQ(chest->chestStatus, Status::Opened);

  // A search that empties it: a new prize waits 30 s from now, and the chest closes.
  world.manualClock().Set(kNow + 100);
  EndSearch(*chest, {});
  ASSERT_EQ(chest->lootDrop.size(), 1u);
  EXPECT_EQ(Stored()->open_time, kNow + 130);
  EXPECT_EQ(Stored()->item_id, chest->lootDrop[0]->item_id);
  EXPECT_EQ(chest->chestStatus, Status::Closed);
  EXPECT_EQ(chest->tag(), "Chest");
  EXPECT_TRUE(CountdownShown(*chest));
  EXPECT_EQ(chest->chestCurrentTimer, 29);
  EXPECT_FLOAT_EQ(chest->hp, 30);
  EXPECT_FALSE(chest->GetComponent<engine::OutlineHighlight>()->highlighted());
  EXPECT_FLOAT_EQ(chest->animator->GetFloat("SpeedMultiplier"), -1.0f);
  world.Frames(1);
  EXPECT_TRUE(chest->animator->IsInState("Wood"));
  const float closing = chest->animator->NormalizedTime(0);
  EXPECT_LT(closing, 1.0f);
  world.Frames(10);
  EXPECT_LT(chest->animator->NormalizedTime(0), closing);

  // The countdown ends: ready and breakable again, as a fresh load would make it.
  world.RunUntil(1000, [&] { return chest->tag() == "Enemy"; });
  EXPECT_TRUE(chest->isActive);
  chest->hp = 0;
  world.Frames(1);
  EXPECT_EQ(chest->chestStatus, Status::Opened);
}

TEST_F(ChestTest, AReloadResumesTheCountdownFromTheStoredTime) {
  CharacterManager* chest = Chest();
  StartGame();
  chest->hp = 0;
  world.Frames(1);
  EndSearch(*chest, {});
  const int waiting = chest->lootDrop[0]->item_id;
  world.DestroyImmediate(chest->gameObject());

  // The scene is loaded again 10 s later.
  world.manualClock().Set(kNow + 10);
  CharacterManager* again = Chest();
  StartGame();
  EXPECT_EQ(Loot(*again), std::vector<int>{waiting});
  EXPECT_EQ(again->chestCurrentTimer, 19);
  EXPECT_EQ(again->tag(), "Chest");
  EXPECT_TRUE(CountdownShown(*again));
  EXPECT_EQ(metrics().GetTableData<MetricsTypes::ChestsOpenTime>().size(), 1u);
}

TEST_F(ChestTest, AChestWithoutPrizesYieldsNothingAndStoresNoItem) {
  CharacterManager* chest = Chest({});
  StartGame();
  EXPECT_TRUE(chest->lootDrop.empty());
  EXPECT_TRUE(world.log().Contains("No prizes in the chest \"Chest\""));
  EXPECT_EQ(Stored()->item_id, 0);
  EXPECT_EQ(chest->GenerateLootForChest(), 0);
  world.DestroyImmediate(chest->gameObject());
  // Loaded again: the stored 0 is no item (a loot row of item 0 would be money).
  CharacterManager* again = Chest({});
  StartGame();
  EXPECT_TRUE(again->lootDrop.empty());
}

TEST_F(ChestTest, ATreeFallsYieldsWoodAndGoesAfterItsSearch) {
  CharacterManager* tree = Creature("Tree", "Enemy", kOrigin, [](CharacterManager& c) {
    c.isChest = true;
    c.chestType = BaseCharacterManager::ChestType::Tree;
    c.chestPrizes = {6};
    c.characterID = 7;
  });
  StartGame();
  EXPECT_EQ(Loot(*tree), std::vector<int>{6});
  EXPECT_TRUE(metrics().GetTableData<MetricsTypes::ChestsOpenTime>().empty());
  EXPECT_FALSE(tree->chestTimer);

  tree->hp = 0;
  world.Frames(1);
  ASSERT_EQ(events->Count(HeroEvent::Status::GetWood), 1);
  EXPECT_EQ(events->Of(HeroEvent::Status::GetWood)[0].value, 1);
  EXPECT_FALSE(tree->rb->isKinematic());
  world.Frames(140);
  EXPECT_FALSE(tree->rb->isKinematic());
  world.Frames(20);
  EXPECT_TRUE(tree->rb->isKinematic());
  EXPECT_FALSE(tree->coll->enabled());
  EXPECT_TRUE(tree->coll->isTrigger());

  engine::Ref<engine::GameObject> body = tree->gameObject();
  EndSearch(*tree, {});
  EXPECT_EQ(body->tag(), "DeadEnemy");
  EXPECT_FALSE(body->activeSelf());
  world.Frames(1);
  EXPECT_FALSE(body);
}

TEST_F(ChestTest, FindersWalkTheSceneAndTheDescendants) {
  CharacterManager* chest = Chest();
  CharacterManager* trader = Creature("Trader", "Character", {3, 0, 0}, [](CharacterManager& c) {
    c.characterID = 4;
    c.characterType = 9;
  });
  PlayerManager* body = Body({-3, 0, 0});
  EXPECT_EQ(chest->findCharacterByType(9), trader->gameObject());
  EXPECT_EQ(chest->findCharacterByType(8), nullptr);
  EXPECT_EQ(BaseCharacterManager::findCharacterByID(world, 4), trader->gameObject());
  EXPECT_EQ(BaseCharacterManager::findCharacterByID(world, 0), body->gameObject());

  engine::GameObject* a = world.CreateObject("A", trader->gameObject());
  engine::GameObject* b = world.CreateObject("B", a);
  engine::GameObject* c = world.CreateObject("C", trader->gameObject());
  for (engine::GameObject* go : {a, b, c}) go->SetTag("Pinned");
  auto& first = chest->FindObjectsByTag(trader->gameObject(), "Pinned");
  EXPECT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].get(), a);
  EXPECT_EQ(first[1].get(), b);
  EXPECT_EQ(first[2].get(), c);
  b->SetTag("Untagged");
  auto& second = chest->FindObjectsByTag(trader->gameObject(), "Pinned");
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.size(), 2u);
}

}  // namespace
