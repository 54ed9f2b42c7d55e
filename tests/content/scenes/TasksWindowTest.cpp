// The tasks window on its shipped templates and the bundled texts: which
// tasks it lists and where, which one it selects, the details of each kind
// of task, the opening's steps and the close by its own fade only.

#include "game/story/TasksWndController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/StoryTemplates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/ui/BuildingBar.h"
#include "game/ui/Transition.h"
#include "support/StoryWorld.h"

namespace story_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr float kRowHeight = 120.0f;
constexpr float kDividerHeight = 60.0f;
// What is handed over, an arrow and who takes it.
const std::vector<std::string> kDeliveryPieces = {"TargetItem(Clone) at -255,94 x0.7",
                                                  "UIImage(Clone) at 0,80 x1.1",
                                                  "TargetChar(Clone) at 248,-5 x0.7"};

class TasksWindowTest : public StoryWorld {
 protected:
  Layout InitialLayout() const override { return {.bundled = true}; }
  void SetUp() override {
    StoryWorld::SetUp();
    RegisterStoryTemplates(*world);
    for (const char* sprite :
         {"characters/trader", "targets/gate", "location/SampleScene", "location/Street",
          "Equipment/scrap", "Equipment/nails", "arrow", "characters/zombie_1", "characters/wolf",
          "buildings/workshop", "location/felling", "other/status-enmity"})
      world->resources().Register(sprite, engine::Sprite::Create(sprite, 64, 64));
  }

  // A task of the player of a definition made here (ids from 100 on).
  int Task(int id, int type, int isMain, const std::function<void(DictTypes::Targets&)>& tune = {},
           int completed = 0) {
    auto row = Row<DictTypes::Targets>(id);
    row->target_type = type;
    row->is_main = isMain;
    row->target_text_id = 1;
    row->target_icon = "gate";
    row->scene_name = "SampleScene";
    row->location_name = "SampleScene";
    if (tune) tune(*row);
    dictionary().AddRowData(row);
    auto task = Row<MetricsTypes::Targets>();
    task->target_dict_id = id;
    task->item_id = row->item_id;
    task->sender = "trader";
    task->completed = completed;
    return metrics().AddRowData(task);
  }
  std::shared_ptr<MetricsTypes::Targets> Stored(int dictID) { return StoryWorld::Task(dictID); }

  // The window as its opener makes it: under "Windows", noting its opening
  // and closing, destroyed when it has closed.
  TasksWndController* OpenWindow() {
    engine::GameObject* made =
        world->resources().Instantiate(TasksWndController::kTemplatePath, world->Find("Windows"));
    auto* window = made->GetComponent<TasksWndController>();
    window->eventOpen.Add([this](engine::GameObject*) { notes.push_back("WINDOW OPENED"); });
    window->eventClose.Add([this](engine::GameObject* wnd) {
      notes.push_back("WINDOW CLOSED");
      world->Destroy(wnd);
    });
    window->Open();
    world->Frames(1);
    return window;
  }
  engine::GameObject* Part(TasksWndController* window, const std::string& name,
                           engine::GameObject* under = nullptr) {
    engine::GameObject* go = window->GetChild(name, under ? under : window->gameObject());
    EXPECT_TRUE(go) << name;
    return go;
  }
  std::string Text(TasksWndController* window, const std::string& name,
                   engine::GameObject* under = nullptr) {
    engine::GameObject* go = Part(window, name, under);
    return go ? go->GetComponent<engine::TextGraphic>()->text() : std::string();
  }
  // The rows' definitions from the top down, and the selected ones.
  std::vector<int> Listed(TasksWndController* window) {
    std::vector<std::pair<float, int>> rows;
    for (const auto& row : window->tasksRows)
      rows.emplace_back(-row.task->transform()->localPosition().y, row.targetData->id);
    std::sort(rows.begin(), rows.end());
    std::vector<int> ids;
    for (const auto& [y, id] : rows) ids.push_back(id);
    return ids;
  }
  std::vector<int> Selected(TasksWndController* window) {
    std::vector<int> ids;
    for (const auto& row : window->tasksRows)
      if (Part(window, "BgSelected", row.task.get())->activeSelf())
        ids.push_back(row.targetData->id);
    return ids;
  }
  // Names of the pieces of the target picture, with their places.
  std::vector<std::string> Pieces(TasksWndController* window) {
    std::vector<std::string> names;
    engine::Transform* picture = Part(window, "TargetLayout")->transform();
    for (std::size_t i = 0; i < picture->childCount(); ++i) {
      engine::GameObject* piece = picture->GetChild(i)->gameObject();
      std::string entry = piece->name();
      if (auto* rect = dynamic_cast<engine::RectTransform*>(piece->transform())) {
        const engine::Vector2 at = rect->anchoredPosition();
        entry += " at " + std::to_string(static_cast<int>(at.x)) + "," +
                 std::to_string(static_cast<int>(at.y));
      }
      entry += " x" + std::to_string(piece->transform()->localScale().x).substr(0, 3);
      names.push_back(entry);
    }
    return names;
  }
  // The terms of the shown layout, by their templates' names.
  std::vector<std::string> Terms(TasksWndController* window) {
    std::vector<std::string> terms;
    for (const char* name : {"TermsLayout_2", "TermsLayout_3", "TermsLayout_Bar"}) {
      engine::GameObject* shown = Part(window, name);
      if (!shown->activeSelf()) continue;
      terms.push_back(name);
      if (std::string(name) == "TermsLayout_Bar") continue;
      for (std::size_t i = 0; i < shown->transform()->childCount(); ++i) {
        engine::Transform* cell = shown->transform()->GetChild(i);
        for (std::size_t j = 0; j < cell->childCount(); ++j)
          terms.push_back(cell->GetChild(j)->gameObject()->name());
      }
    }
    return terms;
  }

