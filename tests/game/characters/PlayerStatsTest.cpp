// The stats and the equipment record computed from the level and the worn
// items, counting and removing items, and the two old weapon rotations.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/data/DataManagerException.h"
#include "support/PlayerDataWorld.h"
#include "support/TestHelpers.h"

namespace {

using player_test::PlayerDataWorld;

// Level 1: attack 10, speed 30, sprint 50, shoot 10, health 100, food 100.
class PlayerStatsTest : public PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    StartPlayer();
    // Starting the player may leave entries in the journal, so it is emptied and each test
    // compares only its own.
    recorder->Clear();
  }

  // The order is that of the table, so the entries line up with the order in which a test added
  // its rows.
  std::vector<int> Placements() {
    std::vector<int> placements;
    for (const auto& row : Inventory()) placements.push_back(row->placement);
    return placements;
  }
};

TEST_F(PlayerStatsTest, WithNothingWornTheStatsAreTheLevelsRow) {
  const statsData stats = player->calcStuffStats(0, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(stats.attack, 10);
  // Speed and sprint are stored in tenths: the row's 30 and 50 come out as 3 and 5.
  EXPECT_FLOAT_EQ(stats.speed, 3);
  EXPECT_FLOAT_EQ(stats.sprint, 5);
  EXPECT_FLOAT_EQ(stats.shoot, 10);
  EXPECT_FLOAT_EQ(stats.health, 100);
  EXPECT_EQ(stats.food, 100);
  EXPECT_TRUE(Logged("PRE calcedStats.shoot: 10"));
  EXPECT_TRUE(Logged("SATS attack 10 - speed 3 - sprint 5 - shoot 10 - health 100 WITH ITEM: 0"));

  // The first argument is the item tried on, with 0 for none, and the rest are increments to
  // attack, speed, health and shoot. The speed increment of 2 raises sprint as well, from 5 to 7.
  const statsData up = player->calcStuffStats(0, 1, 2, 3, 4);
  EXPECT_FLOAT_EQ(up.attack, 11);
  EXPECT_FLOAT_EQ(up.speed, 5);
  EXPECT_FLOAT_EQ(up.sprint, 7);
  EXPECT_FLOAT_EQ(up.health, 103);
  EXPECT_FLOAT_EQ(up.shoot, 14);
}

TEST_F(PlayerStatsTest, OnlyInfluencesAboveZeroMultiply) {
  struct Case {
    float influence;
    float attack;
  };
  // Zero and negative influences are passed over, leaving 10, while one between 0 and 1 does lower
  // the stat: 10 * 0.5 gives 5.
  const Case cases[] = {{1.2f, 12}, {1, 10}, {0, 10}, {-2, 10}, {0.5f, 5}};
  int id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.influence);
    // Without this the gloves of the earlier cases would multiply too.
    metrics().DeleteTableData(Inventory());
    Item(++id, "Gloves", 7, 1, [&](DictTypes::Equipment& e) { e.influence_attack = c.influence; });
    Own(id, "1", 7);
    EXPECT_FLOAT_EQ(player->calcStuffStats(0, 0, 0, 0, 0).attack, c.attack);
  }
}

