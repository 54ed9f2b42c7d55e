/*
 * Walks a player and a non-player through a trigger zone and checks when the zone asks for its
 * next scene. Requests end in a loader that only notes the names, so the active scene stays the
 * same and one test can hold several visits. A visit runs from entering the box to leaving it, and
 * the zone's two flags carry its state between those moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFurnitureWorld.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/SceneLoading.h"
#include "game/core/Variables.h"
#include "game/levels/ExitZone.h"

namespace {

// A scene loader that notes the scenes it is asked for.
class TestLoader : public engine::Behaviour, public SceneLoading {
 public:
  // Kept in order and with repeats, so a second request within one visit shows up as an extra
  // entry.
  std::vector<std::string> loads;
  void Load(const std::string& sceneName) override { loads.push_back(sceneName); }
};

class ExitZoneTest : public furniture_test::FurnitureWorld {
 public:
  void SetUp() override {
    FurnitureWorld::SetUp();
    loader = world.CreateObject("SceneLoader")->AddComponent<TestLoader>();
  }
  // A trigger 2 m deep across the way at z = 5.
  ExitZone* Exit(const std::string& nextScene) {
    engine::GameObject* zone = world.CreateObject("ExitToStreet");
    zone->transform()->SetPosition({0.0f, 1.0f, 5.0f});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    // Centred on z = 5, the box spans z 4 to 6: walks to 4.8, 5 and 5.5 end inside it, a walk to 0
    // outside.
    box->SetSize({4.0f, 2.0f, 2.0f});
    box->SetIsTrigger(true);
    auto* exit = zone->AddComponent<ExitZone>();
    exit->nextScene = nextScene;
    return exit;
  }
  std::string Scene() { return world.scenes().GetActiveScene()->name(); }
  TestLoader* loader = nullptr;
};

TEST_F(ExitZoneTest, EachVisitOfThePlayerAsksForTheNextSceneOnce) {
  ExitZone* exit = Exit("Street");
  engine::GameObject* body = Player({0.0f, 0.0f, 0.0f});
  engine::GameObject* stranger = Walker("Zombie", "Enemy", {1.0f, 0.0f, 0.0f});
  WalkTo(stranger, 5.0f);
  EXPECT_TRUE(loader->loads.empty());

  WalkTo(body, 5.0f);
  EXPECT_EQ(loader->loads, std::vector<std::string>{"Street"});
  EXPECT_TRUE(exit->leavingScene);
  EXPECT_EQ(variables().previousScene, Scene());
  EXPECT_TRUE(world.log().Contains("exit: " + Scene() + " -> Street"));

  // In and out of the zone's far half and back: still the same visit.
  WalkTo(body, 5.5f);
  WalkTo(body, 4.8f);
  EXPECT_EQ(loader->loads.size(), 1u);

  // Leaving clears both flags, and the next visit asks again.
  exit->enteredScene = true;
  // enteredScene was raised by hand, since otherwise its clearing on the way out could not be
  // seen.
  WalkTo(body, 0.0f);
  EXPECT_FALSE(exit->leavingScene);
  EXPECT_FALSE(exit->enteredScene);
  WalkTo(body, 5.0f);
  EXPECT_EQ(loader->loads.size(), 2u);
}

TEST_F(ExitZoneTest, AZoneWithoutANextSceneOrJustArrivedThroughAsksForNothing) {
  for (bool arrival : {false, true}) {
    SCOPED_TRACE(arrival ? "entered" : "no next scene");
    ExitZone* exit = Exit(arrival ? "Street" : "");
    exit->enteredScene = arrival;
    engine::GameObject* body = Player({0.0f, 0.0f, 0.0f});
    // A marker value: it must survive, as a zone that asks for nothing must not record the scene
    // either.
    variables().previousScene = "Before";
    WalkTo(body, 5.0f);
    EXPECT_TRUE(loader->loads.empty());
    EXPECT_FALSE(exit->leavingScene);
    EXPECT_EQ(variables().previousScene, "Before");
    // Player and zone both go before the next round, where a leftover of either would take part in
    // the walk.
    world.Destroy(body);
    world.Destroy(exit->gameObject());
    world.Frames(1);
  }
}

}  // namespace