  std::vector<std::string> notes;
};

TEST_F(TasksWindowTest, TheListPutsMainTasksFirstThenTheAdditionalOnesBelowTheDivider) {
  struct TaskSpec {
    int id;
    int isMain;
    int completed = 0;
  };
  struct Case {
    const char* what;
    std::vector<TaskSpec> tasks;
    std::vector<int> listed;
    std::vector<int> selected;
    bool divider;
    float height;
  };
  const std::vector<Case> cases = {
      {"no open task", {{101, 1, 1}}, {}, {}, false, 0.0f},
      {"only additional tasks", {{101, 0}, {102, 2}}, {101, 102}, {101}, true, 200.0f + 240.0f},
      {"mixed",
       {{101, 0}, {102, 1}, {103, 2}, {104, 1}, {105, 1, 1}},
       {102, 104, 101, 103},
       {102},
       true,
       200.0f + 480.0f},
      {"main tasks only", {{101, 1}, {102, 1}}, {101, 102}, {101}, false, 240.0f},
      {"only is_main 2", {{101, 2}}, {101}, {}, true, 200.0f + 120.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Targets>());
    for (const TaskSpec& spec : c.tasks) {
      bool exists = false;
      dictionary().GetRowData<DictTypes::Targets>(spec.id, exists);
      if (exists) dictionary().DeleteRowData<DictTypes::Targets>(spec.id);
      Task(spec.id, 1, spec.isMain, {}, spec.completed);
    }
    TasksWndController* window = OpenWindow();
    EXPECT_EQ(Listed(window), c.listed);
    EXPECT_EQ(Selected(window), c.selected);
    EXPECT_EQ(static_cast<bool>(window->curRow.task), !c.selected.empty());
    engine::GameObject* divider = Part(window, "Devider");
    EXPECT_EQ(divider->activeSelf(), c.divider);
    auto* content = static_cast<engine::RectTransform*>(Part(window, "SVContent")->transform());
    EXPECT_FLOAT_EQ(content->rect().height, c.height);
    if (c.divider) {
      // 50 below the main rows, and the additional rows 40 below it.
      int main = 0;
      for (const TaskSpec& spec : c.tasks) main += spec.isMain == 1 && !spec.completed;
      const float dividerY = main * kRowHeight + 50.0f;
      EXPECT_FLOAT_EQ(divider->transform()->localPosition().y, -dividerY);
      EXPECT_EQ(Text(window, "DeviderTitle"), "Additional tasks");
      for (const auto& row : window->tasksRows) {
        if (row.targetData->is_main == 1) continue;
        EXPECT_GE(-row.task->transform()->localPosition().y, dividerY + kDividerHeight + 40.0f);
      }
    }
    EXPECT_EQ(Text(window, "ListTitle"), "Main tasks");
    world->DestroyImmediate(window->gameObject());
  }
}

