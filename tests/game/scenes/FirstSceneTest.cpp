/*
 * Tests how the game picks its first scene and how it gets there. StartZones rows, the
 * main_scenario_id metric and the lastMainScenario setting decide the scene for the player's
 * progress. The chooser component waits two seconds and then opens a scene, either through the
 * loader or directly. A scene named by the runner overrides the other choices, and a developer
 * device skips the wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/scenes/onGlobalsLoaded.h"
#include "support/StartupScenes.h"

namespace {

using startup_test::Row;

class FirstSceneTest : public startup_test::StartupTest {
 protected:
  void Zone(int id, int min, int max, const std::string& scene) {
    auto row = Row<DictTypes::StartZones>(id);
    row->main_scenario_min = min;
    row->main_scenario_max = max;
    row->Scene_name = scene;
    dictionary().AddRowData(row);
  }
  onGlobalsLoaded* Chooser(const std::string& name, SceneIndex index = SceneIndex::Scene1) {
    auto* chooser = world.CreateObject("onGlobalsLoaded")->AddComponent<onGlobalsLoaded>();
    chooser->nextSceneIndex = index;
    // The name goes into slot 1, the one Scene1 selects, so a chooser set to Scene0 passes it
    // over.
    chooser->scenesIndexes[1] = name;
    return chooser;
  }
};

TEST_F(FirstSceneTest, ProgressNamesTheScene) {
  Zone(1, 1, 5, "Street");
  Zone(2, 4, 8, "Empty");  // overlaps: the first row that holds the id wins
  G::O->Settings->lastMainScenario = 12;
  // 3 lies in the first zone alone, and 4.9 fits both, so the earlier row decides. 9 is past the
  // last zone but below 12, which gives no scene, while 12 and above continue the game.
  const std::pair<double, std::string> cases[] = {
      {3, "Street"}, {4.9, "Street"},      {6, "Empty"},
      {9, ""},       {12, "ContinueGame"}, {20, "ContinueGame"},
  };
  for (const auto& [scenario, scene] : cases) {
    metrics().SetVariable("main_scenario_id", scenario);
    EXPECT_EQ(onGlobalsLoaded::SceneForProgress(), scene) << scenario;
  }
}

TEST_F(FirstSceneTest, TwoSecondsAfterStartTheZoneSceneIsLoaded) {
  Zone(1, 0, 5, "Street");
  G::O->Settings->lastMainScenario = 12;
  Chooser("SampleScene");
  world.Frames(59);  // 1.97 s
  EXPECT_FALSE(loader().isBusy());
  world.Frames(2);
  EXPECT_TRUE(loader().isBusy());
  EXPECT_EQ(loader().nextSceneName, "Street");
  RunUntilIdle();
  EXPECT_EQ(ActiveName(), "Street");
}

TEST_F(FirstSceneTest, OtherNamesAndSettings) {
  struct Case {
    std::string name;
    SceneIndex index;
    bool useLoadingScreen;
    std::string active;
    bool loaderUsed;
    // Named by the runner: it wins over the index, the setting and the progress.
    std::string firstScene = "";
  };
  // "SampleScene" gives way to the scene chosen by progress, where any other name in the slot is
  // used as it is.
  const Case cases[] = {
      {"Street", SceneIndex::Scene1, true, "Street", true},
      {"Street", SceneIndex::Scene1, false, "Street", false},
      {"Street", SceneIndex::Scene0, true, "Home", false},
      {"SampleScene", SceneIndex::Scene1, true, "Home", false},  // no StartZones row holds 0
      {"SampleScene", SceneIndex::Scene1, true, "Street", true, "Street"},
      {"Home", SceneIndex::Scene0, false, "Street", true, "Street"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(static_cast<int>(c.index)));
    // Starting each case from Home keeps the scene reached by the previous case from passing as
    // this one's result.
    world.scenes().LoadScene("Home");
    G::O->Settings->lastMainScenario = 12;
    auto* chooser = Chooser(c.name, c.index);
    chooser->useLoadingScreen = c.useLoadingScreen;
    chooser->firstScene = c.firstScene;
    // 61 frames are 2.03 s, just past the two-second wait.
    world.Frames(61);
    // Read before RunUntilIdle, which would wait the busy state away.
    EXPECT_EQ(loader().isBusy(), c.loaderUsed);
    RunUntilIdle();
    EXPECT_EQ(ActiveName(), c.active);
    EXPECT_FALSE(IsLoaded("LoadingScene"));
  }
}

TEST_F(FirstSceneTest, ADeveloperDeviceGoesToTheTestLevelAtOnce) {
  world.scenes().Register("Level1TEST", [](engine::World&, engine::Scene&) {});
  world.device().uniqueIdentifier = "#0123456789abcdef0123456789abcdef01234567";
  auto* chooser = Chooser("Street");
  chooser->debugDeviceId = world.device().uniqueIdentifier;
  // One frame is enough here: a matching device id skips the two-second wait and overrides the
  // "Street" in the slot.
  world.Frames(1);
  EXPECT_EQ(loader().nextSceneName, "Level1TEST");
  RunUntilIdle();
  EXPECT_EQ(ActiveName(), "Level1TEST");
}

}  // namespace
