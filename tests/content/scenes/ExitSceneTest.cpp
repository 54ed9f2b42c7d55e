// The way back from "Street" to "SampleScene" as the game takes it: the
// loader opens the street where the story stands, the player walks into
// "ExitToBase", the loader opens the base, and its level controller places a
// new player at the base's start zone of the story's step, "BaseReturn", as on
// any arrival, emptying the previous scene again.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/levels/GameManager.h"
#include "game/scenes/SceneLoader.h"
#include "support/BundledGameStart.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

class ExitSceneTest : public ::testing::Test {
 public:
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
    G::O->Metrics->SetVariable("main_scenario_id", 3);
  }
  // The level controller of the active scene once the loader has brought it
  // and the player stands in it.
  GameManager* Arrived(const std::string& scene) {
    GameManager* level = nullptr;
    world.RunUntil(600, [&] {
      const engine::Scene* active = world.scenes().GetActiveScene();
      level = world.FindObjectOfType<GameManager>();
      return active && active->name() == scene && level && level->playerInstanceMain &&
             !G::O->SceneLoader->isBusy();
    });
    return level;
  }

  testing_support::TempFolder bundle;
  testing_support::TempFolder data;
  testing_support::TestWorld world;
};

TEST_F(ExitSceneTest, WalkingIntoTheExitLoadsTheBaseAndTheArrivalPlacesThePlayer) {
  GameManager* street = Arrived("Street");
  ASSERT_TRUE(street);
  engine::GameObject* exit = world.Find("ExitToBase");
  ASSERT_TRUE(exit);
  street->playerInstanceMain->transform()->SetPosition(exit->transform()->position() - engine::kUp);
  world.RunUntil(10, [] { return G::O->Variables->previousScene == "Street"; });
  EXPECT_TRUE(world.log().Contains("exit: Street -> SampleScene"));

  GameManager* base = Arrived("SampleScene");
  ASSERT_TRUE(base);
  EXPECT_EQ(G::O->Variables->previousScene, "");
  EXPECT_NE(base->playerInstanceMain.get(), nullptr);
  testing_support::ExpectNear(base->playerInstanceMain->transform()->position(),
                              world.Find("BaseReturn")->transform()->position(), 1e-3f);
}

}  // namespace