TEST_F(TasksWindowTest, RowsShowTheGiverTheIconAndTheTextInTheirColours) {
  Task(101, 1, 1);
  Task(102, 41, 0, [](auto& t) { t.target_icon = "none"; });
  TasksWndController* window = OpenWindow();
  ASSERT_EQ(window->tasksRows.size(), 2u);
  engine::GameObject* main = window->tasksRows[0].task.get();
  engine::GameObject* extra = window->tasksRows[1].task.get();
  EXPECT_EQ(Part(window, "Avatar", main)->GetComponent<engine::Image>()->sprite()->name(),
            "characters/trader");
  EXPECT_EQ(Part(window, "Icon", main)->GetComponent<engine::Image>()->sprite()->name(),
            "targets/gate");
  EXPECT_FALSE(Part(window, "Icon", extra)->GetComponent<engine::Image>()->sprite());
  EXPECT_EQ(Text(window, "TaskText", main), "Meet the trader at the gate");
  auto colour = [&](engine::GameObject* row) {
    return Part(window, "TaskText", row)->GetComponent<engine::TextGraphic>()->color();
  };
  EXPECT_EQ(colour(main), TasksWndController::RowTextColors::Selected());
  EXPECT_EQ(colour(extra), TasksWndController::RowTextColors::DefAdd());

  extra->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(colour(main), TasksWndController::RowTextColors::DefMain());
  EXPECT_EQ(colour(extra), TasksWndController::RowTextColors::Selected());
  EXPECT_THAT(Selected(window), ElementsAre(102));
  EXPECT_EQ(Text(window, "TaskTitle"), "Earn money");
  EXPECT_TRUE(world->log().Contains("SELECTED TARGET , 102, 41"));
}

TEST_F(TasksWindowTest, EachKindOfTaskShowsItsTitleNamePictureAndTerms) {
  struct Case {
    int type;
    std::function<void(DictTypes::Targets&)> tune;
    std::function<void(MetricsTypes::Targets&)> progress;
    std::string title;
    std::string name;
    std::vector<std::string> pieces;
    std::vector<std::string> terms;
  };
  const std::vector<Case> cases = {
      {1,
       {},
       {},
       "Your task",
       "",
       {"TargetItem(Clone) at 0,0 x1.0"},
       {"TermsLayout_2", "Location(Clone)", "Time(Clone)"}},
      {2,
       [](auto& t) {
         t.enemy_type = "[1]";
         t.enemy_number = 5;
         t.target_icon = "zombie_1";
       },
       [](auto& t) { t.enemies_total = 2; },
       "Kill  5  enemies",
       "Zombie",
       {"TargetChar(Clone) at 0,0 x1.0"},
       {"TermsLayout_3", "Location(Clone)", "Quantity(Clone)", "Time(Clone)"}},
      {2,
       [](auto& t) { t.enemy_type = "[x"; },
       {},
       "Kill  0  enemies",
       "",
       {"TargetChar(Clone) at 0,0 x1.0"},
       {"TermsLayout_3", "Location(Clone)", "Quantity(Clone)", "Time(Clone)"}},
      {6,
       [](auto& t) { t.item_id = 1; },
       [](auto& t) { t.item_number = 45; },
       "Your task",
       "Workshop",
       {},
       {"TermsLayout_Bar"}},
      {6, {}, {}, "Your task", "", {}, {"TermsLayout_Bar"}},
      {12,
       [](auto& t) {
         t.is_dangerous = 2;
         t.target_icon = "wolf";
       },
       {},
       "Find the character",
       "",
       {"TargetChar(Clone) at 0,0 x1.0"},
       {"TermsLayout_3", "Location(Clone)", "Status(Clone)", "Time(Clone)"}},
      {31,
       [](auto& t) {
         t.item_id = 7;
         t.item_number = 3;
         t.owner_id = 4;
       },
       [](auto& t) { t.item_number = 1; },
       "Find the item",
       "Nails",
       {"TargetItem(Clone) at 0,0 x1.0"},
       {"TermsLayout_3", "Person(Clone)", "Location(Clone)", "Quantity(Clone)"}},
      {33,
       [](auto& t) {
         t.item_id = 92;
         t.item_number = 1;
         t.finish_zone = 2;
       },
       {},
       "Bring the item",
       "Scrap",
       kDeliveryPieces,
       {"TermsLayout_3", "Location(Clone)", "Quantity(Clone)", "Person(Clone)"}},
      {34,
       [](auto& t) {
         t.item_id = 7;
         t.owner_id = 1;
       },
       {},
       "Bring the item",
       "Nails",
       kDeliveryPieces,
       {"TermsLayout_3", "Location(Clone)", "Quantity(Clone)", "Time(Clone)"}},
      {41,
       [](auto& t) { t.item_number = 100; },
       [](auto& t) { t.item_number = 30; },
       "Earn money",
       "<color=#CFCFCF>30</color>/100",
       {"TargetMoney(Clone) at 0,0 x1.0"},
       {"TermsLayout_2", "Location(Clone)", "Time(Clone)"}},
      {42,
       [](auto& t) { t.item_number = 3; },
       {},
       "Gain experience",
       "",
       {"TargetXp(Clone) at 0,0 x1.0"},
       {"TermsLayout_2", "Location(Clone)", "Time(Clone)"}},
      {51,
       [](auto& t) {
         t.item_id = 2;
         t.item_number = 10;
       },
       {},
       "Cut trees",
       "",
       kDeliveryPieces,
       {"TermsLayout_3", "Location(Clone)", "Quantity(Clone)", "Time(Clone)"}},
      {99, {}, {}, "Your task", "", {}, {}},
  };
  int id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Targets>());
    Task(++id, c.type, 1, c.tune);
    if (c.progress) {
      auto task = std::make_shared<MetricsTypes::Targets>(*Stored(id));
      c.progress(*task);
      metrics().UpdateRowData(task);
    }
    TasksWndController* window = OpenWindow();
    EXPECT_EQ(Text(window, "TaskTitle"), c.title);
    EXPECT_EQ(Text(window, "TargetName"), c.name);
    EXPECT_THAT(Pieces(window), ElementsAreArray(c.pieces));
    EXPECT_THAT(Terms(window), ElementsAreArray(c.terms));
    // Tapping the row again builds the same details in place of the old ones.
    window->tasksRows[0].task->GetComponent<engine::Button>()->Press();
    EXPECT_THAT(Pieces(window), ElementsAreArray(c.pieces));
    EXPECT_THAT(Terms(window), ElementsAreArray(c.terms));
    world->DestroyImmediate(window->gameObject());
  }
}

