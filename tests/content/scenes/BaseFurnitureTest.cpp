// The furniture of the shipped levels as the game starts them: the gates of
// base 1 on the way out of "SampleScene", its door and its broken bridge, and
// the money in "Street". A body tagged "Player" (a box and a kinematic body,
// moved by its transform) walks through them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/InventoryItemFactory.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/inventory/CollectableResourceHandler.h"
#include "game/levels/BaseGateHandler.h"
#include "game/levels/BridgeManager.h"
#include "game/levels/CollectableMoneyHandler.h"
#include "game/levels/GameManager.h"
#include "game/scenes/SceneLoader.h"
#include "game/windows/WindowProcessor.h"
#include "support/BundledLevel.h"
#include "support/DataStoreFixtures.h"
#include "support/StartupBundledData.h"
#include "support/StoryPopups.h"
#include "support/TempFolder.h"
#include "support/TestWalker.h"
#include "support/TestWorld.h"

namespace {

// Hears the raid endings and the player sent to bed.
class RaidLog : public engine::Behaviour {
 public:
  std::vector<HeroEvent> ended;
  int toBed = 0;
  void OnHero(HeroEvent& ev) {
    if (ev.status == HeroEvent::Status::RaidEnded) ended.push_back(ev);
  }
  void OnStatus(UpdateStatusEvent& ev) { toBed += ev.type == "gotoBed" ? 1 : 0; }
};

class BaseFurnitureTest : public ::testing::Test {
 protected:
  void SetUp() override { startup_test::BuildBundledData(bundle); }

  // Starts the game on the test's data folder (or on `folder`) and waits for the first scene.
  void Arrive() { Arrive(data); }
  void Arrive(const testing_support::TempFolder& folder) {
    world = std::make_unique<testing_support::TestWorld>();
    world->manualClock().Set(1000);
    GameSetup& setup = world->GetService<GameSetup>();
    setup.bundledDataFolder = bundle.Path().string();
    setup.dataFolder = folder.Path().string();
    RegisterGameScenes(*world);
    world->scenes().LoadScene("Globals");
    ASSERT_TRUE(world->RunUntil(300, [&] {
      const SceneLoader& loader = *G::O->SceneLoader;
      const engine::Scene* active = world->scenes().GetActiveScene();
      return !loader.isBusy() && active && active->name() == loader.nextSceneName &&
             !world->scenes().GetSceneByName("LoadingScene");
    }));
    raids = world->CreateObject("RaidLog")->AddComponent<RaidLog>();
    G::O->EventsServer->AddListener(raids, &RaidLog::OnHero);
    G::O->EventsServer->AddListener(raids, &RaidLog::OnStatus);
    testing_support::CloseStoryPopups(*world);
  }

  engine::GameObject* Player(const engine::Vector3& at) {
    return testing_support::MakeWalker(*world, "TestPlayer", "Player", at);
  }
  void WalkTo(engine::GameObject* who, float z) { testing_support::WalkAlongZ(*world, who, z, 8); }
  BaseGateHandler* GateNamed(const char* name) {
    engine::GameObject* gate = world->Find(name);
    return gate ? gate->GetComponent<BaseGateHandler>() : nullptr;
  }
  std::vector<std::shared_ptr<MetricsTypes::GenericChestsOpenTime>> BridgeRows() {
    // The bridge's row: the scene's reloading chests keep theirs in the same table.
    const std::string key = BridgeManager::BridgeKey("SampleScene", {16.0f, 0.0f, -14.0f});
    return G::O->Metrics->FindAll<MetricsTypes::GenericChestsOpenTime>(
        [&key](const auto& row) { return row.chest_id == key; });
  }

  // A tap in the middle of the button at `path`, as recorded input gives it.
  void Tap(const char* path) {
    engine::GameObject* button = world->Find(path);
    ASSERT_TRUE(button) << path;
    const auto corners =
        static_cast<engine::RectTransform*>(button->transform())->GetWorldCorners();
    const engine::Vector2 middle =
        (engine::Vector2(corners[0]) + engine::Vector2(corners[2])) * 0.5f;
    engine::Input::Of(*world).Script().Press(middle).Next().Release();
    world->Frames(3);
  }
  // The player's search, two steps from the bridge.
  void SearchBeside(BridgeManager& bridge) {
    auto* level = world->FindObjectOfType<GameManager>();
    ASSERT_TRUE(level);
    const engine::Vector3 at = bridge.transform()->position();
    level->playerInstanceMain = Player({at.x - 2.0f, 0.0f, at.z});
    level->ExamineNearestBody();
  }
  std::size_t Logged(const std::string& part) { return world->log().Count(part); }
  WindowProcessor& Router() { return *world->Find("Windows")->GetComponent<WindowProcessor>(); }

