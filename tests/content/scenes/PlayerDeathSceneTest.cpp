// The player's death and restart as the level scenes have them, with the
// bundled data and the real scene loader: the action buttons and the router's
// windows of "SampleScene" and "Street", the game-over window on a death, and
// the restart that loads the active level again.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/LevelBuilder.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/characters/AttackButton.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/characters/ThrowButton.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/events/EventsServer.h"
#include "game/events/GameOverEvent.h"
#include "game/events/HeroEvent.h"
#include "game/levels/GameManager.h"
#include "game/scenes/SceneLoader.h"
#include "game/windows/WindowProcessor.h"
#include "support/BundledGameStart.h"
#include "support/BundledLevel.h"
#include "support/DataTestFiles.h"
#include "support/TestWorld.h"

namespace {

// Kills the player, restarts the level and restores the recorded corpse in scenes opened by the
// real loader. SetUp starts the game from two temporary folders; a test then waits until the
// loader has brought a scene, acts on its player, and runs frames or asks for another load.
// Services are reached through the global G::O, while scene objects are looked up again after a
// load, because the load replaces them. A raw pointer to a player is therefore good only until the
// next load.
class PlayerDeathSceneTest : public ::testing::Test {
 protected:
  // The tests read through G::O without checking it, so its absence has to be fatal here; gtest
  // then skips the test body.
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
  }

  // Waits until the loader has brought `scene` and its player is set up.
  PlayerManager* Arrive(const std::string& scene) {
    // The wait is bounded, so a load that never finishes ends in a failed expectation and not in a
    // hang.
    const bool came = world.RunUntil(600, [&] {
      const SceneLoader& loader = *G::O->SceneLoader;
      const engine::Scene* active = world.scenes().GetActiveScene();
      // The name alone cannot tell a reloaded scene from the one being left, since both are called
      // the same; the loader must also be idle. The null check comes before the name is read.
      if (loader.isBusy() || !active || active->name() != scene) return false;
      engine::GameObject* found = world.FindWithTag(PlayerManager::kPlayerTag);
      auto* player = found ? found->GetComponent<PlayerManager>() : nullptr;
      // The player object can be found before its setup has filled playerController, so finding
      // the tag is not enough to go on.
      return player && player->playerController;
    });
    // A fatal assertion needs a void function, so a timeout is recorded here and the lookup goes
    // on; callers check the result for null themselves.
    EXPECT_TRUE(came) << scene;
    engine::GameObject* found = world.FindWithTag(PlayerManager::kPlayerTag);
    return found ? found->GetComponent<PlayerManager>() : nullptr;
  }
  // Looked up on each call and not kept, since a restart replaces the scene's objects. Gives null
  // when the object or its component is absent.
  WindowProcessor* Router() {
    engine::GameObject* windows = world.Find("Windows");
    return windows ? windows->GetComponent<WindowProcessor>() : nullptr;
  }
  // Sets off the death through the health value alone, with no damage event; the frames afterwards
  // let the player's own update notice it and the game-over window open.
  void Die(PlayerManager& body) {
    body.hp = -1;
    world.Frames(2);
  }

  // Members are destroyed in reverse order, so the world goes first while the folders its game was
  // started from still exist.
  testdata::TempFolder bundle;
  testdata::TempFolder data;
  testing_support::TestWorld world;
};

