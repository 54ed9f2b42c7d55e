// The item factory's cells and slots: the row, the template, the item's
// dictionary row and name, the icon, the colour sprites and the count.

#include "game/inventory/ObjectsGenerator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "game/data/DataManagerException.h"
#include "support/InventoryCanvas.h"
#include "support/InventoryLedger.h"
#include "support/TestHelpers.h"

namespace {

using inventory_test::InventoryLedger;

class ItemCellFactoryTest : public inventory_test::InventoryCanvas {
 protected:
  void SetUp() override {
    InventoryCanvas::SetUp();
    // Colour type 3 is settled by a random draw in the factory, so this item serves the test that
    // seeds the generator.
    Item(20, "Herbs", 0, 10, [](DictTypes::Equipment& e) { e.colore_type = 3; });
    world.resources().Register("Equipment/Helmet",
                               engine::Sprite::Create("Equipment/Helmet", 8, 8));
  }
  DragHandler& Cell(engine::GameObject* object) { return *object->GetComponent<DragHandler>(); }
  // The object must carry an Image. One without a sprite gives the empty string, which the colour
  // table below uses for "no sprite".
  static std::string SpriteOf(const engine::GameObject* object) {
    const auto* image = object->GetComponent<engine::Image>();
    return image->sprite() ? image->sprite()->name() : "";
  }
  // The row as a window keeps it in memory only.
  static MetricsTypes::Inventory Held(int item, const std::string& count, int placement) {
    // The id is left unset. Such a row is passed together with row id 0, which makes the factory
    // use the row itself instead of looking one up.
    MetricsTypes::Inventory row;
    row.item_id = item;
    row.count = count;
    row.placement = placement;
    return row;
  }
  InventoryLedger ledger{folder.File("metrics.db")};
};

TEST_F(ItemCellFactoryTest, AMoneyRowMakesAMoneyCellShowingItsAmount) {
  // A money row has item 0 and keeps its amount in placement, so the cell shows 250 and not the
  // count of 0.
  const auto money = Held(0, "0", 250);
  engine::GameObject* object = factory->GenerateItemObject(0, &money, false, false);
  DragHandler& cell = Cell(object);
  EXPECT_EQ(object->name(), "ItemMoney(Clone)");
  EXPECT_EQ(cell.dictData.name, "Money");
  EXPECT_FLOAT_EQ(cell.countValue, 250);
  EXPECT_EQ(cell.countCurrent->GetComponent<engine::Text>()->text(), "250");
  EXPECT_EQ(cell.rowData->placement, 250);
  EXPECT_EQ(cell.itemID, 0);
  EXPECT_FALSE(cell.isDraggable);
  EXPECT_TRUE(world.log().Contains("CALLED GenerateItemObject ID: 0"));
}

TEST_F(ItemCellFactoryTest, AStoredRowIdWinsOverTheRowGiven) {
  auto stored = player_test::Row<MetricsTypes::Inventory>(17);
  stored->item_id = 8;
  stored->count = "0.95";
  stored->placement = 1;
  metrics().AddRowData(stored);
  const auto other = Held(4, "3", 0);
  // Row id 17 is not 0, so the stored helmet is used and the other row, item 4, is ignored.
  DragHandler& cell = Cell(factory->GenerateItemObject(17, &other, false, false));
  EXPECT_EQ(cell.rowData->id, 17);
  EXPECT_EQ(cell.rowData->item_id, 8);
  // Since the cell holds its own copy, changing the cell's row does not by itself change the
  // stored one.
  EXPECT_NE(cell.rowData.get(), InventoryRow(17).get()) << "the cell holds a copy";
  EXPECT_EQ(cell.itemID, 17);
  EXPECT_EQ(cell.dictData.name, "Helmet L10n");
  EXPECT_EQ(cell.placeType, 1);
  EXPECT_EQ(SpriteOf(cell.itemImage.get()), "Equipment/Helmet");
  // The fraction 0.95 is shown as 95, while the stored text keeps its form.
  EXPECT_EQ(cell.durabiltyValue, 95);
  EXPECT_EQ(InventoryRow(17)->count, "0.95");
  EXPECT_EQ(dictionary().GetRowData<DictTypes::Equipment>(8)->name, "Helmet")
      << "the dictionary keeps its own name";
}

TEST_F(ItemCellFactoryTest, ColourTypeThreeIsFoodOneTimeInThree) {
  std::map<int, std::uint64_t> seedFor;  // draw -> a seed that gives it
  // Tries seeds until each of the draws 1, 2 and 3 has one; emplace keeps the first seed found for
  // a draw. This relies on the factory making the same Range(1, 3) call as its first draw after
  // seeding. Another draw ahead of it would pair the seeds with the wrong results.
  for (std::uint64_t seed = 1; seedFor.size() < 3; ++seed) {
    engine::Random probe(seed);
    seedFor.emplace(probe.Range(1, 3), seed);
  }
  for (const auto& [draw, seed] : seedFor) {
    SCOPED_TRACE("draw " + std::to_string(draw));
    world.random().Seed(seed);
    const auto herbs = Held(20, "2", 0);
    engine::GameObject* object = factory->GenerateItemObject(0, &herbs, false, false);
    DragHandler& cell = Cell(object);
    // Draw 1 gives 31, and draws 2 and 3 give 32. The digit stays 3 and the frame is the same for
    // both, so only coloreType tells the two apart.
    EXPECT_EQ(cell.coloreType, draw == 1 ? 31 : 32);
    EXPECT_EQ(cell.coloreTypeDigit, 3);
    EXPECT_EQ(cell.placeType, 0);
    EXPECT_EQ(SpriteOf(object), "slot-orange");
  }
}

TEST_F(ItemCellFactoryTest, TheColourTypeChoosesFrameGlowAndBadge) {
  struct Case {
    int colour;
    bool pickup;
    bool recipe;
    const char* frame;
    const char* glow;
    const char* badge;
  };
  // A recipe changes the frame alone and keeps the glow and badge of its colour. A colour without
  // sprites, such as 7, and a pickup cell get none of the three.
  const Case cases[] = {
      {1, false, false, "slot-red", "glow-red", "qty-red"},
      {2, false, false, "slot-green", "glow-green", "qty-green"},
      {4, false, false, "slot-blue", "glow-blue", "qty-blue"},
      {31, false, false, "slot-orange", "glow-orange", "qty-orange"},
      {32, false, true, "slot-orange 2", "glow-orange", "qty-orange"},
      {1, false, true, "slot-red 2", "glow-red", "qty-red"},
      {7, false, false, "", "", ""},
      {2, true, false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.colour) + (c.pickup ? " pickup" : "") +
                 (c.recipe ? " recipe" : ""));
    const int id = 100 + c.colour;
    // Colours 1 and 2 occur in two cases each, so their items, 101 and 102, are added only the
    // first time.
    if (!dictionary().Find<DictTypes::Equipment>([&](const auto& e) { return e.id == id; }))
      Item(id, "Colour" + std::to_string(c.colour), 0, 1,
           [&](DictTypes::Equipment& e) { e.colore_type = c.colour; });
    const auto row = Held(id, "1", 0);
    engine::GameObject* object = factory->GenerateItemObject(0, &row, c.pickup, c.recipe);
    DragHandler& cell = Cell(object);
    EXPECT_EQ(object->name(), c.pickup ? "ItemPickup(Clone)" : "ItemCell(Clone)");
    EXPECT_EQ(SpriteOf(object), c.frame);
    EXPECT_EQ(SpriteOf(cell.itemGlow.get()), c.glow);
    EXPECT_EQ(SpriteOf(cell.countBlock.get()), c.badge);
  }
}

