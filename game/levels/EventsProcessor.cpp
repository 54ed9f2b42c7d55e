/*
 * Runs the staged scenes of several levels by turning bus events into timed sequences of camera
 * switches, animations, sounds and popups. Listeners compare the scene name and scenario,
 * waypoint, target or popup numbers and start a step; a step acts at once or schedules later ones
 * by name through Invoke. Update drives what moves frame by frame, gated by flags such as
 * isIntroActive. RestoreScene sets up what earlier progress had already changed. A sequence that
 * holds the player must reach the step that releases him.
 */
#include "game/levels/EventsProcessor.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/character/ThirdPersonInput.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/characters/LevelManifest.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/levels/GateCollide.h"

namespace {

// The animator's movement parameters that a held player must not keep.
constexpr std::array<const char*, 6> kMoveParameters = {
    "InputHorizontal",  "InputVertical",        "HorizontalVelocity",
    "VerticalVelocity", "InputHorizontalLocal", "InputVerticalLocal"};
// The barrels that guard the explodable wall.
constexpr std::array<std::string_view, 3> kWallBarrels = {"bomb_barrel_wall", "bomb_barrel_wall_1",
                                                          "bomb_barrel_wall_2"};
// The ride's train ends this far along minus x.
constexpr float kRideDistance = 105.0f;
// The basement's target whose completion lights the particles.
constexpr int kParticlesTarget = 40;

bool Is(const std::string& scene, const char* name) {
  return scene == name;
}

}  // namespace

EventsProcessor::EventsProcessor() {
  using E = EventsProcessor;
  // Timed calls name their step by string, as in Invoke("startIntro", introDelay), so the spelling
  // here and there must agree. A new step that is to be delayed needs its own entry.
  engine::Operations::Register("startScene", &E::startScene);
  engine::Operations::Register("startIntro", &E::startIntro);
  engine::Operations::Register("trainView", &E::trainView);
  engine::Operations::Register("endIntro", &E::endIntro);
  engine::Operations::Register("movePlayer", &E::movePlayer);
  engine::Operations::Register("rotateChar1", &E::rotateChar1);
  engine::Operations::Register("BlockPlayer", &E::BlockPlayer);
  engine::Operations::Register("UnblockPlayer", &E::UnblockPlayer);
  engine::Operations::Register("OpenGates", &E::OpenGates);
  engine::Operations::Register("TrainGate", &E::TrainGate);
  // This name leads to the int form, in which any value but 0 opens the gates.
  engine::Operations::Register("MedicalGates", &E::MedicalGatesByName);
  engine::Operations::Register("CameraShakeOn", &E::CameraShakeOn);
  engine::Operations::Register("CameraShakeOff", &E::CameraShakeOff);
  engine::Operations::Register("medicalStopShaking", &E::medicalStopShaking);
  engine::Operations::Register("vagonBossShow", &E::vagonBossShow);
  engine::Operations::Register("removeExtra", &E::removeExtra);
  engine::Operations::Register("vagonBossShowEnd", &E::vagonBossShowEnd);
  engine::Operations::Register("wormBossShow", &E::wormBossShow);
  engine::Operations::Register("wormBossRoar", &E::wormBossRoar);
  engine::Operations::Register("wormBossJump", &E::wormBossJump);
  engine::Operations::Register("wormBossHoleTo", &E::wormBossHoleTo);
  engine::Operations::Register("wormBossHide", &E::wormBossHide);
  engine::Operations::Register("StartTruck", &E::StartTruck);
  engine::Operations::Register("EndTruck", &E::EndTruck);
  engine::Operations::Register("EndTruckPopup", &E::EndTruckPopup);
  engine::Operations::Register("touchPlayerCamera", &E::touchPlayerCamera);
  engine::Operations::Register("changeLights", &E::changeLights);
  engine::Operations::Register("checkTrans", &E::checkTrans);
  engine::Operations::Register("autoWinMachinegun", &E::autoWinMachinegun);
  engine::Operations::Register("tramCheckComplete", &E::tramCheckComplete);
}

