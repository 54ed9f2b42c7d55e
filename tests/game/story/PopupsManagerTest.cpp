/*
 * Sends requests over the event bus and watches the queue turn them into popups, one on screen at
 * a time. A request joins the queue, the popup at its front opens over a panel that catches taps,
 * and closing it lets the next one open after a short gap. The journal notes the events in order
 * and is emptied by each Take, so every expectation lists just what happened since the one before.
 * The popup on screen still counts in popupsInQueue until it closes.
 */
#include "game/story/PopupsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/core/Settings.h"
#include "game/story/RaidResultsWindow.h"
#include "game/ui/Window.h"
#include "support/StoryWorld.h"

namespace story_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The raid results window as the queue sees it: it notes what it was opened with.
class RecordingResults : public engine::Behaviour, public RaidResultsWindow {
 public:
  // Static because the window is made from a template and the test never holds the instance. It
  // therefore outlives a test, and SetUp has to clear it.
  static inline std::vector<int> opened;
  void Open(const HeroEvent& ev) override { opened.push_back(ev.killedEnemies); }
};

// A Close listener that fails.
class FailingCloseListener : public engine::Behaviour {
 public:
  // Throws on Close alone, so that requesting and showing a popup go through and the failure falls
  // in the middle of the queue's step to the next one.
  void OnPopup(PopupEvent& ev) {
    if (ev.action == PopupEvent::Actions::Close) throw std::runtime_error("the listener broke");
  }
};

class PopupsManagerTest : public StoryWorld {
 protected:
  // The base comes first, since the rows need its data store. Only popups 1 to 4 get a row; tests
  // use other ids for popups that cannot open.
  void SetUp() override {
    StoryWorld::SetUp();
    for (int id = 1; id <= 4; ++id) Popup(id, "trader", 0);
    RecordingResults::opened.clear();
  }
  void Request(int popupID) {
    bus().Invoke(PopupEvent{.action = PopupEvent::Actions::Request, .popupID = popupID});
  }
  // A popup that was never shown has no row, which reads as 0.
  int Count(int popupID) {
    auto row = metrics().Find<MetricsTypes::Popups>(
        [&](const MetricsTypes::Popups& r) { return r.popup_dict_id == popupID; });
    return row ? row->count : 0;
  }
  engine::GameObject* Panel() { return world->Find(PopupsManager::kSubstrateName); }
  // Taps the popup on screen; returns its id.
  int CloseShown() {
    PopupController* pc = Shown();
    if (!pc) {
      ADD_FAILURE() << "no popup on screen";
      return 0;
    }
    // Read before closing, because the popup may be gone afterwards.
    const int id = pc->popupID();
    Close(*pc);
    return id;
  }
  // Left to the test to call, so that without it the template is missing; each window made raises
  // rateWindows.
  void RegisterRateWindow() {
    world->resources().RegisterTemplate(
        "RateWindow/RateGameWnd", [this](engine::World& w, engine::GameObject* parent) {
          ++rateWindows;
          engine::GameObject* root = UiObject(w, "RateGameWnd", parent, {800.0f, 600.0f});
          UiObject(w, "Background", root, {800.0f, 600.0f})->AddComponent<engine::Image>();
          UiObject(w, "Content", root, {800.0f, 600.0f})->AddComponent<engine::CanvasGroup>();
          root->AddComponent<Window>();
          return root;
        });
  }
  int rateWindows = 0;
};

TEST_F(PopupsManagerTest, ARequestForNoPopupChangesNothing) {
  for (int id : {0, -3}) Request(id);
  // Show is the queue's own announcement and no command: sent from outside, it opens nothing.
  bus().Invoke(PopupEvent{.action = PopupEvent::Actions::Show, .popupID = 2});
  EXPECT_EQ(popups->popupsInQueue, 0);
  EXPECT_TRUE(popups->queue.empty());
  EXPECT_FALSE(Panel());
  EXPECT_FALSE(Shown());
}

TEST_F(PopupsManagerTest, PopupsComeOneAtATimeOverOnePanelWithAGapBetween) {
  for (int id : {1, 2, 3}) Request(id);
  // The first popup opens inside its own request, without a frame passing, so "Show 1" stands
  // before "Request 2". The other two only wait.
  EXPECT_THAT(journal->Take(), ElementsAre("Request 1", "Show 1", "Request 2", "Request 3"));
  EXPECT_EQ(popups->popupsInQueue, 3);
  engine::GameObject* panel = Panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent()->name(), "Windows");
  auto* catcher = panel->GetComponent<engine::Image>();
  // The panel cannot be seen but still takes taps: alpha is 0 while raycastTarget stays on, and
  // the anchors stretch it over its whole parent.
  EXPECT_FLOAT_EQ(catcher->color().a, 0.0f);
  EXPECT_TRUE(catcher->raycastTarget());
  auto* stretch = static_cast<engine::RectTransform*>(panel->transform());
  EXPECT_EQ(stretch->anchorMin(), engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(stretch->anchorMax(), engine::Vector2(1.0f, 1.0f));
  // The panel lies below the popup.
  EXPECT_LT(panel->transform()->GetSiblingIndex(), Shown()->transform()->GetSiblingIndex());

  // Popups 1 and 2 have a successor, so the panel must stay the same object through the gap. Popup
  // 3 is closed outside the loop because the panel goes with the last one.
  for (int expected : {1, 2}) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(CloseShown(), expected);
    const double closed = world->time().timeAsDouble();
    // Both must drop together as soon as a popup closes, before the next one opens.
    EXPECT_EQ(popups->popupsInQueue, static_cast<int>(popups->queue.size()));
    EXPECT_FALSE(Shown());
    world->RunUntil(30, [&] { return Shown() != nullptr; });
    EXPECT_NEAR(world->time().timeAsDouble() - closed, PopupsManager::kNextPopupDelay, 0.04);
    EXPECT_EQ(Panel(), panel);
  }
  EXPECT_EQ(CloseShown(), 3);
  world->Frames(1);
  EXPECT_FALSE(Panel());
  EXPECT_EQ(popups->popupsInQueue, 0);
  EXPECT_THAT(journal->Take(), ElementsAre("Close 1", "Show 2", "Close 2", "Show 3", "Close 3"));
}