TEST_F(TasksWindowTest, TheDetailsFillTheirPiecesAndTerms) {
  Task(101, 2, 1, [](auto& t) {
    t.enemy_type = "[1]";
    t.enemy_number = 5;
    t.target_icon = "zombie_1";
  });
  auto task = std::make_shared<MetricsTypes::Targets>(*Stored(101));
  task->enemies_total = 2;
  metrics().UpdateRowData(task);
  TasksWndController* window = OpenWindow();
  engine::GameObject* picture = Part(window, "TargetLayout");
  EXPECT_EQ(picture->transform()->localPosition(), engine::Vector3(496.0f, 410.0f, 0.0f));
  engine::GameObject* avatar = Part(window, "CharAvatar", picture);
  EXPECT_TRUE(avatar->activeSelf());
  EXPECT_EQ(avatar->GetComponent<engine::Image>()->sprite()->name(), "characters/zombie_1");
  engine::GameObject* terms = Part(window, "TermsLayout_3");
  EXPECT_EQ(Text(window, "LocationName", terms), "Where");
  EXPECT_EQ(Part(window, "LocationIcon", terms)->GetComponent<engine::Image>()->sprite()->name(),
            "location/SampleScene");
  EXPECT_EQ(Text(window, "QuantityName", terms), "Quantity");
  EXPECT_EQ(Text(window, "QuantityValue", terms), "2");
  EXPECT_EQ(Text(window, "QuantityMax", terms), "5");
  EXPECT_EQ(Text(window, "TimeName", terms), "Time");
  world->DestroyImmediate(window->gameObject());

  // A building task: the bar holds its percent; a relation out of range shows no icon.
  metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Targets>());
  Task(102, 6, 1, [](auto& t) { t.item_id = 1; });
  task = std::make_shared<MetricsTypes::Targets>(*Stored(102));
  task->item_number = 45;
  metrics().UpdateRowData(task);
  window = OpenWindow();
  EXPECT_EQ(window->GetChild<BuildingBar>("BuildingBar")->value, 45);
  EXPECT_TRUE(Part(window, "TargetLayout2")->activeSelf());
  EXPECT_EQ(Part(window, "TargetBuilding")->GetComponent<engine::Image>()->sprite()->name(),
            "buildings/workshop");
  world->DestroyImmediate(window->gameObject());

  metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Targets>());
  Task(103, 12, 1, [](auto& t) { t.is_dangerous = 2; });
  window = OpenWindow();
  engine::GameObject* status = Part(window, "Status(Clone)");
  EXPECT_EQ(status->GetComponent<engine::Image>()->sprite()->name(), "other/status-enmity");
  EXPECT_EQ(Text(window, "StatusName", status), "Relationship");
  world->DestroyImmediate(window->gameObject());
  metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Targets>());
  Task(104, 12, 1, [](auto& t) { t.is_dangerous = 7; });
  window = OpenWindow();
  EXPECT_FALSE(Part(window, "Status(Clone)")->GetComponent<engine::Image>()->sprite());

  // The receiver of a delivery to the trader's zone is the trader.
  world->DestroyImmediate(window->gameObject());
  metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Targets>());
  Task(105, 33, 1, [](auto& t) {
    t.item_id = 92;
    t.finish_zone = 2;
  });
  window = OpenWindow();
  engine::GameObject* receiver = Part(window, "TargetChar(Clone)");
  EXPECT_EQ(Part(window, "CharAvatar", receiver)->GetComponent<engine::Image>()->sprite()->name(),
            "characters/trader");
  EXPECT_FALSE(Part(window, "TargetLocationImage", receiver)->activeSelf());
  EXPECT_EQ(Part(window, "UIImage(Clone)")->GetComponent<engine::Image>()->sprite()->name(),
            "arrow");
}

