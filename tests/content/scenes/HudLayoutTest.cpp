// The HUD of the sample base as the scene builds it: its parts at their
// places, the quick-use buttons pressed through the pointer driver, and the
// minimap's building pins.

#include "content/scenes/HudLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/characters/PinDataStore.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/hud/Odin.h"
#include "game/levels/GameManager.h"
#include "game/windows/WindowProcessor.h"
#include "support/BundledGameStart.h"
#include "support/BundledLevel.h"
#include "support/DataTestFiles.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

class HudLayoutTest : public ::testing::Test {
 public:
  // The order matters: the game starts first, the level is opened through the loader, and the HUD
  // is looked up only after the level reports that it has started. A failed ASSERT in SetUp keeps
  // the test body from running, so the tests can use `odin` without checking it.
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
    ASSERT_TRUE(testing_support::OpenThroughLoader(world, "SampleScene"));
    GameManager* level = world.FindObjectOfType<GameManager>();
    ASSERT_TRUE(level);
    ASSERT_TRUE(world.RunUntil(60, [&] { return level->isGameStarted; }));
    // Two more frames pass after the level's flag is set, so the HUD is read after it had time to
    // follow; a test below expects its own started flag.
    world.Frames(2);
    odin = world.Find("GUI Layer")->GetComponent<Odin>();
    ASSERT_NE(odin, nullptr);
  }
  // The holder must carry an Image. An image without a sprite gives an empty name, which fails the
  // comparison instead of crashing.
  static std::string SpriteOf(const engine::GameObject* holder) {
    const auto& sprite = holder->GetComponent<engine::Image>()->sprite();
    return sprite ? sprite->name() : "";
  }
  void Tap(engine::Vector2 fromMiddle) {
    // Positions are measured from the middle of a 1080 by 1920 screen, as the HudLayout constants
    // passed in are, with frames of a sixtieth of a second.
    interface_test::TapFromCentre(world, {1080.0f, 1920.0f}, fromMiddle, 1.0f / 60.0f);
  }
  // Pieces of item 4 in the backpack, added up over its rows: rows of "3" and "2" give 5. Counts
  // are stored as text, hence the conversion. The table is read anew on each call, so calls before
  // and after a tap can be compared.
  float FoodCount() {
    float count = 0;
    for (const auto& row : G::O->Metrics->GetTableData<MetricsTypes::Inventory>())
      if (row->item_id == 4 && row->placement == 0) count += std::stof(row->count);
    return count;
  }

  // Declared before the world, so the folders are destroyed after it: members go in reverse order,
  // and the world may still use its files until then.
  testdata::TempFolder bundle;
  testdata::TempFolder data;
  testing_support::TestWorld world;
  Odin* odin = nullptr;
};

TEST_F(HudLayoutTest, EveryPartIsSetAndTheGameHasStarted) {
  for (const engine::Ref<engine::GameObject>* part :
       {&odin->taskBlock,   &odin->taskText,   &odin->taskCheckImage,
        &odin->taskIcon,    &odin->taskAvatar, &odin->taskButton,
        &odin->taskCounter, &odin->infoBlock,  &odin->weaponDurabilityFill,
        &odin->enemyBlock,  &odin->enemyTitle, &odin->enemyBar,
        &odin->enemyFace,   &odin->foodButton, &odin->healButton,
        &odin->ammoBlock,   &odin->clipValue,  &odin->ammoValue,
        &odin->fingerObj,   &odin->playerArrow})
    EXPECT_TRUE(*part);
  EXPECT_TRUE(odin->infoPrefab);
  EXPECT_TRUE(odin->isGameStarted);
  EXPECT_TRUE(odin->cc);
  EXPECT_NE(world.Find(Odin::kUpgradeButton), nullptr);
  EXPECT_NE(world.Find(Odin::kPinParent), nullptr);
  // These two are set but hidden at the start, so being present and being visible are checked
  // apart.
  EXPECT_FALSE(odin->enemyBlock->activeSelf());
  EXPECT_FALSE(odin->fingerObj->activeSelf());
}

TEST_F(HudLayoutTest, TheBuildingsArePinnedAndTheFoodButtonFeeds) {
  int buildings = 0;
  for (PinDataStore* store : world.FindObjectsOfType<PinDataStore>()) {
    if (store->targetType != PinDataStore::kBuildingType) continue;
    ++buildings;
    // ASSERT, because the next line reads the pin's sprite and needs the pin to exist.
    ASSERT_TRUE(store->pin) << store->gameObject()->name();
    EXPECT_EQ(SpriteOf(store->pin.get()), "targets/" + store->pinType);
  }
  // Without this count the loop would also pass on a level with no buildings at all.
  EXPECT_EQ(buildings, 3);
  // Waypoint 7 lies within 15 units of the start.
  EXPECT_TRUE(world.Find("Waypoint7")->GetComponent<PinDataStore>()->pin->activeSelf());

  EXPECT_EQ(SpriteOf(odin->foodButton.get()), "Equipment/canned_food");
  EXPECT_EQ(SpriteOf(odin->healButton.get()), "Equipment/bandage");
  const float before = FoodCount();
  ASSERT_GE(before, 1.0f);
  // Food is set low so that there is room for a meal to raise it; the tap must use up one piece
  // and lift the value above 10.
  G::O->PlayerData->food = 10;
  Tap(HudLayout::kFoodButton);
  EXPECT_EQ(FoodCount(), before - 1);
  EXPECT_GT(G::O->PlayerData->food, 10.0f);
}

TEST_F(HudLayoutTest, TheSettingsAndGameOverButtonsOpenTheirWindows) {
  auto* router = world.Find("Windows")->GetComponent<WindowProcessor>();
  ASSERT_TRUE(router->settingsWindow);
  ASSERT_TRUE(router->gameoverWindow);
  EXPECT_FALSE(router->settingsWindow->activeSelf());
  Tap(HudLayout::kWindowButtons);
  EXPECT_TRUE(router->settingsWindow->activeSelf());
  EXPECT_FALSE(router->gameoverWindow->activeSelf());
  // Closed before the second tap, so that the open window cannot take it.
  router->settingsWindow->SetActive(false);
  const int deaths = G::O->PlayerData->deathCounter;
  // The second button lies one step along x from the first, at the same height. Opening the
  // game-over window this way also counts as a death, hence the counter check.
  Tap({HudLayout::kWindowButtons.x + HudLayout::kWindowButtonStep, HudLayout::kWindowButtons.y});
  EXPECT_TRUE(router->gameoverWindow->activeSelf());
  EXPECT_EQ(G::O->PlayerData->deathCounter, deaths + 1);
}

}  // namespace
