// The story's templates as the game ships them, on the bundled data: the
// first popup comes up from the shipped template under the level's window
// canvas, over its touch-catching panel, and its button closes it; a raid's
// end opens the raid results window.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "content/scenes/StoryTemplates.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/WaypointManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/core/Utils.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/events/PopupEvent.h"
#include "game/events/ZoneEvent.h"
#include "game/story/CharsTaskController.h"
#include "game/story/PopupController.h"
#include "game/story/PopupsManager.h"
#include "game/story/StoryManager.h"
#include "support/BundledLevel.h"
#include "support/StartupBundledData.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using ::testing::ElementsAre;

class PopupJournal : public engine::Behaviour {
 public:
  std::vector<std::string> entries;
  void OnPopup(PopupEvent& ev) {
    entries.push_back(std::string(EnumText(ev.action)) + " " + std::to_string(ev.popupID));
  }
};

class StoryTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startup_test::BuildBundledData(bundle);
    GameSetup& setup = world.GetService<GameSetup>();
    setup.bundledDataFolder = bundle.Path().string();
    setup.dataFolder = data.Path().string();
    RegisterGameScenes(world);
    world.scenes().LoadScene("Globals");
    ASSERT_TRUE(G::O);
    journal = world.CreateObject("Journal")->AddComponent<PopupJournal>();
    world.KeepAlive(journal->gameObject());
    G::O->EventsServer->AddListener(journal, &PopupJournal::OnPopup);
    ASSERT_TRUE(testing_support::OpenThroughLoader(world, "SampleScene"));
  }

  testing_support::TempFolder bundle;
  testing_support::TempFolder data;
  testing_support::TestWorld world;
  PopupJournal* journal = nullptr;
};

TEST_F(StoryTemplatesTest, TheFirstPopupComesFromTheShippedTemplateAndItsButtonClosesIt) {
  ASSERT_TRUE(G::O->StoryManager);
  ASSERT_TRUE(G::O->PopupsManager);
  EXPECT_TRUE(world.Find("Windows")->GetComponent<engine::Canvas>());
  EXPECT_TRUE(world.Find("GUI Layer")->GetComponent<engine::Canvas>());

  G::O->EventsServer->Invoke(HeroEvent{.status = HeroEvent::Status::Ready});
  PopupController* popup = G::O->PopupsManager->shownPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->gameObject()->name(), "StoryPopup(Clone)");
  EXPECT_EQ(popup->gameObject()->parent()->name(), "Windows");
  EXPECT_EQ(world.Find("Windows/" + std::string(PopupsManager::kSubstrateName))
                    ->transform()
                    ->GetSiblingIndex() +
                1,
            popup->transform()->GetSiblingIndex());
  EXPECT_EQ(popup->mainText->text(), "Welcome, stranger. You look like you could use a friend.");
  EXPECT_FALSE(popup->GetChild("Task")->activeSelf());
  EXPECT_TRUE(popup->taskIcon->GetComponent<engine::Animation>());
  world.Frames(12);
  EXPECT_TRUE(popup->animator->IsInState("Open"));

  engine::Ref<PopupController> closing(popup);
  const double pressed = world.time().timeAsDouble();
  popup->button->Press();
  world.RunUntil(60,
                 [&] { return !closing || G::O->PopupsManager->shownPopup() != closing.get(); });
  // The press (0.2 s) and the closing (0.3 s), each a frame or two late to start.
  const double took = world.time().timeAsDouble() - pressed;
  EXPECT_GE(took, 0.5);
  EXPECT_LT(took, 0.8);
  // The journal hears after the queue: a popup's Show comes inside its Request.
  EXPECT_THAT(journal->entries, ElementsAre("Show 1", "Request 1", "Close 1", "Request 2"));

  // The next popup shows the task it hands out, the gate's.
  world.RunUntil(30, [&] { return G::O->PopupsManager->shownPopup() != nullptr; });
  PopupController* next = G::O->PopupsManager->shownPopup();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->popupID(), 2);
  EXPECT_EQ(next->taskText->text(), "Meet the trader at the gate");
  EXPECT_TRUE(next->GetChild("Task")->activeSelf());
}

TEST_F(StoryTemplatesTest, ARaidsEndOpensTheResultsWindowWithItsTotals) {
  G::O->EventsServer->Invoke(HeroEvent{.status = HeroEvent::Status::RaidEnded,
                                       .money = 40,
                                       .exp = 25,
                                       .raidTime = 310,
                                       .killedEnemies = 3,
                                       .wastedHP = 18});
  engine::GameObject* results = world.Find("GUI Layer/RaidCompletedWnd(Clone)");
  ASSERT_TRUE(results);
  auto text = [&](const char* part) {
    return results->transform()
        ->Find(std::string("Content/") + part)
        ->gameObject()
        ->GetComponent<engine::TextGraphic>()
        ->text();
  };
  world.Frames(150);
  EXPECT_EQ(text("KillsValueDigits"), "3");
  EXPECT_EQ(text("HPValueDigits"), "18");
  EXPECT_EQ(text("TimeValueDigits"), "05:10");
}