// Both scenes are opened in one world, so the second pass also covers the move from one level to
// the other.
TEST_F(PlayerDeathSceneTest, EachLevelHasTheActionButtonsAndTheRoutersWindows) {
  for (const char* scene : {"SampleScene", "Street"}) {
    SCOPED_TRACE(scene);
    // The story stands where the scene's own start zone applies, so its level
    // controller keeps the player there.
    G::O->Metrics->SetVariable("main_scenario_id", scene == std::string("Street") ? 3 : 0);
    ASSERT_TRUE(testing_support::OpenThroughLoader(world, scene));
    auto* attack = world.Find("GUI Layer/AttackButton")->GetComponent<AttackButton>();
    ASSERT_NE(attack, nullptr);
    // Fatal, because the names are read through these references next.
    ASSERT_TRUE(attack->actionImage && attack->weaponDurabilityFill);
    EXPECT_EQ(attack->actionImage->name(), "Icon");
    EXPECT_EQ(attack->weaponDurabilityFill->name(), "Ring");
    ASSERT_TRUE(attack->actionHit && attack->actionPick);
    EXPECT_EQ(attack->actionHit->name(), LevelTemplatePaths::kFistIcon);
    EXPECT_EQ(attack->actionPick->name(), LevelTemplatePaths::kSearchIcon);
    // The new game's kit holds a weapon, whose icon the button shows.
    ASSERT_TRUE(attack->actionWeapon);
    EXPECT_EQ(attack->actionImage->GetComponent<engine::Image>()->sprite(), attack->actionWeapon);
    // The pointer finds it where the street's script presses.
    const engine::Vector2 at(1080.0f - LevelBuilder::kAttackButtonFromCorner.x,
                             LevelBuilder::kAttackButtonFromCorner.y);
    // The point is measured back from x = 1080 and up from y = 0. The hit must be the button's own
    // object, so a child graphic or a window that catches the pointer in front of it fails the
    // test.
    const engine::RaycastResult hit = engine::EventSystem::Of(world).Raycast(at);
    ASSERT_TRUE(hit.isValid());
    EXPECT_EQ(hit.gameObject->name(), "AttackButton");
    EXPECT_NE(world.resources().Load<engine::Sprite>(LevelTemplatePaths::kBulletsIcon), nullptr);

    WindowProcessor* router = Router();
    ASSERT_NE(router, nullptr);
    ASSERT_TRUE(router->inventoryWindow && router->gameoverWindow);
    EXPECT_EQ(router->gameoverWindow->name(), "GameOverWindow");
    // The router must hold its reference to the window although the window starts inactive.
    EXPECT_FALSE(router->gameoverWindow->activeSelf());
    engine::GameObject* throwButton = world.Find("GUI Layer/ThrowButton");
    ASSERT_NE(throwButton, nullptr);
    ASSERT_NE(throwButton->GetComponent<ThrowButton>(), nullptr);
    // The same button opens the inventory and closes it again. No frame runs in between, so each
    // press has to take effect at once.
    throwButton->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(router->inventoryWindow->activeSelf());
    throwButton->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(router->inventoryWindow->activeSelf());
  }
}

TEST_F(PlayerDeathSceneTest, ARestartLoadsTheLevelAgainWithANewPlayer) {
  PlayerManager* body = Arrive("SampleScene");
  ASSERT_NE(body, nullptr);
  // A Ref turns false when its object is destroyed, so it can still be asked after the reload,
  // when the raw pointer must no longer be read.
  const engine::Ref<PlayerManager> dead = body;
  // Set to a different scene so that the change made by the restart can be seen.
  G::O->Variables->previousScene = "LoadingScene";
  Die(*body);
  ASSERT_TRUE(Router()->CheckOpened());
  EXPECT_EQ(G::O->PlayerData->deathCounter, 1);
  G::O->EventsServer->Invoke(GameOverEvent{.status = GameOverEvent::Status::Restart});
  EXPECT_EQ(G::O->Variables->previousScene, "");
  // The old level still has the awaited name and a player with a controller, so Arrive could
  // answer with the dead player if it looked before the reload was under way.
  world.Frames(1);
  PlayerManager* again = Arrive("SampleScene");
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(dead);
  EXPECT_TRUE(again->isActive);
  // The new level has its own router, which must start with nothing open.
  EXPECT_FALSE(Router()->CheckOpened());
}

TEST_F(PlayerDeathSceneTest, ALevelReachedFromAnotherIsTheOneLoadedAgain) {
  ASSERT_NE(Arrive("SampleScene"), nullptr);
  // The death happens in the second level, so a restart that went back to the first scene of the
  // game would be caught.
  G::O->SceneLoader->Load("Street");
  PlayerManager* body = Arrive("Street");
  ASSERT_NE(body, nullptr);
  Die(*body);
  G::O->EventsServer->Invoke(GameOverEvent{.status = GameOverEvent::Status::RestartWithAmmo});
  world.Frames(1);
  PlayerManager* again = Arrive("Street");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, body);
  EXPECT_EQ(G::O->Variables->previousScene, "");
}

