#pragma once

// EventsProcessor: the staged moments of the story levels, one per level scene
// that has any, with its scene objects wired as a scene editor would. It hears
// the story on the event bus (hero, scenario, target, waypoint and popup
// events) and recognises its moments by the active scene's name with a main
// scenario, a waypoint, a target, a popup or a kill; then it runs a fixed
// script of camera switches, animations, sounds, delayed steps and popup
// requests. A scene entered again is put back where the story stands, from
// the metrics database, when the component starts.
//
// The staged scenes: the opening train ride of "SampleScene" and its broken
// tunnel gates, the big gate, the medical gates, railing and camera shake of
// "MedicineAria", the carriage-boss reveal of "Vagon", the giant worm and the
// truck run of "Street-part2", the wall that barrels bring down, the
// basement's particles; and two touch games played through ScreenSwipe: the
// machine gun (drag to aim, hold to fire, kill the zombies before they get
// through) and the tram of "Street-part3" (a handle in the bottom-right
// corner, stop inside the window near the end of the track). The games live
// in EventsProcessorGames.cpp.
//
// Every step of a script is an operation by name (Operations.h), so a delayed
// call, an animation event or an editor binding reaches it: Invoke("trainView",
// 2.6f). A step whose scene object is not wired logs one error naming the
// field and the step and does nothing more; outside wiring never dereferences
// a missing object.
//
// The run's log shows each step as "staged scene: <step>", the holds as "held" and
// "released", each camera switch as "camera: <object> on|off", each popup asked
// for as "popup requested: <id>", and the games' progress as "gun: ..." and
// "tram: ..." lines.
//
// The once-only flags live as long as the component, that is until its scene
// goes; pending delayed steps and bullet routines end with it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MegaBehavior.h"
#include "game/events/HeroEvent.h"
#include "game/events/PopupEvent.h"
#include "game/events/ScenarioEvent.h"
#include "game/events/TargetEvent.h"
#include "game/events/WaypointEvent.h"

namespace engine {
class Animator;
class ThirdPersonController;
class ThirdPersonInput;
}  // namespace engine

class PlayerManager;

class EventsProcessor : public MegaBehavior {
 public:
  // The scenes that hold staged scenes.
  static constexpr const char* kFirstLevel = "SampleScene";
  static constexpr const char* kMedical = "MedicineAria";
  static constexpr const char* kStreet2 = "Street-part2";
  static constexpr const char* kStreet3 = "Street-part3";
  static constexpr const char* kVagon = "Vagon";
  static constexpr const char* kBasement = "Basement";
  // The player's body and its third-person camera object.
  static constexpr const char* kPlayerMain = "PlayerMain";
  static constexpr const char* kPlayerCamera = "ThirdPersonCamera";
  // The tunnel's second train, whose box stops being a trigger after the ride.
  static constexpr const char* kTunnelTrain = "tunnel_train (1)";
  static constexpr const char* kGunLoop = "machinegun-loop";

  // ---- scene objects and templates (editor-set)
  engine::Ref<engine::GameObject> playerCamera;
  engine::Ref<engine::GameObject> playerMain;
  engine::Ref<engine::GameObject> introCamera;
  engine::Ref<engine::GameObject> machinegunCamera;
  engine::Ref<engine::GameObject> machinegunObject;
  engine::Ref<engine::GameObject> trainCamera;
  // The ride's train, the tram, or the body the worm throws, per scene.
  engine::Ref<engine::GameObject> train;
  engine::Ref<engine::GameObject> truck;
  engine::Ref<engine::GameObject> ScreenSwipe;
  std::vector<engine::Ref<engine::GameObject>> trainLights;
  engine::Ref<engine::TextGraphic> zombieCounter;
  engine::Ref<engine::GameObject> vagonBossCamera;
  engine::Ref<engine::GameObject> exitZone;
  // The on-screen controls, hidden while a staged scene holds the player.
  std::vector<engine::Ref<engine::GameObject>> guiControls;
  std::vector<engine::Ref<engine::GameObject>> extraItems;
  std::vector<engine::Ref<engine::GameObject>> extraItems2;
  std::shared_ptr<engine::Template> bulletPrefab;
  std::shared_ptr<engine::Template> bulletShellPrefab;
  engine::Ref<engine::GameObject> transParticles;
  engine::Ref<engine::GameObject> blockMachinegun;
  engine::Ref<engine::GameObject> bigGateObject;
  engine::Ref<engine::GameObject> explodableWall;
  // The giant worm of the worm reveal, and the holes it comes out of and dives into.
  engine::Ref<engine::GameObject> sceneObject;
  engine::Ref<engine::GameObject> wormFrom;
  engine::Ref<engine::GameObject> wormTo;
  // The two object sets of the second street; elements 0 and 1.
  std::vector<engine::Ref<engine::GameObject>> dynamicObjects;
  engine::Ref<engine::GameObject> medicalGatesCollider;
  engine::Ref<engine::GameObject> medicalGatesBefore;
  engine::Ref<engine::GameObject> medicalGatesAfter;
  engine::Ref<engine::GameObject> medicalPerila;
  engine::Ref<engine::GameObject> tramHandle;

