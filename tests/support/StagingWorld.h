#pragma once

// The staged scenes' test levels, on the player tests' small level
// (PlayerTestWorld.h): a scene of a given name ("SampleScene", "MedicineAria",
// "Vagon", "Street-part2", "Street-part3", "Basement"), loaded beside the
// start-up scene and made active, holding one EventsProcessor wired to every
// object any of those scenes would give it, so that one fixture serves every
// scene's rows:
//   - the cameras "IntroCamera", "MachinegunCamera", "TrainCamera" and
//     "VagonBossCamera" (off), and two on-screen controls;
//   - the train "tunnel_train" at (0, 0, 0) with a kinematic body and a box,
//     "tunnel_train (1)" whose box is a trigger, two tunnel gates across the
//     train's way ("TunnelGate20" and "TunnelGate60": a trigger box, a kinematic
//     body and GateCollide), the waypoints 48, 50, 60, 74
//     and 104 as plain marks, the big gate and the explodable wall with their
//     animators (the wall with a box), and the basement's particles (off, three
//     children);
//   - the machine gun at (0, 1, 0) facing +z, its inactive "ScreenSwipe"
//     holder, the counter text, the bullet template (a kinematic body and the
//     projectile component, like the creatures' shots) and the gun blocker;
//   - the medical gates' collider, closed and open looks and the railing;
//   - the second street's two object sets, the truck, two passable items with
//     boxes, the exit zone, the worm with its animator and its two holes; the
//     tram of the third street has the one non-looping 20 s state "Move" and
//     the handle under "GUI Layer".
// In "Street-part2" the train is the body the worm throws: a moving body at
// (4, 10, 0) without gravity, level with the blast and within its reach.
// The player is made before the staged scenes unless the test says otherwise.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/ExplodingProjectile.h"
#include "game/data/MetricsTypes.h"
#include "game/levels/EventsProcessor.h"
#include "game/levels/GateCollide.h"
#include "game/levels/ScreenSwipe.h"
#include "support/PlayerTestWorld.h"

namespace setpiece_test {

// The sounds the staged scenes play.
inline const std::vector<std::string>& StagedSceneSounds() {
  static const std::vector<std::string> names = {"train_main",      "train_horn",    "train_stop",
                                                 "gate_open",       "worm_appear",   "worm_roar",
                                                 "machinegun-loop", "train_gate_hit"};
  return names;
}

inline engine::AnimatorState Clip(const std::string& name, float length, bool loop) {
  engine::AnimatorState s;
  s.name = name;
  s.clip.name = name;
  s.clip.length = length;
  s.clip.loop = loop;
  return s;
}

// One layer of the given states; the first is the default.
inline std::shared_ptr<const engine::AnimatorController> Controller(
    std::vector<engine::AnimatorState> states) {
  auto made = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.states = std::move(states);
  made->layers.push_back(layer);
  return made;
}

class StagingWorld : public body_test::PlayerWorld {
 public:
  static constexpr engine::Vector3 kGunAt{0.0f, 1.0f, 0.0f};
  static constexpr const char* kBullet = "Test/GunBullet";

  EventsProcessor* set = nullptr;
  engine::GameObject* gun = nullptr;
  engine::GameObject* swipe = nullptr;
  engine::GameObject* tram = nullptr;

  void SetUp() override {
    PlayerWorld::SetUp();
    SimpleAudioManager& audio = *G::O->SimpleAudioManager;
    for (const std::string& name : StagedSceneSounds())
      audio.clipLinks.emplace(name, engine::AudioClip::Make(name, 0.5f));
    world.resources().RegisterTemplate(kBullet, [](engine::World& w, engine::GameObject* p) {
      engine::GameObject* shot = w.CreateObject("GunBullet", p);
      shot->SetLayer(ExplodingProjectile::kIgnoredLayer);
      shot->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
      shot->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      shot->AddComponent<ExplodingProjectile>();
      return shot;
    });
  }

  // The stored main scenario.
  void Story(int mainScenario) { metrics().SetVariable("main_scenario_id", mainScenario); }

  // Loads the scene `name` beside the start-up scene, makes it active and
  // builds its objects, the player first unless `withPlayer` is false; the
  // staged scenes start at the next frame.
  EventsProcessor* Open(const std::string& name, bool withPlayer = true) {
    world.scenes().Register(name, [](engine::World&, engine::Scene&) {});
    engine::Scene* scene = world.scenes().LoadScene(name, engine::LoadMode::Additive);
    world.scenes().SetActiveScene(scene);
    if (withPlayer) Player({0.0f, 0.0f, -5.0f});
    set = Build([&] { return Wire(name); });
    return set;
  }

  engine::GameObject* Object(const std::string& name, const engine::Vector3& at = {},
                             bool active = true, engine::GameObject* parent = nullptr) {
    engine::GameObject* made = world.CreateObject(name, parent);
    made->transform()->SetPosition(at);
    made->SetActive(active);
    return made;
  }

  engine::GameObject* CameraObject(const std::string& name) {
    engine::GameObject* made = Object(name, {}, false);
    made->AddComponent<engine::Camera>();
    return made;
  }

  engine::Animator* Animated(engine::GameObject* object,
                             std::vector<engine::AnimatorState> states) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(Controller(std::move(states)));
    return animator;
  }

