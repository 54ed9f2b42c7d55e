// The characters' tasks panel on its shipped template and the bundled story:
// which characters and tasks it shows, deliveries dropped on it, and the
// taking of the prizes.

#include "game/story/CharsTaskController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/StoryTemplates.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MegaObject.h"
#include "game/events/InfoShowEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/inventory/DragHandler.h"
#include "game/story/TaskPrize.h"
#include "game/ui/DropHandler.h"
#include "game/ui/ScrollTable.h"
#include "support/StoryWorld.h"

namespace story_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The one item that zone tasks in these tests ask for. ZoneTask wants it and Cell carries it, so a
// cell made by Cell fits a task made by ZoneTask unless a test changes its dictData.
constexpr int kScrap = 92;
constexpr int kCannedFood = 4;

// Hears what the panel raises.
class PanelEars : public engine::Behaviour {
 public:
  std::vector<std::string> heard;
  void OnPrize(PrizeEvent& ev) {
    // An entry reads phase, task id, then type:idxnumber for each prize in the event's order, as
    // in "Received 16 1:4x1 2:0x100". Tests compare the whole string, so a missing, extra or
    // reordered prize fails them.
    std::string entry = std::string(EnumText(ev.phase)) + " " + std::to_string(ev.dictTargetID);
    for (const Prize& prize : ev.prizes)
      entry += " " + std::to_string(static_cast<int>(prize.prizeType)) + ":" +
               std::to_string(prize.prizeID) + "x" + std::to_string(prize.prizeNumber);
    heard.push_back(entry);
  }
  void OnStatus(UpdateStatusEvent& ev) { heard.push_back("status " + ev.type); }
  void OnInfo(InfoShowEvent& ev) { heard.push_back("info " + ev.text + " " + ev.image); }
};

// A test first puts tasks into the story with ZoneTask or AddTarget, then calls OpenPanel, and
// only then uses Text, Part, Tiles, Drop or TakePrizes, because these go through the panel pointer
// that OpenPanel sets.
class CharsTaskPanelTest : public StoryWorld {
 protected:
  Layout InitialLayout() const override { return {.bundled = true}; }
  void SetUp() override {
    StoryWorld::SetUp();
    // The templates have to be registered before OpenPanel instantiates one by its path.
    RegisterStoryTemplates(*world);
    window = UiObject(*world, CharsTaskController::kWindowObject, world->Find("Windows"),
                      {1920.0f, 1080.0f});
    ears = world->CreateObject("Ears")->AddComponent<PanelEars>();
    // Three handlers write into one list, so heard also keeps the order between different kinds of
    // events.
    bus().AddListener(ears, &PanelEars::OnPrize);
    bus().AddListener(ears, &PanelEars::OnStatus);
    bus().AddListener(ears, &PanelEars::OnInfo);
  }

