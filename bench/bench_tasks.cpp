// Speed of the two task windows' builds, which run as the player opens them:
// - the characters' tasks panel's start over 300 open money tasks with prizes
//   handed out by 60 characters (5 each, the zones' chains in table order):
//   the collection (a zone lookup per task), the menu of 61 items, the task
//   section and one prize tile; against a plain loop doing the same zone
//   lookups on chains parsed once, and making the same template instances
//   and texts;
// - the tasks window's start over 200 open tasks (a main one in four): 200
//   rows with their texts and colours, the divider and the first task's
//   details; against a plain loop making the same instances and texts.
// The stores are files with the disk syncs off: the opening counter the
// panel writes is one small write and not what is measured.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchStores.h"
#include "content/scenes/StoryTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/l10n/LocalizationManager.h"
#include "game/story/CharsTaskController.h"
#include "game/story/TasksWndController.h"

namespace {

// 300 tasks over 60 zones give every zone a chain of 5 ids. The window benchmarks fill the same 60
// zones with 200 tasks, so zones 1 to 20 get 4 ids and the others 3.
constexpr int kPrizeTasks = 300;
constexpr int kZones = 60;
constexpr int kWindowTasks = 200;
constexpr const char* kScene = "SampleScene";

// Fill stores every key as its own English text, so a lookup such as "where" has a row to find. A
// key the builds ask for has to be listed here in the same spelling, "revard" included.
const char* const kTextKeys[] = {"main_tasks",
                                 "additional_tasks",
                                 "your_target",
                                 "kill_enemies",
                                 "find_character",
                                 "find_item",
                                 "bring_item",
                                 "earn_money",
                                 "receive_xp",
                                 "cut_the_tree",
                                 "where",
                                 "time",
                                 "from_whom",
                                 "to_whom",
                                 "relationship",
                                 "quantity_shot",
                                 "character_target_top",
                                 "revard",
                                 "need_bigger_backpack"};

// The world shared by both sides of a pair, so that they build from the same rows and templates.
// The folder is declared before the world and is therefore destroyed after it, which keeps the
// database files' folder there while the world shuts down. The two object pointers stay null until
// the second scene's builder has run.
struct TasksWorld {
  bench::BenchFolder folder{"tasks"};
  engine::World world;
  engine::GameObject* windows = nullptr;
  engine::GameObject* taskCharWin = nullptr;