// ---- life

void EventsProcessor::Start() {
  if (EventsServer* bus = G::O ? G::O->EventsServer.get() : nullptr) {
    bus->AddListener(this, &EventsProcessor::zombieKill);
    bus->AddListener(this, &EventsProcessor::UpdateTasksOnTarget);
    bus->AddListener(this, &EventsProcessor::onTargetEvent);
    bus->AddListener(this, &EventsProcessor::waypointListener);
    bus->AddListener(this, &EventsProcessor::popupEventListener);
  } else {
    world().log().Error("EventsProcessor: no event bus; the staged scenes hear nothing");
  }
  if (engine::GameObject* camera = world().Find(kPlayerCamera)) playerCamera = camera;
  if (engine::GameObject* body = world().Find(kPlayerMain)) playerMain = body;
  // The train's resting place is recorded before it moves. TrainGate measures from it, also when
  // the level is entered after the ride and startScene never runs.
  if (train) vagonPosition = train->transform()->position();
  const engine::Scene* active = world().scenes().GetActiveScene();
  SceneName = active ? active->name() : std::string();
  // The player and camera may appear later than this object, so the search is repeated after 0.1,
  // 1.1 and 2.1 seconds. Each pass looks only for what is still missing.
  for (float delay : {0.1f, 1.1f, 2.1f}) Invoke("touchPlayerCamera", delay);
  // Needs SceneName, which is set just above, because it branches on the scene.
  RestoreScene();
}

void EventsProcessor::OnDestroy() {
  EventsServer* bus = G::O ? G::O->EventsServer.get() : nullptr;
  if (!bus) return;
  // Mirrors the listeners added in Start; one added there must be removed here too, or the bus
  // would keep a listener whose object is gone.
  bus->RemoveListener(this, &EventsProcessor::zombieKill);
  bus->RemoveListener(this, &EventsProcessor::UpdateTasksOnTarget);
  bus->RemoveListener(this, &EventsProcessor::onTargetEvent);
  bus->RemoveListener(this, &EventsProcessor::waypointListener);
  bus->RemoveListener(this, &EventsProcessor::popupEventListener);
}

void EventsProcessor::Update() {
  if (isTramActive) TramStep();
  FiringStep();
  if (isIntroActive) IntroStep();
}

void EventsProcessor::RestoreScene() {
  // Sets the lasting effects from stored progress instead of waiting for an event. The scenario
  // numbers repeat those in UpdateTasksOnTarget: 14 opens the medical gates, 15 closes them and 16
  // removes the railing. A change to one place belongs in the other.
  if (Is(SceneName, kBasement)) {
    DataManager* metrics = G::O ? G::O->Metrics.get() : nullptr;
    if (!metrics) return;
    for (const auto& row : metrics->GetTableData<MetricsTypes::Targets>()) {
      if (row->target_dict_id != kParticlesTarget || row->completed != 1 || !transParticles)
        continue;
      world().log().Info("transParticles STARTED " + transParticles->name());
      transParticles->SetActive(true);
    }
  } else if (Is(SceneName, kMedical)) {
    const int scenario = MainScenario();
    if (scenario == 14) MedicalGates(true);
    if (scenario == 15) MedicalGates(false);
    if (scenario == 16)
      if (engine::GameObject* railing = Wired(medicalPerila, "medicalPerila", "restore"))
        railing->SetActive(false);
  } else if (Is(SceneName, kStreet2)) {
    ShowDynamicSet(MainScenario());
  }
}

void EventsProcessor::touchPlayerCamera() {
  if (!playerMain) {
    if (engine::GameObject* body = world().Find(kPlayerMain)) {
      playerMain = body;
      playerController = body->GetComponent<engine::ThirdPersonController>();
    }
  }
  if (!playerCamera)
    if (engine::GameObject* camera = world().Find(kPlayerCamera)) playerCamera = camera;
  if (!playerManager) {
    // The live body: a recorded dead body carries the tag and the component too.
    for (engine::GameObject* body : world().FindGameObjectsWithTag(PlayerManager::kPlayerTag)) {
      auto* manager = body->GetComponent<PlayerManager>();
      if (manager && !manager->isDummy && body->name() != PlayerManager::kDeadBodyName) {
        playerManager = manager;
        break;
      }
    }
  }
}

