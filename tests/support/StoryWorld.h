#pragma once

// A world with what the story relies on, as the start-up scene has it: the
// stores (writable files in a temporary folder, so a test lays out the rows
// it needs, or the bundled dictionary and texts built from content/data), the
// event bus, the audio manager, the player state, and the story's two
// managers, the popup queue holding a popup template laid out as the game's.
// A level scene named "SampleScene" is active, with a window canvas
// "Windows" whose router notes the tasks windows it is asked for, and a
// "GUI Layer"; either may be left out.
//
// A journal hears the story's events first, before any manager, so its
// entries come in the order the events were raised:
//   "Request 1", "Show 1", "Close 1"                  popups
//   "Began 2", "Ended 1", "Began extra 1"              scenarios (main unmarked)
//   "New 5", "Completed 5"                             tasks
//   "route 1 Began", "enemy route 2 Ended"             routes
//   "panel trader"                                     the tasks window asked for

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/events/PopupEvent.h"
#include "game/events/PrizeEvent.h"
#include "game/events/RouteEvent.h"
#include "game/events/ScenarioEvent.h"
#include "game/events/TargetEvent.h"
#include "game/events/WaypointEvent.h"
#include "game/events/ZoneEvent.h"
#include "game/l10n/LocalizationManager.h"
#include "game/net/HTTPClient.h"
#include "game/story/CharTasksRouter.h"
#include "game/story/PopupButton.h"
#include "game/story/PopupController.h"
#include "game/story/PopupsManager.h"
#include "game/story/StoryManager.h"
#include "support/StartupBundledData.h"
#include "support/StartupStores.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace story_test {

using startup_test::Row;
using Journal = std::vector<std::string>;

class StoryJournal : public engine::Behaviour {
 public:
  Journal entries;

  void Awake() override {
    EventsServer& bus = *G::O->EventsServer;
    bus.AddListener(this, &StoryJournal::OnPopup);
    bus.AddListener(this, &StoryJournal::OnScenario);
    bus.AddListener(this, &StoryJournal::OnTarget);
    bus.AddListener(this, &StoryJournal::OnRoute);
  }
  // The entries so far, which are then forgotten.
  Journal Take() {
    Journal out = std::move(entries);
    entries.clear();
    return out;
  }

  void OnPopup(PopupEvent& ev) {
    entries.push_back(std::string(EnumText(ev.action)) + " " + std::to_string(ev.popupID));
  }
  void OnScenario(ScenarioEvent& ev) {
    const bool extra = ev.scenarioType == ScenarioEvent::ScenarioType::Extra;
    entries.push_back(std::string(EnumText(ev.phase)) + (extra ? " extra " : " ") +
                      std::to_string(ev.scenarioID));
  }
  void OnTarget(TargetEvent& ev) {
    entries.push_back(std::string(EnumText(ev.status)) + " " + std::to_string(ev.targetID));
  }
  void OnRoute(RouteEvent& ev) {
    const bool enemy = ev.friendlyRouteID == 0;
    entries.push_back((enemy ? "enemy route " : "route ") +
                      std::to_string(enemy ? ev.enemiesRouteID : ev.friendlyRouteID) + " " +
                      std::string(EnumText(ev.phase)));
  }
};

// The router of "Windows": notes the characters' tasks windows asked for.
class RecordingRouter : public engine::Behaviour, public CharTasksRouter {
 public:
  Journal* journal = nullptr;
  void showCharTasksWindow(const std::string& charName) override {
    if (journal) journal->push_back("panel " + charName);
  }
};

// The timings of the test popup, as the game's template has them.
inline constexpr float kOpenTime = 0.3f;
inline constexpr float kCloseTime = 0.3f;
inline constexpr float kPressTime = 0.2f;

// A state playing a clip of `length` seconds; `endEvent` names the operation
// its end calls with "ended".
inline engine::AnimatorState State(const std::string& name, float length, bool loop,
                                   const std::string& endEvent = {}) {
  engine::AnimatorState state;
  state.name = name;
  state.clip.name = name;
  state.clip.length = length;
  state.clip.loop = loop;
  if (!endEvent.empty()) {
    engine::AnimationEvent ended;
    ended.normalizedTime = 1.0f;
    ended.function = endEvent;
    ended.stringParameter = "ended";
    state.clip.events.push_back(ended);
  }
  return state;
}

