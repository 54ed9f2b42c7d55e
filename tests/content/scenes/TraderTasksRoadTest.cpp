// The trader's tasks on the bundled story, through the shipped templates:
// the trader's zone opens the characters' tasks panel, whose first opening
// plays the finger-hint lesson; the scrap dropped on the panel unlocks the
// prizes, the HUD grants them and the panel moves on to the trader's next
// task. The inventory window's part (making the panel for the character the
// router asks for) is played by the test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/StoryTemplates.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MegaObject.h"
#include "game/hud/Odin.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/story/CharsTaskController.h"
#include "game/story/TaskPrize.h"
#include "game/story/TutorialManager.h"
#include "game/ui/ClickHandler.h"
#include "game/ui/DropHandler.h"
#include "support/StoryWorld.h"

namespace story_test {
namespace {

using ::testing::ElementsAre;

constexpr int kScrap = 92;

// The hero's deeds the prizes bring.
class DeedsJournal : public engine::Behaviour {
 public:
  // Points at the fixture's own journal entries, so hero and prize lines land in one ordered list
  // with the popup and story lines. SetUp sets it before the handlers are registered, since both
  // write through it.
  Journal* into = nullptr;
  void OnHero(HeroEvent& ev) {
    // Other hero statuses are left out; the exact lists in the test would otherwise have to name
    // them too.
    if (ev.status == HeroEvent::Status::GetItem || ev.status == HeroEvent::Status::GetMoney)
      into->push_back(std::string(EnumText(ev.status)) + " " + std::to_string(ev.value));
  }
  void OnPrize(PrizeEvent& ev) {
    into->push_back(std::string(EnumText(ev.phase)) + " " + std::to_string(ev.dictTargetID));
  }
};

class TraderTasksRoadTest : public StoryWorld {
 protected:
  Layout InitialLayout() const override { return {.bundled = true}; }
  void SetUp() override {
    StoryWorld::SetUp();
    RegisterStoryTemplates(*world);
    engine::GameObject* managers = world->CreateObject("Managers");
    world->KeepAlive(managers);
    tutor = managers->AddComponent<TutorialManager>();
    tutor->hand = BuildTutorialHand(*world, managers)->AddComponent<MegaObject>();
    G::O->TutorialManager = tutor;
    G::O->ObjectsGenerator = managers->AddComponent<ObjectsGenerator>();
    world->Find("GUI Layer")->AddComponent<Odin>();
    auto* deeds = managers->AddComponent<DeedsJournal>();
    deeds->into = &journal->entries;
    bus().AddListener(deeds, &DeedsJournal::OnHero);
    bus().AddListener(deeds, &DeedsJournal::OnPrize);
    // The panel is later instantiated under this object, and the scrap's cell is placed in it as
    // well.
    window = UiObject(*world, CharsTaskController::kWindowObject, world->Find("Windows"),
                      {1920.0f, 1080.0f});
    world->Frames(1);
  }
  // Waits for the next popup and closes it. When the wait runs out Shown() is still null and the
  // assertion reports it. ASSERT macros return from the enclosing function, so the helper has to
  // be void, and a failure leaves Tap but not the test that called it.
  void Tap(int popupID) {
    world->RunUntil(30, [&] { return Shown() != nullptr; });
    ASSERT_TRUE(Shown());
    ASSERT_EQ(Shown()->popupID(), popupID);
    Close(*Shown());
  }
  void TapOverlay() {
    ASSERT_TRUE(tutor->overlay);
    engine::PointerEventData tap;
    tutor->overlay->GetComponent<ClickHandler>()->OnPointerClick(tap);
  }
  // Looks the label up afresh at each call, so it can be polled while the panel changes its text.
  // The panel must have been set first.
  std::string PanelText(const std::string& name) {
    return panel->GetChild(name, panel->gameObject())->GetComponent<engine::TextGraphic>()->text();
  }