  // A task handed out by a character of its own zone, with its state.
  void ZoneTask(int zone, const std::string& icon, int id, int type, int wanted,
                const std::string& prizes, int done = 0, int completed = 0,
                const std::string& scene = "SampleScene") {
    auto target = Row<DictTypes::Targets>(id);
    target->target_type = type;
    target->item_id = kScrap;
    target->item_number = wanted;
    target->target_text_id = 16;
    // Only a completed task gets a completion text. Row 1 of the bundled texts is "You reached the
    // gate", which the panel then shows in place of the task's own text.
    target->target_complite_text_id = completed ? 1 : 0;
    target->scene_name = scene;
    // The string is a list of pairs whose second number is the kind. For kind 1 the first number
    // is an item id and one piece is given, for the other kinds used here it is the amount and the
    // id stays 0: "[[5,1],[20,2]]" is heard as "1:5x1 2:0x20".
    target->prize_id = prizes;
    dictionary().AddRowData(target);
    auto row = Row<DictTypes::OnLevelZone>(zone);
    row->target_id = "[" + std::to_string(id) + "]";
    row->icon = icon;
    row->location_name = scene;
    dictionary().AddRowData(row);
    // AddTarget creates the progress row that Task(id) reads below, so it has to come before the
    // progress is set.
    story->AddTarget(id, icon);
    // Works on a copy, so the stored row changes through UpdateRowData and not behind the table's
    // back.
    auto task = std::make_shared<MetricsTypes::Targets>(*Task(id));
    task->item_number = done;
    task->completed = completed;
    metrics().UpdateRowData(task);
    // Throws away the "New" entry that AddTarget has just caused, so that a later Take() holds
    // just what the test itself brought about.
    journal->Take();
  }
  // The character is selected before the first frame runs, and the frame lets the panel settle
  // before anything is read. The panel pointer is overwritten, so a test that opens several panels
  // destroys the previous one first.
  CharsTaskController* OpenPanel(const std::string& charName) {
    engine::GameObject* made =
        world->resources().Instantiate(CharsTaskController::kTemplatePath, window);
    panel = made->GetComponent<CharsTaskController>();
    panel->SelectTarget(charName);
    world->Frames(1);
    return panel;
  }
  std::string Text(const std::string& name) {
    return panel->GetChild(name, panel->gameObject())->GetComponent<engine::TextGraphic>()->text();
  }
  // Part names repeat inside the menu items and prize tiles. Pass the item or tile as the root to
  // read that one; without a root the search covers the whole panel.
  engine::GameObject* Part(const std::string& name, engine::GameObject* under = nullptr) {
    return panel->GetChild(name, under ? under : panel->gameObject());
  }
  // A backpack cell holding the stack, as the inventory window shows it.
  DragHandler* Cell(const std::string& count) {
    // The stack goes into the inventory table first, because the cell's rowData is copied from the
    // stored row further down.
    const int rowID = Own(kScrap, count);
    engine::GameObject* go = UiObject(*world, "ScrapCell", window, {100.0f, 100.0f});
    go->SetTag(DragHandler::kTag);
    UiObject(*world, "Image", go, {90.0f, 90.0f})->AddComponent<engine::Image>();
    auto* cell = go->AddComponent<DragHandler>();
    cell->dictData = *dictionary().GetRowData<DictTypes::Equipment>(kScrap);
    // The cell holds a copy of the row, so a test that wants the count after a delivery reads the
    // table again and not the cell.
    cell->rowData = std::make_shared<MetricsTypes::Inventory>(
        *metrics().GetRowData<MetricsTypes::Inventory>(rowID));
    // Stacks may be fractional: "3.5" becomes 3.5 here while the row keeps the text.
    cell->countValue = std::stof(count);
    cell->isDraggable = true;
    return cell;
  }
  // The pointer data names the cell in both modes. With dragging false the shared itemBeingDragged
  // is left alone, which lets a test show that the pointer data by itself does not make a
  // delivery.
  void Drop(DragHandler* cell, bool dragging = true) {
    if (dragging) DragHandler::Shared(*world).itemBeingDragged = cell->gameObject();
    engine::PointerEventData data;
    data.pointerDrag = cell->gameObject();
    Part("DropPlace")->GetComponent<DropHandler>()->OnDrop(data);
  }
  // Skips entries whose tile no longer exists, so the size counts living tiles and not slots of
  // activePrizes.
  std::vector<TaskPrize*> Tiles() {
    std::vector<TaskPrize*> tiles;
    for (const auto& tile : panel->activePrizes)
      if (tile) tiles.push_back(tile->GetComponent<TaskPrize>());
    return tiles;
  }
  // A tile is active when its dimmer is off. Without tiles the answer is false, so waiting on this
  // cannot succeed on an empty panel.
  bool TilesActive() {
    for (TaskPrize* tile : Tiles())
      if (tile->dimmer->activeSelf()) return false;
    return !Tiles().empty();
  }
  // The mask's height shows the progress: 300 is full, so 2 of 3 delivered gives 200.
  float Fill() {
    return static_cast<engine::RectTransform*>(Part("ItemIconFullMask")->transform())
        ->rect()
        .height;
  }
  bool DropEnabled() { return !Part("DropPlace")->GetComponent<DropHandler>()->disableHandler; }
  int Openings() { return Variable(CharsTaskController::kCounter); }
  // Makes separate stacks of one piece each instead of one large stack, because the backpack's
  // limit is about slots.
  void FillBackpack(int rows) {
    for (int i = 0; i < rows; ++i) Own(1, "1");
  }
  void TakePrizes() { Part("RewardSensor")->GetComponent<engine::Button>()->Press(); }