  // The order matters: "Globals" makes the stores that Fill writes to through G::O, the templates
  // are registered before anything is instantiated, and the rows are in place before the game
  // scene loads and the first frame is stepped.
  explicit TasksWorld(int tasks) {
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = bench::AddGlobalStores(w, folder);
      engine::GameObject* l10n = w.CreateObject("L10n");
      bench::AddStore(l10n, folder.File("localization.db"), "L10nTypes");
      global->L10n = l10n->AddComponent<LocalizationManager>();
      engine::GameObject* busObject = w.CreateObject("EventsServer");
      global->EventsServer = busObject->AddComponent<EventsServer>();
      EventsServer::AddHosts(*busObject);
    });
    world.scenes().Register(kScene, [this](engine::World& w, engine::Scene&) {
      windows = w.CreateObject<engine::RectTransform>("Windows");
      taskCharWin = w.CreateObject<engine::RectTransform>("TaskCharWin", windows);
    });
    world.scenes().LoadScene("Globals");
    // The benchmarks go on using these objects through G::O after the load of kScene below, so
    // they are marked to outlast that scene change.
    for (const char* name : {"Global", "Dictionary", "Metrics", "L10n", "EventsServer"})
      world.KeepAlive(world.Find(name));
    // The text store is reached through the localization manager because both are components of
    // the one "L10n" object.
    for (DataManager* store :
         {G::O->Dictionary.get(), G::O->Metrics.get(), G::O->L10n->GetComponent<DataManager>()})
      store->sqlite->Execute("PRAGMA synchronous = OFF");
    RegisterStoryTemplates(world);
    Fill(tasks);
    world.scenes().LoadScene(kScene);
    world.Step(0.02f);
  }

  // Money tasks with one prize, handed out by the characters of the zones.
  void Fill(int tasks) {
    std::vector<std::shared_ptr<DictTypes::Targets>> definitions;
    std::vector<std::shared_ptr<MetricsTypes::Targets>> rows;
    std::vector<std::shared_ptr<DictTypes::OnLevelZone>> zones;
    for (int z = 1; z <= kZones; ++z) {
      auto zone = std::make_shared<DictTypes::OnLevelZone>();
      zone->id = z;
      zone->icon = "char" + std::to_string(z);
      zone->location_name = kScene;
      Utils::JSONList::Int chain;
      // Zone z takes every 60th id starting from its own number: with 300 tasks zone 7 gets 7, 67,
      // 127, 187 and 247. No id falls into two chains, which the plain panel build relies on when
      // it stops at the first match.
      for (int id = z; id <= tasks; id += kZones) chain.push_back(id);
      zone->target_id = chain.ToJSON();
      zones.push_back(zone);
    }
    for (int id = 1; id <= tasks; ++id) {
      auto target = std::make_shared<DictTypes::Targets>();
      target->id = id;
      target->target_type = 41;
      // Ids 1, 5, 9 and so on are main tasks: 50 of 200, or 75 of 300.
      target->is_main = id % 4 == 1 ? 1 : 0;
      // All the tasks share text 1, the single row added at the end of Fill.
      target->target_text_id = 1;
      target->target_icon = "coins";
      target->scene_name = kScene;
      target->item_number = 100;
      // Must not be empty: the plain panel build passes over tasks without a prize, as its
      // collection is about those that have one.
      target->prize_id = "[[10,2]]";
      definitions.push_back(target);
      auto task = std::make_shared<MetricsTypes::Targets>();
      task->target_dict_id = id;
      // Names the same character as the zone whose chain holds the id. Subtracting 1 first keeps
      // the numbers in 1 to 60: id 60 gives char60 and id 61 gives char1, where a bare remainder
      // would give char0 for id 60.
      task->sender = "char" + std::to_string((id - 1) % kZones + 1);
      rows.push_back(task);
    }
    G::O->Dictionary->AddTableData(definitions);
    G::O->Dictionary->AddTableData(zones);
    G::O->Metrics->AddTableData(rows);
    DataManager& texts = *G::O->L10n->GetComponent<DataManager>();
    std::vector<std::shared_ptr<L10nTypes::Generic>> generic;
    int next = 1;
    for (const char* key : kTextKeys) {
      auto row = std::make_shared<L10nTypes::Generic>();
      row->id = next++;
      row->key = key;
      row->English = key;
      generic.push_back(row);
    }
    texts.AddTableData(generic);
    auto task = std::make_shared<L10nTypes::Targets>();
    task->id = 1;
    task->English = "Earn some money";
    texts.AddTableData(std::vector<std::shared_ptr<L10nTypes::Targets>>{task});
  }

  engine::GameObject* Make(const char* path, engine::GameObject* parent) {
    return world.resources().Instantiate(path, parent);
  }
  // Tries the transform's own Find first and walks the whole tree when that gives null. A name
  // that is not found, or an object without a TextGraphic, is passed over silently, so renaming a
  // part of a template makes the plain builds do less work without any error.
  void Label(engine::GameObject* root, const std::string& name, const std::string& text) {
    engine::Transform* found = root->transform()->Find(name);
    if (!found) found = FindDeep(root->transform(), name);
    if (found)
      if (auto* label = found->gameObject()->GetComponent<engine::TextGraphic>())
        label->SetText(text);
  }
  // Depth-first search below root, which is not itself compared; the first match in child order
  // wins, and null means none. The plain builds dereference the result directly, so the names they
  // pass have to exist in the templates.
  static engine::Transform* FindDeep(engine::Transform* root, const std::string& name) {
    for (std::size_t i = 0; i < root->childCount(); ++i) {
      engine::Transform* child = root->GetChild(i);
      if (child->gameObject()->name() == name) return child;
      if (engine::Transform* deeper = FindDeep(child, name)) return deeper;
    }
    return nullptr;
  }
};

