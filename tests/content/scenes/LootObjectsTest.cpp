// The loot road in the shipped "SampleScene", as the game starts it: the
// supply box, the note, the loot windows under "Windows" at the rectangles
// LootObjects gives, and the keys of the stored objects.

#include "content/scenes/LootObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>
#include <set>
#include <string>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/inventory/GenericResourceHandler.h"
#include "game/inventory/PickupSmall.h"
#include "game/inventory/ShowInventory.h"
#include "game/levels/BridgeManager.h"
#include "game/scenes/SceneLoader.h"
#include "game/windows/WindowProcessor.h"
#include "support/BundledGameStart.h"
#include "support/StartupBundledData.h"
#include "support/StoryPopups.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// Runs the bundled game up to its first level and then works on the live objects of that scene.
// SetUp leaves the level active with the story popups closed, and each test reaches its objects by
// name through On or through the router's references. The search test sends the event that opens
// the small loot window, taps its button through scripted input and reads the result from the
// player's data and from the box. The other tests only inspect what start-up has built.
class LootObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<testing_support::TestWorld>();
    // The clock is set before the game starts, so that start-up already sees this time.
    world->manualClock().Set(1000);
    startup_test::StartBundledGame(*world, bundle, data);
    // Both conditions are needed: the level can be the active scene while the loading scene is
    // still present.
    ASSERT_TRUE(world->RunUntil(300, [&] {
      const engine::Scene* active = world->scenes().GetActiveScene();
      return active && active->name() == "SampleScene" &&
             !world->scenes().GetSceneByName("LoadingScene");
    }));
    testing_support::CloseStoryPopups(*world);
  }

  // Gives null when the object is missing and also when it lacks the component, so callers assert
  // the result before using it.
  template <class T>
  T* On(const char* name) {
    engine::GameObject* object = world->Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  WindowProcessor& Router() { return *On<WindowProcessor>("Windows"); }
  // A tap at a point measured from the centre of "Windows".
  void Tap(engine::Vector2 at) {
    // The point is an offset from the centre: with the centre at (1000, 600), a tap at (95, -50)
    // presses at (1095, 550). Press and release are separate steps of the script, and the frames
    // after it let both be played.
    const engine::Vector3 centre = world->Find("Windows")->transform()->position();
    engine::Input::Of(*world)
        .Script()
        .Press(engine::Vector2(centre.x, centre.y) + at)
        .Next()
        .Release();
    world->Frames(3);
  }

  testing_support::TempFolder bundle;
  testing_support::TempFolder data;
  // Declared after the folders, so the world is destroyed while they still exist.
  std::unique_ptr<testing_support::TestWorld> world;
};

TEST_F(LootObjectsTest, TheSupplyBoxIsReadyAndItsSearchReloadsItForTwoMinutes) {
  auto* box = On<GenericResourceHandler>("SupplyBox");
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->gameObject()->CompareTag("DeadEnemyWithLoot"));
  EXPECT_EQ(box->chestOpenTime, 5);
  ASSERT_EQ(box->lootDrop.size(), 1u);
  // The box may hold either of two items, so the test remembers which one it got and follows that
  // id to the end.
  const int prize = box->lootDrop.front()->item_id;
  EXPECT_TRUE(prize == 4 || prize == 5);
  ASSERT_TRUE(box->chestTimerText);

  // Far enough from every enemy for the action button to search beside it.
  for (engine::GameObject* enemy : world->FindGameObjectsWithTag("Enemy"))
    EXPECT_GT(glm::distance(enemy->transform()->position(), box->transform()->position()),
              G::O->Settings->runDistanceToEnemy)
        << enemy->name();

  auto* note = On<GenericResourceHandler>("Note");
  ASSERT_TRUE(note);
  EXPECT_TRUE(note->IsNote());
  EXPECT_TRUE(note->gameObject()->CompareTag("DeadEnemyWithLoot"));

  // The window the attack button's ShowWindow opens: the small one, laid
  // for a generic search; its pick button takes the prize.
  const float before = G::O->PlayerData->checkAvailableItems(prize);
  // The event is sent directly, so the player need not be walked to the box first. It carries the
  // box's own drop, which makes the item in the window the one remembered above.
  SearchCorpseEvent shown;
  shown.status = SearchCorpseEvent::Status::ShowWindow;
  shown.gameObject = box->gameObject();
  shown.lootItems = box->lootDrop;
  shown.genericSearch = true;
  G::O->EventsServer->Invoke(shown);
  world->Frames(2);
  engine::GameObject* small = Router().pickupSmallWindow.get();
  ASSERT_TRUE(small && small->activeSelf());
  EXPECT_FLOAT_EQ(small->GetComponent<PickupSmall>()->pickButton->transform()->localPosition().x,
                  95.3f);
  // The button stands at its place for a generic search.
  const auto pick = LootObjects::Where("PickupSmall/pickButton");
  ASSERT_TRUE(pick);
  // Only the height comes from the listed rectangle. The generic search places the button at its
  // own x, the one checked just above.
  Tap({PickupSmall::kGenericPickX, pick->centre.y});
  EXPECT_FALSE(small->activeSelf());
  EXPECT_EQ(G::O->PlayerData->checkAvailableItems(prize), before + 1.0f);
  // The tag has changed from the one asserted at the start, which marks the box as searched.
  EXPECT_TRUE(box->gameObject()->CompareTag("Chest"));
  EXPECT_EQ(box->chestTimerText->text(), "01:59");
}

TEST_F(LootObjectsTest, BothLootWindowsWaitUnderWindowsSwitchedOff) {
  WindowProcessor& router = Router();
  ASSERT_TRUE(router.pickupSmallWindow);
  ASSERT_TRUE(router.pickupFullWindow);
  EXPECT_FALSE(router.pickupSmallWindow->activeSelf());
  EXPECT_FALSE(router.pickupFullWindow->activeSelf());
  auto* panel = router.pickupFullWindow->GetComponent<ShowInventory>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->windowType, "pickup");
  ASSERT_TRUE(panel->itemsContent);
  EXPECT_TRUE(router.pickupFullWindow->Find("FoundItemsTitle"));
  // The path descends two levels: the text is a child of "PickAll".
  EXPECT_TRUE(router.pickupFullWindow->Find("PickAll/PickAllText"));
  auto* small = router.pickupSmallWindow->GetComponent<PickupSmall>();
  ASSERT_TRUE(small);
  EXPECT_TRUE(small->itemsContent && small->windowBack && small->pickButton && small->winSmall &&
              small->winBig);
}

TEST_F(LootObjectsTest, TheStoredObjectsOfTheSceneHaveDistinctKeys) {
  // A set drops repeats, so a shared key makes it smaller than the count: keys a, b, a give 2 keys
  // for 3 objects and the test fails.
  std::set<std::string> keys;
  std::size_t objects = 0;
  for (auto* chest : world->FindObjectsOfType<GenericResourceHandler>()) {
    // Notes are left out of both the count and the set, so their ids may repeat.
    if (chest->isNote) continue;
    ++objects;
    keys.insert(chest->chestID);
  }
  for (auto* bridge : world->FindObjectsOfType<BridgeManager>()) {
    ++objects;
    keys.insert(bridge->bridgeID);
  }
  // With fewer than two objects the keys would be distinct whatever they were.
  EXPECT_GE(objects, 2u);
  EXPECT_EQ(keys.size(), objects);
}

}  // namespace