TEST_F(PlayerStatsTest, ATriedOnItemTakesThePlaceOfTheWornOneOfItsType) {
  Item(1, "Helmet", 1, 1, [](DictTypes::Equipment& e) { e.influence_health = 1.5f; });
  Item(2, "Better helmet", 1, 1, [](DictTypes::Equipment& e) { e.influence_health = 2; });
  Item(3, "Boots", 4, 1, [](DictTypes::Equipment& e) { e.influence_speed = 2; });
  Item(4, "Cap", 1, 1, [](DictTypes::Equipment& e) { e.influence_health = 1.1f; });
  Own(1, "1", 1);
  Own(3, "1", 4);
  EXPECT_FLOAT_EQ(player->calcStuffStats(0, 0, 0, 0, 0).health, 150);
  // 100 * 2 gives 200. Had the worn helmet stayed in, it would be 100 * 1.5 * 2, or 300.
  EXPECT_FLOAT_EQ(player->calcStuffStats(2, 0, 0, 0, 0).health, 200);
  // The boots count once: speed 3 * 2 is 6, where counting them twice would give 12. Their speed
  // influence also doubles sprint, from 5 to 10.
  const statsData boots = player->calcStuffStats(3, 0, 0, 0, 0);  // tried on over itself
  EXPECT_FLOAT_EQ(boots.speed, 6);
  EXPECT_FLOAT_EQ(boots.sprint, 10);

  metrics().DeleteTableData<MetricsTypes::Inventory>(std::vector<int>{1});
  EXPECT_FLOAT_EQ(player->calcStuffStats(2, 0, 0, 0, 0).health, 200);  // added after the walk
  // The cap's row now comes before the helmet's, so the cap is the one replaced: 100 * 2 * 1.5
  // gives 300. Replacing the helmet instead would give 100 * 1.1 * 2, or 220.
  Own(4, "1", 1);
  Own(1, "1", 1);
  // Only the first worn helmet is replaced; the second still counts.
  EXPECT_FLOAT_EQ(player->calcStuffStats(2, 0, 0, 0, 0).health, 300);
}

