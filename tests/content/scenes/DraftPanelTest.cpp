// The tester's scenes "DraftScene1" and "DraftScene2" on the bundled data:
// every button of the panel and of the window buttons against the one event
// it raises or the one call it makes, the tasks window it opens, the scene
// switch between the two scenes, the server request and the start lines.
#include "game/story/DRAFT.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/TextForm.h"
#include "engine/net/HttpService.h"
#include "engine/ui/Button.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/UNIXTime.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/net/HTTPClient.h"
#include "game/scenes/SceneLoader.h"
#include "game/story/CharsTaskController.h"
#include "game/story/TasksWndController.h"
#include "game/windows/TestSceneAgent.h"
#include "game/windows/WindowProcessor.h"
#include "support/BundledGameStart.h"
#include "support/DataTestFiles.h"
#include "support/NetLoopbackServer.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// Drives the buttons of the draft scenes in a running world and checks what comes of each press.
// SetUp starts the bundled game, enters "DraftScene1" and turns the event bus's trace on; a test
// then presses a button by its object's name, steps frames and reads the log or the windows. The
// log is the shared channel, so a test that looks for fresh lines clears it before the press. An
// ASSERT inside Enter or Press returns from that helper alone, and the calling test goes on.
class DraftPanelTest : public ::testing::Test {
 public:
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
    world.Frames(1);
    Enter("DraftScene1");
    G::O->EventsServer->debugTrace = true;
  }

  void Enter(const std::string& scene) {
    ASSERT_TRUE(world.scenes().LoadScene(scene));
    world.Frames(1);
  }

  void Press(const std::string& button) {
    // The name has to be that of the object which itself carries the Button component, as the
    // component is used without a check.
    engine::GameObject* found = world.Find(button);
    ASSERT_TRUE(found) << button;
    found->GetComponent<engine::Button>()->Press();
  }

  // The first event the bus traced since the log was cleared, or "".
  std::string FirstEvent() {
    // rfind with position 0 matches at the start of the line alone, so a line that merely mentions
    // an event further in is passed over. The whole text comes back, with the event's fields after
    // its type.
    for (const engine::LogLine& line : world.log().lines())
      if (line.text.rfind("EVENT: ", 0) == 0) return line.text;
    return {};
  }

  // The trader's first task, open.
  static void GiveTradersTask() {
    auto task = std::make_shared<MetricsTypes::Targets>();
    task->target_dict_id = 16;
    task->sender = "trader";
    G::O->Metrics->AddRowData(task);
  }

  // Looked up anew on each call, so it follows scene changes. It takes what world.Find gives for
  // "Windows", which in "DraftScene2" is not the router under the scene's agent.
  WindowProcessor& router() { return *world.Find("Windows")->GetComponent<WindowProcessor>(); }
  std::string ActiveScene() const { return world.scenes().GetActiveScene()->name(); }

  // Members are destroyed in reverse order, so the world goes first and the two folders it was
  // started on outlive it.
  testdata::TempFolder bundle;
  testdata::TempFolder data;
  testing_support::TestWorld world;
};

