/*
 * Offers hand-triggered checks of the game's systems: its methods raise sample events with fixed
 * values, open windows under the HUD, switch scenes, start the tutorial and send a test request.
 * Event methods go through Raise and window methods take their parent from Hud; when something
 * they need is absent, Missing logs a warning and the method stops. Start writes a run of
 * diagnostic lines on the device, JSON and time helpers.
 */
#include "game/story/DRAFT.h"

#include <cstdint>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "game/characters/SceneLoading.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/events/WaypointEvent.h"
#include "game/events/ZoneEvent.h"
#include "game/net/HTTPClient.h"
#include "game/story/CharTasksRouter.h"
#include "game/story/TasksWndController.h"
#include "game/story/TutorialManager.h"
#include "game/ui/Transition.h"
#include "game/ui/Window.h"

namespace {

// The panels of one world share the scene's test button.
struct DraftShared {
  // A Ref, so a button destroyed with its scene is not kept as a dangling pointer.
  engine::Ref<engine::Button> testButton;
};

constexpr float kEmptyActionDelay = 3.0f;

}  // namespace

// Returns the shared slot itself and not a copy, which is how Awake can assign through it.
engine::Ref<engine::Button>& DRAFT::TestButton(engine::World& world) {
  return world.GetService<DraftShared>().testButton;
}

void DRAFT::Awake() {
  engine::GameObject* found = world().Find(kTestButtonObject);
  // The latest panel to awake sets the button for its whole world; when the object is not found,
  // the slot is cleared.
  TestButton(world()) = found ? found->GetComponent<engine::Button>() : nullptr;
}

void DRAFT::Start() {
  StartLines();
}

void DRAFT::StartLines() {
  engine::World& w = world();
  w.log().Info("WORKING PATH: " + w.device().persistentDataPath);
  w.log().Info("SCREEN: " +
               engine::JoinText(", ", w.device().screenWidth, w.device().screenHeight));
  const engine::Scene* active = w.scenes().GetActiveScene();
  w.log().Info("<<<<<<<<<<< SCENE: " + (active ? active->name() : std::string()));
  // An action with no effect; it only runs the delay mechanism.
  PerformWithDelay(kEmptyActionDelay, [] {});

  engine::JsonValue members = engine::JsonValue::object();
  members["a"] = 1;
  members["b"] = 2;
  members["c"] = 3;
  // The object is wrapped in an array so that the loop below goes through indexing as well as
  // member access.
  const engine::JsonValue holder = engine::JsonValue::array({members});
  for (const auto& [name, value] : engine::JsonView(holder)[0].Members())
    w.log().Info("JSON member " + name + ": " + value.ToJson());
  // A round trip: the numbers are written as JSON text, read back by JSONList and written again,
  // so the two log lines can be compared.
  const std::string listText = engine::WriteJson(engine::JsonValue::array({10, 11, 12}));
  w.log().Info("JSON: " + listText);
  const Utils::JSONList::Int list(listText);
  w.log().Info("JSONList: " + list.ToJSON());

  const std::int64_t now = Utils::UNIXTime::Now();
  w.log().Info("UNIX TIME: " + std::to_string(now));
  w.log().Info("LOCAL TIME: " + Utils::UNIXTime(now).ToString());
  const Utils::UNIXTime today = Utils::UNIXTime::Today();
  // Now() is called afresh here, so the seconds may differ from `now` above.
  w.log().Info("LOCAL TIME: " +
               engine::JoinText(", ", Utils::UNIXTime::Now(), today.hour(), today.minute()));
}

void DRAFT::Missing(const char* button, const std::string& what) {
  world().log().Warning(std::string("DRAFT.") + button + ": missing " + what);
}

// Logs under the name of the calling method and returns null, so callers only have to return.
engine::GameObject* DRAFT::Hud(const char* button) {
  engine::GameObject* hud = world().Find(kHudObject);
  if (!hud) Missing(button, std::string("'") + kHudObject + "'");
  return hud;
}

template <class Event>
void DRAFT::Raise(Event event) {
  // Both pointers are tested because these methods can be triggered in a scene where the game's
  // core objects are not set up. The warning names the event and not the calling method.
  if (!G::O || !G::O->EventsServer) {
    Missing(Event::kEventName.data(), "event bus");
    return;
  }
  G::O->EventsServer->Invoke(event);
}

void DRAFT::OpenTasksWnd() {
  engine::GameObject* hud = Hud("OpenTasksWnd");
  if (!hud) return;
  // Reports the template path, since a missing template is the failure assumed once the HUD has
  // been found.
  if (!TasksWndController::OpenUnder(world(), hud))
    Missing("OpenTasksWnd", std::string("'") + TasksWndController::kTemplatePath + "'");
}

void DRAFT::InvokeWaypointEvent() {
  Raise(WaypointEvent{.status = WaypointEvent::Status::Reached, .waypointID = 1, .characterID = 1});
}

void DRAFT::InvokeKillEvent() {
  Raise(HeroEvent{.status = HeroEvent::Status::Killer, .victimID = 1});
}