  testing_support::TempFolder bundle;
  testing_support::TempFolder data;
  std::unique_ptr<testing_support::TestWorld> world;
  RaidLog* raids = nullptr;
};

TEST_F(BaseFurnitureTest, APlayerWalksOutOfTheBaseOnARaidAndBackIn) {
  Arrive();
  BaseGateHandler* base = GateNamed("BaseGate");
  BaseGateHandler* raid = GateNamed("RaidGate");
  ASSERT_TRUE(base && raid);
  EXPECT_EQ(base->gateType, BaseGateHandler::GateType::Base);
  EXPECT_TRUE(base->GetComponent<engine::Collider>()->isTrigger());
  EXPECT_FALSE(world->Find("BaseGate/GatewayEffect"));
  EXPECT_FALSE(raid->GetComponent<engine::Collider>()->isTrigger());
  EXPECT_TRUE(world->Find("RaidGate/GatewayEffect2"));

  Variables& variables = *G::O->Variables;
  ASSERT_GE(G::O->PlayerData->energy, 1);
  ASSERT_GT(G::O->PlayerData->food, 0);
  // Along the way out, from inside the base onto the field.
  const engine::Vector3 inside = base->transform()->position() + engine::Vector3(0, 0, 6);
  const float outside = raid->transform()->position().z - 4.0f;
  engine::GameObject* player = Player({inside.x, 0.0f, inside.z});
  WalkTo(player, outside);
  EXPECT_TRUE(variables.playerOnRaid);
  EXPECT_EQ(variables.raidStartTime, 1000);
  EXPECT_FALSE(raid->GetComponent<engine::Collider>()->isTrigger());

  variables.raidMoney = 30;
  world->manualClock().Set(1300);
  WalkTo(player, inside.z);
  EXPECT_FALSE(variables.playerOnRaid);
  ASSERT_EQ(raids->ended.size(), 1u);
  EXPECT_EQ(raids->ended[0].raidTime, 300);
  EXPECT_EQ(raids->ended[0].money, 30);
  EXPECT_EQ(G::O->Metrics->GetVariable("current_base").number, 1);
}

TEST_F(BaseFurnitureTest, TheDoorSoundsForThePlayer) {
  Arrive();
  engine::GameObject* door = world->Find("HouseDoor");
  ASSERT_TRUE(door);
  const engine::Vector3 at = door->transform()->position();
  engine::GameObject* player = Player({at.x, 0.0f, at.z - 2.0f});
  WalkTo(player, at.z + 2.0f);
  EXPECT_EQ(
      world->GetService<engine::AudioOutput>().Count(engine::AudioAction::PlayOneShot, "door"), 1u);
}

TEST_F(BaseFurnitureTest, TheBridgeKeepsItsRowFromOneStartToTheNext) {
  Arrive();
  auto* bridge = world->FindObjectOfType<BridgeManager>();
  ASSERT_TRUE(bridge);
  ASSERT_EQ(bridge->bridgeComponents->size(), 2u);
  EXPECT_EQ((*bridge->bridgeComponents)[0].itemID, 6);
  EXPECT_EQ((*bridge->bridgeComponents)[1].itemID, 7);
  EXPECT_TRUE(bridge->gameObject()->CompareTag("Bridge"));
  auto rows = BridgeRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->chest_id, bridge->bridgeID);
  const int row = bridge->dbID;
  const std::string key = bridge->bridgeID;
  world.reset();

  Arrive();
  bridge = world->FindObjectOfType<BridgeManager>();
  EXPECT_EQ(bridge->bridgeID, key);
  EXPECT_EQ(bridge->dbID, row);
  EXPECT_EQ(BridgeRows().size(), 1u);
  EXPECT_TRUE(bridge->gameObject()->CompareTag("Bridge"));
  world.reset();

  // Everything put in, as the restore window would have stored it.
  testdata::Exec(data.File("metrics.db"),
                 "UPDATE GenericChestsOpenTime SET open_time = 2, item_id = 1");
  Arrive();
  bridge = world->FindObjectOfType<BridgeManager>();
  EXPECT_EQ(bridge->dbID, row);
  EXPECT_FALSE(bridge->gameObject()->CompareTag("Bridge"));
  EXPECT_FALSE(bridge->renderer->enabled());
  EXPECT_TRUE(bridge->completed->activeSelf());
}