// The character is chosen before the frame is stepped, and the list size is read after it, while
// the panel still exists. Destroying the panel is part of the timed loop here and in the plain
// build; without it the instances would pile up under the parent and later rounds would step a
// bigger scene.
void BM_PanelStart(benchmark::State& state) {
  TasksWorld setup(kPrizeTasks);
  for (auto _ : state) {
    engine::GameObject* made = setup.Make(CharsTaskController::kTemplatePath, setup.taskCharWin);
    made->GetComponent<CharsTaskController>()->SelectTarget("char7");
    setup.world.Step(0.02f);
    benchmark::DoNotOptimize(made->GetComponent<CharsTaskController>()->characters.size());
    setup.world.DestroyImmediate(made);
  }
}

void BM_PlainPanelStart(benchmark::State& state) {
  TasksWorld setup(kPrizeTasks);
  // The zones' chains, parsed once.
  std::vector<std::pair<std::string, Utils::JSONList::Int>> chains;
  // Done ahead of the timed loop, so the baseline pays for searching the chains but not for
  // parsing their JSON.
  for (const auto& zone : G::O->Dictionary->GetTableData<DictTypes::OnLevelZone>())
    chains.emplace_back(zone->icon, Utils::JSONList::Int(zone->target_id));
  LocalizationManager& texts = *G::O->L10n;
  for (auto _ : state) {
    engine::GameObject* made = setup.Make(CharsTaskController::kTemplatePath, setup.taskCharWin);
    std::vector<std::string> characters;
    for (const auto& task : G::O->Metrics->GetTableData<MetricsTypes::Targets>()) {
      auto target = G::O->Dictionary->GetRowData<DictTypes::Targets>(task->target_dict_id);
      if (target->prize_id.empty()) continue;
      for (const auto& [icon, chain] : chains) {
        // Task 61, for example, is found in the first zone's chain. Its character was already
        // collected with task 1, so nothing is added and the break moves on to the next task. Of
        // the 300 tasks, 60 add a name and 240 find theirs in the list.
        if (std::find(chain.begin(), chain.end(), task->target_dict_id) == chain.end()) continue;
        if (std::find(characters.begin(), characters.end(), icon) == characters.end())
          characters.push_back(icon);
        break;
      }
    }
    engine::GameObject* content = TasksWorld::FindDeep(made->transform(), "Content")->gameObject();
    // The bound is inclusive on purpose of the count: 60 characters make 61 menu items, one more
    // than there are names.
    for (std::size_t k = 0; k <= characters.size(); ++k) {
      engine::GameObject* row = setup.world.CreateObject<engine::RectTransform>("Row", content);
      setup.Make("CharactersTasks/CharMenuItem", row);
    }
    setup.Label(made, "TaskTitle", texts.GetText("character_target_top"));
    setup.Label(made, "TaskMessage", texts.GetText<L10nTypes::Targets>(1));
    // No progress out of the item_number of 100 that Fill gives its tasks.
    setup.Label(made, "MoneyValue", "<color=#CFCFCF>0</color>/100");
    setup.Label(made, "LocationName", texts.GetText("where"));
    setup.Label(made, "TimeName", texts.GetText("time"));
    setup.Label(made, "RewardTitle", texts.GetText("revard"));
    engine::GameObject* tile =
        setup.Make("CharactersTasks/MoneyTaskReward",
                   TasksWorld::FindDeep(made->transform(), "RewardsSection")->gameObject());
    setup.Label(tile, "MoneyValue", "10");
    // Stands for the opening counter the panel writes, so both sides carry one such store write
    // per round.
    G::O->Metrics->SetVariable(CharsTaskController::kCounter, 1);
    setup.world.Step(0.02f);
    benchmark::DoNotOptimize(characters.size());
    setup.world.DestroyImmediate(made);
  }
  state.counters["characters"] = kZones;
}