void DRAFT::LoadScene() {
  SceneLoading* loader = SceneLoading::Of(world());
  // Without a loader in the world the scene is left as it is and only a warning is written.
  if (!loader) {
    Missing("LoadScene", "scene loader");
    return;
  }
  loader->Load("SampleScene");
}

void DRAFT::Test(const std::string& s) {
  world().log().Info("TEST: " + s);
}

void DRAFT::ShowPopup() {
  Raise(PopupEvent{.action = PopupEvent::Actions::Request, .popupID = popupID});
}

void DRAFT::ZoneEvent() {
  // The leading :: is needed: inside this class the plain name ZoneEvent means this method and not
  // the event type.
  Raise(::ZoneEvent{.zonePointType = 2, .zonePointID = 12});
}

void DRAFT::HeroGetItemEvent() {
  Raise(HeroEvent{.status = HeroEvent::Status::GetItem, .value = 158});
}

void DRAFT::HeroGetMoneyEvent() {
  Raise(HeroEvent{.status = HeroEvent::Status::GetMoney, .value = 50});
}

void DRAFT::HeroGetXpEvent() {
  Raise(HeroEvent{.status = HeroEvent::Status::GetLevel, .value = 20});
}

void DRAFT::ShowCharactersTasks() {
  // The window is opened through the router, as its host has to set the character before the tasks
  // panel starts.
  CharTasksRouter* router = CharTasksRouter::Find(world());
  if (!router) {
    Missing("ShowCharactersTasks",
            std::string("router on '") + CharTasksRouter::kRouterObject + "'");
    return;
  }
  router->showCharTasksWindow(kCharacterKey);
}

void DRAFT::TestTransition() {
  // Each call creates a new object with its own CanvasGroup, so repeated runs do not disturb one
  // another.
  auto* group = world().CreateObject("TestTransition")->AddComponent<engine::CanvasGroup>();
  StartRoutine(Transition::Alpha(group, 1.0f, seconds));
}

void DRAFT::OnPopupEvent(PopupEvent& ev) {
  world().log().Info("POPUP EVENT " + std::to_string(ev.popupID));
}

void DRAFT::GotoDraftScene() {
  const engine::Scene* active = world().scenes().GetActiveScene();
  // Switches between the two draft scenes; from any other scene, or with none active, it goes to
  // DraftScene1.
  const bool fromFirst = active && active->name() == "DraftScene1";
  Utils::GoToScene(world(), fromFirst ? "DraftScene2" : "DraftScene1");
}

void DRAFT::ShowRateWindow() {
  engine::GameObject* hud = Hud("ShowRateWindow");
  if (!hud) return;
  // Checked before Instantiate so that an absent template is reported by its path.
  if (!world().resources().Contains(kRateWindow)) {
    Missing("ShowRateWindow", std::string("'") + kRateWindow + "'");
    return;
  }
  engine::GameObject* made = world().resources().Instantiate(kRateWindow, hud);
  // The success line is written only when the created object really has a Window to open.
  if (auto* window = made ? made->GetComponent<Window>() : nullptr) {
    window->Open();
    world().log().Info(std::string("DRAFT.ShowRateWindow: opened '") + kRateWindow + "'");
  }
}

void DRAFT::ShowRaidWindow() {
  // Fixed sample figures for the end of a raid; what appears on screen depends on the listeners of
  // the event.
  Raise(HeroEvent{.status = HeroEvent::Status::RaidEnded,
                  .money = 30,
                  .exp = 10,
                  .raidTime = 50,
                  .killedEnemies = 356,
                  .wastedHP = 250});
}

void DRAFT::ShowNoMoneyWindow(int mode) {
  engine::GameObject* hud = Hud("ShowNoMoneyWindow");
  if (!hud) return;
  if (!world().resources().Contains(kNoMoneyWindow)) {
    Missing("ShowNoMoneyWindow", std::string("'") + kNoMoneyWindow + "'");
    return;
  }
  world().resources().Instantiate(kNoMoneyWindow, hud);
  // The no-money window's controller, which opens in the mode, comes with that window.
  world().log().Info("DRAFT.ShowNoMoneyWindow: the no-money window would open in mode " +
                     std::to_string(mode));
}

void DRAFT::SendRequest() {
  if (!G::O || !G::O->HTTPClient) {
    Missing("SendRequest", "server client");
    return;
  }
  engine::World& w = world();
  // The callback captures the world and not `this`, so a reply does not touch the panel; the world
  // has to outlive the request. A reply without data is logged with an empty string.
  G::O->HTTPClient->SendRequest(
      "test", RequestData{{"test_string", "Zavek"}}, [&w](const ResponseData& reply) {
        w.log().Info(engine::JoinText(", ", "SendRequest reply", RequestStatusName(reply.status),
                                      reply.result, reply.data.value_or("")));
      });
}

void DRAFT::InitiateTutorial() {
  if (!G::O || !G::O->TutorialManager) {
    Missing("InitiateTutorial", "tutorial");
    return;
  }
  world().log().Info(std::string("DRAFT.InitiateTutorial: ") + TutorialManager::kReason);
  // Starts the same lesson as the tasks panel does, but at once and without its 0.1 s delay.
  G::O->TutorialManager->InitiateTraining(TutorialManager::kReason);
}