TEST_F(PlayerStatsTest, OnlyTheWeaponInHandCountsAndTheClearStatsIgnoreWeapons) {
  Item(1, "Rifle", 8, 1, [](DictTypes::Equipment& e) { e.influence_shoot = 2; });
  Item(2, "Pistol", 8, 1, [](DictTypes::Equipment& e) { e.influence_shoot = 3; });
  Item(3, "Armour", 2, 1, [](DictTypes::Equipment& e) { e.influence_health = 2; });
  Own(1, "1", 9);
  Own(2, "1", 10);
  Own(3, "1", 2);
  // These four reach only the clear stats. The other calculation takes its increments as
  // arguments, and here they are all 0.
  SetVariable("attack_up", 1);
  SetVariable("speed_up", 2);
  SetVariable("health_up", 10);
  SetVariable("accuracy_up", 5);
  player->extra10000HP = true;

  struct Case {
    int slot;
    float shoot;
  };
  // Slot 9 holds the rifle, 10 * 2, and slot 10 the pistol, 10 * 3. Slot 11 is empty and leaves
  // the level's 10.
  for (const Case& c : {Case{9, 20}, Case{10, 30}, Case{11, 10}}) {
    SCOPED_TRACE(c.slot);
    player->currentWeaponSlot = c.slot;
    const statsData stats = player->calcStuffStats(0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(stats.shoot, c.shoot);
    // The armour doubles 100 and the extra 10000 is added afterwards, so it is not doubled itself.
    EXPECT_FLOAT_EQ(stats.health, 10200);

    const statsData clear = player->calcStuffStatsClear(0);
    EXPECT_FLOAT_EQ(clear.attack, 11);
    EXPECT_FLOAT_EQ(clear.speed, 5);
    EXPECT_FLOAT_EQ(clear.sprint, 5);  // no increment to sprint
    EXPECT_FLOAT_EQ(clear.shoot, 15);
    // The increment goes in before the multiplication: (100 + 10) * 2 is 220, where the other
    // order would give 210. The extra 10000 is left out.
    EXPECT_FLOAT_EQ(clear.health, 220);
  }
}

TEST_F(PlayerStatsTest, TheEquipmentRecordIsReadAfreshByPlacement) {
  Item(1, "Helmet", 1);
  Item(2, "Cap", 1);
  Item(5, "Bag", 5, 4.9f);
  Item(6, "Rifle", 8);
  Item(7, "Food", 0);
  Own(1, "1", 1);
  const int cap = Own(2, "0.5", 1);
  const int rifle = Own(6, "1", 10);
  Own(7, "3", 13);  // not a placement
  // Placement 0 is the backpack, so these eight rows fill it completely.
  for (int i = 0; i < 8; ++i) Own(7, "1", 0);

  player->currentWeaponSlot = 10;
  gearData gear = player->getPlayerEquipment();
  ASSERT_TRUE(gear.helmet);
  EXPECT_EQ(gear.helmet->id, cap);  // the later row at the same placement wins
  EXPECT_EQ(gear.helmet->count, "0.5");
  EXPECT_EQ(gear.helmet->dict.name, "Cap");
  // The named field and the numbered slot point to the same record, so a change through one shows
  // in the other.
  EXPECT_EQ(gear.slots[1], gear.helmet);
  EXPECT_FALSE(gear.slots[0]);
  ASSERT_TRUE(gear.weapon);
  EXPECT_EQ(gear.weapon->id, rifle);
  EXPECT_EQ(gear.extra_weapon1, gear.weapon);
  EXPECT_FALSE(gear.extra_weapon2);
  EXPECT_EQ(gear.backpackSlotsUsed, 8);
  EXPECT_EQ(gear.backpackSlotsTotal, 8);
  EXPECT_EQ(gear.backpackSlotsFree, 0);

  Own(5, "1", 5);
  // Alters only the record handed out earlier; the next read must not see it.
  gear.helmet->count = "changed";
  gear = player->getPlayerEquipment();
  EXPECT_EQ(gear.helmet->count, "0.5");  // a fresh record every time
  EXPECT_EQ(gear.backpack->dict.name, "Bag");
  // The bag's 4.9 counts as 4 whole slots on top of the 8 that are there without a bag.
  EXPECT_EQ(gear.backpackSlotsTotal, 12);
  EXPECT_EQ(gear.backpackSlotsFree, 4);
  player->currentWeaponSlot = 9;
  // The rifle is still worn at placement 10, but weapon follows the slot in hand, and slot 9 is
  // empty.
  EXPECT_FALSE(player->getPlayerEquipment().weapon);
}

TEST_F(PlayerStatsTest, TheWornReadsFollowTheRowsAsTheRecordDoes) {
  Item(1, "Helmet", 1);
  Item(2, "Cap", 1);
  Item(3, "Mask", 3);
  Item(6, "Rifle", 8);
  Own(1, "1", 1);
  const int cap = Own(2, "0.5", 1);
  Own(6, "1", 10);
  Own(3, "3", 13);  // not a placement
  Own(3, "1", 0);
  // Each read must agree with the record, also after the rows change under it.
  const auto agree = [&](const char* step) {
    SCOPED_TRACE(step);
    const gearData gear = player->getPlayerEquipment();
    const std::array<int, 13> ids = player->wornItemIds();
    for (int placement = 0; placement <= 12; ++placement) {
      SCOPED_TRACE(placement);
      const auto& slot = gear.slots[static_cast<std::size_t>(placement)];
      // The ids are indexed by placement from 0 to 12, with 0 where nothing is worn.
      EXPECT_EQ(ids[static_cast<std::size_t>(placement)], slot ? slot->item_id : 0);
      const auto row = player->wornRow(placement);
      ASSERT_EQ(row.has_value(), slot != nullptr);
      if (!row) continue;
      EXPECT_EQ(row->id, slot->id);
      EXPECT_EQ(row->count, slot->count);
    }
    // A placement past the last one gives no row, although a row with placement 13 exists.
    EXPECT_FALSE(player->wornRow(13));
  };
  agree("as laid out");
  const int mask = Own(3, "0.4", 3);
  agree("a mask put on");
  // A copy is changed and then written back, so the new count reaches the reads through the
  // store's own update.
  auto worn = std::make_shared<MetricsTypes::Inventory>(*InventoryRow(mask));
  worn->count = "0.2";
  metrics().UpdateRowData(worn);
  agree("the mask worn down");
  EXPECT_EQ(player->wornRow(3)->count, "0.2");
  metrics().DeleteRowData<MetricsTypes::Inventory>(cap);
  agree("the cap gone, the helmet shows");
  // The helmet's earlier row was hidden by the cap at the same placement and shows again without
  // being touched.
  EXPECT_EQ(player->wornItemIds()[1], 1);
  metrics().DeleteRowData<MetricsTypes::Inventory>(mask);
  agree("the mask gone");
  // An item the dictionary lacks still reads: the dictionary is not asked.
  Own(77, "1", 2);
  // The agree check is not used here, because the equipment record does ask the dictionary and
  // would throw for item 77.
  EXPECT_EQ(player->wornItemIds()[2], 77);
  EXPECT_EQ(player->wornRow(2)->item_id, 77);
}

TEST_F(PlayerStatsTest, TheClearPairIsTheTwoClearCallsWithTheirLogLines) {
  Item(1, "Helmet", 1, 1, [](DictTypes::Equipment& e) { e.influence_health = 2; });
  Item(2, "Hood", 1, 1, [](DictTypes::Equipment& e) { e.influence_shoot = 1.5f; });
  Item(3, "Rifle", 8, 1, [](DictTypes::Equipment& e) { e.influence_attack = 3; });
  Own(1, "1", 1);
  Own(3, "1", 9);
  SetVariable("attack_up", 1);
  SetVariable("accuracy_up", 5);
  // Empties the log after reading it, so each comparison holds just the lines written since the
  // last one.
  const auto lines = [&] {
    std::vector<std::string> texts;
    for (const auto& line : world.log().lines()) texts.push_back(line.text);
    world.log().Clear();
    return texts;
  };
  const auto same = [](const statsData& a, const statsData& b) {
    EXPECT_FLOAT_EQ(a.attack, b.attack);
    EXPECT_FLOAT_EQ(a.speed, b.speed);
    EXPECT_FLOAT_EQ(a.sprint, b.sprint);
    EXPECT_FLOAT_EQ(a.shoot, b.shoot);
    EXPECT_FLOAT_EQ(a.health, b.health);
    EXPECT_EQ(a.food, b.food);
  };
  // No item, a hood that takes the helmet's place, and a weapon, which the clear stats ignore.
  for (int fit : {0, 2, 3}) {
    SCOPED_TRACE(fit);
    world.log().Clear();
    const statsData without = player->calcStuffStatsClear(0);
    const statsData with = player->calcStuffStatsClear(fit);
    const std::vector<std::string> twoCalls = lines();
    const auto [pairWithout, pairWith] = player->calcStuffStatsClearPair(fit);
    // The log must match as well as the numbers: the same lines in the same order as two separate
    // calls write.
    EXPECT_EQ(lines(), twoCalls);
    same(pairWithout, without);
    same(pairWith, with);
    // Item 0 has no dictionary row, so the overload that takes a row cannot be tried with it.
    if (fit == 0) continue;
    // The same from the item's row and the level the caller read.
    const auto row = dictionary().GetRowData<DictTypes::Equipment>(fit);
    const auto [rowWithout, rowWith] =
        player->calcStuffStatsClearPair(*row, player->getPlayerLevel());
    EXPECT_EQ(lines(), twoCalls);
    same(rowWithout, without);
    same(rowWith, with);
  }
  // The accuracy increment goes in first: (10 + 5) * 1.5 gives 22.5.
  EXPECT_FLOAT_EQ(player->calcStuffStatsClearPair(2).second.shoot, 22.5f);
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>(
                [&] { player->calcStuffStatsClearPair(78); }),
            "No row with ID 78");
}