TEST_F(DraftPanelTest, EveryButtonRaisesItsEventOrMakesItsCall) {
  struct Case {
    const char* button;
    // The event type the button raises first, or "" for a call.
    std::string event;
    // What that event's trace, or else the log, holds.
    std::vector<std::string> parts;
    // Stands before the check below, so a case that gives a check must spell out its frame count
    // too, even when it is 1.
    int frames = 1;
    // What the call left open.
    std::function<bool(DraftPanelTest&)> opened = nullptr;
  };
  // The spaces at the end of a part such as "popupID: 1   " belong to the match: without them,
  // popupID: 12 would pass as well. "LevelUp" names neither an event nor a part, so its window is
  // its whole check.
  const Case cases[] = {
      {"InvokeWaypointEvent",
       "WaypointEvent",
       {"status: Reached   waypointID: 1   characterID: 1   friendlyRouteID: 0"}},
      {"InvokeKillEvent", "HeroEvent", {"status: Killer   victimID: 1   invokerName:    value: 0"}},
      {"Test", "", {"TEST: draft panel"}},
      {"ShowPopup", "PopupEvent", {"action: Request   popupID: 1   "}},
      {"ZoneEvent", "ZoneEvent", {"status: Leaved   zonePointType: 2   zonePointID: 12   "}},
      {"HeroGetItemEvent",
       "HeroEvent",
       {"status: GetItem   victimID: 0   invokerName:    value: 158"}},
      {"HeroGetMoneyEvent",
       "HeroEvent",
       {"status: GetMoney   victimID: 0   invokerName:    value: 50"}},
      {"HeroGetXpEvent",
       "HeroEvent",
       {"status: GetLevel   victimID: 0   invokerName:    value: 20"},
       1,
       [](DraftPanelTest& t) { return t.router().levelUpWindow->activeSelf(); }},
      {"ShowCharactersTasks", "", {"showCharTasksWindow, vinta"}},
      {"TestTransition", "", {engine::ToText(0.1f) + "    "}, 6},
      {"ShowRateWindow", "", {"DRAFT.ShowRateWindow: opened 'RateWindow/RateGameWnd'"}},
      {"ShowRaidWindow",
       "HeroEvent",
       {"status: RaidEnded",
        "money: 30   exp: 10   raidTime: 50   killedEnemies: 356   wastedHP: 250"}},
      {"ShowNoMoneyWindow",
       "",
       {"DRAFT.ShowNoMoneyWindow: the no-money window would open in mode"}},
      {"updateBalace", "InfoShowEvent", {"You need medicine <color=#FF9900>"}},
      {"GameOver",
       "UpdateStatusEvent",
       {"type: AttackUp"},
       1,
       [](DraftPanelTest& t) { return t.router().gameoverWindow->activeSelf(); }},
      {"LevelUp",
       "",
       {},
       1,
       [](DraftPanelTest& t) { return t.router().levelUpWindow->activeSelf(); }},
      {"Special", "", {"ShowSpecialWindow, 1, 1, 2, 3, 85815, 10, 2.55"}},
  };
  // All cases run in one world, one after the other, so money, experience and other state carry
  // over; just the two windows and the log are reset between them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // "HeroGetXpEvent" and "LevelUp" both look for the level-up window. Left open by the first, it
    // would let the second pass without doing anything.
    for (engine::GameObject* window : {router().levelUpWindow.get(), router().gameoverWindow.get()})
      window->SetActive(false);
    world.log().Clear();
    Press(c.button);
    world.Frames(c.frames);
    if (!c.event.empty()) {
      const std::string first = FirstEvent();
      // The line break after the type ends the comparison, so a longer type that begins with the
      // same letters does not count.
      EXPECT_EQ(first.rfind("EVENT: " + c.event + "\n", 0), 0u) << first;
      for (const std::string& part : c.parts) EXPECT_THAT(first, testing::HasSubstr(part));
    } else {
      // A call has no event of its own to search, so its parts may stand in any lines logged since
      // the clear.
      for (const std::string& part : c.parts) EXPECT_TRUE(world.log().Contains(part)) << part;
    }
    if (c.opened) {
      EXPECT_TRUE(c.opened(*this));
    }
  }
  // The story knows no zone 12.
  world.TakeErrorLines("12");
}

TEST_F(DraftPanelTest, TheTasksWindowItOpensIsDestroyedWhenItHasClosed) {
  world.log().Clear();
  Press("OpenTasksWnd");
  // The window opens over several frames, so the test waits for its log line before it looks for
  // the controller.
  ASSERT_TRUE(world.RunUntil(60, [&] { return world.log().Contains("WINDOW OPENED"); }));
  auto* window = world.FindObjectOfType<TasksWndController>();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->transform()->parent()->gameObject(), world.Find("GUI Layer"));
  window->Close();
  ASSERT_TRUE(world.RunUntil(60, [&] { return world.log().Contains("WINDOW CLOSED"); }));
  // The window is given one more frame to be destroyed after it reports itself closed. From here
  // on the pointer in window must not be used.
  world.Frames(1);
  EXPECT_EQ(world.FindObjectOfType<TasksWndController>(), nullptr);
}

TEST_F(DraftPanelTest, TheCharactersTasksSelectTheFirstCharacterOrHideTheWindow) {
  engine::GameObject* window = router().charTasksWindow.get();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->name(), "TaskCharWin");
  // The case without tasks comes first, since the trader's task stays once it has been added. With
  // no character to show, the press has to leave the window off.
  Press("ShowCharactersTasks");
  world.Frames(2);
  EXPECT_FALSE(window->activeSelf());

  GiveTradersTask();
  Press("ShowCharactersTasks");
  world.Frames(2);
  EXPECT_TRUE(window->activeSelf());
  auto* panel = world.FindObjectOfType<CharsTaskController>();
  ASSERT_TRUE(panel);
  EXPECT_THAT(panel->characters, testing::ElementsAre("trader"));
  // With "trader" as the single character, the selected index is 1, not 0.
  EXPECT_EQ(panel->selectedCharIndex, 1);
}

TEST_F(DraftPanelTest, TheTutorialButtonStartsTheLessonOnlyWhenTheTutorialWould) {
  world.log().Clear();
  Press("InitiateTutorial");
  // Read straight after the press, with no frame in between: the conditions are not met yet, so
  // nothing may have been raised.
  EXPECT_EQ(FirstEvent(), "");
  // The panel opened once, the trader's task open and the scrap in the backpack.
  G::O->Metrics->SetVariable("chars_tasks_wnd_counter", 1);
  GiveTradersTask();
  Press("InitiateTutorial");
  world.Frames(1);
  EXPECT_TRUE(world.log().Contains("popupID: 27"));
}

