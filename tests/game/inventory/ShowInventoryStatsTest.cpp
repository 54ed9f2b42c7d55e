// The stats block with its arrows and pulses, the slot highlights and the
// tint of the Eat button.

#include <gtest/gtest.h>

#include <string>

#include "game/data/DataManagerException.h"
#include "support/ItemWindowsCanvas.h"

namespace {

using inventory_test::ItemWindowsCanvas;

// The helpers read the drawn objects under "Status/Stat 1" to "Status/Stat 4", so the tests check
// what the player sees and not just the window's own numbers.
class ShowInventoryStatsTest : public ItemWindowsCanvas {
 protected:
  std::string Stat(int k, const char* part = "Text") {
    return inventory.TextAt("Status/Stat " + std::to_string(k) + "/" + part);
  }
  engine::GameObject* Arrow(int k) {
    return inventory.At("Status/Stat " + std::to_string(k))->Find("Arrow");
  }
  // The arrow's sprite, or "hidden".
  std::string ArrowOf(int k) {
    engine::GameObject* arrow = Arrow(k);
    // Activity is checked first, so a sprite left on a hidden arrow is not reported.
    if (!arrow->activeSelf()) return "hidden";
    return ItemWindowPaint::ImageOf(arrow)->sprite()->name();
  }
  // A stat counts as pulsing while its Animator is enabled.
  bool Pulses(int k) {
    return inventory.At("Status/Stat " + std::to_string(k))
        ->GetComponent<engine::Animator>()
        ->enabled();
  }
  engine::Color EatColour() {
    return ItemWindowPaint::ImageOf(inventory.At("Inventory/Eat"))->color();
  }
};

TEST_F(ShowInventoryStatsTest, StatsShowAsWholeNumbersAndSpeedInTenths) {
  Open(inventory);
  // A scale of 2 imitates a pulse stopped midway. Drawing the stats has to bring it back to 1.
  inventory.At("Status/Stat 2")->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  inventory.window->updateStuffStats(12, 55, 10, 100, true, 0);
  EXPECT_EQ(Stat(1), "12");
  EXPECT_EQ(Stat(2), "5.5");
  EXPECT_EQ(Stat(3), "10");
  EXPECT_EQ(Stat(4), "100");
  // Speed comes in tenths: 55 reads "5.5", while 50 reads "5" with no ".0". It falls here, yet no
  // arrow shows, because the call passes true.
  inventory.window->updateStuffStats(12, 50, 10, 100, true, 0);
  EXPECT_EQ(Stat(2), "5");
  EXPECT_EQ(inventory.At("Status/Stat 2")->transform()->localScale().x, 1.0f);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(ArrowOf(k), "hidden");
    EXPECT_FALSE(Pulses(k));
  }
}

TEST_F(ShowInventoryStatsTest, TheOpeningDrawsTheCurrentStatsCutToWholeNumbers) {
  // The level's attack 10 times a club's 1.29: 12.9.
  Item(20, "Club", 8, 1, [](DictTypes::Equipment& e) { e.influence_attack = 1.29f; });
  // Placement 9 is one of the slots for place type 8, so the club is worn when the window opens.
  Own(20, "1", 9);
  Open(inventory);
  // 12.9 is cut and not rounded, which would give 13. The stored speed of 30 is drawn as "3".
  EXPECT_EQ(Stat(1), "12");
  EXPECT_EQ(Stat(2), "3");
  EXPECT_EQ(Stat(3), "10");
  EXPECT_EQ(Stat(4), "100");
  EXPECT_EQ(inventory.window->stuffStats, (std::array<int, 4>{12, 30, 10, 100}));
}

