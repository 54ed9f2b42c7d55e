// The staged scenes' furniture of LevelBuilder: the component, its cameras, the
// machine gun and the tram.

#include <memory>
#include <string>

#include "content/scenes/LevelBuilder.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/MapPins.h"
#include "game/levels/EventsProcessor.h"
#include "game/levels/ScreenSwipe.h"

namespace {

// Seconds of the tram's ride along its track.
constexpr float kTramRide = 20.0f;

// The controller is built on the first call and shared by every later caller. It is handed out as
// const because a change would reach all trams that use it.
std::shared_ptr<const engine::AnimatorController> TramController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "Tram";
    engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    engine::AnimatorState ride;
    ride.name = "tram_move";
    ride.clip.name = "tram_move";
    ride.clip.length = kTramRide;
    // The ride plays once; with looping on, the tram would jump back to the start of its track
    // after 20 seconds.
    ride.clip.loop = false;
    layer.states.push_back(ride);
    made->layers.push_back(layer);
    return made;
  }();
  return controller;
}

// An interface object under the HUD, which the HUD must already hold.
engine::GameObject* UnderHud(engine::World& world, const std::string& name) {
  engine::GameObject* hud = world.Find(MapPins::kHudObject);
  return world.CreateObject<engine::RectTransform>(name, hud);
}

}  // namespace

// The swipe and the EventsProcessor refer to each other, so both must exist before either is
// wired. They sit on separate objects, so switching the swipe's holder off leaves the
// EventsProcessor active.
EventsProcessor* LevelBuilder::StagedScenes(bool swipeActive) {
  engine::GameObject* holder = world_.CreateObject("ScreenSwipe");
  auto* swipe = holder->AddComponent<ScreenSwipe>();
  auto* set = world_.CreateObject("EventsProcessor")->AddComponent<EventsProcessor>();
  swipe->eventsProcessor = set;
  holder->SetActive(swipeActive);
  set->ScreenSwipe = holder;
  // The buttons are looked up by name at this moment and a missing one is skipped, so the HUD has
  // to be built before this call for them to land in guiControls.
  for (const char* control : {"AttackButton", "ThrowButton"})
    if (engine::GameObject* button = world_.Find(control)) set->guiControls.push_back(button);
  return set;
}

// The camera has no parent and is returned switched off, so it does not draw over the level's own
// view. Whoever plays the scene has to activate it.
engine::GameObject* LevelBuilder::StagedSceneCamera(const std::string& name,
                                                    const engine::Vector3& position, float yaw) {
  engine::GameObject* eye = world_.CreateObject(name);
  eye->transform()->SetPositionAndRotation(position, engine::AngleAxis(yaw, engine::kUp));
  eye->AddComponent<engine::Camera>();
  eye->SetActive(false);
  return eye;
}

// Fills the machine gun's fields of `set`, which must already exist, usually from StagedScenes.
// The HUD has to stand as well, because the counter is placed under it.
void LevelBuilder::MachineGun(EventsProcessor& set, const engine::Vector3& position, float yaw) {
  const engine::Quaternion facing = engine::AngleAxis(yaw, engine::kUp);
  engine::GameObject* gun = world_.CreateObject("Machinegun");
  gun->transform()->SetPositionAndRotation(position, facing);
  gun->AddComponent<engine::MeshRenderer>();
  set.machinegunObject = gun;
  // The offset is turned by the gun's facing, so the camera stays 1.5 behind and 0.6 above it in
  // every direction. For a gun at the origin that is z -1.5 at yaw zero and z +1.5 after half a
  // turn.
  set.machinegunCamera = StagedSceneCamera(
      "MachinegunCamera", position + facing * engine::Vector3{0.0f, 0.6f, -1.5f}, yaw);
  engine::GameObject* blocker = world_.CreateObject("BlockMachinegun");
  blocker->transform()->SetPosition(position);
  // The blocker stands on the gun's own spot and starts inactive, so it has no effect until it is
  // switched on.
  blocker->SetActive(false);
  set.blockMachinegun = blocker;
  engine::GameObject* counter = UnderHud(world_, "ZombieCounter");
  set.zombieCounter = counter->AddComponent<engine::Text>();
  // The bullet is looked up by the path under which RegisterLevelTemplates adds it, so that
  // registration has to come first.
  set.bulletPrefab = world_.resources().LoadTemplate(LevelTemplatePaths::kBullet);
}

void LevelBuilder::Tram(EventsProcessor& set, const engine::Vector3& position) {
  engine::GameObject* tram = world_.CreateObject("Tram");
  tram->transform()->SetPosition(position);
  tram->AddComponent<engine::MeshRenderer>();
  auto* animator = tram->AddComponent<engine::Animator>();
  animator->SetController(TramController());
  // With the animator off the tram stands still; the 20-second ride waits until other code enables
  // it.
  animator->SetEnabled(false);
  set.train = tram;
  // The camera is placed once from the tram's starting position and is not its child, so the ride
  // does not carry it along.
  set.trainCamera =
      StagedSceneCamera("TrainCamera", position + engine::Vector3{0.0f, 2.5f, 1.0f}, 0.0f);
  set.tramHandle = UnderHud(world_, "tramHandle");
}