TEST_F(PopupsManagerTest, EveryShowingCountsWhenThePopupOpens) {
  Request(2);
  EXPECT_EQ(Count(2), 1);
  Request(2);
  // The second request only waits, so the count stays at 1 until the popup opens again. It then
  // grows to 2 in the same row instead of adding another.
  EXPECT_EQ(Count(2), 1);
  CloseAll();
  EXPECT_EQ(Count(2), 2);
  EXPECT_EQ(metrics().GetTableData<MetricsTypes::Popups>().size(), 1u);
  EXPECT_THAT(journal->Take(),
              ElementsAre("Request 2", "Show 2", "Request 2", "Close 2", "Show 2", "Close 2"));
}

TEST_F(PopupsManagerTest, AShowAndACloseCarryThePopupsRow) {
  std::vector<PopupEvent> heard;
  struct Hearer : engine::Behaviour {
    std::vector<PopupEvent>* into = nullptr;
    void On(PopupEvent& ev) { into->push_back(ev); }
  };
  auto* hearer = world->CreateObject("Hearer")->AddComponent<Hearer>();
  // Set before the listener is added, since On writes through this pointer.
  hearer->into = &heard;
  bus().AddListener(hearer, &Hearer::On);
  Request(3);
  CloseAll();
  // One Request, one Show and one Close. The loop skips the request, for which no row is promised.
  ASSERT_EQ(heard.size(), 3u);
  for (const PopupEvent& ev : heard) {
    SCOPED_TRACE(EnumText(ev.action));
    if (ev.action == PopupEvent::Actions::Request) continue;
    ASSERT_TRUE(ev.popupData);
    EXPECT_EQ(ev.popupData, dictionary().GetRowData<DictTypes::Popups>(3));
  }
  EXPECT_TRUE(world->log().Contains("POPUP closed"));
}

TEST_F(PopupsManagerTest, APopupThatCannotOpenIsDroppedAndTheQueueGoesOn) {
  // Popup 8 has a row, but its text 80 does not exist; popup 9 has no row at all. Both kinds of
  // gap must end the same way.
  auto noText = Row<DictTypes::Popups>(8);
  noText->icon = "trader";
  noText->main_text_id = 80;
  dictionary().AddRowData(noText);

  // Alone in the queue, a popup that cannot open must leave neither a panel nor a count behind.
  Request(9);
  world->Frames(1);
  EXPECT_FALSE(Panel());
  EXPECT_EQ(popups->popupsInQueue, 0);
  Request(1);
  Request(9);
  Request(8);
  Request(2);
  // Behind 1 wait 9, 8 and 2. Both broken ones are dropped without a Show, so 2 comes next and is
  // the only one left in the queue.
  EXPECT_EQ(CloseShown(), 1);
  world->RunUntil(30, [&] { return Shown() != nullptr; });
  EXPECT_EQ(Shown()->popupID(), 2);
  EXPECT_EQ(popups->popupsInQueue, 1);
  CloseAll();
  EXPECT_FALSE(Panel());
  EXPECT_THAT(journal->Take(),
              ElementsAre("Request 9", "Request 1", "Show 1", "Request 9", "Request 8", "Request 2",
                          "Close 1", "Show 2", "Close 2"));
  EXPECT_EQ(Count(9) + Count(8), 0);
  // One line for each failed attempt: 9 was requested twice, 8 once.
  EXPECT_EQ(world->TakeErrorLines("popup 9 cannot be shown").size(), 2u);
  EXPECT_EQ(world->TakeErrorLines("popup 8 cannot be shown").size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<PopupController>(true).size(), 0u);
}