inline engine::AnimatorTransition When(const std::string& from, const std::string& to,
                                       const std::string& flag) {
  engine::AnimatorTransition transition;
  transition.from = from;
  transition.to = to;
  engine::AnimatorCondition condition;
  condition.parameter = flag;
  transition.conditions.push_back(condition);
  return transition;
}

inline std::shared_ptr<engine::AnimatorController> PopupAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* flag : {"IsReady", "IsUsed"}) {
    engine::AnimatorParameter parameter;
    parameter.name = flag;
    parameter.type = engine::AnimatorParameterType::Bool;
    controller->parameters.push_back(parameter);
  }
  engine::AnimatorLayer layer;
  layer.states = {State("Hidden", 1.0f, true), State("Open", kOpenTime, false),
                  State("Close", kCloseTime, false, "OnAnimationClose")};
  layer.transitions = {When("Hidden", "Open", "IsReady"), When("Open", "Close", "IsUsed")};
  controller->layers.push_back(std::move(layer));
  return controller;
}

inline std::shared_ptr<engine::AnimatorController> ButtonAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer layer;
  layer.states = {State("Idle", 1.0f, true),
                  State("ButtonPress", kPressTime, false, "OnButtonAnimation")};
  controller->layers.push_back(std::move(layer));
  return controller;
}

inline engine::GameObject* UiObject(engine::World& world, const std::string& name,
                                    engine::GameObject* parent, engine::Vector2 size) {
  engine::GameObject* go = world.CreateObject<engine::RectTransform>(name, parent);
  static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta(size);
  return go;
}

inline engine::GameObject* BuildTestPopup(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = UiObject(world, "StoryPopup", parent, {1200.0f, 600.0f});
  root->AddComponent<engine::Animator>()->SetController(PopupAnimations());
  root->AddComponent<PopupController>();
  UiObject(world, "AvatarIcon", root, {200.0f, 200.0f})->AddComponent<engine::Image>();
  UiObject(world, "MainText", root, {800.0f, 200.0f})->AddComponent<engine::RichText>();
  engine::GameObject* task = UiObject(world, "Task", root, {800.0f, 80.0f});
  engine::GameObject* icon = UiObject(world, "TaskIcon", task, {64.0f, 64.0f});
  icon->AddComponent<engine::Image>();
  auto* clip = icon->AddComponent<engine::Animation>();
  clip->AddClip(State("TaskIconFly", 0.6f, false).clip);
  clip->clip = "TaskIconFly";
  clip->playAutomatically = false;
  UiObject(world, "TaskText", task, {700.0f, 80.0f})->AddComponent<engine::RichText>();
  engine::GameObject* button = UiObject(world, "Button", root, {300.0f, 100.0f});
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>();
  button->AddComponent<engine::Animator>()->SetController(ButtonAnimations());
  button->AddComponent<PopupButton>();
  return root;
}

struct Layout {
  bool bundled = false;  // the dictionary and texts of content/data
  bool windows = true;   // "Windows" with its router
  bool guiLayer = true;
};

class StoryWorld : public ::testing::Test {
 protected:
  void SetUp() override { Start(InitialLayout()); }
  virtual Layout InitialLayout() const { return {}; }

  // A world on the folder's files (made on the first start), in place of
  // the one before.
  void Start(Layout chosen) {
    world.reset();
    layout = chosen;
    if (layout.bundled && !bundledBuilt) {
      startup_test::BuildBundledData(folder);
      bundledBuilt = true;
    }
    world = std::make_unique<testing_support::TestWorld>();
    world->resources().RegisterTemplate("StoryPopup", BuildTestPopup);
    world->scenes().Register("Globals",
                             [this](engine::World& w, engine::Scene&) { BuildGlobals(w); });
    world->scenes().Register("SampleScene",
                             [this](engine::World& w, engine::Scene&) { BuildLevel(w); });
    world->scenes().Register("Street", [this](engine::World& w, engine::Scene&) { BuildLevel(w); });
    world->scenes().LoadScene("Globals");
    ASSERT_TRUE(G::O);
    const auto roots = world->scenes().GetSceneByName("Globals")->roots();
    const std::vector<engine::GameObject*> managers(roots.begin(), roots.end());
    for (engine::GameObject* root : managers) world->KeepAlive(root);
    for (DataManager* store : {&metrics(), &dictionary(), &texts()})
      store->sqlite->Execute("PRAGMA synchronous = OFF");
    if (dictionary().GetTableData<DictTypes::Levels>().empty()) Levels();
    world->scenes().LoadScene("SampleScene");
    world->Frames(1);
  }
  // The game closed and started again on the same files.
  void Reopen() { Start(layout); }

