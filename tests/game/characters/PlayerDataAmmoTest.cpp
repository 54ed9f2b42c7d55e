// Clips and ammunition of the firearm slots, and the weapon swap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/PlayerManager.h"
#include "support/PlayerDataWorld.h"

namespace {

using player_test::PlayerDataWorld;

// Counts the reload requests and replaces the real reload, so no sound or animation is involved.
class RecordingPlayerManager : public PlayerManager {
 public:
  int reloads = 0;
  void ForceReload() override { ++reloads; }
};

// Adds one research row. Rows for the same item add up, and of the two levels only the first
// changes the clip.
void Unlock(DataManager& metrics, int itemId, int param1, int param2 = 0) {
  auto row = player_test::Row<MetricsTypes::EquipmentUnlock>();
  row->item_id = itemId;
  row->param1_level = param1;
  row->param2_level = param2;
  metrics.AddRowData(row);
}

// A rifle at 9 (29 + 10 per first research level + 1), a pistol at 10
// (7 + 3 per level + 1) and a third gun at 12, whose research adds nothing.
class PlayerDataAmmoTest : public PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    // The fractions in 29.9 and 7.5 are there to be cut off: the clips build on 29 and 7.
    Item(20, "Rifle", 8, 29.9f);
    Item(21, "Pistol", 8, 7.5f);
    Item(22, "Shotgun", 8, 4);
    Item(23, "Knife", 8, 2);
    Own(20, "1", 9);
    Own(21, "1", 10);
    Own(23, "1", 11);
    Own(22, "1", 12);
    // Two rows of level 1 for the rifle give 29 + 20 + 1 = 50; the 7 in the second level must not
    // count. Level 3 gives the pistol 7 + 9 + 1 = 17, and the shotgun stays at 4 + 1 = 5 despite
    // its level 5.
    Unlock(metrics(), 20, 1, 7);
    Unlock(metrics(), 20, 1);
    Unlock(metrics(), 21, 3);
    Unlock(metrics(), 22, 5);
    // Research for an item that nobody owns must not leak into any clip.
    Unlock(metrics(), 99, 9);
  }
};

TEST_F(PlayerDataAmmoTest, TheStartFillsEveryClipFromTheWeaponAndItsResearch) {
  PlayerData& p = StartPlayer();
  EXPECT_EQ(p.clipSize1, 50);
  // The maximum is ten clips, and the start gives one bullet less: 10 * 50 - 1 = 499.
  EXPECT_EQ(p.valueAmmo1, 499);
  EXPECT_EQ(p.maxAmmo1, 500);
  EXPECT_EQ(p.clipSize2, 17);
  EXPECT_EQ(p.valueAmmo2, 169);
  EXPECT_EQ(p.maxAmmo2, 170);
  EXPECT_EQ(p.clipSize3, 5);
  EXPECT_EQ(p.valueAmmo3, 49);
  EXPECT_EQ(p.maxAmmo3, 50);
  EXPECT_TRUE(Logged("AMMO VALUES: 499 : 169 : 49  CURRENT ACTIVE SLOT: 9 CLIP SIZE: 50 : 17 : 5"));
  EXPECT_EQ(p.getClipAmmo(), 49);
  EXPECT_TRUE(Logged("RETURNED CLIP AMMO: 49"));
}

TEST_F(PlayerDataAmmoTest, AnEmptySlotKeepsItsCounters) {
  // Row 2 is the pistol of slot 10, so its counters are never filled and keep their initial 3000.
  metrics().DeleteTableData<MetricsTypes::Inventory>(std::vector<int>{2});
  PlayerData& p = StartPlayer();
  EXPECT_EQ(p.clipSize2, 3000);
  EXPECT_EQ(p.valueAmmo2, 3000);
  EXPECT_EQ(p.maxAmmo2, 3000);
}