int EventsProcessor::MainScenario() {
  return LevelManifest::MainScenario();
}

// ---- listeners

void EventsProcessor::UpdateTasksOnTarget(ScenarioEvent& ev) {
  world().log().Info("INTRO WAIT: " + std::to_string(ev.scenarioID) +
                     ", STATUS: " + std::string(EnumText(ev.phase)));
  // Only the beginning of a main scenario stages anything; other phases and types are just logged.
  if (ev.phase != ScenarioEvent::Phase::Began ||
      ev.scenarioType != ScenarioEvent::ScenarioType::Main)
    return;
  const int n = ev.scenarioID;
  if (Is(SceneName, kFirstLevel)) {
    if (n == 4) {
      startScene();
      // All delays count from now, not from the previous step. With introDelay 2, trainDelay 3,
      // introDuration 20 and introDelayAfter 1, the ride starts at 2 seconds, the train view comes
      // at 5 and the end at 23.
      Invoke("startIntro", introDelay);
      Invoke("trainView", introDelay + trainDelay);
      Invoke("endIntro", introDuration + introDelay + introDelayAfter);
    }
    if (n == 5) movePlayer();
    if (n == 2 && !machineFirstDone) {
      // A limit this high means that misses practically cannot lose this round. It is set before
      // the round starts.
      zombieMissedLimit = 1000;
      startMachinegun();
    }
    // From scenario 5 on the ride is over, so each later beginning puts the train at its end point
    // again. The position is absolute, which makes the repetition harmless.
    if (n >= 5) TrainGate();
  }
  if (Is(SceneName, kMedical)) {
    if (n == 14) MedicalGates(true);
    if (n == 15) MedicalGates(false);
    if (n == 16)
      if (engine::GameObject* railing = Wired(medicalPerila, "medicalPerila", "scenario 16"))
        railing->SetActive(false);
  }
  if (Is(SceneName, kStreet2)) {
    ShowDynamicSet(n);
    if (n == 20) StartTruck();
    if (n == 21)
      if (engine::GameObject* exit = Wired(exitZone, "exitZone", "scenario 21"))
        exit->SetActive(true);
  }
  if (Is(SceneName, kStreet3) && n == 28) StartTram();
}

void EventsProcessor::waypointListener(WaypointEvent& ev) {
  world().log().Info("waypointListener");
  if (ev.status != WaypointEvent::Status::Reached) return;
  const int id = ev.waypointID;
  // Bullets in flight after a loss count for nothing.
  const bool playing = ismachinegunShooting && gunActivated;
  if (Is(SceneName, kFirstLevel) && id == 50 && playing) {
    ++zombieMissed;
    world().log().Info("MISSED ZOMBIE " + std::to_string(zombieMissed) + " FROM " +
                       std::to_string(zombieMissedLimit) +
                       " CHARACTER ID: " + std::to_string(ev.characterID));
    world().log().Info("gun: miss " + std::to_string(zombieMissed) + "/" +
                       std::to_string(zombieMissedLimit));
    // The miss that reaches the limit already loses: with a limit of 3, the third one ends the
    // round.
    if (zombieMissed >= zombieMissedLimit) LoseMachinegun();
  }
  // No counting in this scene: the first arrival at the waypoint during play loses the round.
  if (Is(SceneName, kMedical) && id == 18 && playing) LoseMachinegun();
  // gatesOpen makes this happen once, however many characters reach the waypoint afterwards.
  if (Is(SceneName, kFirstLevel) && id == 104 && !gatesOpen && MainScenario() == 12) {
    OpenGates();
    gatesOpen = true;
  }
  if (Is(SceneName, kMedical) && id == 17 && !gatesOpen && MainScenario() == 14 &&
      !machineMedicalDone) {
    zombieMissedLimit = 1;
    startMachinegun();
  }
  if (Is(SceneName, kVagon) && id == 33 && !isBossShowed) {
    vagonBossShow();
    isBossShowed = true;
  }
  if (Is(SceneName, kStreet2) && id == 32 && !isBossShowed && MainScenario() == 17) {
    // The worm reveal, timed from here.
    Step("worm reveal");
    // The player is held from here until wormBossHide releases him at 14 seconds. The offsets
    // below all count from this moment: the worm rises at 3, roars at 5 and jumps at 10, and
    // wormBossJump adds the second hole at 10.5.
    BlockPlayer();
    Camera(introCamera, true);
    Camera(playerCamera, false);
    Sound("worm_appear");
    isBossShowed = true;
    Invoke("wormBossShow", 3.0f);
    Invoke("wormBossRoar", 5.0f);
    Invoke("wormBossJump", 10.0f);
    Invoke("wormBossHide", 14.0f);
  }
}