  engine::GameObject* window = nullptr;
  PanelEars* ears = nullptr;
  CharsTaskController* panel = nullptr;
};

// The counter has to stay at zero here, since an opening that shows nothing is not an opening to
// the player.
TEST_F(CharsTaskPanelTest, WithoutATaskWithPrizesTheWindowHidesAndTheOpeningDoesNotCount) {
  story->AddTarget(1, "trader");  // a task of no zone
  OpenPanel("trader");
  EXPECT_FALSE(window->activeSelf());
  EXPECT_EQ(Openings(), 0);
  // Extra frames, so that a window or story change arriving late would be noticed too. The one
  // journal entry comes from the AddTarget above, which is not emptied here as ZoneTask would do.
  world->Frames(10);
  EXPECT_THAT(journal->Take(), ElementsAre("New 1"));
}

// Menu indices start at 1 because row 0 is the spacer, so "first character" means index 1. The
// unknown key is not kept: selectedChar ends up empty.
TEST_F(CharsTaskPanelTest, AKeyWithoutTasksSelectsTheFirstCharacter) {
  ZoneTask(10, "smith", 40, 33, 3, "[[20,2]]");
  ZoneTask(11, "hunter", 41, 33, 3, "[[30,2]]");
  OpenPanel("nobody");
  EXPECT_THAT(panel->characters, ElementsAre("smith", "hunter"));
  EXPECT_EQ(panel->selectedCharIndex, 1);
  EXPECT_EQ(panel->selectedChar, "");
  EXPECT_EQ(Openings(), 1);
  // The menu: a hidden spacer, then one item per character.
  auto* table = panel->menu->scrollTable();
  EXPECT_FALSE(table->GetRow(0)->transform()->GetChild(0)->gameObject()->activeSelf());
  engine::GameObject* first = table->GetRow(1)->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(Part("AvatarBlackout", first)->activeSelf());
  engine::GameObject* second = table->GetRow(2)->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(Part("Pointer", second)->activeSelf());

  // The spacer and the selected row change nothing; another character is selected.
  for (int row : {0, 1}) {
    // The taps go through the table's own event, so the wiring from the table to the panel is
    // tested along with the selection.
    table->OnRowTap.Invoke(row);
    EXPECT_EQ(panel->selectedCharIndex, 1);
  }
  table->OnRowTap.Invoke(2);
  EXPECT_EQ(panel->selectedCharIndex, 2);
  EXPECT_TRUE(Part("Pointer", second)->activeSelf());
  EXPECT_TRUE(Part("AvatarBlackout", first)->activeSelf());
  ASSERT_EQ(Tiles().size(), 1u);
  EXPECT_EQ(
      Part("MoneyValue", Tiles()[0]->gameObject())->GetComponent<engine::TextGraphic>()->text(),
      "30");
}

