/*
 * Checks how a roll and three percentage shares decide the number of items dropped, first with
 * fixed rolls through GameManager::LootBand and then through the draw that a LootSystem makes when
 * it is created.
 */
#include <gtest/gtest.h>

#include "game/levels/GameManager.h"
#include "game/levels/LootSystem.h"
#include "support/TestWorld.h"

namespace {

TEST(LootSystemTest, TheBandsGiveTheCountOfEachDraw) {
  struct Case {
    int r;
    float share3, share2, share1;
    int count;
  };
  // The shares are taken from the top of the roll: with 20/20/30, rolls 81 to 100 give 3, 61 to 80
  // give 2, 31 to 60 give 1 and the rest nothing. Where shares add up to more than 100, the higher
  // count wins, as 100/20/30 shows.
  const Case cases[] = {
      {30, 20, 20, 30, 0}, {31, 20, 20, 30, 1},  {60, 20, 20, 30, 1},  {61, 20, 20, 30, 2},
      {80, 20, 20, 30, 2}, {81, 20, 20, 30, 3},  {100, 20, 20, 30, 3}, {1, 20, 20, 30, 0},
      {1, 100, 0, 0, 3},   {50, 100, 20, 30, 3}, {1, 0, 0, 100, 1},    {100, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "r " << c.r << " shares " << c.share3 << "/" << c.share2 << "/" << c.share1);
    EXPECT_EQ(GameManager::LootBand(c.r, c.share3, c.share2, c.share1), c.count);
  }
}

TEST(LootSystemTest, TheDrawAtCreationUsesTheComponentsOwnShares) {
  testing_support::TestWorld world;
  struct Case {
    float share3, share2, share1;
    int count;
  };
  const Case cases[] = {{100, 0, 0, 3}, {0, 100, 0, 2}, {0, 0, 100, 1}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    for (int draw = 0; draw < 20; ++draw) {
      // The draw happens at creation, so the shares must be set before EndBuild. One share of 100,
      // or none at all, makes the count certain whatever the roll.
      world.BeginBuild();
      auto* loot = world.CreateObject("Loot")->AddComponent<LootSystem>();
      loot->items3 = c.share3;
      loot->items2 = c.share2;
      loot->items1 = c.share1;
      world.EndBuild();
      EXPECT_EQ(loot->itemsDrop, c.count);
    }
  }
  EXPECT_TRUE(world.log().Contains("ItemsInDrop"));
}

}  // namespace
