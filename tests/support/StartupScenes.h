#pragma once

// The start-up managers plus localisation and the scene loader, with small
// scenes to move between: "Home" (where a test starts), "Street" (whose root
// "Windows" carries a recording window router), "Empty", and "LoadingScene"
// holding a loading screen laid out as the game's own.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/l10n/LocalizationManager.h"
#include "game/scenes/LoadingSceneAgent.h"
#include "game/scenes/SceneLoader.h"
#include "game/windows/DailyRewardWindowController.h"
#include "game/windows/WindowProcessor.h"
#include "support/StartupStores.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace startup_test {

// Notes the calls the scene loader makes into the window router.
class RecordingWindowProcessor : public WindowProcessor {
 public:
  struct Offer {
    int obj1, obj2, obj3;
    std::chrono::seconds timeLeft;
    double oldPrice, newPrice;
    int id;
  };
  std::vector<Offer> offers;
  int dailyRewardCalls = 0;
  // Runs after the offer is stored, so a callback can already read it as offers.back(); left
  // empty, it is skipped.
  std::function<void()> onOffer;

  void ShowSpecialWindow(int obj1, int obj2, int obj3, std::chrono::seconds timeSpan,
                         double oldPrice, double newPrice, int specOfferId) override {
    offers.push_back({obj1, obj2, obj3, timeSpan, oldPrice, newPrice, specOfferId});
    if (onOffer) onOffer();
  }
  void showDailyRewardWindow() override { ++dailyRewardCalls; }
};

// Makes one inactive screen per picture, each with its own comment text: with 2 pictures,
// "Screen0" and "Screen1" are handed to the agent in that order. With 0 the agent gets an empty
// list.
inline void BuildLoadingScreen(engine::World& world, int pictures) {
  auto rect = [&](const std::string& name, engine::GameObject* parent) {
    return world.CreateObject<engine::RectTransform>(name, parent);
  };
  engine::GameObject* root = rect("LoadingCanvas", nullptr);
  engine::GameObject* content = rect("Content", root);
  content->AddComponent<engine::CanvasGroup>();
  std::vector<engine::Ref<engine::GameObject>> screens;
  for (int i = 0; i < pictures; ++i) {
    engine::GameObject* screen = rect("Screen" + std::to_string(i), content);
    rect("CommentText", screen)->AddComponent<engine::RichText>();
    screen->SetActive(false);
    screens.emplace_back(screen);
  }
  engine::GameObject* bar = rect("LoadingBar", content);
  rect("BarFill", bar)->AddComponent<engine::Image>();
  rect("BarText", bar)->AddComponent<engine::RichText>();
  engine::GameObject* item = rect("LoadingItem", content);
  item->AddComponent<engine::Image>();
  rect("ItemText", item)->AddComponent<engine::RichText>();
  rect("VersionText", content)->AddComponent<engine::RichText>();
  rect("MadeInText", content)->AddComponent<engine::RichText>();
  auto* agent = root->AddComponent<LoadingSceneAgent>();
  agent->incidentDaysAgo = -3;
  agent->loadingBar = bar;
  agent->loadingItem = item;
  agent->screens = screens;
}

// What the test scenes hold; read when a scene is built.
struct StartupLayout {
  // While this is false, "LoadingScene" can still be loaded but comes up with no objects.
  bool withLoadingScreen = false;
  int pictures = 2;
};