  void BuildGlobals(engine::World& w) {
    Global* global = startup_test::BuildStores(w, folder);
    global->Variables->initialItems.clear();
    engine::GameObject* l10n = w.CreateObject("L10n");
    startup_test::AddStore(l10n, folder.File("localization.db"), "L10nTypes");
    global->L10n = l10n->AddComponent<LocalizationManager>();
    engine::GameObject* busObject = w.CreateObject("EventsServer");
    global->EventsServer = busObject->AddComponent<EventsServer>();
    EventsServer::AddHosts(*busObject);
    journal = w.CreateObject("Journal")->AddComponent<StoryJournal>();
    engine::GameObject* audio = w.CreateObject("SimpleAudioManager");
    audio->AddComponent<engine::AudioSource>();
    global->SimpleAudioManager = audio->AddComponent<SimpleAudioManager>();
    global->HTTPClient = w.CreateObject("HTTPClient")->AddComponent<HTTPClient>();
    global->PlayerData = w.CreateObject("PlayerData")->AddComponent<PlayerData>();
    story = w.CreateObject("StoryManager")->AddComponent<StoryManager>();
    global->StoryManager = story;
    popups = w.CreateObject("PopupsManager")->AddComponent<PopupsManager>();
    popups->popupPrefab = w.resources().LoadTemplate("StoryPopup");
    global->PopupsManager = popups;
  }

  void BuildLevel(engine::World& w) {
    if (layout.windows) {
      engine::GameObject* windows = UiObject(w, "Windows", nullptr, {1920.0f, 1080.0f});
      windows->AddComponent<engine::Canvas>();
      router = windows->AddComponent<RecordingRouter>();
      router->journal = &journal->entries;
    }
    if (layout.guiLayer) {
      engine::GameObject* gui = UiObject(w, "GUI Layer", nullptr, {1920.0f, 1080.0f});
      gui->AddComponent<engine::Canvas>()->SetSize({1920.0f, 1080.0f});
    }
  }

  // ---- dictionary rows of a test's own story
  void Levels() {
    for (int level = 1; level <= 3; ++level) {
      auto row = Row<DictTypes::Levels>(level);
      row->level = level;
      row->xp = 100 * level;
      row->health = 100;
      row->food = 100;
      dictionary().AddRowData(row);
    }
  }
  template <class Scenario>
  void AddScenario(int id, int target, int popup, int friendly = 0, int enemy = 0) {
    auto row = Row<Scenario>(id);
    row->targets_id = target;
    row->popups_id = popup;
    row->friendly_routes_id = friendly;
    row->enemys_routes_id = enemy;
    dictionary().AddRowData(row);
  }
  void Main(int id, int target, int popup, int friendly = 0, int enemy = 0) {
    AddScenario<DictTypes::MainScenario>(id, target, popup, friendly, enemy);
  }
  void Extra(int id, int target, int popup, int friendly = 0, int enemy = 0) {
    AddScenario<DictTypes::ExtraScenario>(id, target, popup, friendly, enemy);
  }
  // A task of `type`; `tune` sets the rest. It has a text of the same id.
  void Target(int id, int type, const std::function<void(DictTypes::Targets&)>& tune = {}) {
    auto row = Row<DictTypes::Targets>(id);
    row->target_type = type;
    row->target_text_id = id;
    row->target_icon = "task" + std::to_string(id);
    row->location_name = "SampleScene";
    if (tune) tune(*row);
    dictionary().AddRowData(row);
    auto text = Row<L10nTypes::Targets>(id);
    text->English = "Task " + std::to_string(id);
    texts().AddRowData(text);
  }
  // A popup with a text of the same id.
  void Popup(int id, const std::string& icon, int target, int nextMain = 0, int nextExtra = 0) {
    auto row = Row<DictTypes::Popups>(id);
    row->icon = icon;
    row->target_id = target;
    row->next_main_scenario = nextMain;
    row->next_extra_scenario = nextExtra;
    row->main_text_id = id;
    dictionary().AddRowData(row);
    auto text = Row<L10nTypes::Popups>(id);
    text->English = "Popup " + std::to_string(id);
    texts().AddRowData(text);
  }
  void Zone(int id, int popup, int repeat, const std::string& chain, const std::string& icon) {
    auto row = Row<DictTypes::OnLevelZone>(id);
    row->popups_id = popup;
    row->is_repeat = repeat;
    row->target_id = chain;
    row->icon = icon;
    dictionary().AddRowData(row);
  }
  void FriendlyRoute(int id, int finish, int nextMain = 0, int nextExtra = 0) {
    auto row = Row<DictTypes::FriendlyRoutes>(id);
    row->finish_zone = finish;
    row->next_main_scenario = nextMain;
    row->next_extra_scenario = nextExtra;
    dictionary().AddRowData(row);
  }
  void EnemyRoute(int id, int finish) {
    auto row = Row<DictTypes::EnemiesRoutes>(id);
    row->finish_zone = finish;
    dictionary().AddRowData(row);
  }

