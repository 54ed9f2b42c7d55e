/*
 * Runs a searchable chest through simulated levels and checks that its tag and countdown, the loot
 * it offers and its stored row agree. Each fixture test first calls Open with a start time, then
 * raises search events on the chest and reads the results. A second Open with a later time plays a
 * restart: the handler is built anew, while the stored row survives and decides whether the chest
 * is ready or still reloading. All times are seconds counted from kFirstStart.
 */
#include "game/inventory/GenericResourceHandler.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "support/LootWorld.h"
#include "support/TestHelpers.h"

namespace {

using loot_test::kFirstStart;
using Status = SearchCorpseEvent::Status;

class GenericResourceHandlerTest : public loot_test::LootWorld {
 protected:
  // The level: a chest at (3, 0, 4) whose collider is 2 high, reloading in
  // 120 s, searched in 5 s, with the prizes given; or a note.
  void Open(std::int64_t now, std::vector<int> prizes = {4, 5}, bool note = false) {
    Start(now, [this, prizes, note](engine::World& w) {
      engine::GameObject* box = w.CreateObject(note ? "Note" : "SupplyBox");
      box->transform()->SetPosition({3.0f, 0.0f, 4.0f});
      box->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 2.0f, 1.0f});
      // Each Open points chest at the newly built handler, so a value needed across a restart has
      // to be copied out first, as the tests do with prize and next.
      chest = box->AddComponent<GenericResourceHandler>();
      chest->chestPrizes = prizes;
      chest->chestReloadTime = 120;
      chest->chestOpenTime = 5;
      chest->isNote = note;
      chest->itemID = note ? 7 : 0;
    });
  }

  // The search of the chest: its window opened, then closed with `left`.
  void Search(std::vector<std::shared_ptr<MetricsTypes::Inventory>> left) {
    // The order matters: ShowWindow already stores the next prize and the end of the reload, and
    // EndSearch then puts that prize on offer in place of whatever was left.
    Raise(Status::StartSearch, chest->gameObject(), chest->lootDrop);
    Raise(Status::ShowWindow, chest->gameObject(), chest->lootDrop);
    Raise(Status::EndSearch, chest->gameObject(), std::move(left));
  }

  std::string Countdown() const { return chest->chestTimerText->text(); }
  bool Searchable() const { return chest->gameObject()->CompareTag("DeadEnemyWithLoot"); }
  // A reloading chest needs both the other tag and a visible countdown, so this is stricter than
  // the opposite of Searchable.
  bool Reloading() const {
    return chest->gameObject()->CompareTag("Chest") && chest->chestTimer->activeSelf();
  }

  GenericResourceHandler* chest = nullptr;
};

TEST(GenericResourceHandlerTimeTest, TheCountdownTextHasThreeForms) {
  // Below 60 the seconds stand alone without padding. Up to 5940, which is 99 minutes, the text is
  // minutes and seconds. From 5941 it is hours and minutes with the seconds dropped: 5941 s is 1 h
  // 39 min 1 s and gives 01:39.
  const std::pair<int, const char*> cases[] = {{75, "01:15"},  {5940, "99:00"}, {5941, "01:39"},
                                               {45, "45"},     {0, "0"},        {60, "01:00"},
                                               {119, "01:59"}, {7322, "02:02"}};
  for (const auto& [secs, text] : cases) {
    SCOPED_TRACE(secs);
    EXPECT_EQ(GenericResourceHandler::ConvertTime(secs), text);
  }
}

TEST_F(GenericResourceHandlerTest, ANewChestIsReadyAndStoresItsPrizeFromThatMoment) {
  Open(kFirstStart);
  EXPECT_TRUE(Searchable());
  EXPECT_FALSE(chest->chestTimer->activeSelf());
  ASSERT_EQ(ChestRows().size(), 1u);
  const auto row = ChestRows().front();
  EXPECT_EQ(row->open_time, kFirstStart);
  EXPECT_EQ(row->chest_id, "Level25");
  ASSERT_EQ(chest->lootDrop.size(), 1u);
  EXPECT_EQ(chest->lootDrop.front()->item_id, row->item_id);
  EXPECT_TRUE(row->item_id == 4 || row->item_id == 5);
  EXPECT_EQ(chest->lootDrop.front()->count, "1");
  // The countdown floats half the collider's height and 1.5 above the chest.
  testing_support::ExpectNear(chest->chestTimer->transform()->position(), {3.0f, 2.5f, 4.0f});
}

