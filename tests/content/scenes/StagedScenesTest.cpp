// "MedicineAria" and "Street-part3" with the bundled data: their staged scenes
// are wired to the scene's objects, the story's step puts the player at the
// scene's start, and the gun and the tram start from their events.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/events/EventsServer.h"
#include "game/events/ScenarioEvent.h"
#include "game/events/WaypointEvent.h"
#include "game/levels/EventsProcessor.h"
#include "game/levels/GameManager.h"
#include "support/BundledGameStart.h"
#include "support/BundledLevel.h"
#include "support/DataTestFiles.h"
#include "support/TempFolder.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

// Starts the bundled game once per test; each test then enters the scene and story step it needs.
class StagedScenesTest : public ::testing::Test {
 public:
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
  }
  // The scene `name` at the story's step `mainScenario`, its player set up.
  void Enter(const char* name, int mainScenario) {
    // Set before the scene is opened, because the step decides where the player is placed and how
    // the scene is arranged.
    G::O->Metrics->SetVariable("main_scenario_id", mainScenario);
    ASSERT_TRUE(testing_support::OpenThroughLoader(world, name));
    set = world.FindObjectOfType<EventsProcessor>();
    ASSERT_TRUE(set);
    auto* level = world.FindObjectOfType<GameManager>();
    ASSERT_TRUE(level && level->playerInstanceMain);
    body = level->playerInstanceMain->GetComponent<PlayerManager>();
    ASSERT_TRUE(world.RunUntil(60, [&] { return level->isGameStarted; }));
  }
  // Takes the event by value, so a test can pass one made on the spot and still hand the server a
  // named object.
  template <class E>
  void Raise(E ev) {
    G::O->EventsServer->Invoke(ev);
  }

  // Declared before the world and so destroyed after it, as the world works on these folders.
  testdata::TempFolder bundle;
  testdata::TempFolder data;
  testing_support::TestWorld world;
  // Found anew by Enter, like `body`, and valid only while that scene is open.
  EventsProcessor* set = nullptr;
  PlayerManager* body = nullptr;
};

TEST_F(StagedScenesTest, TheMedicalGunIsMannedAtItsPostDuringFourteen) {
  Enter("MedicineAria", 14);
  EXPECT_EQ(set->SceneName, "MedicineAria");
  // The start marker is looked up by name, so moving it in the scene does not break the test.
  testing_support::ExpectNear(body->transform()->position(),
                              world.Find("MedicalStart")->transform()->position(), 1e-3f);
  EXPECT_EQ(set->playerMain.get(), body->gameObject());
  EXPECT_EQ(set->playerManager.get(), body);
  // The order matters: the test later finds the attack button by its index 0.
  ASSERT_EQ(set->guiControls.size(), 2u);
  EXPECT_EQ(set->guiControls[0]->name(), "AttackButton");
  EXPECT_EQ(set->guiControls[1]->name(), "ThrowButton");
  ASSERT_TRUE(set->ScreenSwipe);
  // Off on arrival, so finding it on further down shows that the waypoint's event switched it on.
  EXPECT_FALSE(set->ScreenSwipe->activeSelf());
  EXPECT_TRUE(set->bulletPrefab);
  // The gates stand open at fourteen.
  EXPECT_FALSE(set->medicalGatesCollider->activeSelf());
  // The closed gates' collider and the opened gates are separate objects, so both are checked.
  EXPECT_TRUE(set->medicalGatesAfter->activeSelf());
  // Reaching waypoint 17 mans the gun: the camera and swipe area come on and the usual controls go
  // off.
  Raise(WaypointEvent{.status = WaypointEvent::Status::Reached, .waypointID = 17});
  EXPECT_TRUE(set->ismachinegunShooting);
  EXPECT_EQ(set->zombieCounter->text(), "20");
  EXPECT_TRUE(set->ScreenSwipe->activeSelf());
  EXPECT_TRUE(set->machinegunCamera->activeSelf());
  EXPECT_FALSE(set->guiControls[0]->activeSelf());
  // Plays on for a few frames with the gun manned, so its updates run too.
  world.Frames(10);
}

TEST_F(StagedScenesTest, TheTramRideStartsStandingWhenTwentyEightBegins) {
  Enter("Street-part3", 28);
  testing_support::ExpectNear(body->transform()->position(),
                              world.Find("TramStart")->transform()->position(), 1e-3f);
  ASSERT_TRUE(set->ScreenSwipe);
  // Unlike at the gun, the swipe area is already on when the scene opens.
  EXPECT_TRUE(set->ScreenSwipe->activeSelf());
  ASSERT_TRUE(set->tramHandle);
  EXPECT_EQ(set->tramHandle->parent()->name(), "GUI Layer");
  ASSERT_TRUE(world.Find("Waypoint48"));
  auto* tram = set->train->GetComponent<engine::Animator>();
  ASSERT_TRUE(tram);
  // The ride's animator stays off until the scenario begins, which the event below brings about.
  EXPECT_FALSE(tram->enabled());
  Raise(ScenarioEvent{.phase = ScenarioEvent::Phase::Began,
                      .scenarioID = 28,
                      .scenarioType = ScenarioEvent::ScenarioType::Main});
  EXPECT_TRUE(set->isTramActive);
  EXPECT_TRUE(tram->enabled());
  EXPECT_TRUE(set->truck->activeSelf());
  EXPECT_TRUE(set->trainCamera->activeSelf());
  world.Frames(30);
  // The animator is on, yet after half a second's worth of frames the ride is still exactly at its
  // start: beginning the scenario alone does not move the tram.
  EXPECT_EQ(set->currentTramAnimationPosition, 0.0f);
  const engine::AnimatorStateInfo ride = tram->GetCurrentAnimatorStateInfo(0);
  // The ride is a single pass of 20 seconds that must not start over at its end.
  EXPECT_FLOAT_EQ(ride.length, 20.0f);
  EXPECT_FALSE(ride.loop);
}

}  // namespace
