// Worn gear wears out by placement and breaks with a notice; the item-needed
// banner shows once per item until it resets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/DataManagerException.h"
#include "support/PlayerDataWorld.h"
#include "support/TestHelpers.h"

namespace {

using player_test::PlayerDataWorld;
using Journal = std::vector<std::string>;

// One worn item of count 1 at every outfit placement 1 to 8 (row id =
// placement) and a rifle at 9; the mask wears by 0.02 a step.
class PlayerDataWearTest : public PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    for (int placement = 1; placement <= 8; ++placement) {
      Item(placement, "Gear" + std::to_string(placement), placement, placement == 3 ? 0.02f : 1.0f);
      Own(placement, "1", placement);
    }
    Item(9, "Rifle", 8);
    Own(9, "1", 9);
    G::O->Variables->BootWearForMeter = 0.002f;
    StartPlayer();
    recorder->Clear();
  }

  std::string CountAt(int rowId) {
    auto row = InventoryRow(rowId);
    return row ? row->count : "<deleted>";
  }
};

TEST_F(PlayerDataWearTest, EachPlacementWearsAtItsOwnRate) {
  struct Case {
    int type;
    float multiplier;
    int row;  // the row that changes, 0 for none
    std::string count;
  };
  const Case cases[] = {
      {1, 2, 1, "0.9"},   {2, 1, 2, "0.95"},  {3, 30, 3, "0.98"},  // the mask's own step
      {4, 30, 4, "0.94"}, {5, 9, 0, ""},      {6, 9, 0, ""},
      {7, 1, 7, "0.999"}, {8, 10, 8, "0.99"}, {9, 1, 0, ""},  // weapons never wear
      {0, 1, 0, ""},      {-1, 1, 0, ""},     {13, 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::vector<std::string> before;
    for (int id = 1; id <= 9; ++id) before.push_back(CountAt(id));
    recorder->Clear();
    player->itemWear(c.type, c.multiplier);
    for (int id = 1; id <= 9; ++id) {
      SCOPED_TRACE(id);
      EXPECT_EQ(CountAt(id), id == c.row ? c.count : before[static_cast<std::size_t>(id - 1)]);
    }
    EXPECT_EQ(recorder->journal, c.type == 3 ? Journal{"Profile"} : Journal{});
  }
  EXPECT_TRUE(Logged("itemWear type: 4 VALUE: 0.06"));
  EXPECT_TRUE(Logged("itemWear UPDATE: durabilityValue 0.94"));
  // Every change is in the file, not only in the cache.
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"),
                             "SELECT COUNT(*) FROM Inventory WHERE count = '0.94'"),
            1);
}

TEST_F(PlayerDataWearTest, AnOpenWindowHoldsTheWearBack) {
  Router().opened = true;
  player->itemWear(1, 100);
  EXPECT_EQ(CountAt(1), "1");
  EXPECT_TRUE(Logged("SKIP WEAR"));
}

TEST_F(PlayerDataWearTest, AWornOutItemIsDeletedWithANotice) {
  metrics().DeleteTableData<MetricsTypes::Inventory>(std::vector<int>{1});
  const int helmet = Own(1, "2.04", 1);  // two pieces: the whole value wears
  player->itemWear(1, 41);
  EXPECT_EQ(CountAt(helmet), "<deleted>");
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"),
                             "SELECT COUNT(*) FROM Inventory WHERE placement = 1"),
            0);
  EXPECT_EQ(recorder->journal, (Journal{"Dressing", "Info"}));
  ASSERT_EQ(recorder->notices.size(), 1u);
  EXPECT_EQ(recorder->notices[0].text, "<color=#FF9A00>Gear1 L10n</color>: The item is broken");
  EXPECT_EQ(recorder->notices[0].image, "Equipment/Gear1");
  EXPECT_EQ(recorder->notices[0].duration, 3.0f);
}

TEST_F(PlayerDataWearTest, UnreadableCountsAndMissingItemsLoseNoRow) {
  const int garbled = Own(2, "worn", 2);
  player->itemWear(2, 1);
  EXPECT_EQ(CountAt(garbled), "worn");
  EXPECT_EQ(CountAt(2), "0.95");  // the readable one still wears
  EXPECT_EQ(world.TakeErrorLines("'worn', which is not a number").size(), 1u);

  // A worn item that the dictionary does not know: the store's failure, before any change.
  const int unknown = Own(77, "0.01", 1);
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>([&] { player->itemWear(1, 1); }),
            "No row with ID 77");
  EXPECT_EQ(CountAt(unknown), "0.01");
  const int unknownMask = Own(78, "1", 3);
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>([&] { player->itemWear(3, 1); }),
            "No row with ID 78");
  EXPECT_EQ(CountAt(unknownMask), "1");
}

TEST_F(PlayerDataWearTest, TheItemNeededBannerShowsOncePerItemUntilItResets) {
  player->itemNeededBanner(7, "");
  player->itemNeededBanner(7, "");
  ASSERT_EQ(recorder->notices.size(), 1u);
  EXPECT_EQ(recorder->notices[0].text, "You need <color=#FF9900>Gear7</color>");
  EXPECT_EQ(recorder->notices[0].image, "Equipment/Gear7");
  EXPECT_EQ(recorder->notices[0].duration, 3.0f);
  EXPECT_EQ(player->lastItemNotify, 7);

  world.Frames(140);  // 4.7 s
  player->itemNeededBanner(7, "");
  EXPECT_EQ(recorder->notices.size(), 1u);
  player->itemNeededBanner(8, "Bring");
  ASSERT_EQ(recorder->notices.size(), 2u);
  EXPECT_EQ(recorder->notices[1].text, "Bring <color=#FF9900>Gear8</color>");

  world.Frames(20);  // the first banner's reset, 5 s after it
  EXPECT_EQ(player->lastItemNotify, 0);
  player->itemNeededBanner(7, "");
  EXPECT_EQ(recorder->notices.size(), 3u);
}

}  // namespace