TEST_F(PlayerDeathSceneTest, TheRecordedBodyLiesInItsOwnLevelOnly) {
  PlayerManager* body = Arrive("SampleScene");
  ASSERT_NE(body, nullptr);
  body->transform()->SetPosition({-10.0f, 0.0f, 8.0f});
  body->SaveCorpseDataAndPlaceItOnTheLocation();
  EXPECT_EQ(G::O->Metrics->GetVariable("player_corpse_scene").text, "SampleScene");
  // Searches by name on every call, because the body comes and goes with the scenes loaded below.
  const auto dead = [&] {
    engine::GameObject* found = world.Find(PlayerManager::kDeadBodyName);
    return found ? found->GetComponent<PlayerManager>() : nullptr;
  };
  ASSERT_NE(dead(), nullptr);
  // Gives the placed body's animator time to reach the death pose.
  world.Frames(20);
  PlayerManager* corpse = dead();
  EXPECT_EQ(corpse->animator->CurrentStateName(0), "Die");
  EXPECT_EQ(corpse->tag(), "DeadEnemyWithLoot");
  // The body comes with a full rig of its own. Its controller, camera and listener must be off, or
  // they would compete with those of the live player.
  EXPECT_FALSE(corpse->GetComponent<engine::ThirdPersonController>()->enabled());
  EXPECT_TRUE(corpse->GetComponent<engine::CapsuleCollider>()->isTrigger());
  // The camera is a sibling of the body and not its child, so it is reached through the common
  // parent.
  engine::GameObject* eye = corpse->transform()->parent()->gameObject()->Find("ThirdPersonCamera");
  EXPECT_FALSE(eye->GetComponent<engine::ThirdPersonCamera>()->enabled());
  EXPECT_FALSE(eye->GetComponent<engine::Camera>()->enabled());
  EXPECT_FALSE(eye->GetComponent<engine::AudioListener>()->enabled());
  // The live player is still the one the level and the button know.
  EXPECT_EQ(world.FindWithTag(PlayerManager::kPlayerTag), body->gameObject());

  G::O->SceneLoader->Load("Street");
  PlayerManager* street = Arrive("Street");
  ASSERT_NE(street, nullptr);
  // The record names SampleScene, so the same call must place nothing here.
  street->CheckAndInstantiatePlayerDeadBody();
  EXPECT_EQ(dead(), nullptr);
  G::O->SceneLoader->Load("SampleScene");
  PlayerManager* back = Arrive("SampleScene");
  ASSERT_NE(back, nullptr);
  back->CheckAndInstantiatePlayerDeadBody();
  ASSERT_NE(dead(), nullptr);
  // Only the ground coordinates are compared; they must have survived two scene loads through the
  // record.
  const engine::Vector3 at = dead()->transform()->position();
  EXPECT_FLOAT_EQ(at.x, -10.0f);
  EXPECT_FLOAT_EQ(at.z, 8.0f);
  EXPECT_EQ(dead()->lootDrop.size(), 2u);
}

TEST_F(PlayerDeathSceneTest, TheLevelControllerRestoresTheRecordedBodyFromItsOwnPlayer) {
  PlayerManager* body = Arrive("SampleScene");
  ASSERT_NE(body, nullptr);
  body->transform()->SetPosition({-9.0f, 0.0f, 7.0f});
  body->SaveCorpseDataAndPlaceItOnTheLocation();
  // Loading the level the player is already in discards the body placed above, so only the record
  // can bring it back.
  G::O->SceneLoader->Load("SampleScene");
  ASSERT_NE(Arrive("SampleScene"), nullptr);
  // Shows that the body found further down comes from the controller's call and is not left over.
  ASSERT_EQ(world.Find(PlayerManager::kDeadBodyName), nullptr);
  auto* level = world.FindObjectOfType<GameManager>();
  ASSERT_NE(level, nullptr);
  level->CheckAndInstantiatePlayerDeadBody();
  engine::GameObject* restored = world.Find(PlayerManager::kDeadBodyName);
  ASSERT_NE(restored, nullptr);
  EXPECT_FLOAT_EQ(restored->transform()->position().x, -9.0f);
  EXPECT_FLOAT_EQ(restored->transform()->position().z, 7.0f);
  EXPECT_TRUE(restored->GetComponent<PlayerManager>()->isDummy);
  // The restored body must not take the player tag, or lookups by tag could find it in place of
  // the live player.
  EXPECT_EQ(world.FindWithTag(PlayerManager::kPlayerTag), level->playerInstanceMain.get());
}

}  // namespace