TEST_F(ItemCellFactoryTest, TheCountIsShownWithoutWriting) {
  const int row = Own(6, "3.5", 0);
  // Taken after the row is stored, so that the empty change list below proves that building the
  // cell writes nothing.
  const auto before = ledger.Take();
  DragHandler& cell = Cell(factory->GenerateItemObject(row, nullptr, false, false));
  EXPECT_FLOAT_EQ(cell.countValue, 3.5f);
  // The durability comes from the fractional part of the count: 3.5 gives 50.
  EXPECT_EQ(cell.durabiltyValue, 50);
  EXPECT_EQ(cell.transform()->localScale(), engine::Vector3(1.0f));
  EXPECT_EQ(cell.scrollContent.get(), nullptr);
  ledger.ExpectChanges(before, ledger.Take(), {});
}

TEST_F(ItemCellFactoryTest, RowsAndItemsTheStoresDoNotHoldBuildNothing) {
  // Counted up front to show that a failed build leaves no half-made object in the world.
  const std::size_t objects = world.objectCount();
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>(
                [&] { factory->GenerateItemObject(999, nullptr, false, false); }),
            "No row with ID 999");
  const int unknown = Own(77, "1", 0);
  // This row exists but its item has no dictionary row, so the message names the item's id, 77,
  // and not the row's.
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>(
                [&] { factory->GenerateItemObject(unknown, nullptr, false, false); }),
            "No row with ID 77");
  EXPECT_EQ(world.objectCount(), objects);
}

TEST_F(ItemCellFactoryTest, ACountThatIsNoNumberShowsZeroAndStaysStored) {
  const int row = Own(6, "lots", 0);
  DragHandler& cell = Cell(factory->GenerateItemObject(row, nullptr, false, false));
  EXPECT_EQ(world.TakeErrorLines("is not a number; shown as 0").size(), 1u);
  EXPECT_EQ(cell.countValue, 0);
  // The unreadable text survives in the cell's row; the 0 is for display only.
  EXPECT_EQ(cell.rowData->count, "lots");
}

TEST_F(ItemCellFactoryTest, ASlotOfTheTypeAsked) {
  engine::GameObject* object = factory->GenerateSlotObject(-2);
  EXPECT_EQ(object->GetComponent<Slot>()->slotType, -2);
  EXPECT_EQ(object->transform()->position(), engine::Vector3(0.0f));
  EXPECT_EQ(object->transform()->localScale(), engine::Vector3(1.0f));
  EXPECT_TRUE(object->CompareTag(Slot::kTag));
  EXPECT_TRUE(object->GetComponent<Slot>()->IsFree());
}

}  // namespace