  EventsProcessor* Wire(const std::string& scene) {
    // Added first, so that its per-frame step comes before that of the staged scenes.
    swipe = Object("ScreenSwipe", {}, scene == EventsProcessor::kStreet3);
    auto* swiper = swipe->AddComponent<ScreenSwipe>();
    engine::GameObject* holder = Object("EventsProcessor");
    auto* e = holder->AddComponent<EventsProcessor>();
    e->introCamera = CameraObject("IntroCamera");
    e->machinegunCamera = CameraObject("MachinegunCamera");
    e->trainCamera = CameraObject("TrainCamera");
    e->vagonBossCamera = CameraObject("VagonBossCamera");
    e->guiControls = {Object("AttackButton"), Object("ThrowButton")};

    tram = Object("tunnel_train", scene == EventsProcessor::kStreet2
                                      ? engine::Vector3{4.0f, 10.0f, 0.0f}
                                      : engine::Vector3{});
    if (scene == EventsProcessor::kStreet3) {
      Animated(tram, {Clip("Move", 20.0f, false)})->SetEnabled(false);
    } else {
      tram->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 3.0f, 10.0f});
      auto* rigidbody = tram->AddComponent<engine::Rigidbody>();
      rigidbody->SetIsKinematic(scene != EventsProcessor::kStreet2);
      rigidbody->SetUseGravity(false);
    }
    e->train = tram;
    engine::GameObject* second = Object(EventsProcessor::kTunnelTrain, {-40.0f, 0.0f, 10.0f});
    second->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // Two tunnel gates across the ride's way.
    for (float x : {-20.0f, -60.0f}) {
      engine::GameObject* gate =
          Object("TunnelGate" + std::to_string(static_cast<int>(-x)), {x, 1.5f, 0.0f});
      auto* box = gate->AddComponent<engine::BoxCollider>();
      box->SetSize({1.0f, 3.0f, 6.0f});
      box->SetIsTrigger(true);
      gate->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      gate->AddComponent<GateCollide>();
    }
    for (int n : {48, 50, 60, 74, 104})
      Object("Waypoint" + std::to_string(n), {static_cast<float>(n), 0.0f, 3.0f});
    e->bigGateObject = Object("BigGate");
    Animated(e->bigGateObject.get(), {Clip("closed", 1.0f, true), Clip("open-close", 2.0f, false)});
    e->explodableWall = Object("ExplodableWall");
    Animated(e->explodableWall.get(),
             {Clip("wall", 1.0f, true), Clip("wall-destroy", 2.0f, false)});
    e->explodableWall->AddComponent<engine::BoxCollider>();
    e->transParticles = Object("TransParticles", {}, false);
    for (int i = 0; i < 3; ++i)
      Object("Particles" + std::to_string(i), {}, true, e->transParticles.get());

    gun = Object("Machinegun", kGunAt);
    e->machinegunObject = gun;
    swiper->eventsProcessor = e;
    e->ScreenSwipe = swipe;
    e->zombieCounter = Object("ZombieCounter")->AddComponent<engine::Text>();
    e->bulletPrefab = world.resources().LoadTemplate(kBullet);
    e->blockMachinegun = Object("BlockMachinegun", {}, false);

    e->medicalGatesCollider = Object("MedicalGatesCollider");
    e->medicalGatesBefore = Object("MedicalGatesBefore");
    e->medicalGatesAfter = Object("MedicalGatesAfter", {}, false);
    e->medicalPerila = Object("medicalPerila");

    e->dynamicObjects = {Object("DynamicSet19"), Object("DynamicSetOther")};
    e->truck = Object("truck", {}, false);
    for (const char* name : {"Car", "Crate"}) {
      engine::GameObject* item = Object(name, {}, scene != EventsProcessor::kStreet3);
      item->AddComponent<engine::BoxCollider>();
      e->extraItems.push_back(item);
    }
    e->extraItems2 = {Object("VagonDoor")};
    e->exitZone = Object("ExitZone", {}, false);
    e->sceneObject = Object("GiantWorm", {}, false);
    Animated(e->sceneObject.get(),
             {Clip("Idle", 1.0f, true), Clip("Arise High", 1.0f, false),
              Clip("Roar Puke High", 3.0f, false), Clip("Go To Spawn Position High", 2.0f, false)});
    e->wormFrom = Object("WormFrom", {}, false);
    e->wormTo = Object("WormTo", {}, false);
    engine::GameObject* gui = Object("GUI Layer");
    e->tramHandle = Object("tramHandle", {}, true, gui);
    return e;
  }

  // ---- the pointer
  engine::ScriptedInput& Pointer() { return engine::Input::Of(world).Script(); }

  // Events raised as the story would.
  void Begin(int scenario, ScenarioEvent::ScenarioType type = ScenarioEvent::ScenarioType::Main,
             ScenarioEvent::Phase phase = ScenarioEvent::Phase::Began) {
    Raise(ScenarioEvent{.phase = phase, .scenarioID = scenario, .scenarioType = type});
  }
  void Reach(int waypoint, int character = 0) {
    Raise(WaypointEvent{.status = WaypointEvent::Status::Reached,
                        .waypointID = waypoint,
                        .characterID = character});
  }
  void Kill() { Raise(HeroEvent{.status = HeroEvent::Status::Killer}); }

  // The popups requested so far, in order.
  std::vector<int> Popups() const {
    std::vector<int> ids;
    for (const PopupEvent& ev : events->popups)
      if (ev.action == PopupEvent::Actions::Request) ids.push_back(ev.popupID);
    return ids;
  }
  // Whether the object of that name, active or not, is on by its own flag.
  bool On(const std::string& name) {
    engine::GameObject* found = FindAny(name);
    return found && found->activeSelf();
  }
  engine::GameObject* FindAny(const std::string& name) {
    for (engine::Transform* t : world.FindObjectsOfType<engine::Transform>(true))
      if (t->gameObject()->name() == name) return t->gameObject();
    return nullptr;
  }
  // Steps frames until `seconds` of game time have passed since now.
  void For(float seconds) {
    const float until = world.time().time() + seconds;
    while (world.time().time() < until - 1e-4f) world.Step(testing_support::kTestFrameTime);
  }
};

}  // namespace setpiece_test
