// "Street" with the bundled data: the angler worm's spits break the barrel on
// their way to a player up the road, and the player's outline shows while the street's
// walls hide the player from the camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/OutlineHighlight.h"
#include "game/characters/CheckForWallVisibility.h"
#include "game/characters/PlayerManager.h"
#include "game/characters/StaticCharacterManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/levels/GameManager.h"
#include "support/BundledGameStart.h"
#include "support/BundledLevel.h"
#include "support/DataTestFiles.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

class Blasts : public engine::Behaviour {
 public:
  std::vector<std::string> barrels;
  void OnHero(HeroEvent& ev) {
    if (ev.status == HeroEvent::Status::BarrelExplode) barrels.push_back(ev.invokerName);
  }
};

class StreetSceneTest : public ::testing::Test {
 public:
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
    blasts = world.CreateObject("Blasts")->AddComponent<Blasts>();
    world.KeepAlive(blasts->gameObject());
    G::O->EventsServer->AddListener(blasts, &Blasts::OnHero);
    // The story has reached the street, so its level controller keeps the
    // player it creates at its start step here.
    G::O->Metrics->SetVariable("main_scenario_id", 3);
    ASSERT_TRUE(testing_support::OpenThroughLoader(world, "Street"));
    auto* level = world.FindObjectOfType<GameManager>();
    ASSERT_TRUE(level && level->playerInstanceMain);
    body = level->playerInstanceMain->GetComponent<PlayerManager>();
    ASSERT_TRUE(body);
  }
  bool Outline() const { return body->GetComponent<engine::OutlineHighlight>()->highlighted(); }

  testdata::TempFolder bundle;
  testdata::TempFolder data;
  testing_support::TestWorld world;
  Blasts* blasts = nullptr;
  PlayerManager* body = nullptr;
};

TEST_F(StreetSceneTest, TheOutlineShowsWhileAWallHidesThePlayer) {
  auto* check = world.FindObjectOfType<CheckForWallVisibility>();
  ASSERT_TRUE(check);
  EXPECT_EQ(check->ch.get(), body);
  ASSERT_TRUE(check->playerCamera);
  ASSERT_TRUE(world.RunUntil(120, [&] { return body->isActive && Outline(); }));
  EXPECT_FALSE(check->hiddenWalls.empty());
  body->transform()->SetPosition({8.0f, 0.0f, -12.0f});
  ASSERT_TRUE(world.RunUntil(10, [&] { return !Outline(); }));
  EXPECT_TRUE(check->hiddenWalls.empty());
}

TEST_F(StreetSceneTest, TheAnglerWormsSpitsBreakTheBarrel) {
  auto* worm = world.FindObjectOfType<StaticCharacterManager>();
  ASSERT_TRUE(worm);
  EXPECT_EQ(worm->enemyTypeID, 7);
  EXPECT_FLOAT_EQ(worm->hp, 45.0f);
  ASSERT_TRUE(world.RunUntil(120, [&] { return body->isActive && worm->isGameStarted; }));
  world.Frames(30);
  EXPECT_EQ(worm->actionType, CharacterManager::kIdle) << "the start is out of its sight";
  // Where the street walk waits in "Waypoint3", within its sight.
  body->transform()->SetPosition({0.0f, 0.0f, -4.5f});
  ASSERT_TRUE(world.RunUntil(30 * 30, [&] { return !blasts->barrels.empty(); }));
  EXPECT_EQ(blasts->barrels, std::vector<std::string>{"Barrel"});
  EXPECT_TRUE(worm->isActive) << "the worm stood out of the blast";
}

}  // namespace