TEST_F(PlayerDataAmmoTest, EachSlotAnswersForItsOwnCounters) {
  PlayerData& p = StartPlayer();
  struct Case {
    int slot;
    int total, max, clip, clipAmmo;
  };
  // The clip's content is the remainder of the total: 499 % 50 = 49, 169 % 17 = 16, 49 % 5 = 4.
  // The knife's slot 11 has a clip of 0 and reports its total of 100 instead, and a slot that
  // holds no weapon answers 0 throughout.
  const Case cases[] = {
      {9, 499, 500, 50, 49},  {10, 169, 170, 17, 16}, {12, 49, 50, 5, 4},
      {11, 100, 100, 0, 100}, {3, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    p.currentWeaponSlot = c.slot;
    EXPECT_EQ(p.getTotalAmmo(), c.total);
    EXPECT_EQ(p.getMaxAmmo(), c.max);
    EXPECT_EQ(p.getClipSize(), c.clip);
    EXPECT_EQ(p.getClipAmmo(), c.clipAmmo);
  }
}

TEST_F(PlayerDataAmmoTest, ASpentSlotIsFullAgainAtOnce) {
  PlayerData& p = StartPlayer();
  p.spendBullet();
  EXPECT_EQ(p.valueAmmo1, 498);
  // The last bullet refills the slot to the full maximum of 500, not to the 499 of the start.
  p.valueAmmo1 = 1;
  p.spendBullet();
  EXPECT_EQ(p.valueAmmo1, 500);
  p.currentWeaponSlot = 12;
  p.valueAmmo3 = 1;
  p.spendBullet();
  EXPECT_EQ(p.valueAmmo3, 50);
  EXPECT_EQ(p.valueAmmo1, 500);
  // Spending in the knife's slot leaves all three firearm counters alone.
  p.currentWeaponSlot = 11;
  p.spendBullet();
  EXPECT_EQ(p.valueAmmo1, 500);
  EXPECT_EQ(p.valueAmmo2, 169);
  EXPECT_EQ(p.valueAmmo3, 50);
}

TEST_F(PlayerDataAmmoTest, TheSwapRefillsEachSlotByItsOwnClipAndReloadsThePlayer) {
  auto* body = world.CreateObject("PlayerMain")->AddComponent<RecordingPlayerManager>();
  body->gameObject()->SetTag("Player");
  PlayerData& p = StartPlayer();
  // All three are lowered, though only slot 9 is active, to show that the swap refills every slot
  // and not just the current one.
  p.valueAmmo1 = p.valueAmmo2 = p.valueAmmo3 = 3;
  // Drops the events of the start, so the journal below holds only what the swap sent.
  recorder->Clear();
  p.switchWeapon();
  EXPECT_EQ(p.valueAmmo1, 499);
  EXPECT_EQ(p.valueAmmo2, 169);
  EXPECT_EQ(p.valueAmmo3, 49);
  EXPECT_EQ(body->reloads, 1);
  EXPECT_EQ(recorder->journal, std::vector<std::string>{"clipChange"});
  // "Dressing" is delayed: still absent after five frames, it has come after seven, about 0.23 s.
  world.Frames(5);  // 0.17 s
  EXPECT_EQ(recorder->Count("Dressing"), 0);
  world.Frames(2);
  EXPECT_EQ(recorder->Count("Dressing"), 1);
}

TEST_F(PlayerDataAmmoTest, TheSwapWithoutAPlayerCharacterStillRefills) {
  PlayerData& p = StartPlayer();
  p.valueAmmo2 = 3;
  // With no character to reload, the swap must skip that step and still finish the refill.
  p.switchWeapon();
  EXPECT_EQ(p.valueAmmo2, 169);
}

TEST_F(PlayerDataAmmoTest, AbsurdResearchLevelsStayWithinRange) {
  // Three bullets per level would make 6,000,000,000, beyond a 32-bit int. The clip has to be held
  // low enough that ten times its size still fits, or the maximum would overflow in turn.
  Unlock(metrics(), 21, 2000000000);
  PlayerData& p = StartPlayer();
  EXPECT_GT(p.clipSize2, 0);
  EXPECT_EQ(p.maxAmmo2, 10 * p.clipSize2);
  EXPECT_EQ(p.valueAmmo2, p.maxAmmo2 - 1);
}

}  // namespace