void EventsProcessor::zombieKill(HeroEvent& ev) {
  if (ev.status == HeroEvent::Status::Killer && ismachinegunShooting && gunActivated) CountKill();
  // One of the three barrels is enough to bring the wall down; the flag keeps the others from
  // replaying the animation and the popup.
  if (ev.status == HeroEvent::Status::BarrelExplode && !isWallDestroyed &&
      std::find(kWallBarrels.begin(), kWallBarrels.end(), ev.invokerName) != kWallBarrels.end())
    WallDown();
}

void EventsProcessor::WallDown() {
  Step("wall");
  engine::GameObject* wall = Wired(explodableWall, "explodableWall", "wall");
  if (!wall) return;
  if (auto* animator = wall->GetComponent<engine::Animator>()) animator->Play("wall-destroy");
  // Only the collider is removed, so the way is open while the wall object stays to play its
  // animation.
  if (auto* box = wall->GetComponent<engine::BoxCollider>()) world().Destroy(box);
  // Set after the wiring check, so a wall that is not set is reported again at the next barrel.
  isWallDestroyed = true;
  RequestPopup(90);
}

void EventsProcessor::onTargetEvent(TargetEvent& ev) {
  // Does during play what RestoreScene does at load for a target already completed.
  if (Is(SceneName, kBasement) && ev.targetID == kParticlesTarget &&
      ev.status == TargetEvent::Status::Completed && transParticles)
    transParticles->SetActive(true);
}

void EventsProcessor::popupEventListener(PopupEvent& ev) {
  // Closing popup 81 is the cue: the camera shakes for 3 seconds, then medicalStopShaking ends it
  // and requests popup 80.
  if (!Is(SceneName, kMedical) || ev.action != PopupEvent::Actions::Close || ev.popupID != 81)
    return;
  CameraShakeOn();
  Invoke("medicalStopShaking", 3.0f);
}

// ---- holding the player

void EventsProcessor::HoldPlayer(bool hold) {
  const char* step = hold ? "BlockPlayer" : "UnblockPlayer";
  // Fills references that are still empty, so a hold also works before the timed searches from
  // Start have run.
  touchPlayerCamera();
  engine::GameObject* body = Wired(playerMain, "playerMain", step);
  if (!body) return;
  if (auto* rigidbody = body->GetComponent<engine::Rigidbody>()) {
    if (hold) {
      // Speed is cleared while the body is still dynamic, before it turns kinematic, so no old
      // momentum is left for the release.
      rigidbody->SetVelocity({0.0f, 0.0f, 0.0f});
      rigidbody->SetAngularVelocity({0.0f, 0.0f, 0.0f});
    }
    rigidbody->SetIsKinematic(hold);
  }
  // Fetched anew from the body each time, since touchPlayerCamera sets the controller only when it
  // finds the body itself, and never the input.
  playerController = body->GetComponent<engine::ThirdPersonController>();
  playerInput = body->GetComponent<engine::ThirdPersonInput>();
  if (hold)
    if (auto* animator = body->GetComponent<engine::Animator>())
      for (const char* parameter : kMoveParameters) animator->SetFloat(parameter, 0.0f);
  auto logLock = [this] {
    world().log().Info("playerController.lockMovement: " +
                       engine::ToText(playerController && playerController->lockMovement));
  };
  logLock();
  if (playerController) {
    // Holds are not counted: one UnblockPlayer frees the player, however many BlockPlayer calls
    // came before. Overlapping sequences therefore release each other's hold.
    playerController->lockMovement = hold;
    if (hold) playerController->inputMagnitude = 0;
  }
  if (playerInput) playerInput->lockMovement = hold;
  if (playerManager) playerManager->examiningBody = hold;
  logLock();
  world().log().Info(hold ? "held" : "released");
}