TEST_F(PlayerStatsTest, AWornItemTheDictionaryLacksFailsWithTheStore) {
  Item(1, "Helmet", 1);
  Own(1, "1", 1);
  Own(77, "1", 2);
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>(
                [&] { player->calcStuffStats(0, 0, 0, 0, 0); }),
            "No row with ID 77");
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>([&] { player->getPlayerEquipment(); }),
            "No row with ID 77");
  // Item 77 is still worn, yet the message names 78, so the tried-on item is looked up before the
  // worn ones.
  EXPECT_EQ(testing_support::MessageOf<DataManagerException>(
                [&] { player->calcStuffStats(78, 0, 0, 0, 0); }),
            "No row with ID 78");
}

TEST_F(PlayerStatsTest, CountingAddsEveryRowOfTheItemWornOrNot) {
  Own(5, "2", 0);
  Own(5, "0.75", 1);
  Own(6, "9", 0);
  Own(5, "bad", 0);
  // 2 + 0.75, with the worn row included. The unreadable count adds nothing and does not stop the
  // sum.
  EXPECT_FLOAT_EQ(player->checkAvailableItems(5), 2.75f);
  EXPECT_FLOAT_EQ(player->checkAvailableItems(4), 0);
}

TEST_F(PlayerStatsTest, RemovingTakesFromTheRowsInTableOrder) {
  struct Case {
    std::vector<std::string> counts;
    int item;
    float remove;
    std::vector<std::string> left;
  };
  // In the first case the row of 2 is used up and deleted, and the last 1 comes out of the 5,
  // leaving 4. An item of 0, an amount of 0 or an item that is not held leaves the rows alone.
  const Case cases[] = {
      {{"2", "5"}, 5, 3, {"4"}},      {{"1.75"}, 5, 1, {"0.75"}},
      {{"2", "5"}, 5, 7, {}},         {{"2", "5"}, 5, 9, {}},  // more than held: all go
      {{"2", "5"}, 0, 5, {"2", "5"}}, {{"2", "5"}, 5, 0, {"2", "5"}},
      {{"2", "5"}, 6, 1, {"2", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " " + std::to_string(c.remove));
    metrics().DeleteTableData(Inventory());
    for (const std::string& count : c.counts) Own(5, count, 0);
    recorder->Clear();
    player->removeInventoryItem(c.item, c.remove);
    std::vector<std::string> left;
    for (const auto& row : Inventory()) left.push_back(row->count);
    EXPECT_EQ(left, c.left);
    // The event is raised exactly once per call, even when nothing was removed.
    EXPECT_EQ(recorder->journal, std::vector<std::string>{"ConsumeItem"});
  }
}

TEST_F(PlayerStatsTest, RemovingPassesOverAnUnreadableCount) {
  Own(5, "x1", 0);
  Own(5, "2", 1);
  player->removeInventoryItem(5, 1);
  std::vector<std::string> left;
  for (const auto& row : Inventory()) left.push_back(row->count);
  // The unreadable row is neither changed nor deleted, and the whole amount comes from the next
  // row.
  EXPECT_EQ(left, (std::vector<std::string>{"x1", "1"}));
  EXPECT_EQ(world.TakeErrorLines("'x1', which is not a number").size(), 1u);
}

TEST_F(PlayerStatsTest, TheOldRotationsMoveTheWornWeapons) {
  for (int id = 1; id <= 4; ++id) Item(id, "Gun" + std::to_string(id), 8);
  struct Case {
    bool older;
    int slot;
    std::vector<int> from;  // placement of guns 1, 2, ...
    std::vector<int> to;
  };
  // With four weapons both rotations move each one a placement down, and the one in hand goes
  // round to 12. They differ when places are empty: guns at 9 and 12 end at 10 and 9 in the old
  // rotation, but at 12 and 11 in the older one, which leaves the hand empty.
  const Case cases[] = {
      {false, 9, {9, 10, 11, 12}, {12, 9, 10, 11}},
      {false, 9, {9}, {9}},
      {false, 9, {11}, {9}},
      {false, 9, {9, 12}, {10, 9}},
      {false, 11, {10, 11}, {9, 11}},  // the weapon in hand is also the second extra
      {true, 9, {9, 10, 11, 12}, {12, 9, 10, 11}},
      {true, 9, {11, 12}, {9, 10}},
      {true, 9, {12}, {9}},
      {true, 9, {9, 12}, {12, 11}},
      {true, 11, {10, 12}, {9, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.older ? "older " : "old ") + std::to_string(c.from.size()));
    metrics().DeleteTableData(Inventory());
    // Gun 1 takes the first placement listed, gun 2 the second, and so on, so the rows stay in gun
    // order whatever their placements.
    for (std::size_t i = 0; i < c.from.size(); ++i) Own(static_cast<int>(i) + 1, "1", c.from[i]);
    player->currentWeaponSlot = c.slot;
    if (c.older) {
      player->switchWeaponOlder();
    } else {
      player->switchWeaponOld();
    }
    EXPECT_EQ(Placements(), c.to);
    // Read from the database file itself, so a rotation that changed only the rows in memory would
    // fail.
    EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"),
                               "SELECT placement FROM Inventory ORDER BY id LIMIT 1"),
              c.to.front());
  }
  recorder->Clear();
  // The journal was just cleared, so a Dressing entry found after these frames was raised later
  // than the switch call itself.
  world.Frames(7);
  EXPECT_GE(recorder->Count("Dressing"), 1);
  EXPECT_TRUE(Logged("TOTAL WEAPONS: 4"));
}

}  // namespace