TEST_F(BaseFurnitureTest, MoneyInTheStreetGoesToWhoeverWalksOverIt) {
  Arrive();
  // The story has reached the street: its start zone is this scene's.
  G::O->Metrics->SetVariable("main_scenario_id", 3);
  ASSERT_TRUE(testing_support::OpenThroughLoader(*world, "Street"));
  auto* money = world->FindObjectOfType<CollectableMoneyHandler>();
  ASSERT_TRUE(money);
  EXPECT_EQ(money->moneyAmount, 25);
  engine::Ref<CollectableMoneyHandler> lying = money;
  const double before = G::O->Metrics->GetVariable("wood_rubles").number;
  const engine::Vector3 at = money->transform()->position();
  engine::GameObject* player = Player({at.x, 0.0f, at.z - 2.0f});
  WalkTo(player, at.z);
  EXPECT_FALSE(lying);
  EXPECT_EQ(G::O->Metrics->GetVariable("wood_rubles").number, before + 25);
}

TEST_F(BaseFurnitureTest, TheStreetsCrateOpensToSearchOnceThePlayerReachesItsWaypoint) {
  Arrive();
  G::O->Metrics->SetVariable("main_scenario_id", 3);
  ASSERT_TRUE(testing_support::OpenThroughLoader(*world, "Street"));
  engine::GameObject* crate = world->Find("Crate");
  ASSERT_TRUE(crate);
  auto* handler = crate->GetComponent<CollectableResourceHandler>();
  ASSERT_TRUE(handler);
  EXPECT_EQ(handler->eventID, 0);
  // The scene's own enemies stand far enough for the action button to search
  // beside the crate (spawned ones come and go).
  for (engine::GameObject* enemy : world->FindGameObjectsWithTag("Enemy")) {
    if (enemy->name().find("(Clone)") != std::string::npos) continue;
    EXPECT_GT(glm::distance(enemy->transform()->position(), crate->transform()->position()),
              G::O->Settings->runDistanceToEnemy)
        << enemy->name();
  }
  // The crate's level event waits for its task, target 4, to be open.
  auto task = std::make_shared<MetricsTypes::Targets>();
  task->id = 40;
  task->target_dict_id = 4;
  task->completed = 0;
  G::O->Metrics->AddRowData(task);
  const engine::Vector3 at = world->Find("Waypoint6")->transform()->position();
  WalkTo(Player({at.x, 0.0f, at.z - 3.0f}), at.z);
  EXPECT_EQ(handler->eventID, 2);
  EXPECT_EQ(crate->tag(), "DeadEnemyWithLoot");
}

// The kit holds a plank and nails: the bridge wants two planks and one nail.
TEST_F(BaseFurnitureTest, TheBridgeWindowTakesTheKitsMaterialsAndTheNextStartShowsThem) {
  Arrive();
  auto* bridge = world->FindObjectOfType<BridgeManager>();
  ASSERT_TRUE(bridge);
  // Far enough from every enemy for the action button to search beside it.
  for (engine::GameObject* enemy : world->FindGameObjectsWithTag("Enemy"))
    EXPECT_GT(glm::distance(enemy->transform()->position(), bridge->transform()->position()),
              G::O->Settings->runDistanceToEnemy)
        << enemy->name();
  SearchBeside(*bridge);
  engine::Ref<engine::GameObject> window = Router().BridgeRestoreWindow;
  EXPECT_TRUE(window->activeSelf());
  EXPECT_EQ(Logged("bridge window: 0 ИЗ 2, 0 ИЗ 1, restore locked"), 1u);
  Tap("Windows/BridgeRestoreWindow/Material1Button");
  Tap("Windows/BridgeRestoreWindow/Material2Button");
  // Locked: two planks are not held.
  Tap("Windows/BridgeRestoreWindow/RestoreButton");
  EXPECT_EQ(Logged("bridge: restored"), 0u);
  EXPECT_EQ(Logged("bridge window: 1 ИЗ 2, 1 ИЗ 1, restore locked"), 2u);
  EXPECT_TRUE(window->activeSelf());
  Tap("Windows/BridgeRestoreWindow/CloseButton");
  EXPECT_FALSE(window->activeSelf());
  EXPECT_TRUE(bridge->gameObject()->CompareTag("Bridge"));
  auto rows = BridgeRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->open_time, 1);
  EXPECT_EQ(rows[0]->item_id, 1);
  EXPECT_EQ(G::O->PlayerData->checkAvailableItems(6), 0.0f);
  EXPECT_EQ(G::O->PlayerData->checkAvailableItems(7), 0.0f);
  world.reset();

  Arrive();
  bridge = world->FindObjectOfType<BridgeManager>();
  ASSERT_TRUE(bridge);
  SearchBeside(*bridge);
  EXPECT_EQ(Logged("bridge window: 1 ИЗ 2, 1 ИЗ 1, restore locked"), 1u);
  EXPECT_EQ(world->Find("Windows/BridgeRestoreWindow/Count1")
                ->GetComponent<engine::TextGraphic>()
                ->text(),
            "1 ИЗ 2");
  // The second plank, picked up since: the bridge is whole and the window closes.
  InventoryItemFactory::Of(G::O->ObjectsGenerator)->GenerateInventoryItem(6, 1.0f);
  Tap("Windows/BridgeRestoreWindow/Material1Button");
  EXPECT_FALSE(Router().BridgeRestoreWindow->activeSelf());
  EXPECT_TRUE(bridge->IsComplete());
  EXPECT_TRUE(bridge->gameObject()->CompareTag("Untagged"));
  rows = BridgeRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->open_time, 2);
  EXPECT_EQ(rows[0]->item_id, 1);
}