void EventsProcessor::BlockPlayer() {
  HoldPlayer(true);
}

void EventsProcessor::UnblockPlayer() {
  HoldPlayer(false);
}

// ---- the opening ride

void EventsProcessor::startScene() {
  Step("startScene");
  world().log().Info("startScene");
  Camera(playerCamera, false);
  Camera(introCamera, true);
  if (train) vagonPosition = train->transform()->position();
}

void EventsProcessor::startIntro() {
  Step("startIntro");
  vagonXdelta = kRideDistance;
  // From the next Update on, this flag lets IntroStep move the train until endIntro or a missing
  // train clears it.
  isIntroActive = true;
  SimpleAudioManager* audio = G::O ? G::O->SimpleAudioManager.get() : nullptr;
  trainLoopSound = audio ? audio->PlayLoopSound("train_main") : nullptr;
}

void EventsProcessor::trainView() {
  Step("trainView");
  world().log().Info("trainView");
  Camera(playerCamera, false);
  Camera(introCamera, false);
  Camera(trainCamera, true);
  Sound("train_horn");
}

void EventsProcessor::endIntro() {
  Step("endIntro");
  world().log().Info("endIntro");
  // The ride ends by the timer, wherever the train stands. The flag goes first, so IntroStep no
  // longer moves it.
  isIntroActive = false;
  Camera(playerCamera, true);
  Camera(introCamera, false);
  Camera(trainCamera, false);
  if (engine::GameObject* tunnel = world().Find(kTunnelTrain))
    if (auto* box = tunnel->GetComponent<engine::BoxCollider>()) box->SetIsTrigger(false);
  StopLoop("train_main");
  RequestPopup(68);
}

void EventsProcessor::IntroStep() {
  engine::GameObject* moving = Wired(train, "train", "ride");
  if (!moving) {
    // Clearing the flag stops the ride and keeps the missing train from being reported every
    // frame.
    isIntroActive = false;
    return;
  }
  // With a duration of zero or less the division is skipped and the train goes straight to its end
  // point.
  float a = 1.0f;
  if (introDuration > 0) {
    const float p = introTime / introDuration;
    // Time runs at full rate up to three quarters of the ride and then slows down. The factor is 1
    // at p = 0.75, so there is no jump, 0.4 at p = 0.9 and close to 0 near the end, which makes
    // the train brake smoothly.
    introTime += world().time().deltaTime() * (p > 0.75f ? 4.0f * (1.0f - p) : 1.0f);
    a = std::min(introTime / introDuration, 1.0f);
  }
  engine::Vector3 offset{0.0f, 0.0f, 0.0f};
  if (a < 1.0f) {
    float amplitude = 0.02f;
    // A negative volume means that the loop's volume is left as it is.
    float volume = -1.0f;
    // The bands are tested from the last one back, so the first match is the right one. At a =
    // 0.85 the volume is 0.3, the shake is at most 0.01 and the stop sound plays; at a = 0.75 only
    // the volume changes.
    if (a > 0.9f) {
      volume = 0.2f;
      amplitude = 0.005f;
    } else if (a > 0.8f) {
      volume = 0.3f;
      amplitude = 0.01f;
      // The band lasts for many frames, so the flag lets the sound start only once.
      if (!stopPlayed) {
        stopPlayed = true;
        Sound("train_stop");
      }
    } else if (a > 0.7f) {
      volume = 0.4f;
    }
    // Sound off, a missing clip or a loop already running leave no source: the train still moves.
    if (volume >= 0 && trainLoopSound) trainLoopSound->volume = volume;
    engine::Random& random = world().random();
    offset.y = amplitude * random.Range(-1.0f, 1.0f);
    offset.z = amplitude * random.Range(-1.0f, 1.0f);
  }
  // Computed from the recorded start each frame, so the shake does not add up. With vagonXdelta at
  // 105, a = 0.5 puts the train 52.5 units along minus x.
  moving->transform()->SetPosition(
      {vagonPosition.x - vagonXdelta * a, vagonPosition.y + offset.y, vagonPosition.z + offset.z});
}

