// The item factory's inventory rows: a fresh row for an item, or an amount
// added to the row that holds it.

#include "game/inventory/ObjectsGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/DataManagerException.h"
#include "support/PlayerDataWorld.h"
#include "support/TestHelpers.h"

namespace {

using Journal = std::vector<std::string>;

class ObjectsGeneratorTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    factory = world.CreateObject("ObjectsGenerator")->AddComponent<ObjectsGenerator>();
    G::O->ObjectsGenerator = factory;
  }

  // A stored row without its id, so that expected rows can be written down whatever ids the store
  // hands out.
  struct Stored {
    int item_id;
    std::string count;
    int placement;
    bool operator==(const Stored&) const = default;
  };
  std::vector<Stored> Rows() {
    std::vector<Stored> rows;
    for (const auto& row : Inventory()) rows.push_back({row->item_id, row->count, row->placement});
    return rows;
  }

  ObjectsGenerator* factory = nullptr;
};

TEST_F(ObjectsGeneratorTest, AWeaponTakesTheFirstWeaponSlotWhileItIsFree) {
  Item(1, "Rifle", 8);
  Item(2, "Armour", 2);
  const int first = factory->GenerateInventoryItem(1, 1);
  const int second = factory->GenerateInventoryItem(1, 0.5f);
  const int armour = factory->GenerateInventoryItem(2, 3);
  // Only a weapon is put in placement 9, and only while no row is there: the second rifle and the
  // armour go to 0. Whole amounts are stored without decimals.
  EXPECT_EQ(Rows(), (std::vector<Stored>{{1, "1", 9}, {1, "0.5", 0}, {2, "3", 0}}));
  EXPECT_EQ(InventoryRow(first)->placement, 9);
  EXPECT_EQ(InventoryRow(second)->count, "0.5");
  EXPECT_EQ(InventoryRow(armour)->item_id, 2);
  // Queried from the file itself, to show that the rows were saved and not just kept in memory.
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"), "SELECT COUNT(*) FROM Inventory"), 3);
  // Making a row this way raises none of the recorded events, unlike AddInventoryItem below.
  EXPECT_TRUE(recorder->journal.empty());
}

TEST_F(ObjectsGeneratorTest, ItemZeroIsDrawnFromTheFirstSeventyNine) {
  // Item 80 exists too, so its absence from the draws is due to the range and not to a missing
  // dictionary row.
  for (int id = 1; id <= 80; ++id) Item(id, "Item" + std::to_string(id), 0);
  std::set<int> drawn;
  // 400 draws give about five per item, so both ends of the range are expected to turn up.
  for (int i = 0; i < 400; ++i)
    drawn.insert(InventoryRow(factory->GenerateInventoryItem(0, 1))->item_id);
  EXPECT_EQ(*drawn.begin(), 1);
  EXPECT_EQ(*drawn.rbegin(), 79);
  EXPECT_GT(drawn.size(), 70u);
}

TEST_F(ObjectsGeneratorTest, AnUnknownItemFailsWithTheStoreAndInsertsNothing) {
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>(
                [&] { factory->GenerateInventoryItem(42, 1); }),
            "No row with ID 42");
  EXPECT_TRUE(Inventory().empty());
}

TEST_F(ObjectsGeneratorTest, AnAmountGoesToTheLastRowOfTheItem) {
  struct Case {
    std::string amount;
    bool ignoreExist;
    std::vector<Stored> rows;
    int returned;  // row id
  };
  // Item 5 has two rows and the later one receives the amount: 1 + 2 = 3. A decimal comma is
  // accepted, so 0,25 makes 1.25. With ignoreExist the old rows stay as they are and a fourth is
  // added.
  const Case cases[] = {
      {"2", false, {{5, "1.5", 0}, {6, "1", 0}, {5, "3", 9}}, 3},
      {"0,25", false, {{5, "1.5", 0}, {6, "1", 0}, {5, "1.25", 9}}, 3},
      {"2", true, {{5, "1.5", 0}, {6, "1", 0}, {5, "1", 9}, {5, "2", 0}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount + (c.ignoreExist ? " ignoring" : ""));
    metrics().DeleteTableData(Inventory());
    Own(5, "1.5", 0);
    Own(6, "1", 0);
    Own(5, "1", 9);
    // Cleared after the rows are set up, so the journal holds the events of the one call under
    // test.
    recorder->Clear();
    const int first = Inventory().front()->id;
    // The ids need not start at 1 in each case, so the expected position is counted from the first
    // row: with first 4, position 3 is id 6.
    EXPECT_EQ(factory->AddInventoryItem(5, c.amount, c.ignoreExist), first - 1 + c.returned);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(recorder->journal, (Journal{"GetItem 5", "ConsumeItem"}));
  }
}

TEST_F(ObjectsGeneratorTest, ANewItemIsAddedToTheBackpackWithItsCountAsGiven) {
  const int id = factory->AddInventoryItem(7, "1.5", false);
  EXPECT_EQ(Rows(), (std::vector<Stored>{{7, "1.5", 0}}));
  EXPECT_EQ(InventoryRow(id)->count, "1.5");
  // The second amount joins the row just made, 1.5 + 2 = 3.5, and the same id comes back.
  EXPECT_EQ(factory->AddInventoryItem(7, "2", false), id);
  EXPECT_EQ(InventoryRow(id)->count, "3.5");
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"), "SELECT COUNT(*) FROM Inventory"), 1);
}

TEST_F(ObjectsGeneratorTest, ACountThatIsNoNumberAddsNothing) {
  Own(5, "1", 0);
  // Trailing characters and "nan" are refused like plain words. Each refusal returns 0 and logs
  // one line, with or without ignoreExist.
  for (const char* amount : {"", "two", "1.5x", "nan"}) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(factory->AddInventoryItem(5, amount, false), 0);
    EXPECT_EQ(factory->AddInventoryItem(5, amount, true), 0);
    EXPECT_EQ(world.TakeErrorLines("is not a number; nothing added").size(), 2u);
  }
  EXPECT_EQ(Rows(), (std::vector<Stored>{{5, "1", 0}}));
  EXPECT_TRUE(recorder->journal.empty());
}

TEST_F(ObjectsGeneratorTest, AnUnreadableStoredCountCountsAsNothing) {
  const int id = Own(5, "lots", 0);
  EXPECT_EQ(factory->AddInventoryItem(5, "2", false), id);
  // The unreadable count is taken as 0, and the sum 0 + 2 replaces the old text in the store.
  EXPECT_EQ(InventoryRow(id)->count, "2");
  EXPECT_EQ(world.TakeErrorLines("'lots', which is not a number").size(), 1u);
}

}  // namespace