TEST_F(CharsTaskPanelTest, ACompletedTaskWaitingForItsPrizeShowsItsTextActiveTilesAndATick) {
  // Three of three delivered and completed, but the prize not yet taken: this is the state that
  // earns the tick in the menu.
  ZoneTask(10, "smith", 40, 33, 3, "[[4,1],[20,2]]", 3, 1);
  ZoneTask(11, "hunter", 41, 33, 3, "[[30,2]]");
  // Opens on the hunter, so the smith's tick is checked while another character is selected.
  OpenPanel("hunter");
  EXPECT_EQ(panel->selectedCharIndex, 2);
  engine::GameObject* smith =
      panel->menu->scrollTable()->GetRow(1)->transform()->GetChild(0)->gameObject();
  EXPECT_TRUE(Part("Tick", smith)->activeSelf());
  panel->OnItemMenuTap(1);
  EXPECT_EQ(Text("TaskMessage"), "You reached the gate");
  EXPECT_TRUE(TilesActive());
  EXPECT_TRUE(Part("RewardSensor")->activeSelf());
  EXPECT_FALSE(DropEnabled());
  EXPECT_FLOAT_EQ(Fill(), 300.0f);
  // Two tiles stand 200 left and right of the middle.
  ASSERT_EQ(Tiles().size(), 2u);
  EXPECT_FLOAT_EQ(Tiles()[0]->transform()->localPosition().x, -200.0f);
  EXPECT_FLOAT_EQ(Tiles()[1]->transform()->localPosition().x, 200.0f);
}

// Each case opens a fresh panel and drops one stack on a task that wants 3. The delivery is the
// smaller of the need and the whole pieces in the stack, the rest stays in the inventory, and a
// row with nothing left is removed.
TEST_F(CharsTaskPanelTest, DeliveriesMoveWholePiecesOnly) {
  struct Case {
    const char* what;
    std::string stack;
    int delivered;
    std::string left;  // "" when the row is gone
    bool unlocked;
    float fill;
    bool draggable;
  };
  // From 5, three are taken and 2 remain. From 2, both are taken and the row goes. From 3.5, three
  // are taken and 0.5 remains, which is less than a piece, so that cell can no longer be dragged.
  const std::vector<Case> cases = {
      {"a stack of 5 for 3", "5", 3, "2", true, 300.0f, true},
      {"a stack of 2 for 3", "2", 2, "", false, 200.0f, false},
      {"a stack of 3.5 for 3", "3.5", 3, "0.5", true, 300.0f, false},
  };
  int zone = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share the character, so an earlier task left in the table would show up in the
    // next case's panel. The inventory is emptied for the same reason.
    metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Targets>());
    metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Inventory>());
    ears->heard.clear();
    // The dictionary rows of earlier cases stay, so each case needs new ids: the first uses zone
    // 21 and task 41.
    ++zone;
    ZoneTask(zone, "smith", 20 + zone, 33, 3, "[[20,2]]");
    OpenPanel("smith");
    EXPECT_TRUE(DropEnabled());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    DragHandler* cell = Cell(c.stack);
    const int row = cell->rowData->id;
    // A weak hold on the cell: it turns null if the delivery destroys the cell, which the raw
    // pointer could not tell.
    engine::Ref<DragHandler> kept(cell);
    Drop(cell);
    EXPECT_EQ(Task(20 + zone)->item_number, c.delivered);
    bool exists = false;
    auto stored = metrics().GetRowData<MetricsTypes::Inventory>(row, exists);
    // A removed row counts as an empty string, so one comparison covers both the remaining count
    // and the row's absence.
    EXPECT_EQ(exists ? stored->count : std::string(), c.left);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
    EXPECT_EQ(Text("ValueText"), std::to_string(c.delivered) + "/<color=#82B114>3</color>");
    const std::string unlocked = "Unlocked " + std::to_string(20 + zone);
    if (c.unlocked) {
      EXPECT_THAT(ears->heard, testing::Contains(unlocked));
      EXPECT_FALSE(DropEnabled());
      EXPECT_EQ(Task(20 + zone)->completed, 1);
      // The task is complete at once, but the tiles light up some frames later, so both moments
      // are checked.
      EXPECT_FALSE(TilesActive());
      world->RunUntil(40, [&] { return TilesActive(); });
      EXPECT_TRUE(Part("RewardSensor")->activeSelf());
    } else {
      EXPECT_THAT(ears->heard, testing::Not(testing::Contains(unlocked)));
    }
    const bool announced =
        std::find(ears->heard.begin(), ears->heard.end(), "status Inventory") != ears->heard.end();
    // The inventory is told to redraw just when the cell stops being usable. With 2 left of 5 the
    // cell carries on and no status event is raised.
    EXPECT_EQ(announced, !c.draggable);
    // Gives a cell that is being removed a frame to go before it is looked at.
    world->Frames(1);
    EXPECT_EQ(
        DragHandler::Live(kept ? kept->gameObject() : nullptr) != nullptr && kept->isDraggable,
        c.draggable);
    // The item's picture flew in and stays under the drop place.
    EXPECT_TRUE(Part("Image(Clone)", Part("DropPlace")));
    // The drag state is shared by the world and outlives the panel, so it is cleared by hand
    // before the next case.
    DragHandler::Shared(*world).itemBeingDragged = nullptr;
    world->DestroyImmediate(panel->gameObject());
  }
}