void EventsProcessor::movePlayer() {
  Step("movePlayer");
  PlaceAt("Waypoint60", 2.0f);
}

void EventsProcessor::rotateChar1() {
  Step("rotateChar1");
  if (engine::GameObject* body = Wired(playerMain, "playerMain", "rotateChar1"))
    body->transform()->SetRotation(engine::EulerToRotation({0.0f, -120.0f, 0.0f}));
}

void EventsProcessor::TrainGate() {
  Step("TrainGate");
  world().log().Info("TrainGate");
  // Measured from the recorded start and not from where the train is now: a start at x = 50 gives
  // -55 on every call.
  if (engine::GameObject* moving = Wired(train, "train", "TrainGate"))
    moving->transform()->SetPosition(vagonPosition + engine::Vector3{-kRideDistance, 0.0f, 0.0f});
  if (engine::GameObject* tunnel = world().Find(kTunnelTrain))
    if (auto* box = tunnel->GetComponent<engine::BoxCollider>()) box->SetIsTrigger(false);
  // The gates the train broke stay gone.
  for (GateCollide* gate : world().FindObjectsOfType<GateCollide>())
    gate->gameObject()->SetActive(false);
}

void EventsProcessor::OpenGates() {
  Step("OpenGates");
  engine::Animator* animator =
      bigGateObject ? bigGateObject->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  // Half speed is set before Play, so the whole opening runs slowly.
  animator->speed = 0.5f;
  animator->Play("open-close");
  Sound("gate_open");
}

void EventsProcessor::MedicalGatesByName(int isOpen) {
  MedicalGates(isOpen != 0);
}

void EventsProcessor::MedicalGates(bool isOpen) {
  Step(isOpen ? "MedicalGates open" : "MedicalGates closed");
  const char* step = "MedicalGates";
  // The collider and the closed model share one state and the open model has the opposite one.
  // Each field is checked by itself, so one that is not set does not stop the others.
  if (engine::GameObject* collider = Wired(medicalGatesCollider, "medicalGatesCollider", step))
    collider->SetActive(!isOpen);
  if (engine::GameObject* before = Wired(medicalGatesBefore, "medicalGatesBefore", step))
    before->SetActive(!isOpen);
  if (engine::GameObject* after = Wired(medicalGatesAfter, "medicalGatesAfter", step))
    after->SetActive(isOpen);
}

// ---- the medical shake

void EventsProcessor::CameraShakeOn() {
  Step("CameraShakeOn");
  if (auto* rig = playerCamera ? playerCamera->GetComponent<engine::ThirdPersonCamera>() : nullptr)
    rig->shake = true;
}

void EventsProcessor::CameraShakeOff() {
  Step("CameraShakeOff");
  if (auto* rig = playerCamera ? playerCamera->GetComponent<engine::ThirdPersonCamera>() : nullptr)
    rig->shake = false;
}

void EventsProcessor::medicalStopShaking() {
  Step("medicalStopShaking");
  CameraShakeOff();
  RequestPopup(80);
}

// ---- the carriage boss