  TutorialManager* tutor = nullptr;
  engine::GameObject* window = nullptr;
  CharsTaskController* panel = nullptr;
};

TEST_F(TraderTasksRoadTest, TheTraderTakesTheScrapAndHandsOutHisNextTask) {
  Ready();
  Tap(1);
  Tap(2);
  PlayerAt(1);
  Tap(3);
  // The scrap's cell in the backpack.
  const int scrapRow = Own(kScrap, "1");
  engine::GameObject* cellObject = UiObject(*world, "ScrapCell", window, {100.0f, 100.0f});
  cellObject->SetTag(DragHandler::kTag);
  // Away from the middle of the window, so a hand found here has really moved.
  cellObject->transform()->SetPosition({-500.0f, 200.0f, 0.0f});
  UiObject(*world, "Image", cellObject, {90.0f, 90.0f})->AddComponent<engine::Image>();
  auto* cell = cellObject->AddComponent<DragHandler>();
  cell->dictData = *dictionary().GetRowData<DictTypes::Equipment>(kScrap);
  // The cell gets its own copy of the inventory row; the row in the table is the one checked for
  // removal after the drop.
  cell->rowData = std::make_shared<MetricsTypes::Inventory>(
      *metrics().GetRowData<MetricsTypes::Inventory>(scrapRow));
  cell->countValue = 1.0f;
  cell->isDraggable = true;
  // Empties the journal, so the next check lists just what entering the zone brings.
  journal->Take();

  EnterZone(2, 2);
  EXPECT_THAT(journal->Take(), ElementsAre("Request 5", "Show 5", "New 16", "panel trader"));
  panel = world->resources()
              .Instantiate(CharsTaskController::kTemplatePath, window)
              ->GetComponent<CharsTaskController>();
  panel->SelectTarget("trader");
  world->Frames(1);
  EXPECT_THAT(panel->characters, ElementsAre("trader"));
  EXPECT_EQ(PanelText("TaskMessage"), "Bring scrap to the trader");
  // The lesson depends on this counter: it starts at 1, but not at 0 or 2.
  EXPECT_EQ(Variable(CharsTaskController::kCounter), 1);

  // 0.1 s later the lesson queues its popup behind the greeting.
  world->Frames(4);
  // The greeting 5 still on screen and the lesson's popup 27 behind it.
  EXPECT_EQ(popups->popupsInQueue, 2);
  // Closing the greeting, not the lesson's own popup, brings up the overlay and sends the hand
  // off.
  Tap(5);
  ASSERT_TRUE(tutor->overlay);
  world->Frames(20);
  EXPECT_NEAR(
      glm::distance(tutor->hand->transform()->position(), cellObject->transform()->position()),
      0.0f, 1e-3f);
  // Closing 27 does not move the lesson on, as the hand is already at the scrap. The first tap
  // then sends it to the drop place, the frames let it arrive because taps on the way are ignored,
  // and the second tap ends the lesson.
  Tap(27);
  TapOverlay();
  world->Frames(20);
  TapOverlay();
  world->Frames(1);
  EXPECT_FALSE(tutor->LessonRunning());
  EXPECT_THAT(journal->Take(), ElementsAre("Close 5", "Show 27", "Close 27"));

  // A drag is described in two places, the shared handler and the pointer event; both name the
  // cell, and the shared one is cleared after the drop.
  DragHandler::Shared(*world).itemBeingDragged = cellObject;
  engine::PointerEventData drop;
  drop.pointerDrag = cellObject;
  panel->GetChild("DropPlace", panel->gameObject())->GetComponent<DropHandler>()->OnDrop(drop);
  DragHandler::Shared(*world).itemBeingDragged = nullptr;
  // Starts as true, so a false below can only come from the lookup.
  bool exists = true;
  metrics().GetRowData<MetricsTypes::Inventory>(scrapRow, exists);
  EXPECT_FALSE(exists);
  // The prize events are heard after the story, which listened first.
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 16", "Unlocked 16"));
  EXPECT_EQ(Task(16)->item_number, 1);

  const double dropped = world->time().timeAsDouble();
  ASSERT_TRUE(world->RunUntil(40, [&] {
    // The emptiness test comes first because front() on an empty list is undefined, and the prizes
    // may not be there yet.
    return !panel->activePrizes.empty() &&
           !panel->activePrizes.front()->GetComponent<TaskPrize>()->dimmer->activeSelf();
  }));
  EXPECT_NEAR(world->time().timeAsDouble() - dropped, 0.75, 0.04);

  panel->GetChild("RewardSensor", panel->gameObject())->GetComponent<engine::Button>()->Press();
  // "New 17" precedes "Received 16" because the story hears the prize event first and hands out
  // the next task while handling it.
  EXPECT_THAT(journal->Take(), ElementsAre("New 17", "Received 16", "GetItem 4", "GetMoney 100"));
  EXPECT_EQ(Task(16)->got_prize, 1);
  const double taken = world->time().timeAsDouble();
  // Task 17 already exists at this point, but the panel shows its text about half a second later.
  ASSERT_TRUE(world->RunUntil(30, [&] { return PanelText("TaskMessage") == "Find nails"; }));
  EXPECT_NEAR(world->time().timeAsDouble() - taken, 0.5, 0.04);
}

}  // namespace
}  // namespace story_test
