// A minute in the boss arena, the clips driving the fight as a boss scene would.

#include <gtest/gtest.h>

#include "support/BossArena.h"
#include "support/TestHelpers.h"

namespace {

using boss_test::BossWorld;
using npc_test::kFrame;

// Nothing in the fight is forced here: after the start the tests only step the world and wait for
// visible signs of each stage.
class BossArenaTest : public BossWorld {
 public:
  void SetUp() override {
    BossWorld::SetUp();
    Floor();
    Arena();
  }
  float Now() { return world.time().time(); }
};

TEST_F(BossArenaTest, IntroJumpEarthquakeUnlockThenASummonThirtySecondsIn) {
  PlayerManager* body = Player({0.0f, 0.0f, -4.0f});
  body->hp = 100;
  CharacterManager* boss = Boss(kOrigin);
  const float start = Now();
  StartGame();
  EXPECT_TRUE(BossCamera()->activeSelf());
  ASSERT_TRUE(StepUntil(10, [&] { return body->isPlayerLocked; }));

  // The attack action marks the moment of the jump, one second after the start, and later times
  // are measured from it.
  ASSERT_TRUE(
      StepUntil(120, [&] { return boss->actionType == CharacterManager::kBossMutantAttack; }));
  const float jumped = Now();
  EXPECT_NEAR(jumped - start, 1.0f, 0.05f);
  // The capsule turns solid on landing, so this wait ends with the jump, after its 1.2 seconds.
  ASSERT_TRUE(StepUntil(120, [&] { return !boss->coll->isTrigger(); }));
  testing_support::ExpectNear(boss->transform()->position(), kWaypoint1, 1e-4f);
  EXPECT_NEAR(Now() - jumped, 1.2f, 0.05f);

  ASSERT_TRUE(StepUntil(120, [&] { return !Named("Wave(Clone)").empty(); }));
  EXPECT_NEAR(Now() - start, 3.0f, 0.05f);
  const float quake = Now();
  ASSERT_TRUE(StepUntil(240, [&] { return !body->isPlayerLocked; }));
  // The camera's shake of 0.2 s and the 2.5 s after it make 2.7.
  EXPECT_NEAR(Now() - quake, 2.7f, 0.1f);
  EXPECT_FALSE(BossCamera()->activeSelf());
  EXPECT_FLOAT_EQ(body->hp, 100.0f) << "the player stood 10 from the wave";

  // A limit of 3600 frames, a full minute, is ample for a summon due after about 33 seconds.
  ASSERT_TRUE(StepUntil(60 * 60, [&] { return !Summons().empty(); }));
  // 30 s of fight, half the summoning clip, then the row's delay of 2 s.
  EXPECT_NEAR(Summons()[0].at - jumped, 33.0f, 0.1f);
  EXPECT_EQ(Summons()[0].route, 5);
  // Runs the rest of the minute counted from the start, whatever the waits above have used.
  world.Frames(static_cast<int>((start + 60.0f - Now()) / kFrame), kFrame);
  ASSERT_EQ(Summons().size(), 2u);
  EXPECT_NEAR(Summons()[1].at - Summons()[0].at, 2.0f, 0.05f);
  EXPECT_FALSE(boss->isInvisible);
  EXPECT_TRUE(boss->isActive);
  EXPECT_FALSE(body->isPlayerLocked);
}

}  // namespace