void EventsProcessor::vagonBossShow() {
  Step("vagonBossShow");
  BlockPlayer();
  Camera(vagonBossCamera, true);
  Camera(playerCamera, false);
  engine::SceneLighting::Of(world()).SetReflectionIntensity(0.0f);
  ShowAll(guiControls, false);
  ShowAll(extraItems2, false);
  // At 3.4 seconds removeExtra brings back reflections and extraItems2 while the boss camera is
  // still on; 0.7 seconds later vagonBossShowEnd returns the player's camera, control and
  // interface.
  Invoke("removeExtra", 3.4f);
  Invoke("vagonBossShowEnd", 4.1f);
}

void EventsProcessor::removeExtra() {
  Step("removeExtra");
  ShowAll(extraItems, false);
  engine::SceneLighting::Of(world()).SetReflectionIntensity(1.0f);
  ShowAll(extraItems2, true);
}

void EventsProcessor::vagonBossShowEnd() {
  Step("vagonBossShowEnd");
  UnblockPlayer();
  Camera(vagonBossCamera, false);
  Camera(playerCamera, true);
  ShowAll(guiControls, true);
}

// ---- the giant worm

void EventsProcessor::wormBossShow() {
  Step("wormBossShow");
  const char* step = "wormBossShow";
  engine::GameObject* worm = Wired(sceneObject, "sceneObject", step);
  // Made active before its animation is started at the end of this step.
  if (worm) worm->SetActive(true);
  if (engine::GameObject* hole = Wired(wormFrom, "wormFrom", step)) hole->SetActive(true);
  // In this scene the train field holds the object that the worm's arrival throws aside; without a
  // rigidbody it just stays put.
  if (engine::GameObject* thrown = Wired(train, "train", step))
    if (auto* body = thrown->GetComponent<engine::Rigidbody>())
      body->AddExplosionForce(100.0f, {10.0f, 10.0f, 0.0f}, 15.0f);
  if (worm)
    if (auto* animator = worm->GetComponent<engine::Animator>()) animator->Play("Arise High");
}

void EventsProcessor::wormBossRoar() {
  Step("wormBossRoar");
  Sound("worm_roar");
  if (engine::GameObject* worm = Wired(sceneObject, "sceneObject", "wormBossRoar"))
    if (auto* animator = worm->GetComponent<engine::Animator>()) animator->Play("Roar Puke High");
}

void EventsProcessor::wormBossJump() {
  Step("wormBossJump");
  Sound("worm_appear");
  if (engine::GameObject* worm = Wired(sceneObject, "sceneObject", "wormBossJump"))
    if (auto* animator = worm->GetComponent<engine::Animator>())
      animator->Play("Go To Spawn Position High");
  Invoke("wormBossHoleTo", 0.5f);
}

void EventsProcessor::wormBossHoleTo() {
  Step("wormBossHoleTo");
  if (engine::GameObject* hole = Wired(wormTo, "wormTo", "wormBossHoleTo")) hole->SetActive(true);
}

void EventsProcessor::wormBossHide() {
  Step("wormBossHide");
  Camera(introCamera, false);
  Camera(playerCamera, true);
  if (engine::GameObject* worm = Wired(sceneObject, "sceneObject", "wormBossHide"))
    worm->SetActive(false);
  // Ends the hold that waypointListener began at the start of the reveal.
  UnblockPlayer();
  RequestPopup(91);
}

// ---- the truck run

void EventsProcessor::StartTruck() {
  Step("StartTruck");
  // Once triggers, these boxes no longer block movement. Empty entries and objects without a box
  // are passed over.
  for (const auto& item : extraItems)
    if (auto* box = item ? item->GetComponent<engine::BoxCollider>() : nullptr)
      box->SetIsTrigger(true);
  BlockPlayer();
  Camera(machinegunCamera, true);
  Camera(playerCamera, false);
  if (engine::GameObject* shown = Wired(truck, "truck", "StartTruck")) shown->SetActive(true);
  // The camera returns at 4.5 seconds, but the player stays held until EndTruckPopup at 6, which
  // also requests the popup.
  Invoke("EndTruck", 4.5f);
  Invoke("EndTruckPopup", 6.0f);
}

