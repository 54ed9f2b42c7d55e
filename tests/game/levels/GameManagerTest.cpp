/*
 * Checks that a level is found by its tag and hands its character templates on unchanged, and that
 * its search around the player's body picks a bridge and raises a request for it. The template
 * test runs in a bare world. The bridge test has a fixture whose listener keeps every BridgeEvent
 * it hears, so the test can count the requests and read the last choice. The search does nothing
 * until playerInstanceMain is set, which is why the player is handed over only after an empty
 * first search.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFurnitureWorld.h"
#include "game/events/BridgeEvent.h"
#include "game/levels/BridgeManager.h"
#include "game/levels/GameManager.h"
#include "support/TestWorld.h"

namespace {

TEST(GameManagerTest, TheCharactersFindTheLevelByItsTagAndTakeItsTemplates) {
  testing_support::TestWorld world;
  EXPECT_EQ(LevelController::Of(world), nullptr);
  engine::GameObject* holder = world.CreateObject("GameManager");
  auto* level = holder->AddComponent<GameManager>();
  EXPECT_EQ(LevelController::Of(world), nullptr);  // not tagged yet
  holder->SetTag(LevelController::kTag);
  ASSERT_EQ(LevelController::Of(world), level);

  // Each call makes a separate object, so two templates swapped on their way through
  // CharacterTemplates would show up as unequal pointers below.
  auto make = [](const char* path) {
    return std::make_shared<engine::Template>(path, engine::TemplateBuilder{});
  };
  level->bulletPrefab = make("shot");
  level->muzzlePrefab = make("flash");
  level->arachnidBulletPrefab = make("spit");
  level->arachnidMuzzlePrefab = make("spit flash");
  level->lowHPPrefab = make("low");
  level->goreExplosionPrefab = make("gore");
  level->collectableMoney = make("money");
  const LevelTemplates templates = LevelController::Of(world)->CharacterTemplates();
  EXPECT_EQ(templates.bulletPrefab, level->bulletPrefab);
  EXPECT_EQ(templates.muzzlePrefab, level->muzzlePrefab);
  EXPECT_EQ(templates.arachnidBulletPrefab, level->arachnidBulletPrefab);
  EXPECT_EQ(templates.arachnidMuzzlePrefab, level->arachnidMuzzlePrefab);
  EXPECT_EQ(templates.lowHPPrefab, level->lowHPPrefab);
  EXPECT_EQ(templates.goreExplosionPrefab, level->goreExplosionPrefab);
  EXPECT_EQ(templates.collectableMoney, level->collectableMoney);
  // Nothing in this test sets these two fields, so they show the values a new level starts with.
  // The bridge test below relies on the reach of 5.
  EXPECT_FLOAT_EQ(level->highlightDistance, 5);
  EXPECT_FLOAT_EQ(level->items0, 30);
}

// Hears what the search asks of the bridges.
class BridgeRequests : public engine::Behaviour {
 public:
  std::vector<BridgeEvent> asked;
  void OnBridge(BridgeEvent& ev) { asked.push_back(ev); }
};

class ExamineNearestBodyTest : public furniture_test::FurnitureWorld {
 protected:
  void SetUp() override {
    FurnitureWorld::SetUp();
    level = world.CreateObject("GameManager")->AddComponent<GameManager>();
    requests = world.CreateObject("Requests")->AddComponent<BridgeRequests>();
    G::O->EventsServer->AddListener(requests, &BridgeRequests::OnBridge);
  }
  // Tag, place and materials are set inside one Build call, and a frame is run before the bridge
  // is returned, so a test never holds one that has not yet been through a frame.
  BridgeManager* Bridge(const std::string& name, const engine::Vector3& at) {
    BridgeManager* bridge = Build([&] {
      engine::GameObject* object = world.CreateObject(name);
      object->SetTag(BridgeManager::kTag);
      object->transform()->SetPosition(at);
      auto* manager = object->AddComponent<BridgeManager>();
      *manager->bridgeComponents = {{.itemID = 6, .amount = 2}, {.itemID = 7, .amount = 1}};
      return manager;
    });
    world.Frames(1);
    return bridge;
  }

  GameManager* level = nullptr;
  BridgeRequests* requests = nullptr;
};

TEST_F(ExamineNearestBodyTest, TheLastBridgeInReachAsksForItsOwnListOfMaterials) {
  // With the player at the origin, Near is 3 away, Edge exactly 5 and Far 5.5. Edge must win over
  // the closer Near: the reach of 5 includes its limit, and the last bridge in reach is taken, not
  // the nearest. Whole is closest of all but loses its tag, and the object "Tagged" has the tag
  // but no BridgeManager, so both must be passed over.
  BridgeManager* near = Bridge("Near", {3, 0, 0});
  BridgeManager* edge = Bridge("Edge", {0, 0, 5});
  Bridge("Far", {0, 0, -5.5f});
  BridgeManager* whole = Bridge("Whole", {1, 0, 0});
  whole->gameObject()->SetTag("Untagged");
  world.CreateObject("Tagged")->SetTag(BridgeManager::kTag);

  // No player's body yet: nothing is searched.
  level->ExamineNearestBody();
  EXPECT_TRUE(requests->asked.empty());

  level->playerInstanceMain = Player({0, 0, 0});
  level->ExamineNearestBody();
  ASSERT_EQ(requests->asked.size(), 1u);
  EXPECT_EQ(requests->asked[0].status, BridgeEvent::Status::IWantABridge);
  EXPECT_EQ(requests->asked[0].bridge.get(), edge->gameObject());
  EXPECT_EQ(requests->asked[0].bridgeComponents, edge->bridgeComponents);

  // At distance 9 both bridges are out of reach, and Far still is, so the count stays at the one
  // earlier request.
  near->gameObject()->transform()->SetPosition({0, 0, 9});
  edge->gameObject()->transform()->SetPosition({0, 0, 9});
  level->ExamineNearestBody();
  EXPECT_EQ(requests->asked.size(), 1u);
}

}  // namespace