  // ---- state
  bool gunActivated = false;
  bool gatesOpen = false;
  bool isBossShowed = false;
  float currentTramAnimationSpeed = 0;
  float currentTramAnimationPosition = 0;
  bool isTramActive = false;
  bool isWallDestroyed = false;
  bool isTramChecking = false;
  bool isTramFailed = false;
  std::string SceneName;
  engine::Vector3 startEulerMachinegun{0.0f, 0.0f, 0.0f};
  bool isIntroActive = false;
  bool ismachinegunShooting = false;
  engine::Ref<engine::AudioSource> trainLoopSound;
  int zombieLeft = 10;
  int zombieMissed = 0;
  int zombieMissedLimit = 4;
  float tramMoveRate = 0;
  float tramMoveRatePrev = 0;
  engine::Ref<engine::ThirdPersonController> playerController;
  engine::Ref<engine::ThirdPersonInput> playerInput;
  engine::Ref<PlayerManager> playerManager;
  float introDuration = 6;
  float trainDelay = 2.6f;
  float introTime = 0;
  float introDelay = 2;
  float introDelayAfter = 2.5f;
  float vagonXdelta = 42;
  bool stopPlayed = false;
  engine::Vector3 vagonPosition{0.0f, 0.0f, 0.0f};
  float machineGunTime = 0;
  float machineGunStartX = 0;
  float machineGunStartY = 0;
  float machineGunMaxX = 21;
  float machineGunMinX = -12;
  float machineGunMaxY = 22;
  float machineGunMinY = -10;
  float machineGunInputX = 0;
  float machineGunInputY = 0;
  float machineGunShiftX = 0;
  float machineGunShiftY = 0;
  float machineGunBulletDelay = 0.15f;
  float swipeMultX = 0.06f;
  float swipeMultY = 0.04f;
  bool isMachinegunSwipeActive = false;
  bool isTramSwipeActive = false;
  bool machineMedicalDone = false;
  bool machineFirstDone = false;

  EventsProcessor();

  // ---- listeners
  void zombieKill(HeroEvent& ev);
  void UpdateTasksOnTarget(ScenarioEvent& ev);
  void onTargetEvent(TargetEvent& ev);
  void waypointListener(WaypointEvent& ev);
  void popupEventListener(PopupEvent& ev);

  // ---- the steps of the scripts
  void startScene();
  void startIntro();
  void trainView();
  void endIntro();
  void movePlayer();
  void rotateChar1();
  // Holds the player still: its body kinematic and at rest, both movement
  // locks on, the animator's movement parameters at 0, and `examiningBody`
  // set so that the body does not let itself go. UnblockPlayer undoes it.
  void BlockPlayer();
  void UnblockPlayer();
  void OpenGates();
  void TrainGate();
  void MedicalGates(bool isOpen);
  void CameraShakeOn();
  void CameraShakeOff();
  void medicalStopShaking();
  void vagonBossShow();
  void removeExtra();
  void vagonBossShowEnd();
  void wormBossShow();
  void wormBossRoar();
  void wormBossJump();
  void wormBossHoleTo();
  void wormBossHide();
  void StartTruck();
  void EndTruck();
  void EndTruckPopup();
  void touchPlayerCamera();
  // For outside callers (an animation event, an editor binding): every train light at 1.
  void changeLights();
  // For outside callers: logs whether the basement's particles and their first children are on.
  void checkTrans();

  // ---- the machine gun (EventsProcessorGames.cpp)
  void startMachinegun();
  // The game is won.
  void stopMachinegun();
  // The first level's win by time, 40 s after the start.
  void autoWinMachinegun();
  void HorizontalSwipeStarted();
  void HorizontalSwipeDetected();
  void HorizontalSwipeEnded();
  // One bullet: it leaves the gun after `delay` and 0.2 s more, flies 1.5
  // units a frame toward its target for at most 3 s, and the routine ends
  // 0.5 s after the bullet is gone.
  engine::Routine FireBullet(engine::Vector3 to, bool hasEnemyToAttack, float delay);

  // ---- the tram (EventsProcessorGames.cpp)
  void StartTram();
  void StopTram();
  void tramCheckComplete();
  void TramSwipeStarted();
  void TramSwipeDetected();
  void TramSwipeEnded();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The player is held (or released); the movement locks of both.
  void HoldPlayer(bool hold);
  // The opening ride's train, once a frame while it moves.
  void IntroStep();
  // The tram and the gun's firing, once a frame (EventsProcessorGames.cpp).
  void TramStep();
  void FiringStep();
  // Logs the drag so far and gives the aim offsets it makes (yaw, pitch), each within its bounds.
  engine::Vector2 DragAim();
  // The machine-gun game is lost: the player dies.
  void LoseMachinegun();
  // A kill while the game runs.
  void CountKill();
  // Shows or hides the object, logging "camera: <name> on|off" for cameras.
  void Camera(const engine::Ref<engine::GameObject>& camera, bool on);
  // Shows or hides every object of the list.
  static void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show);
  // MedicalGates by name: a call by name carries a number, 0 for closed.
  void MedicalGatesByName(int isOpen);
  // The field's object, or none after an error line naming the field and the step.
  engine::GameObject* Wired(const engine::Ref<engine::GameObject>& field, const char* fieldName,
                            const char* step);
  // Raises PopupEvent Request.
  void RequestPopup(int popupID);
  void Sound(const std::string& name);
  void StopLoop(const std::string& name);
  // Places the player's body at the named object's position raised by `rise`.
  void PlaceAt(const char* objectName, float rise);
  // Logs "staged scene: <step>".
  void Step(std::string_view step);
  // The active scene's main scenario from the metrics database.
  static int MainScenario();
  // The state the story has reached, put back at start.
  void RestoreScene();
  void ShowDynamicSet(int scenario);
  void WallDown();
  // The tram animator's progress on its first layer, capped at 1.
  float TramProgress() const;

  // Seconds since the last "tram: progress" line.
  float tramReportTimer_ = 0;
};
