/*
 * Starts the whole game inside a test world on generated bundled data and checks what the start
 * leaves behind: the scene reached, the objects kept alive, the rows in the metrics database and
 * the windows on screen. StartGame builds a new world per call but keeps the fixture's data
 * folder, so a second call in one test sees what the first one wrote. Tests that need only part of
 * a start build their own world. Where the folders matter, they are put into GameSetup before
 * "Globals" is loaded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "engine/core/World.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/l10n/LocalizationManager.h"
#include "game/scenes/LoadingSceneAgent.h"
#include "game/scenes/SceneLoader.h"
#include "game/windows/WindowProcessor.h"
#include "support/DataStoreFixtures.h"
#include "support/StartupBundledData.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// googletest makes a new fixture for each test, so the folders are shared by the starts within one
// test but not between tests.
class GameScenesTest : public ::testing::Test {
 protected:
  void SetUp() override { startup_test::BuildBundledData(bundle); }

  // One start of the game on `dataFolder`; returns the scene it arrived in.
  struct Start {
    std::string arrived;
    int openings = 0;
    // Names of the keep-alive scene's roots, read right after "Globals" loads and before the first
    // frame runs.
    std::vector<std::string> roots;
    std::string language;
    std::vector<std::pair<int, int>> inventory;  // item and placement of each row
    // The stored "game_start_time" variable, not the clock of this start: on a later start it
    // still holds the first start's time.
    double startTime = 0;
    // The daily rewards window on arrival, and whether play was blocked.
    bool rewardsShown = false;
    bool blocked = false;
  };
  // Each call stands for a restart of the game: everything in memory goes with the local world,
  // and only the files under `data` carry over. The results are therefore copied into plain values
  // before the world is destroyed.
  Start StartGame(engine::SystemLanguage language = engine::SystemLanguage::English,
                  std::int64_t now = 1700000000) {
    testing_support::TestWorld world;
    // The clock is set before "Globals" loads, because the first start stores this time as its
    // start time.
    world.manualClock().Set(now);
    world.device().systemLanguage = language;
    GameSetup& setup = world.GetService<GameSetup>();
    setup.bundledDataFolder = bundle.Path().string();
    setup.dataFolder = data.Path().string();
    RegisterGameScenes(world);
    world.scenes().LoadScene("Globals");
    Start start;
    for (engine::GameObject* root : world.scenes().keepAliveScene().roots())
      start.roots.push_back(root->name());
    // Runs up to 300 frames, one at a time, and stops once the loader is idle, the scene it was
    // asked for is active and "LoadingScene" is gone. The check for an empty name keeps an idle
    // loader that has not been given a scene yet from counting as arrival. If the limit is reached
    // the loop just ends, and the checks below and in the tests show how far the start got.
    for (int i = 0; i < 300; ++i) {
      world.Frames(1);
      SceneLoader& loader = *G::O->SceneLoader;
      engine::Scene* active = world.scenes().GetActiveScene();
      if (!loader.isBusy() && !loader.nextSceneName.empty() && active &&
          active->name() == loader.nextSceneName && !world.scenes().GetSceneByName("LoadingScene"))
        break;
    }
    start.arrived = world.scenes().GetActiveScene()->name();
    // Without a row for the scene, `openings` stays 0, which differs from the 1 of a first visit.
    if (auto row = G::O->Metrics->Find<MetricsTypes::SceneOpeningNumber>(
            [&](const auto& r) { return r.scene_name == start.arrived; }))
      start.openings = row->openings;
    start.language = G::O->L10n->localizationLanguage;
    for (const auto& row : G::O->Metrics->GetTableData<MetricsTypes::Inventory>())
      start.inventory.emplace_back(row->item_id, row->placement);
    start.startTime = G::O->Metrics->GetVariable("game_start_time").number;
    // A scene without "Windows", or without the router on it, leaves both flags false.
    if (engine::GameObject* windows = world.Find("Windows"))
      if (auto* router = windows->GetComponent<WindowProcessor>()) {
        // A rewards window that is not set also reads as not shown.
        start.rewardsShown = router->dailyRewardWindow && router->dailyRewardWindow->activeSelf();
        start.blocked = router->CheckOpened();
      }
    // EXPECT is used because googletest's ASSERT macros return without a value and cannot stand in
    // a function that returns a Start.
    EXPECT_FALSE(world.scenes().GetSceneByName("LoadingScene"));
    EXPECT_FALSE(world.scenes().GetSceneByName("Globals"));
    return start;
  }

  testing_support::TempFolder bundle;
  // Holds the databases the game writes. It lives in the fixture and not in StartGame, so that it
  // outlasts each world and links one start to the next.
  testing_support::TempFolder data;
};

TEST_F(GameScenesTest, AFreshStartReachesTheFirstSceneAndASecondStartCountsAgain) {
  Start first = StartGame();
  EXPECT_EQ(first.arrived, "SampleScene");
  EXPECT_EQ(first.openings, 1);
  // The vectors are compared in order, so this pins both the set of kept-alive roots and the order
  // they are created in. A new root in "Globals" has to be added here at its place.
  EXPECT_EQ(first.roots, (std::vector<std::string>{
                             "Global", "Settings", "Variables", "Dictionary", "Metrics", "L10n",
                             "EventsServer", "SceneLoader", "SimpleAudioManager", "HTTPClient",
                             "ObjectsGenerator", "PlayerData", "BuildingsTableUpdater",
                             "StoryManager", "PopupsManager", "TutorialManager", "PromovaAgent"}));
  // The file is queried directly, after StartGame has returned and its world is gone, so this sees
  // what was really written to disk.
  EXPECT_EQ(testdata::Scalar(data.File("metrics.db"), "SELECT COUNT(*) FROM DailyRewards"), 3);
  // The workshop, the shop and the campfire, all restored.
  EXPECT_EQ(testdata::Scalar(data.File("metrics.db"),
                             "SELECT COUNT(*) FROM Buildings WHERE is_built = 1"),
            3);

  // The same data folder with another device language: the opening count goes from 1 to 2, and the
  // language follows the device even though the first start ran in English.
  Start second = StartGame(engine::SystemLanguage::Russian);
  EXPECT_EQ(second.arrived, "SampleScene");
  EXPECT_EQ(second.openings, 2);
  EXPECT_EQ(second.language, "Russian");
}

TEST_F(GameScenesTest, TheDailyRewardsOpenOnALaterDayUntilARewardOfTheDayIsTaken) {
  const std::int64_t firstDay = 1700000000;
  // 86400 seconds are one day, so this is 1700086400; the starts 600 seconds after either time
  // still count as the same day.
  const std::int64_t nextDay = firstDay + 86400;
  EXPECT_FALSE(StartGame().rewardsShown) << "the first start's day";
  EXPECT_FALSE(StartGame(engine::SystemLanguage::English, firstDay + 600).rewardsShown);
  const Start later = StartGame(engine::SystemLanguage::English, nextDay);
  EXPECT_TRUE(later.rewardsShown);
  EXPECT_TRUE(later.blocked);
  // Without a server the rows stay as the first day issued them.
  EXPECT_EQ(testdata::Scalar(data.File("metrics.db"), "SELECT SUM(id) FROM DailyRewards"), 6);

  // Plays the part of taking reward 1: with no world open, its row gets status 1 and the time of
  // the later day. The start ten minutes after that must then keep the window closed.
  testdata::Exec(data.File("metrics.db"), "UPDATE DailyRewards SET status = 1, date = " +
                                              std::to_string(nextDay) + " WHERE id = 1");
  EXPECT_FALSE(StartGame(engine::SystemLanguage::English, nextDay + 600).rewardsShown);
}

TEST_F(GameScenesTest, AFreshStartHandsOutTheSampleKitOnce) {
  // The rifle goes to the first weapon slot, the rest of the kit to the backpack.
  const std::vector<std::pair<int, int>> kit = {{14, 9}, {1, 0}, {11, 0}, {12, 0}, {13, 0}, {15, 0},
                                                {4, 0},  {5, 0}, {92, 0}, {6, 0},  {7, 0}};
  Start first = StartGame();
  EXPECT_EQ(first.inventory, kit);
  EXPECT_EQ(first.startTime, 1700000000);
  // One day after the first start. The inventory must match row for row, so a kit handed out twice
  // would show as extra rows, and the start time must stay that of the first start.
  Start second = StartGame(engine::SystemLanguage::English, 1700086400);
  EXPECT_EQ(second.inventory, kit);
  EXPECT_EQ(second.startTime, 1700000000);
}

// Each scene is loaded into its own world without "Globals", data folders or a single frame, so
// building a level may not rely on the game's services being there.
TEST_F(GameScenesTest, EveryLevelSceneLoads) {
  for (const std::string& name : LevelSceneNames()) {
    testing_support::TestWorld world;
    RegisterGameScenes(world);
    EXPECT_NE(world.scenes().LoadScene(name), nullptr) << name;
  }
}

TEST_F(GameScenesTest, EveryLevelSceneHoldsTheMetaWindowsWithTheirShippedTexts) {
  for (const char* name : {"SampleScene", "Street"}) {
    SCOPED_TRACE(name);
    testing_support::TestWorld world;
    GameSetup& setup = world.GetService<GameSetup>();
    setup.bundledDataFolder = bundle.Path().string();
    setup.dataFolder = data.Path().string();
    RegisterGameScenes(world);
    // "Globals" comes first, and the level is then loaded directly and not through the loader, so
    // no loading screen is involved.
    world.scenes().LoadScene("Globals");
    ASSERT_TRUE(world.scenes().LoadScene(name));
    world.Frames(5);
    auto* router = world.Find("Windows")->GetComponent<WindowProcessor>();
    ASSERT_TRUE(router);
    // A null title means the window has no text to compare and is only switched on and off.
    struct Window {
      engine::GameObject* object;
      const char* title;
      const char* text;
    };
    for (const Window& w : {Window{router->levelUpWindow.get(), "LevelupTitle", "New level!"},
                            Window{router->gameoverWindow.get(), "GameoverTitle", "You are dead"},
                            Window{router->settingsWindow.get(), nullptr, nullptr}}) {
      ASSERT_TRUE(w.object);
      SCOPED_TRACE(w.object->name());
      EXPECT_FALSE(w.object->activeSelf());
      // The window gets one active frame before its text is read, and is switched off again so
      // that the next one is shown alone.
      w.object->SetActive(true);
      world.Frames(1);
      if (w.title) {
        EXPECT_EQ(w.object->transform()
                      ->Find(std::string("Popup/") + w.title)
                      ->gameObject()
                      ->GetComponent<engine::TextGraphic>()
                      ->text(),
                  w.text);
      }
      w.object->SetActive(false);
    }
  }
}

TEST_F(GameScenesTest, AMissingPackagedDatabaseLeavesItsStoreClosed) {
  testing_support::TestWorld world;
  // A folder with no packaged databases in it. The dictionary store then stays closed, while the
  // metrics store still opens, and the failure is caught by the world and does not end the test.
  testing_support::TempFolder empty;
  GameSetup& setup = world.GetService<GameSetup>();
  setup.bundledDataFolder = empty.Path().string();
  setup.dataFolder = data.Path().string();
  RegisterGameScenes(world);
  world.scenes().LoadScene("Globals");
  ASSERT_TRUE(G::O);
  EXPECT_FALSE(G::O->Dictionary->sqlite);
  EXPECT_TRUE(G::O->Metrics->sqlite);
  EXPECT_FALSE(world.TakeCaughtExceptions().empty());
  world.scenes().UnloadScene("Globals");  // the chooser would fail two seconds later
}

}  // namespace