// Registers "Globals" (its stores' files in `folder`), "Home", "Empty",
// "Street" and "LoadingScene" on `world`. `layout` must outlive the world.
inline void RegisterStartupScenes(engine::World& world, const testing_support::TempFolder& folder,
                                  const StartupLayout& layout) {
  world.scenes().Register("Globals", [&folder](engine::World& w, engine::Scene&) {
    Global* global = BuildStores(w, folder);
    // The store and the localisation manager share one object, which is how the fixture's text
    // helpers get from G::O->L10n to the table they fill.
    engine::GameObject* texts = w.CreateObject("L10n");
    AddStore(texts, folder.File("localization.db"), "L10nTypes");
    global->L10n = texts->AddComponent<LocalizationManager>();
    auto* loader = w.CreateObject("SceneLoader")->AddComponent<SceneLoader>();
    loader->delayBeforHideLoadingScene = 1.0f;
    global->SceneLoader = loader;
  });
  world.scenes().Register("Home",
                          [](engine::World& w, engine::Scene&) { w.CreateObject("HomeRoot"); });
  world.scenes().Register("Empty", [](engine::World&, engine::Scene&) {});
  world.scenes().Register("Street", [](engine::World& w, engine::Scene&) {
    w.CreateObject("Windows")->AddComponent<RecordingWindowProcessor>();
  });
  world.scenes().Register("LoadingScene", [&layout](engine::World& w, engine::Scene&) {
    if (layout.withLoadingScreen) BuildLoadingScreen(w, layout.pictures);
  });
}

// Loads "Globals", keeps its managers alive as the game does, and goes "Home".
inline void StartAtHome(engine::World& world) {
  world.scenes().LoadScene("Globals");
  ASSERT_TRUE(G::O);
  // These are object names, looked up while "Globals" is still the loaded scene, so the marking
  // has to come before the move to "Home".
  for (const char* name :
       {"Global", "Settings", "Variables", "Dictionary", "Metrics", "L10n", "SceneLoader"})
    world.KeepAlive(world.Find(name));
  world.scenes().LoadScene("Home");
}

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterStartupScenes(world, folder, layout);
    StartAtHome(world);
    // A failed ASSERT in StartAtHome returns only from that function; without this check the lines
    // below would go on to use G::O unset.
    if (HasFatalFailure()) return;
    Text("loading", "Loading");
    Text("made_in", "Made in");
    Text(
        "months_2",
        R"(["January","February","March","April","May","June","July","August","September","October","November","December"])");
    world.Frames(1);
  }

  // Each call takes the next id. SetUp uses 1 to 3, so a test's first own text gets 4.
  void Text(const std::string& key, const std::string& english) {
    auto row = Row<L10nTypes::Generic>(++lastTextId);
    row->key = key;
    row->English = english;
    store(G::O->L10n->GetComponent<DataManager>()).AddRowData(row);
  }
  // Here the caller picks the row type and the id, and lastTextId stays as it is; for
  // L10nTypes::Generic, ids 1 to 3 are already in use after SetUp.
  template <class T>
  void LocalText(int id, const std::string& english) {
    auto row = Row<T>(id);
    row->English = english;
    store(G::O->L10n->GetComponent<DataManager>()).AddRowData(row);
  }
  static DataManager& store(DataManager* s) { return *s; }

  SceneLoader& loader() { return *G::O->SceneLoader; }
  DataManager& metrics() { return *G::O->Metrics; }
  DataManager& dictionary() { return *G::O->Dictionary; }
  std::string ActiveName() {
    engine::Scene* scene = world.scenes().GetActiveScene();
    return scene ? scene->name() : std::string();
  }
  bool IsLoaded(const std::string& name) { return world.scenes().GetSceneByName(name) != nullptr; }
  // Null when no object named "Windows" is found, as in "Home". The router belongs to its scene,
  // so fetch it again after each move.
  RecordingWindowProcessor* Router() {
    engine::GameObject* go = world.Find("Windows");
    return go ? go->GetComponent<RecordingWindowProcessor>() : nullptr;
  }
  // Steps until the loader is idle again (bounded).
  void RunUntilIdle(int maxFrames = 300) {
    // An idle loader steps no frame at all. Reaching the bound ends the loop without a failure, so
    // a test that depends on the end state should check isBusy() itself.
    for (int i = 0; i < maxFrames && loader().isBusy(); ++i) world.Frames(1);
  }

  // The folder and layout are declared before the world so that they are destroyed after it, since
  // the registered scene builders refer to both.
  testing_support::TempFolder folder;
  StartupLayout layout;
  testing_support::TestWorld world;
  int lastTextId = 0;
};

}  // namespace startup_test