TEST_F(BaseFurnitureTest, EachBuildingShowsOneModelByItsRowAndTheBedTakesTheTiredPlayer) {
  Arrive();
  auto* level = world->FindObjectOfType<GameManager>();
  ASSERT_TRUE(level);
  const auto progress = G::O->Metrics->GetTableData<MetricsTypes::Buildings>();
  ASSERT_EQ(progress.size(), 3u);
  for (int built : {1, 0}) {
    for (const auto& row : progress) {
      row->is_built = built;
      G::O->Metrics->UpdateRowData(row);
    }
    level->UpdateBuildings();
    for (const auto& row : progress) {
      const auto building = G::O->Dictionary->GetRowData<DictTypes::Buildings>(row->id);
      SCOPED_TRACE(building->name + (built ? " built" : " ruined"));
      engine::GameObject* whole = level->FindObjectEvenIfHidden(building->prefab_is_build);
      engine::GameObject* ruin = level->FindObjectEvenIfHidden(building->prefab_is_crashed);
      ASSERT_TRUE(whole && ruin);
      EXPECT_EQ(whole->activeSelf(), built == 1);
      EXPECT_EQ(ruin->activeSelf(), built == 0);
      EXPECT_TRUE(world->Find("Waypoint" + std::to_string(building->waypoint_id)));
    }
  }

  // The leave-base warning's bed button sends the player to the bed of its base.
  G::O->Metrics->SetVariable("current_base", 1);
  G::O->PlayerData->energy = 0;
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "gotoBed"});
  engine::GameObject* bed = world->Find("Waypoint10");
  ASSERT_TRUE(bed);
  const engine::Vector3 at = bed->transform()->position();
  const engine::Vector3 body = level->playerInstanceMain->transform()->position();
  EXPECT_FLOAT_EQ(body.x, at.x);
  EXPECT_FLOAT_EQ(body.y, 0.0f);  // on the floor, under the middle of the bed's volume
  EXPECT_FLOAT_EQ(body.z, at.z);
  // Lying there, the tired player is offered sleep: the level opens its sleep window.
  world->Frames(3);
  EXPECT_EQ(Logged("no sleep window to open"), 0u);
  EXPECT_TRUE(world->Find("GUI Layer")->transform()->childCount() > 0);
}

// Each case on a new game of its own: the tired case's bed begins a sleep, and
// a later arrival on its folder reopens the sleep window over the warning.
TEST_F(BaseFurnitureTest, TheRaidGateShutForAHungryOrTiredPlayerOffersTheOneWayOut) {
  struct Case {
    const char* name;
    int energy;
    float food;
    const char* warning;
    const char* button;
    int toBed;
    std::size_t shops;
  };
  const Case cases[] = {
      {"tired", 0, 50, "warning: too tired", "BedButton", 1, 0},
      {"hungry", 5, 0, "warning: too hungry", "CampfireButton", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing_support::TempFolder newGame;
    Arrive(newGame);
    G::O->PlayerData->energy = c.energy;
    G::O->PlayerData->food = c.food;
    BaseGateHandler* raid = GateNamed("RaidGate");
    const engine::Vector3 at = raid->transform()->position();
    engine::GameObject* player = Player({at.x, 0.0f, at.z + 3.0f});
    WalkTo(player, at.z);
    engine::Ref<engine::GameObject> warning = Router().LeaveBaseWarningWindow;
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_EQ(Logged(c.warning), 1u);
    EXPECT_FALSE(G::O->Variables->playerOnRaid);
    Tap((std::string("Windows/LeaveBaseWarningWindow/") + c.button).c_str());
    EXPECT_FALSE(warning->activeSelf());
    world->Frames(6);
    EXPECT_EQ(raids->toBed, c.toBed);
    EXPECT_EQ(Router().shopWindowsAsked.size(), c.shops);
    world.reset();
  }
}

}  // namespace
