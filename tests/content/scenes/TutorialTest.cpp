// The finger-hint lesson on the bundled story and the shipped hand: when it
// starts, its two lessons step by step, taps while the hand moves, and the
// ways a lesson ends early.

#include "game/story/TutorialManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/StoryTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/MegaObject.h"
#include "game/inventory/DragHandler.h"
#include "game/ui/ClickHandler.h"
#include "support/StoryWorld.h"

namespace story_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kScrap = 92;

// Runs the lesson without the tasks panel. The tests set the task, the backpack and the opening
// counter by hand, and bare objects with the expected names stand where the hand should point.
class TutorialTest : public StoryWorld {
 protected:
  Layout InitialLayout() const override { return {.bundled = true}; }
  void SetUp() override {
    StoryWorld::SetUp();
    RegisterStoryTemplates(*world);
    engine::GameObject* manager = world->CreateObject("TutorialManager");
    // The manager has to outlive a scene change: the last test loads another scene and then still
    // asks the tutor about its lesson.
    world->KeepAlive(manager);
    tutor = manager->AddComponent<TutorialManager>();
    tutor->hand = BuildTutorialHand(*world, manager)->AddComponent<MegaObject>();
    G::O->TutorialManager = tutor;
    world->Frames(1);
  }

  // Task 16 handed out, in the state asked for.
  void TraderTask(int completed, int gotPrize) {
    story->AddTarget(16, "trader");
    // The row is changed on a copy and written back through UpdateRowData, after AddTarget has
    // created it.
    auto task = std::make_shared<MetricsTypes::Targets>(*Task(16));
    task->completed = completed;
    task->got_prize = gotPrize;
    metrics().UpdateRowData(task);
    // Drops what handing out the task wrote, so the tests see the lesson's entries alone.
    journal->Take();
  }
  // Sets the number of panel openings directly, as no panel is opened here to count them.
  void Openings(int count) { metrics().SetVariable(TutorialManager::kCounter, count); }
  // Where the hand points: an object under "Windows" at a place of its own.
  engine::GameObject* Mark(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = UiObject(*world, name, world->Find("Windows"), {100.0f, 100.0f});
    go->transform()->SetPosition(at);
    return go;
  }
  engine::GameObject* ScrapCell(engine::Vector3 at) {
    engine::GameObject* cell = Mark("ScrapCell", at);
    cell->SetTag(DragHandler::kTag);
    // The item id is all the lesson needs from the cell; no inventory row or picture is attached.
    cell->AddComponent<DragHandler>()->dictData.id = kScrap;
    return cell;
  }
  engine::GameObject* Hand() { return tutor->hand->gameObject(); }
  // The animator sits on the child "THand", not on the hand object that is moved about.
  bool Playing() {
    return Hand()
        ->transform()
        ->Find("THand")
        ->gameObject()
        ->GetComponent<engine::Animator>()
        ->GetBool("Play");
  }
  // A tap on the overlay, as the pointer driver hands it over.
  void TapOverlay() {
    ASSERT_TRUE(tutor->overlay);
    engine::PointerEventData tap;
    tutor->overlay->GetComponent<ClickHandler>()->OnPointerClick(tap);
  }
  // Also checks the id, so a popup shown out of turn is reported instead of being closed
  // unnoticed.
  void CloseShownPopup(int popupID) {
    world->RunUntil(30, [&] { return Shown() != nullptr; });
    ASSERT_TRUE(Shown());
    ASSERT_EQ(Shown()->popupID(), popupID);
    Close(*Shown());
  }
  // Lets the hand reach what it points at.
  void HandArrives() { world->Frames(20); }
  void ExpectHandAt(engine::GameObject* mark) {
    EXPECT_NEAR(glm::distance(Hand()->transform()->position(), mark->transform()->position()), 0.0f,
                1e-3f);
  }

  TutorialManager* tutor = nullptr;
};

