// The restart after the game-over window, the raid summary, and the dead
// body from its death to the restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/characters/SceneLoading.h"
#include "game/core/Variables.h"
#include "game/events/GameOverEvent.h"
#include "support/PlayerTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using namespace body_test;

// A scene loader that notes the scenes it is asked for.
class TestLoader : public engine::Behaviour, public SceneLoading {
 public:
  // Kept in order and with repeats, so a second load of the same scene shows up.
  std::vector<std::string> loads;
  void Load(const std::string& sceneName) override { loads.push_back(sceneName); }
};

class PlayerRestartTest : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    // The base set-up must run first, since the loader is created in the world it prepares.
    loader = world.CreateObject("SceneLoader")->AddComponent<TestLoader>();
  }
  bool Locked() { return controller->lockMovement && !controller->enabled(); }
  TestLoader* loader = nullptr;
};

TEST_F(PlayerRestartTest, EitherChoiceLoadsTheActiveSceneAgainOnce) {
  for (GameOverEvent::Status status :
       {GameOverEvent::Status::Restart, GameOverEvent::Status::RestartWithAmmo}) {
    SCOPED_TRACE(static_cast<int>(status));
    // The loader outlives each pass's player, so its notes from the previous choice have to go.
    loader->loads.clear();
    ReadyPlayer();
    // A leftover name, so that the check below sees the restart empty it.
    variables().previousScene = "SampleScene";
    Raise(GameOverEvent{.status = status});
    EXPECT_EQ(variables().previousScene, "");
    EXPECT_EQ(loader->loads, std::vector<std::string>{world.scenes().GetActiveScene()->name()});
    // The listener went with the first choice.
    Raise(GameOverEvent{.status = status});
    EXPECT_EQ(loader->loads.size(), 1u);
    world.Destroy(body->transform()->parent()->gameObject());
    // Destroy takes effect as a frame runs; without one the old body would still be there when the
    // next pass makes its own.
    world.Frames(1);
  }
}

TEST_F(PlayerRestartTest, WithoutASceneLoaderTheRestartIsLoggedAndNothingElse) {
  // ReadyPlayer runs frames after this, so the loader is gone before the restart looks for one.
  // The fixture's pointer must not be used from here on.
  world.Destroy(loader->gameObject());
  ReadyPlayer();
  Raise(GameOverEvent{.status = GameOverEvent::Status::Restart});
  EXPECT_TRUE(world.log().Contains("no scene loader to load"));
}

TEST_F(PlayerRestartTest, TheDeadBodyStaysStillAndLockedUntilTheLevelLoadsAgain) {
  ReadyPlayer(kRifle);
  const engine::Vector3 fell = body->transform()->position();
  body->hp = 5;
  // A frame at low but positive hp comes first, so the death is a change seen by a living body.
  world.Frames(1, kFine);
  body->hp = -20;
  world.Frames(1, kFine);
  EXPECT_EQ(events->Count(HeroEvent::Status::Died), 1);
  // Full again at once, before any choice.
  EXPECT_FLOAT_EQ(state().health, state().healthMax);
  // Full input on both axes and a held button: a body that is not really locked would walk away or
  // fire.
  engine::Input::Of(world).Script().SetAxis("Vertical", 1.0f).SetAxis("Horizontal", 1.0f);
  Press();
  world.Frames(120, kFine);
  EXPECT_EQ(State(), "Die");
  EXPECT_TRUE(Locked());
  testing_support::ExpectNear(body->transform()->position(), fell);
  Raise(GameOverEvent{.status = GameOverEvent::Status::RestartWithAmmo});
  // TestLoader only notes the request, so the same dead body lives on past the restart and must
  // stay locked.
  world.Frames(60, kFine);
  EXPECT_TRUE(Locked());
  testing_support::ExpectNear(body->transform()->position(), fell);
  EXPECT_EQ(events->Count(HeroEvent::Status::Died), 1);
  EXPECT_EQ(loader->loads.size(), 1u);
}

TEST_F(PlayerRestartTest, TheRaidSummaryTellsTheRaidAndClearsItsCountersEitherWay) {
  ReadyPlayer();
  // The second pass fills the counters again with no raid running: no summary may be raised, yet
  // they must still be cleared.
  for (bool onRaid : {true, false}) {
    SCOPED_TRACE(onRaid);
    events->heroes.clear();
    Variables& raid = variables();
    raid.playerOnRaid = onRaid;
    raid.raidMoney = 40;
    raid.raidExp = 25;
    raid.raidWastedHP = 60;
    raid.raidKilledEnemies = 3;
    // The start is put 754 seconds before the world's present time, which is the raid time the
    // summary has to report.
    raid.raidStartTime = static_cast<int>(world.clock().now()) - 754;
    body->UpdateRaidStatsAfterRestart();
    const auto ended = events->Of(HeroEvent::Status::RaidEnded);
    if (onRaid) {
      ASSERT_EQ(ended.size(), 1u);
      EXPECT_EQ(ended[0].money, 40);
      EXPECT_EQ(ended[0].exp, 25);
      EXPECT_EQ(ended[0].wastedHP, 60);
      EXPECT_EQ(ended[0].killedEnemies, 3);
      EXPECT_EQ(ended[0].raidTime, 754);
    } else {
      EXPECT_TRUE(ended.empty());
    }
    EXPECT_FALSE(raid.playerOnRaid);
    EXPECT_EQ(raid.raidMoney + raid.raidExp + raid.raidWastedHP + raid.raidKilledEnemies, 0);
  }
}

}  // namespace