TEST_F(PopupsManagerTest, AFailingCloseListenerStillLetsThePopupGoAndTheQueueMoveOn) {
  auto* failing = world->CreateObject("Failing")->AddComponent<FailingCloseListener>();
  bus().AddListener(failing, &FailingCloseListener::OnPopup);
  Request(1);
  Request(2);
  EXPECT_EQ(CloseShown(), 1);
  // Taking the exceptions empties the list, so the 1 found after the second close is a new one:
  // the listener fails each time and the queue moves on each time.
  EXPECT_EQ(world->TakeCaughtExceptions().size(), 1u);
  world->RunUntil(30, [&] { return Shown() != nullptr; });
  EXPECT_EQ(Shown()->popupID(), 2);
  EXPECT_EQ(CloseShown(), 2);
  world->Frames(1);
  EXPECT_EQ(world->TakeCaughtExceptions().size(), 1u);
  EXPECT_FALSE(Panel());
  EXPECT_EQ(popups->popupsInQueue, 0);
  EXPECT_EQ(world->FindObjectsOfType<PopupController>(true).size(), 0u);
}

TEST_F(PopupsManagerTest, APopupTakenByASceneChangeComesBackUnderTheNextCanvas) {
  // A scene with no objects and so no canvas, where no popup can be shown.
  world->scenes().Register("Empty", [](engine::World&, engine::Scene&) {});
  Request(1);
  Request(2);
  world->Frames(5);
  world->scenes().LoadScene("Empty");
  world->Frames(2);
  EXPECT_FALSE(Shown());
  // The popup that went with its scene was never closed, so it keeps its place at the front and
  // both still count.
  EXPECT_EQ(popups->popupsInQueue, 2);
  // A request without a canvas anywhere waits with the rest.
  Request(3);
  world->Frames(2);
  EXPECT_FALSE(Shown());

  // No frames are run after this: the popup must be back as soon as the scene has loaded.
  world->scenes().LoadScene("Street");
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Shown()->popupID(), 1);
  EXPECT_EQ(Shown()->transform()->parent()->gameObject(), world->Find("Windows"));
  ASSERT_TRUE(Panel());
  // Coming back announces "Show 1" a second time but does not count as another showing.
  EXPECT_EQ(Count(1), 1);
  CloseAll();
  EXPECT_THAT(journal->Take(),
              ElementsAre("Request 1", "Show 1", "Request 2", "Request 3", "Show 1", "Close 1",
                          "Show 2", "Close 2", "Show 3", "Close 3"));
  EXPECT_EQ(Count(1), 1);
}

TEST_F(PopupsManagerTest, TheRateWindowFollowsOnlyTheLastPopupOfARunWhenListed) {
  RegisterRateWindow();
  Settings& settings = *G::O->Settings;
  // Popup 3 is listed twice and must still bring one window. Popup 2 is also in the list for ads,
  // which keeps the rate window away.
  settings.rateGameAfterPopups = {2, 3, 3};
  settings.showAdsAfterPopups = {2};
  struct Case {
    std::vector<int> requested;
    int windows;
  };
  // In {3, 1} the listed popup is not the last of the run, so no window comes; in {1, 3} it is.
  // Popup 4 is in neither list.
  const std::vector<Case> cases = {
      {{3, 1}, 0}, {{1, 3}, 1}, {{2}, 0}, {{4}, 0}, {{3}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.requested));
    rateWindows = 0;
    for (int id : c.requested) Request(id);
    CloseAll();
    EXPECT_EQ(rateWindows, c.windows);
  }
  EXPECT_TRUE(world->log().Contains("TryShowRateGameWindow 3"));
}

TEST_F(PopupsManagerTest, WithoutTheirTemplatesTheRateAndRaidWindowsAreLoggedOnly) {
  // Popup 1 is listed and a raid ends, so both windows are asked for while neither template is
  // registered. The run must get past both with a log line.
  G::O->Settings->rateGameAfterPopups = {1};
  Request(1);
  CloseAll();
  Raise({.status = HeroEvent::Status::RaidEnded});
  EXPECT_TRUE(world->log().Contains("no template \"RateWindow/RateGameWnd\""));
  EXPECT_TRUE(world->log().Contains("no template \"RaidWindow/RaidCompletedWnd\""));
}

TEST_F(PopupsManagerTest, ARaidEndOpensTheResultsAtOnceAndLeavesTheQueue) {
  world->resources().RegisterTemplate(
      RaidResultsWindow::kTemplatePath, [](engine::World& w, engine::GameObject* parent) {
        engine::GameObject* root = w.CreateObject("RaidCompletedWnd", parent);
        root->AddComponent<RecordingResults>();
        return root;
      });
  Request(1);
  Request(2);
  // Another status comes first to show that it opens nothing: the list of openings must hold just
  // the 4 of the raid's end.
  Raise({.status = HeroEvent::Status::Killer});
  Raise({.status = HeroEvent::Status::RaidEnded, .killedEnemies = 4});
  EXPECT_THAT(RecordingResults::opened, ElementsAre(4));
  engine::GameObject* results = world->Find("RaidCompletedWnd(Clone)");
  ASSERT_TRUE(results);
  EXPECT_EQ(results->parent()->name(), "GUI Layer");
  // The results appear beside popup 1, which stays on screen with 2 still waiting behind it.
  EXPECT_EQ(popups->popupsInQueue, 2);
  EXPECT_EQ(Shown()->popupID(), 1);
}

}  // namespace
}  // namespace story_test