void BM_TasksWindowBuild(benchmark::State& state) {
  TasksWorld setup(kWindowTasks);
  // Kept outside the loop because the window is destroyed at the end of every round; the counter
  // shows the row count of the last one.
  std::size_t rows = 0;
  for (auto _ : state) {
    engine::GameObject* made = setup.Make(TasksWndController::kTemplatePath, setup.windows);
    auto* window = made->GetComponent<TasksWndController>();
    window->Open();
    setup.world.Step(0.02f);
    rows = window->tasksRows.size();
    setup.world.DestroyImmediate(made);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// Main and additional tasks are laid out in one run in table order, without sorting or grouping,
// and the list title and the divider are each labelled once.
void BM_PlainTasksWindowBuild(benchmark::State& state) {
  TasksWorld setup(kWindowTasks);
  LocalizationManager& texts = *G::O->L10n;
  for (auto _ : state) {
    engine::GameObject* made = setup.Make(TasksWndController::kTemplatePath, setup.windows);
    engine::GameObject* content =
        TasksWorld::FindDeep(made->transform(), "SVContent")->gameObject();
    setup.Label(made, "ListTitle", texts.GetText("main_tasks"));
    float y = 0.0f;
    int rows = 0;
    for (const auto& task : G::O->Metrics->GetTableData<MetricsTypes::Targets>()) {
      if (task->completed != 0) continue;
      auto target = G::O->Dictionary->GetRowData<DictTypes::Targets>(task->target_dict_id);
      engine::GameObject* row = setup.Make("TasksWindow/TaskRow", content);
      // Rows go downwards 120 units apart, starting from 0 in every round: the third sits at -240
      // and the 200th at -23880.
      row->transform()->SetLocalPosition({0.0f, -y, 0.0f});
      y += 120.0f;
      setup.Label(row, "TaskText", texts.GetText<L10nTypes::Targets>(target->target_text_id));
      ++rows;
    }
    setup.Label(made, "DeviderTitle", texts.GetText("additional_tasks"));
    setup.Label(made, "TaskTitle", texts.GetText("earn_money"));
    setup.Label(made, "TargetName", "<color=#CFCFCF>0</color>/100");
    engine::GameObject* picture =
        TasksWorld::FindDeep(made->transform(), "TargetLayout")->gameObject();
    setup.Make("TasksWindow/TargetMoney", picture);
    engine::GameObject* terms =
        TasksWorld::FindDeep(made->transform(), "TermsLayout_2")->gameObject();
    // The place goes under the first child of the layout and the time under the second, so the
    // template needs at least two children there.
    setup.Label(setup.Make("TasksWindow/Location", terms->transform()->GetChild(0)->gameObject()),
                "LocationName", texts.GetText("where"));
    setup.Label(setup.Make("TasksWindow/Time", terms->transform()->GetChild(1)->gameObject()),
                "TimeName", texts.GetText("time"));
    setup.world.Step(0.02f);
    benchmark::DoNotOptimize(rows);
    setup.world.DestroyImmediate(made);
  }
  state.counters["rows"] = kWindowTasks;
}

}  // namespace

// The function names registered here are repeated as strings in main, where the ratios are paired
// up; rename both together.
BENCHMARK(BM_PanelStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPanelStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TasksWindowBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTasksWindowBuild)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"characters' tasks panel start, 300 prize tasks of 60 characters",
                                "BM_PanelStart", "BM_PlainPanelStart", 2},
                               {"tasks window build, 200 open tasks", "BM_TasksWindowBuild",
                                "BM_PlainTasksWindowBuild", 2}});
}