TEST_F(CharsTaskPanelTest, ADropOfAnotherItemOrWithoutADragIsIgnored) {
  ZoneTask(10, "smith", 40, 33, 3, "[[20,2]]");
  OpenPanel("smith");
  DragHandler* cell = Cell("5");
  // This drop has to come first: the second one sets itemBeingDragged and nothing clears it
  // afterwards.
  Drop(cell, false);
  // Only the dictionary id changes, from 92 to 7, so the mismatch with the task's item is the
  // single reason to refuse a cell that is otherwise properly dragged.
  cell->dictData.id = 7;
  Drop(cell);
  EXPECT_EQ(Task(40)->item_number, 0);
  EXPECT_THAT(ears->heard, IsEmpty());
}

TEST_F(CharsTaskPanelTest, PrizesAreTakenOnceAndTheNextTaskFollows) {
  // The trader's chain of the bundled story: 16 done, waiting for its prizes.
  story->AddTarget(16, "trader");
  auto task = std::make_shared<MetricsTypes::Targets>(*Task(16));
  task->completed = 1;
  task->item_number = 1;
  metrics().UpdateRowData(task);
  // Drops the "New 16" entry, so the check below sees nothing but the task that follows.
  journal->Take();
  OpenPanel("trader");
  ASSERT_TRUE(Part("RewardSensor")->activeSelf());
  // Two presses and a direct call of the handler must still give one prize event and one next
  // task.
  TakePrizes();
  TakePrizes();
  panel->OnGetPrizes();
  EXPECT_THAT(ears->heard, ElementsAre("Received 16 1:4x1 2:0x100"));
  EXPECT_FALSE(Part("RewardSensor")->activeSelf());
  // The chain moves on in the story at once, while the panel catches up later.
  EXPECT_THAT(journal->Take(), ElementsAre("New 17"));
  EXPECT_EQ(Task(16)->got_prize, 1);
  // Half a second later the tiles are gone and the panel shows the trader's next task.
  world->RunUntil(30, [&] { return Text("TaskMessage") == "Find nails"; });
  ASSERT_EQ(Tiles().size(), 1u);
  EXPECT_FALSE(TilesActive());
  EXPECT_EQ(Part("XpValue", Tiles()[0]->gameObject())->GetComponent<engine::TextGraphic>()->text(),
            "50");
  // Checked again after the refresh, because showing the next task must not raise another prize
  // event.
  EXPECT_THAT(ears->heard, ElementsAre("Received 16 1:4x1 2:0x100"));
}