TEST_F(TutorialTest, ALessonStartsOnlyOnTheFirstOpeningAndForTheTaskItFits) {
  struct Case {
    const char* what;
    std::string reason;
    int openings;
    int completed;
    int gotPrize;
    bool scrap;
    // 0 means that no lesson may start.
    int popup;
  };
  const std::vector<Case> cases = {
      {"first opening, scrap in the backpack", TutorialManager::kReason, 1, 0, 0, true, 27},
      {"first opening, task done, prize waiting", TutorialManager::kReason, 1, 1, 0, false, 28},
      {"second opening", TutorialManager::kReason, 2, 0, 0, true, 0},
      {"never opened", TutorialManager::kReason, 0, 0, 0, true, 0},
      {"open task without the scrap", TutorialManager::kReason, 1, 0, 0, false, 0},
      {"prize taken", TutorialManager::kReason, 1, 1, 1, true, 0},
      {"another reason", "DebugPanel", 1, 0, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one world. Without this the scrap of the first case would still be in the
    // backpack for "open task without the scrap", and that case would start a lesson.
    metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Targets>());
    metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Inventory>());
    TraderTask(c.completed, c.gotPrize);
    if (c.scrap) Own(kScrap, "1");
    Openings(c.openings);
    tutor->InitiateTraining(c.reason);
    if (c.popup == 0) {
      EXPECT_THAT(journal->Take(), IsEmpty());
      // The hand stays hidden when the start is refused.
      EXPECT_FALSE(Hand()->activeSelf());
      continue;
    }
    // Queued straight with the popup queue: no Request.
    EXPECT_THAT(journal->Take(), ElementsAre("Show " + std::to_string(c.popup)));
    EXPECT_TRUE(Hand()->activeSelf());
    // The hand was built under the manager; the start moves it into the window layer, at its
    // centre, and its animation waits until it points at something.
    EXPECT_EQ(Hand()->parent(), world->Find("Windows"));
    EXPECT_EQ(Hand()->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(Playing());
    // A second start while the lesson runs is ignored.
    tutor->InitiateTraining(c.reason);
    EXPECT_THAT(journal->Take(), IsEmpty());
    // The order matters: closing a popup moves a running lesson on and may create the overlay, so
    // the hand and the overlay are cleared afterwards. The overlay goes at once because no frame
    // runs before the next case.
    CloseAll();
    tutor->HideHand();
    if (tutor->overlay) world->DestroyImmediate(tutor->overlay->gameObject());
    journal->Take();
  }
  // No task 16 at all.
  metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Targets>());
  // The counter is set to 1 so that the missing task is the one thing that keeps the lesson from
  // starting.
  Openings(1);
  tutor->InitiateTraining(TutorialManager::kReason);
  EXPECT_THAT(journal->Take(), IsEmpty());
}

TEST_F(TutorialTest, LessonAPointsAtTheScrapThenAtTheDropPlaceAndIgnoresTapsOnTheWay) {
  TraderTask(0, 0);
  Own(kScrap, "1");
  Openings(1);
  engine::GameObject* cell = ScrapCell({300.0f, 200.0f, 0.0f});
  engine::GameObject* drop = Mark("DropPlace", {-400.0f, 100.0f, 0.0f});
  // Another popup first: the close of any popup moves the lesson on.
  bus().Invoke(PopupEvent{.action = PopupEvent::Actions::Request, .popupID = 1});
  tutor->InitiateTraining(TutorialManager::kReason);
  // The start alone makes no overlay; it appears when a popup closes, here popup 1, while 27 still
  // waits.
  EXPECT_FALSE(tutor->overlay);
  CloseShownPopup(1);
  ASSERT_TRUE(tutor->overlay);
  EXPECT_EQ(tutor->overlay->gameObject()->parent(), world->Find("Windows"));
  auto* catcher = tutor->overlay->GetComponent<engine::Image>();
  // Fully transparent, yet still an image stretched over its parent, so it can catch taps without
  // being seen.
  EXPECT_FLOAT_EQ(catcher->color().a, 0.0f);
  auto* stretch = static_cast<engine::RectTransform*>(tutor->overlay->transform());
  EXPECT_EQ(stretch->anchorMax(), engine::Vector2(1.0f, 1.0f));

  // On its way to the cell the hand takes no tap.
  EXPECT_TRUE(tutor->overlay->GetComponent<ClickHandler>()->disableHandler);
  // If this tap counted, the hand would go on to the drop place and would not be found at the cell
  // below.
  TapOverlay();
  HandArrives();
  ExpectHandAt(cell);
  EXPECT_TRUE(Playing());
  EXPECT_FALSE(tutor->overlay->GetComponent<ClickHandler>()->disableHandler);

  // The hand has arrived, so this tap counts: the animation stops at once and the hand leaves for
  // the drop place.
  TapOverlay();
  EXPECT_FALSE(Playing());
  HandArrives();
  ExpectHandAt(drop);
  TapOverlay();
  EXPECT_FALSE(Hand()->activeSelf());
  // The hand is hidden by the tap itself, while the overlay is checked a frame later, when its
  // destruction has taken effect.
  world->Frames(1);
  EXPECT_FALSE(tutor->overlay);
  EXPECT_FALSE(tutor->LessonRunning());
  // The popup of the lesson is still waiting its turn, and its close changes nothing.
  CloseShownPopup(27);
  EXPECT_FALSE(tutor->overlay);
}