void EventsProcessor::EndTruck() {
  Step("EndTruck");
  Camera(machinegunCamera, false);
  Camera(playerCamera, true);
}

void EventsProcessor::EndTruckPopup() {
  Step("EndTruckPopup");
  UnblockPlayer();
  RequestPopup(92);
}

// ---- for outside callers

void EventsProcessor::changeLights() {
  for (const auto& holder : trainLights)
    if (auto* light = holder ? holder->GetComponent<engine::Light>() : nullptr)
      light->intensity = 1.0f;
}

void EventsProcessor::checkTrans() {
  if (!transParticles) return;
  auto report = [this](const engine::GameObject& object) {
    world().log().Info("transParticles CHECK " + object.name() +
                       " IS ACTIVE: " + engine::ToText(object.activeSelf()));
  };
  report(*transParticles);
  // Reports at most three children; with two, only those two, so GetChild is never asked for one
  // that does not exist.
  for (std::size_t i = 0; i < std::min<std::size_t>(3, transParticles->childCount()); ++i)
    report(*transParticles->GetChild(i));
}

// ---- helpers

void EventsProcessor::ShowDynamicSet(int scenario) {
  // Both sets are needed, because exactly one of them is shown: the first in scenario 19, the
  // second in every other. If either is missing, neither is touched.
  if (dynamicObjects.size() < 2 || !dynamicObjects[0] || !dynamicObjects[1]) {
    world().log().Error("EventsProcessor: dynamicObjects needs its two sets (object sets)");
    return;
  }
  dynamicObjects[0]->SetActive(scenario == 19);
  dynamicObjects[1]->SetActive(scenario != 19);
}

void EventsProcessor::Camera(const engine::Ref<engine::GameObject>& camera, bool on) {
  // An unset camera is skipped without a message, unlike the fields that go through Wired.
  if (!camera) return;
  camera->SetActive(on);
  world().log().Info("camera: " + camera->name() + (on ? " on" : " off"));
}

void EventsProcessor::ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects,
                              bool show) {
  for (const auto& object : objects)
    if (object) object->SetActive(show);
}

engine::GameObject* EventsProcessor::Wired(const engine::Ref<engine::GameObject>& field,
                                           const char* fieldName, const char* step) {
  // Gives the object, or logs which field is missing in which step and gives null. Callers test
  // the result, so the rest of a step still runs.
  if (field) return field.get();
  world().log().Error(std::string("EventsProcessor: ") + fieldName + " is not set (" + step + ")");
  return nullptr;
}

void EventsProcessor::RequestPopup(int popupID) {
  world().log().Info("popup requested: " + std::to_string(popupID));
  // Only asks for the popup through the bus; showing it is up to whoever listens. The request is
  // logged even when there is no bus.
  if (EventsServer* bus = G::O ? G::O->EventsServer.get() : nullptr)
    bus->Invoke(PopupEvent{.action = PopupEvent::Actions::Request, .popupID = popupID});
}

void EventsProcessor::Sound(const std::string& name) {
  if (SimpleAudioManager* audio = G::O ? G::O->SimpleAudioManager.get() : nullptr)
    audio->PlayOneShot(name);
}

void EventsProcessor::StopLoop(const std::string& name) {
  if (SimpleAudioManager* audio = G::O ? G::O->SimpleAudioManager.get() : nullptr)
    audio->StopLoopSound(name);
}

void EventsProcessor::PlaceAt(const char* objectName, float rise) {
  engine::GameObject* mark = world().Find(objectName);
  if (!mark) return;
  // The mark's name doubles as the step name in the error message. The rise is added to the mark's
  // height: a mark at y = 1 with a rise of 2 puts the player at y = 3.
  if (engine::GameObject* body = Wired(playerMain, "playerMain", objectName))
    body->transform()->SetPosition(mark->transform()->position() +
                                   engine::Vector3{0.0f, rise, 0.0f});
}

void EventsProcessor::Step(std::string_view step) {
  world().log().Info("staged scene: " + std::string(step));
}
