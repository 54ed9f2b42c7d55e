#pragma once

// A game on files that can be closed and started again, for the searchable
// objects: the start-up managers (stores on the folder's files, the event
// bus, the player state) kept alive in "Globals", and a level scene "Level"
// built by the test, with a level controller on "GameManager" whose
// countdown template is "Test/ChestTimer" (two texts). Each Start makes a new
// World on the same files, its manual clock at the moment given.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/TextLabel3D.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/characters/LevelController.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/SearchCorpseEvent.h"
#include "game/l10n/LocalizationManager.h"
#include "game/net/HTTPClient.h"
#include "support/StartupStores.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace loot_test {

inline constexpr std::int64_t kFirstStart = 1700000000;
inline constexpr const char* kChestTimer = "Test/ChestTimer";

// The level controller of the tests: holds the countdown template.
class TestLevel : public LevelController {
 public:
  LevelTemplates templates;
  LevelTemplates CharacterTemplates() const override { return templates; }
  void ExamineNearestBody() override {}
  void InstantiatePlayer() override {}
  void ShowSleepWindow() override {}
};

// Every search event heard, in order.
class SearchJournal : public engine::Behaviour {
 public:
  std::vector<SearchCorpseEvent> heard;
  void OnSearch(SearchCorpseEvent& ev) { heard.push_back(ev); }
  std::vector<SearchCorpseEvent> Ends() const {
    std::vector<SearchCorpseEvent> ends;
    for (const SearchCorpseEvent& ev : heard)
      if (ev.status == SearchCorpseEvent::Status::EndSearch) ends.push_back(ev);
    return ends;
  }
};

class LootWorld : public ::testing::Test {
 protected:
  using Level = std::function<void(engine::World&)>;

  void TearDown() override { world.reset(); }

  // A new World on the folder's files at `now`, the level built by `level`.
  void Start(std::int64_t now, const Level& level) {
    world.reset();
    world = std::make_unique<testing_support::TestWorld>();
    world->manualClock().Set(now);
    world->resources().RegisterTemplate(kChestTimer, [](engine::World& w, engine::GameObject* p) {
      engine::GameObject* timer = w.CreateObject("ChestTimer", p);
      for (const char* name : {"Text", "Text2"})
        w.CreateObject(name, timer)->AddComponent<engine::TextLabel3D>();
      return timer;
    });
    world->scenes().Register("Globals", [this](engine::World& w, engine::Scene&) { Globals(w); });
    world->scenes().Register("Level", [this, level](engine::World& w, engine::Scene&) {
      engine::GameObject* manager = w.CreateObject("GameManager");
      manager->SetTag(LevelController::kTag);
      auto* controller = manager->AddComponent<TestLevel>();
      controller->templates.chestTimer = w.resources().LoadTemplate(kChestTimer);
      level(w);
    });
    world->scenes().LoadScene("Globals");
    ASSERT_TRUE(G::O);
    const auto roots = world->scenes().GetSceneByName("Globals")->roots();
    const std::vector<engine::GameObject*> managers(roots.begin(), roots.end());
    for (engine::GameObject* root : managers) world->KeepAlive(root);
    for (DataManager* store : {&metrics(), &dictionary()})
      store->sqlite->Execute("PRAGMA synchronous = OFF");
    world->scenes().LoadScene("Level");
    world->Frames(1);
  }

  void Globals(engine::World& w) {
    Global* global = startup_test::BuildStores(w, folder);
    global->Variables->initialItems.clear();
    engine::GameObject* l10n = w.CreateObject("L10n");
    startup_test::AddStore(l10n, folder.File("localization.db"), "L10nTypes");
    global->L10n = l10n->AddComponent<LocalizationManager>();
    engine::GameObject* busObject = w.CreateObject("EventsServer");
    global->EventsServer = busObject->AddComponent<EventsServer>();
    EventsServer::AddHosts(*busObject);
    engine::GameObject* audio = w.CreateObject("SimpleAudioManager");
    audio->AddComponent<engine::AudioSource>();
    global->SimpleAudioManager = audio->AddComponent<SimpleAudioManager>();
    global->HTTPClient = w.CreateObject("HTTPClient")->AddComponent<HTTPClient>();
    journal = w.CreateObject("Journal")->AddComponent<SearchJournal>();
    global->EventsServer->AddListener(journal, &SearchJournal::OnSearch);
  }

  // Raises a search event about `object` with its loot.
  void Raise(SearchCorpseEvent::Status status, engine::GameObject* object,
             std::vector<std::shared_ptr<MetricsTypes::Inventory>> loot = {}) {
    SearchCorpseEvent ev;
    ev.status = status;
    ev.gameObject = object;
    ev.lootItems = std::move(loot);
    G::O->EventsServer->Invoke(ev);
  }

  // The item ids of a loot list, in order.
  static std::vector<int> Items(const std::vector<std::shared_ptr<MetricsTypes::Inventory>>& loot) {
    std::vector<int> items;
    for (const auto& record : loot) items.push_back(record->item_id);
    return items;
  }

  // Seconds of game time, a frame of 1/60 s at a time.
  void Seconds(float seconds) {
    world->Run(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f);
  }

  DataManager& metrics() { return *G::O->Metrics; }
  DataManager& dictionary() { return *G::O->Dictionary; }
  std::vector<std::shared_ptr<MetricsTypes::GenericChestsOpenTime>> ChestRows() {
    return metrics().GetTableData<MetricsTypes::GenericChestsOpenTime>();
  }

  testdata::TempFolder folder;
  std::unique_ptr<testing_support::TestWorld> world;
  SearchJournal* journal = nullptr;
};

}  // namespace loot_test