  // ---- metrics
  int Own(int item, const std::string& count) {
    auto row = Row<MetricsTypes::Inventory>();
    row->item_id = item;
    row->count = count;
    return metrics().AddRowData(row);
  }
  // The stored task of that definition (the first one), or none.
  std::shared_ptr<MetricsTypes::Targets> Task(int dictID) {
    return metrics().Find<MetricsTypes::Targets>(
        [&](const MetricsTypes::Targets& task) { return task.target_dict_id == dictID; });
  }
  std::vector<std::shared_ptr<MetricsTypes::Targets>> Tasks() {
    return metrics().GetTableData<MetricsTypes::Targets>();
  }
  int Variable(const std::string& name) {
    return static_cast<int>(metrics().GetVariable(name).number);
  }
  void SetScenarios(int main, int extra) {
    metrics().SetVariable("main_scenario_id", main);
    metrics().SetVariable("extra_scenario_id", extra);
  }

  // ---- what the level raises
  void Raise(HeroEvent ev) { bus().Invoke(ev); }
  void Ready() { Raise({.status = HeroEvent::Status::Ready}); }
  void Kill(int enemyType) { Raise({.status = HeroEvent::Status::Killer, .victimID = enemyType}); }
  void PlayerAt(int waypoint) {
    bus().Invoke(WaypointEvent{.status = WaypointEvent::Status::Reached, .waypointID = waypoint});
  }
  void FriendlyAt(int waypoint, int route, int character = 3) {
    bus().Invoke(WaypointEvent{.status = WaypointEvent::Status::Reached,
                               .waypointID = waypoint,
                               .characterID = character,
                               .friendlyRouteID = route});
  }
  void EnterZone(int zone, int type) {
    bus().Invoke(ZoneEvent{
        .status = ZoneEvent::Status::Reached, .zonePointType = type, .zonePointID = zone});
  }
  void Prize(PrizeEvent::Phase phase, int dictID) {
    auto task = Task(dictID);
    ASSERT_TRUE(task) << "no task " << dictID;
    bus().Invoke(PrizeEvent{.phase = phase, .targetID = task->id, .dictTargetID = dictID});
  }

  // ---- the popup on screen
  PopupController* Shown() { return popups->shownPopup(); }
  // Taps the popup's button and plays on until the popup has closed.
  void Close(PopupController& pc) {
    engine::Ref<PopupController> closing(&pc);
    pc.button->Press();
    world->RunUntil(60, [&] { return !closing || Shown() != closing.get(); });
  }
  // Closes popups until the queue is empty (and the gaps between them ran).
  void CloseAll(int most = 10) {
    for (int i = 0; i < most && popups->popupsInQueue > 0; ++i) {
      world->RunUntil(30, [&] { return Shown() != nullptr; });
      if (PopupController* pc = Shown()) Close(*pc);
    }
  }

  DataManager& metrics() { return *G::O->Metrics; }
  DataManager& dictionary() { return *G::O->Dictionary; }
  DataManager& texts() { return *G::O->L10n->GetComponent<DataManager>(); }
  EventsServer& bus() { return *G::O->EventsServer; }

  testing_support::TempFolder folder;
  Layout layout;
  bool bundledBuilt = false;
  std::unique_ptr<testing_support::TestWorld> world;
  StoryJournal* journal = nullptr;
  StoryManager* story = nullptr;
  PopupsManager* popups = nullptr;
  RecordingRouter* router = nullptr;
};

}  // namespace story_test