TEST_F(DraftPanelTest, TheSceneButtonsGoBetweenTheDraftScenesAndToTheStory) {
  struct Case {
    const char* from;
    const char* to;
  };
  for (const Case& c : {Case{"DraftScene1", "DraftScene2"}, Case{"DraftScene2", "DraftScene1"},
                        Case{"ContinueGame", "DraftScene1"}}) {
    SCOPED_TRACE(c.from);
    Enter(c.from);
    DRAFT* panel = world.FindObjectOfType<DRAFT>();
    // A scene that holds no panel, as "ContinueGame" may, gets one made on the spot, so the switch
    // can be tried from outside the draft scenes. From there it has to lead to "DraftScene1".
    if (!panel) panel = world.CreateObject("Panel")->AddComponent<DRAFT>();
    panel->GotoDraftScene();
    // Waits until the old scene is gone and not just until the new one is active, so a switch that
    // leaves both loaded fails.
    EXPECT_TRUE(world.RunUntil(30, [&] { return !world.scenes().GetSceneByName(c.from); }));
    EXPECT_EQ(ActiveScene(), c.to);
  }
  // The last case ended in "DraftScene1", whose button this is. The loader must be busy as soon as
  // the press returns, before a frame has run.
  Press("LoadScene");
  EXPECT_TRUE(G::O->SceneLoader->isBusy());
  EXPECT_EQ(G::O->SceneLoader->nextSceneName, "SampleScene");
  ASSERT_TRUE(world.RunUntil(300, [&] { return !G::O->SceneLoader->isBusy(); }));
  EXPECT_EQ(ActiveScene(), "SampleScene");
}

TEST_F(DraftPanelTest, TheSecondSceneOpensTheLevelUpWindowOfItsAgentsOwnRouter) {
  Enter("DraftScene2");
  auto* agent = world.FindObjectOfType<TestSceneAgent>();
  ASSERT_TRUE(agent);
  // The router is taken from below the agent because a search by name can give the other "Windows"
  // object. The two checks at the end need both: the agent's level-up window is open, the other
  // router's is not.
  auto* own = agent->GetChild("Windows", agent->gameObject())->GetComponent<WindowProcessor>();
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->levelUpWindow->activeSelf());
  EXPECT_FALSE(router().levelUpWindow->activeSelf());
}

TEST_F(DraftPanelTest, TheRequestGoesToTheServerAndItsReplyIsLogged) {
  testnet::LoopbackServer server;
  // The handler runs on a thread of the server while the test runs on its own, so both take this
  // lock around the received parameters.
  std::mutex lock;
  std::vector<std::string> received;
  server.server().Post("/Zavek/test.php", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> guard(lock);
    for (const auto& [key, value] : req.params) received.push_back(key + "=" + value);
    res.set_content(R"({"result":1,"data":"pong"})", "application/json");
  });
  server.Start();
  // The route above is "/Zavek/test.php", so the host has to end in "Zavek/" for the request to
  // reach it.
  G::O->HTTPClient->host = server.Base() + "Zavek/";
  Press("SendRequest");
  auto& http = world.GetService<engine::HttpService>();
  // Waits at most 400 times 25 ms, about 10 seconds. Each round first waits for the network, then
  // runs a frame in which the world can take the reply and log it.
  for (int i = 0; i < 400 && !world.log().Contains("SendRequest reply"); ++i) {
    http.WaitForReply(std::chrono::milliseconds(25));
    world.Frames(1);
  }
  EXPECT_TRUE(world.log().Contains("SendRequest reply, OK, 1, pong"));
  std::lock_guard<std::mutex> guard(lock);
  EXPECT_THAT(received, testing::ElementsAre("test_string=Zavek"));
}

TEST_F(DraftPanelTest, ThePanelWritesItsStartLinesAndSharesTheTestButton) {
  // The test world's clock stands at 1700000000 in UTC.
  for (const char* line : {"WORKING PATH: ", "SCREEN: 1080, 1920", "<<<<<<<<<<< SCENE: DraftScene1",
                           "JSON member a: 1", "JSON member c: 3", "JSON: [10,11,12]",
                           "JSONList: [10,11,12]", "UNIX TIME: 1700000000",
                           "LOCAL TIME: 2023-11-14 22:13:20", "LOCAL TIME: 1700000000, 22, 13"})
    EXPECT_TRUE(world.log().Contains(line)) << line;
  EXPECT_TRUE(world.log().Contains("WORKING PATH: " + world.device().persistentDataPath));
  // The button is reached through the world alone, without a panel at hand.
  engine::Button* shared = DRAFT::TestButton(world).get();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->gameObject()->name(), "TestButton");
}

}  // namespace