TEST_F(ShowInventoryStatsTest, APreviewPulsesTheStatsTheItemChangesAndArrowsFollowTheValues) {
  // A hat of attack 1.2 and speed 1 pulses the attack alone; boots of speed
  // 0.9 pulse the speed and show it falling.
  Item(21, "Hat", 1, 1, [](DictTypes::Equipment& e) { e.influence_attack = 1.2f; });
  Item(22, "Heavy boots", 4, 1, [](DictTypes::Equipment& e) { e.influence_speed = 0.9f; });
  Own(21, "1", 0);
  Own(22, "1", 0);
  Open(inventory);
  const struct {
    std::size_t cell;
    const char* arrows[4];
    bool pulses[4];
  } cases[] = {
      {0, {"arrow-increase", "hidden", "hidden", "hidden"}, {true, false, false, false}},
      {1, {"hidden", "arrow-decrease", "hidden", "hidden"}, {false, true, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("cell " + std::to_string(c.cell));
    // Nothing is unselected between the two taps, so the second preview also has to clear the
    // arrow and pulse left by the first.
    Tap(Centre(*inventory.GridCells()[c.cell]->gameObject()));
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(ArrowOf(k), c.arrows[k - 1]) << "stat " << k;
      EXPECT_EQ(Pulses(k), c.pulses[k - 1]) << "stat " << k;
    }
  }
  // With the boots previewed the attack is back at 10, so nothing of the hat's 1.2 remains in it.
  EXPECT_EQ(Stat(1), "10");
}

TEST_F(ShowInventoryStatsTest, AHighlightLightsTheSlotsOfOnePlaceTypeAndZeroClearsThem) {
  Open(inventory);
  inventory.window->updateStuffStats(1, 2, 3, 4, true, 0);
  // False compares with the values drawn just before: 5 against 1 gives an increase, while against
  // the player's own attack of 10 it would be a decrease.
  inventory.window->updateStuffStats(5, 6, 7, 8, false, 0);
  ASSERT_EQ(ArrowOf(1), "arrow-increase");
  inventory.window->highlightSlot(8);
  for (int placement = 1; placement <= 12; ++placement) {
    Slot& slot = *inventory.equipment[placement];
    // Place type 8 covers the four placements 9 to 12. The highlighters of the other slots must
    // stay at alpha 0.
    const bool lit = placement >= 9;
    EXPECT_EQ(ItemWindowPaint::ImageOf(slot.highlighter.get())->color().a, lit ? 1.0f : 0.0f)
        << "slot " << placement;
    if (lit) {
      EXPECT_TRUE(slot.highlighter->activeSelf());
      // A lit highlighter has to lie exactly on its slot.
      EXPECT_EQ(slot.highlighter->transform()->position(), slot.transform()->position());
    }
  }
  // Zero also ends the preview: the attack of 5 set above gives way to the player's 10.
  inventory.window->highlightSlot(0);
  for (int placement = 1; placement <= 12; ++placement)
    EXPECT_EQ(
        ItemWindowPaint::ImageOf(inventory.equipment[placement]->highlighter.get())->color().a,
        0.0f);
  // The current stats again, without arrows.
  EXPECT_EQ(Stat(1), "10");
  EXPECT_EQ(ArrowOf(1), "hidden");
}

TEST_F(ShowInventoryStatsTest, TheEatButtonLightsForFoodAndMedicineOnly) {
  Open(inventory);
  const engine::Color grey = ItemWindowPaint::Grey();
  EXPECT_EQ(EatColour(), grey);
  const struct {
    int item;
    bool lit;
  } cases[] = {{4, true}, {5, true}, {8, false}, {18, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    // The method takes an item id, so no cell or owned row is needed. Each case ends unselected
    // and leaves the button grey for the next.
    inventory.window->itemSelected(c.item);
    EXPECT_EQ(EatColour(), c.lit ? engine::Color::White() : grey);
    inventory.window->itemUnselected();
    EXPECT_EQ(EatColour(), grey);
  }
  // An id absent from the item data throws and is not treated as something inedible.
  EXPECT_THROW(inventory.window->itemSelected(99), DataManagerException);
}

}  // namespace