TEST_F(StoryTemplatesTest, TheStartingKitAndTheShippedStoryAreOneData) {
  for (int item : G::O->Variables->initialItems) {
    bool exists = false;
    G::O->Dictionary->GetRowData<DictTypes::Equipment>(item, exists);
    EXPECT_TRUE(exists) << "item " << item;
  }
  bool exists = false;
  G::O->Dictionary->GetRowData<DictTypes::MainScenario>(G::O->Settings->lastMainScenario, exists);
  EXPECT_TRUE(exists);
}

TEST_F(StoryTemplatesTest, TheBasesZonesAndTheTradersRouteStandOnWaypoints) {
  std::map<int, std::vector<WaypointManager*>> byZone;
  std::set<int> numbers;
  for (engine::GameObject* object : world.FindGameObjectsWithTag(WaypointManager::kTag)) {
    auto* waypoint = object->GetComponent<WaypointManager>();
    ASSERT_TRUE(waypoint) << object->name();
    EXPECT_TRUE(numbers.insert(waypoint->waypointID).second) << object->name();
    if (waypoint->zonePointID > 0) byZone[waypoint->zonePointID].push_back(waypoint);
  }
  auto manifest = G::O->Dictionary->GetRowData<DictTypes::OnLevelManifest>(1);
  ASSERT_EQ(manifest->scene_name, "SampleScene");
  for (int zoneID : Utils::JSONList::Int(manifest->OnLevelZones)) {
    SCOPED_TRACE("zone " + std::to_string(zoneID));
    auto zone = G::O->Dictionary->GetRowData<DictTypes::OnLevelZone>(zoneID);
    ASSERT_EQ(byZone[zoneID].size(), 1u);
    EXPECT_EQ(byZone[zoneID].front()->zonePointType, zone->zone_type);
  }
  auto route = G::O->Dictionary->GetRowData<DictTypes::FriendlyRoutes>(1);
  EXPECT_TRUE(numbers.count(route->start_zone));
  EXPECT_TRUE(numbers.count(route->finish_zone));
  // The first task is met at the gate.
  EXPECT_EQ(G::O->Dictionary->GetRowData<DictTypes::Targets>(1)->finish_zone, 1);
  EXPECT_TRUE(numbers.count(1));
}

TEST_F(StoryTemplatesTest, TheHudsTasksButtonOpensTheTasksWindowAndItsCloseButtonTakesItAway) {
  engine::GameObject* button =
      world.Find("GUI Layer")->transform()->Find("TasksButton")->gameObject();
  ASSERT_TRUE(button);
  button->GetComponent<engine::Button>()->Press();
  engine::GameObject* window = world.Find("TasksWindow(Clone)");
  ASSERT_TRUE(window);
  EXPECT_EQ(window->parent(), world.Find("Windows"));
  world.RunUntil(30, [&] { return world.log().Contains("WINDOW OPENED"); });
  engine::Ref<engine::GameObject> opened(window);
  window->transform()->Find("ButtonClose")->gameObject()->GetComponent<engine::Button>()->Press();
  world.RunUntil(30, [&] { return !opened; });
  EXPECT_TRUE(world.log().Contains("WINDOW CLOSED"));
}

TEST_F(StoryTemplatesTest, TheTradersZoneOpensTheCharactersTasksWindowOnHisTask) {
  engine::GameObject* window =
      world.Find("Windows")->transform()->Find("TaskCharWin")->gameObject();
  ASSERT_FALSE(window->activeSelf());
  G::O->EventsServer->Invoke(
      ZoneEvent{.status = ZoneEvent::Status::Reached, .zonePointType = 2, .zonePointID = 2});
  EXPECT_TRUE(window->activeSelf());
  world.Frames(1);
  auto* panel = world.FindObjectOfType<CharsTaskController>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->gameObject()->parent(), window);
  EXPECT_EQ(panel->characters, std::vector<std::string>{"trader"});
  EXPECT_EQ(G::O->Metrics->GetVariable(CharsTaskController::kCounter).number, 1.0);
}

// The drop place's highlight, shown while the task takes items, lies over
// the drop place: a drop over it must still reach the drop place's handler.
TEST_F(StoryTemplatesTest, ADropOverTheTradersDropPlaceReachesItsHandler) {
  G::O->EventsServer->Invoke(
      ZoneEvent{.status = ZoneEvent::Status::Reached, .zonePointType = 2, .zonePointID = 2});
  world.Frames(1);
  engine::GameObject* place = world.Find("DropPlace");
  ASSERT_TRUE(place);
  ASSERT_TRUE(world.Find("ActDropPlaceImg"));
  const engine::Vector3 at = place->transform()->position();
  engine::GameObject* hit = engine::EventSystem::Of(world).Raycast({at.x, at.y}).gameObject.get();
  EXPECT_EQ(engine::EventSystem::GetEventHandler<engine::IDropHandler>(hit), place);
}

}  // namespace