TEST_F(TasksWindowTest, ItOpensInThreeStepsAndClosesOnlyAtTheEndOfItsOwnFade) {
  Task(101, 1, 1);
  engine::GameObject* made =
      world->resources().Instantiate(TasksWndController::kTemplatePath, world->Find("Windows"));
  auto* window = made->GetComponent<TasksWndController>();
  window->eventOpen.Add([this](engine::GameObject*) { notes.push_back("WINDOW OPENED"); });
  window->eventClose.Add([this](engine::GameObject* wnd) {
    notes.push_back("WINDOW CLOSED");
    world->Destroy(wnd);
  });
  window->Open();
  auto* background = Part(window, "Background")->GetComponent<engine::Image>();
  auto* list = Part(window, "TasksList")->GetComponent<engine::CanvasGroup>();
  engine::GameObject* close = Part(window, "ButtonClose");
  const float listY = list->transform()->localPosition().y;
  EXPECT_FLOAT_EQ(background->color().a, 0.0f);
  EXPECT_FLOAT_EQ(list->alpha(), 0.0f);
  EXPECT_FALSE(close->activeSelf());
  const double start = world->time().timeAsDouble();
  auto at = [&](double seconds) {
    world->RunUntil(200, [&] { return world->time().timeAsDouble() - start >= seconds - 1e-6; });
  };
  // Frames are 1/30 s apart: each probe lies between two steps.
  at(0.05);
  EXPECT_FLOAT_EQ(background->color().a, 0.0f);
  at(0.15);
  EXPECT_GT(background->color().a, 0.0f);
  EXPECT_FLOAT_EQ(list->alpha(), 0.0f);
  EXPECT_FALSE(close->activeSelf());
  at(0.25);
  EXPECT_GT(list->alpha(), 0.0f);
  EXPECT_FALSE(close->activeSelf());
  EXPECT_THAT(notes, IsEmpty());
  at(0.35);
  EXPECT_TRUE(close->activeSelf());
  EXPECT_THAT(notes, ElementsAre("WINDOW OPENED"));
  at(0.5);
  EXPECT_FLOAT_EQ(list->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(background->color().a, 1.0f);
  EXPECT_NEAR(list->transform()->localPosition().y, listY + 100.0f, 1e-3);

  // Another window's fade does not close this one.
  Transition::completedEvent().Invoke("FadeOut", world->Find("Windows"));
  Transition::completedEvent().Invoke("FadeIn", made);
  EXPECT_THAT(notes, ElementsAre("WINDOW OPENED"));
  engine::Ref<engine::GameObject> alive(made);
  close->GetComponent<engine::Button>()->Press();
  world->RunUntil(60, [&] { return !alive; });
  EXPECT_THAT(notes, ElementsAre("WINDOW OPENED", "WINDOW CLOSED"));
  EXPECT_EQ(Transition::completedEvent().size(), 0u);
}

TEST_F(TasksWindowTest, AWindowDestroyedBeforeItsFadeEndsLeavesNoListener) {
  Task(101, 1, 1);
  TasksWndController* window = OpenWindow();
  window->Close();
  EXPECT_EQ(Transition::completedEvent().size(), 1u);
  world->DestroyImmediate(window->gameObject());
  EXPECT_EQ(Transition::completedEvent().size(), 0u);
  world->Frames(40);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TasksWindowTest, EveryTaskOfTheBundledStoryRenders) {
  for (const auto& target : dictionary().GetTableData<DictTypes::Targets>())
    story->AddTarget(target->id, target->target_creator);
  TasksWndController* window = OpenWindow();
  EXPECT_EQ(window->tasksRows.size(), dictionary().GetTableData<DictTypes::Targets>().size());
  for (const auto& row : window->tasksRows) {
    SCOPED_TRACE(row.targetData->id);
    row.task->GetComponent<engine::Button>()->Press();
    EXPECT_THAT(Selected(window), ElementsAre(row.targetData->id));
    EXPECT_FALSE(Text(window, "TaskTitle").empty());
  }
}

}  // namespace
}  // namespace story_test
