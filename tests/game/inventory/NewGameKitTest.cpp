// A new game hands out the starting kit once, through the item factory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/inventory/ObjectsGenerator.h"
#include "support/PlayerDataWorld.h"

namespace {

class NewGameKitTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    // The kit is handed out through this global, so it has to be set before StartPlayer.
    G::O->ObjectsGenerator =
        world.CreateObject("ObjectsGenerator")->AddComponent<ObjectsGenerator>();
    Item(1, "Knife", 8);
    Item(2, "Rifle", 8, 29);
    Item(3, "Armour", 2);
    Item(4, "Food", 0);
  }

  std::vector<std::pair<int, int>> ItemsAndPlacements() {
    std::vector<std::pair<int, int>> rows;
    // Rows come in stored order, which lets the tests check the order of the kit too.
    for (const auto& row : Inventory()) {
      EXPECT_EQ(row->count, "1");
      rows.emplace_back(row->item_id, row->placement);
    }
    return rows;
  }
};

TEST_F(NewGameKitTest, TheKitIsHandedOutOnceInListOrder) {
  G::O->Variables->initialItems = {4, 2, 3, 1, 2};
  PlayerData& p = StartPlayer();
  // The rifle is the first weapon in the list and takes placement 9. The knife and the second
  // rifle find it occupied and go to 0 with the rest.
  const std::vector<std::pair<int, int>> kit = {{4, 0}, {2, 9}, {3, 0}, {1, 0}, {2, 0}};
  EXPECT_EQ(ItemsAndPlacements(), kit);
  EXPECT_EQ(Variable("game_initialized"), 1);
  EXPECT_EQ(Variable("gold_rubles"), 3);
  // The ammunition is filled from the rifle the kit put in the first weapon slot.
  EXPECT_EQ(p.clipSize1, 30);

  StartPlayer();
  EXPECT_EQ(ItemsAndPlacements(), kit);
}

TEST_F(NewGameKitTest, AnItemTheDictionaryDoesNotKnowIsSkippedAndTheRestIsGiven) {
  G::O->Variables->initialItems = {3, 99, 1};
  StartPlayer();
  // With no rifle ahead of it, the knife gets the weapon slot.
  EXPECT_EQ(ItemsAndPlacements(), (std::vector<std::pair<int, int>>{{3, 0}, {1, 9}}));
  EXPECT_EQ(world.TakeErrorLines("initial item 99 has no Equipment row").size(), 1u);
  // The flag is set in spite of the skipped item, so the next start does not try it again.
  EXPECT_EQ(Variable("game_initialized"), 1);
  StartPlayer();
  EXPECT_EQ(Inventory().size(), 2u);
  EXPECT_TRUE(world.TakeErrorLines().empty());
}

TEST_F(NewGameKitTest, WithoutAFactoryTheKitWaitsForTheNextStart) {
  G::O->Variables->initialItems = {3, 1};
  G::O->ObjectsGenerator = nullptr;
  StartPlayer();
  EXPECT_TRUE(Inventory().empty());
  // The flag stays 0, which is what lets the next start hand out the kit.
  EXPECT_EQ(Variable("game_initialized"), 0);
  EXPECT_EQ(world.TakeErrorLines("no item factory").size(), 1u);

  // Only the global was cleared; the component still exists in the world and is looked up by name.
  G::O->ObjectsGenerator = world.Find("ObjectsGenerator")->GetComponent<ObjectsGenerator>();
  StartPlayer();
  EXPECT_EQ(Inventory().size(), 2u);
  EXPECT_EQ(Variable("game_initialized"), 1);
}

}  // namespace