// The scrap is in the backpack, so the lesson starts, but no cell shows it. With no move to wait
// for, the overlay accepts taps immediately, and the first one leads on to the drop place.
TEST_F(TutorialTest, WithoutACellOfTheScrapTheHandStaysAndTheOverlayTakesTapsAtOnce) {
  TraderTask(0, 0);
  Own(kScrap, "1");
  Openings(1);
  engine::GameObject* drop = Mark("DropPlace", {-400.0f, 100.0f, 0.0f});
  tutor->InitiateTraining(TutorialManager::kReason);
  CloseShownPopup(27);
  ASSERT_TRUE(tutor->overlay);
  EXPECT_FALSE(tutor->overlay->GetComponent<ClickHandler>()->disableHandler);
  EXPECT_EQ(Hand()->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
  TapOverlay();
  HandArrives();
  ExpectHandAt(drop);
}

// The scrap step works as usual; the tap that should lead to the drop place finds no such object,
// so it hides the hand, removes the overlay and leaves a log line.
TEST_F(TutorialTest, AMissingDropPlaceEndsTheLessonThere) {
  TraderTask(0, 0);
  Own(kScrap, "1");
  Openings(1);
  ScrapCell({300.0f, 200.0f, 0.0f});
  tutor->InitiateTraining(TutorialManager::kReason);
  CloseShownPopup(27);
  HandArrives();
  TapOverlay();
  EXPECT_FALSE(Hand()->activeSelf());
  world->Frames(1);
  EXPECT_FALSE(tutor->overlay);
  EXPECT_TRUE(world->log().Contains("no \"DropPlace\"; the lesson ends"));
}

TEST_F(TutorialTest, LessonBPointsAtTheRewardsUntilTheNextTap) {
  // Completed with the prize not yet taken selects the second lesson, with popup 28 and a single
  // place to point at.
  TraderTask(1, 0);
  Openings(1);
  engine::GameObject* rewards = Mark("RewardsSection", {0.0f, -300.0f, 0.0f});
  tutor->InitiateTraining(TutorialManager::kReason);
  CloseShownPopup(28);
  ASSERT_TRUE(tutor->overlay);
  HandArrives();
  ExpectHandAt(rewards);
  EXPECT_TRUE(Playing());
  TapOverlay();
  EXPECT_FALSE(Hand()->activeSelf());
  world->Frames(1);
  EXPECT_FALSE(tutor->LessonRunning());

  // Without the rewards the lesson ends at its popup's close.
  world->DestroyImmediate(rewards);
  tutor->InitiateTraining(TutorialManager::kReason);
  CloseShownPopup(28);
  world->Frames(1);
  EXPECT_FALSE(tutor->overlay);
  EXPECT_FALSE(Hand()->activeSelf());
  EXPECT_TRUE(world->log().Contains("no \"RewardsSection\"; the lesson ends"));
}

// The overlay hangs under the scene's "Windows" and goes with the scene, while the tutor is kept
// alive. The lesson must notice the loss and not count as running for good.
TEST_F(TutorialTest, AnOverlayTakenByItsSceneEndsTheLesson) {
  TraderTask(1, 0);
  Openings(1);
  Mark("RewardsSection", {0.0f, -300.0f, 0.0f});
  tutor->InitiateTraining(TutorialManager::kReason);
  CloseShownPopup(28);
  EXPECT_TRUE(tutor->LessonRunning());
  world->scenes().LoadScene("Street");
  world->Frames(2);
  EXPECT_FALSE(tutor->LessonRunning());
}

}  // namespace
}  // namespace story_test