TEST_F(CharsTaskPanelTest, PrizesOfUnknownKindsOrNoneStillMoveTheChainOn) {
  struct Case {
    const char* what;
    std::string prizes;
    std::string received;
  };
  // The second case uses the plain "0" and the third a list that breaks off. Both end as an empty
  // prize list, and the event still goes out with the task id alone. An unknown kind is passed on
  // in the event but gets no tile.
  const std::vector<Case> cases = {
      {"unknown kinds only", "[[5,9]]", "Received 40 9:0x5"},
      {"no prize", "0", "Received 40"},
      {"unreadable", "[[5,", "Received 40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Targets>());
    bool exists = false;
    // The ids are reused by each case, so the old rows go first. On the first pass they are not
    // there yet, hence the lookup before each delete.
    dictionary().GetRowData<DictTypes::Targets>(40, exists);
    if (exists) dictionary().DeleteRowData<DictTypes::Targets>(40);
    dictionary().GetRowData<DictTypes::OnLevelZone>(10, exists);
    if (exists) dictionary().DeleteRowData<DictTypes::OnLevelZone>(10);
    ears->heard.clear();
    ZoneTask(10, "smith", 40, 33, 3, c.prizes, 3, 1);
    OpenPanel("smith");
    EXPECT_THAT(Tiles(), IsEmpty());
    EXPECT_TRUE(Part("RewardSensor")->activeSelf());
    TakePrizes();
    EXPECT_THAT(ears->heard, ElementsAre(c.received));
    // No tile to hide: the panel refreshes at once, and nobody is left.
    EXPECT_FALSE(window->activeSelf());
    // The panel hid the window when its last character was gone. The next case needs it shown
    // again.
    window->SetActive(true);
    world->DestroyImmediate(panel->gameObject());
  }
}

TEST_F(CharsTaskPanelTest, AFullBackpackTakesNoNewKindOfItem) {
  // Two items of different kinds and 20 of kind 2. Only the items need slots.
  ZoneTask(10, "smith", 40, 33, 1, "[[5,1],[6,1],[20,2]]", 1, 1);
  // Seven stacks leave one free slot, one too few for the two new kinds.
  FillBackpack(7);
  OpenPanel("smith");
  TakePrizes();
  EXPECT_THAT(ears->heard, ElementsAre("info You need a bigger backpack Equipment/BackPack 7_1"));
  // The refusal is complete: no prize event is raised, not even for the part that would fit, and
  // the prizes can still be taken later.
  EXPECT_EQ(Task(40)->got_prize, 0);
  EXPECT_TRUE(Part("RewardSensor")->activeSelf());
  // With one of the two kinds held already, the one free slot is enough.
  Own(6, "1");
  ears->heard.clear();
  // The held kind fills a slot of its own: make room for it.
  metrics().DeleteRowData<MetricsTypes::Inventory>(
      metrics().GetTableData<MetricsTypes::Inventory>().front());
  // Seven stacks plus the new one minus the deleted one leave seven again. Item 6 joins the stack
  // already held and item 5 takes the free slot.
  TakePrizes();
  EXPECT_THAT(ears->heard, ElementsAre("Received 40 1:5x1 1:6x1 2:0x20"));
}

TEST_F(CharsTaskPanelTest, InTheDraftSceneTheTasksOfEverySceneAreListed) {
  // The task belongs to "Street", which is not the current scene, so at first the panel finds
  // nobody and hides the window.
  ZoneTask(10, "smith", 40, 33, 3, "[[20,2]]", 0, 0, "Street");
  OpenPanel("smith");
  EXPECT_FALSE(window->activeSelf());
  window->SetActive(true);
  world->DestroyImmediate(panel->gameObject());

  // Builds the same level under the draft scene's name, so the scene name is what makes the
  // difference.
  world->scenes().Register("DraftScene1",
                           [this](engine::World& w, engine::Scene&) { BuildLevel(w); });
  world->scenes().LoadScene("DraftScene1");
  world->Frames(1);
  // The window made in SetUp belonged to the earlier scene, so a new one is put under the loaded
  // scene's "Windows" before the panel opens.
  window = UiObject(*world, CharsTaskController::kWindowObject, world->Find("Windows"),
                    {1920.0f, 1080.0f});
  OpenPanel("smith");
  EXPECT_TRUE(window->activeSelf());
  EXPECT_THAT(panel->characters, ElementsAre("smith"));
}

}  // namespace
}  // namespace story_test