TEST_F(GenericResourceHandlerTest, ASearchDropsTheLeftoversAndReloadsAcrossARestart) {
  Open(kFirstStart);
  const auto left = chest->lootDrop;
  Search(left);
  EXPECT_TRUE(Reloading());
  // The text runs one second below the stored time: 120 s reads 01:59 right after the search, and
  // the 60 s left after the restart below read 59.
  EXPECT_EQ(Countdown(), "01:59");
  EXPECT_EQ(chest->chestTimerText2->text(), "01:59");
  ASSERT_EQ(chest->lootDrop.size(), 1u);
  const int prize = chest->lootDrop.front()->item_id;
  ASSERT_EQ(ChestRows().size(), 1u);
  EXPECT_EQ(ChestRows().front()->item_id, prize);
  // While the chest reloads, open_time holds the moment it becomes ready, not the moment it was
  // searched.
  EXPECT_EQ(ChestRows().front()->open_time, kFirstStart + 120);

  // Closed and started again a minute later: the rest of the countdown.
  Open(kFirstStart + 60);
  EXPECT_TRUE(Reloading());
  EXPECT_EQ(Countdown(), "59");
  // The restart came with 60 s left, so 58 s leave the chest reloading and 2 more complete the
  // wait.
  Seconds(58.0f);
  EXPECT_TRUE(Reloading());
  Seconds(2.0f);
  EXPECT_TRUE(Searchable());
  EXPECT_FALSE(chest->chestTimer->activeSelf());
  EXPECT_EQ(loot_test::LootWorld::Items(chest->lootDrop), std::vector<int>{prize});

  // Started after the reload: ready at once with the same prize.
  Open(kFirstStart + 121);
  EXPECT_TRUE(Searchable());
  EXPECT_EQ(loot_test::LootWorld::Items(chest->lootDrop), std::vector<int>{prize});
  EXPECT_EQ(ChestRows().size(), 1u);
}

TEST_F(GenericResourceHandlerTest, AGameKilledWithTheWindowOpenOffersTheNewPrizeAfterTheReload) {
  Open(kFirstStart, {4, 5, 6, 8, 9});
  const int first = chest->lootDrop.front()->item_id;
  // No EndSearch follows, which plays a game killed while the window is open.
  Raise(Status::ShowWindow, chest->gameObject(), chest->lootDrop);
  // The window still offers what it showed.
  EXPECT_EQ(loot_test::LootWorld::Items(chest->lootDrop), std::vector<int>{first});
  const int next = ChestRows().front()->item_id;
  EXPECT_EQ(ChestRows().front()->open_time, kFirstStart + 120);

  // After 10 of the 120 s the stored row decides: the chest is still reloading, and the prize
  // shown before the kill is replaced by the stored one.
  Open(kFirstStart + 10);
  EXPECT_TRUE(Reloading());
  EXPECT_EQ(loot_test::LootWorld::Items(chest->lootDrop), std::vector<int>{next});

  // The close after a ShowWindow resets with the prize already stored.
  Open(kFirstStart + 200);
  Raise(Status::ShowWindow, chest->gameObject(), chest->lootDrop);
  // Read before the close, so that the checks below show the close neither draws again nor moves
  // the time, which stays at 200 + 120 = 320.
  const int stored = ChestRows().front()->item_id;
  Raise(Status::EndSearch, chest->gameObject(), {});
  EXPECT_EQ(loot_test::LootWorld::Items(chest->lootDrop), std::vector<int>{stored});
  EXPECT_EQ(ChestRows().front()->item_id, stored);
  EXPECT_EQ(ChestRows().front()->open_time, kFirstStart + 320);
}

TEST_F(GenericResourceHandlerTest, AChestWithoutPrizesOffersNothingAndStillReloads) {
  Open(kFirstStart, {});
  EXPECT_TRUE(Searchable());
  EXPECT_TRUE(chest->lootDrop.empty());
  // An empty prize list yields item 0 and adds no entry to the loot.
  EXPECT_EQ(chest->GenerateLootForChest(), 0);
  EXPECT_TRUE(chest->lootDrop.empty());
  Search({});
  EXPECT_TRUE(Reloading());
  EXPECT_TRUE(chest->lootDrop.empty());
  Open(kFirstStart + 500, {});
  EXPECT_TRUE(Searchable());
  EXPECT_TRUE(chest->lootDrop.empty());
}

TEST_F(GenericResourceHandlerTest, ANoteIsSearchableAtOnceAndNeverStoredOrReloaded) {
  // The prize list is filled on purpose: a note ignores it and stores no row.
  Open(kFirstStart, {4}, true);
  EXPECT_TRUE(Searchable());
  EXPECT_TRUE(chest->lootDrop.empty());
  EXPECT_TRUE(ChestRows().empty());
  EXPECT_TRUE(chest->IsNote());
  EXPECT_EQ(chest->NotePopupID(), 7);
  Raise(Status::EndReading, chest->gameObject());
  Search({});
  EXPECT_TRUE(Searchable());
  EXPECT_TRUE(ChestRows().empty());
}

TEST_F(GenericResourceHandlerTest, SearchesOfOtherObjectsAndOtherStatusesChangeNothing) {
  Open(kFirstStart);
  // This copies shared pointers, so the comparison below asks for the very same row objects, not
  // just equal values.
  const auto offered = chest->lootDrop;
  engine::GameObject* other = world->CreateObject("Other");
  Raise(Status::EndSearch, other, {});
  // Starting or cancelling a search with an empty list must neither clear the offer nor begin a
  // reload.
  Raise(Status::StartSearch, chest->gameObject(), {});
  Raise(Status::CancelSearch, chest->gameObject(), {});
  EXPECT_TRUE(Searchable());
  EXPECT_EQ(chest->lootDrop, offered);
  EXPECT_EQ(ChestRows().front()->open_time, kFirstStart);
}

}  // namespace
