// The two touch games of EventsProcessor: the machine gun and the tram.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/characters/ExplodingProjectile.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/events/EventsServer.h"
#include "game/events/UseWeaponEvent.h"
#include "game/levels/EventsProcessor.h"

namespace {

// The tram's handle: where it sits, how far a drag reaches full power, the
// screen height its numbers are for, and the travel of the handle object.
constexpr float kHandleLine = 290.0f;
// Full power needs a drag of this length from the handle line, measured after the pointer has been
// scaled to the 1536-high screen.
constexpr float kHandleReach = 150.0f;
constexpr float kHandleScreen = 1536.0f;
constexpr float kHandleTravel = 154.0f;
// The tram's window to stop in, and the wait before the check.
constexpr float kCheckFrom = 0.89f;
// Reaching this mark fails the run in TramStep, so a good stop lies from 0.89 up to just below
// 0.95.
constexpr float kFailFrom = 0.95f;
constexpr float kCheckDelay = 1.5f;
// A bullet's flight: units a frame, seconds of life, how far ahead it aims.
constexpr float kBulletStep = 1.5f;
constexpr float kBulletLife = 3.0f;
constexpr float kAimAhead = 13.0f;

// Two decimals for the log lines, so 3.14159 gives "3.14". snprintf cuts what does not fit in the
// buffer, so a huge value is shortened and cannot overrun it.
std::string Fixed(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

}  // namespace

// ---- the machine gun

void EventsProcessor::startMachinegun() {
  engine::Log& log = world().log();
  log.Info("startMachinegun");
  touchPlayerCamera();
  // Set until the game is won or lost. autoWinMachinegun reads it to tell whether there is still a
  // game to win by time.
  gunActivated = true;
  zombieMissed = 0;
  log.Info("startMachinegun 1");
  Camera(playerCamera, false);
  Camera(machinegunCamera, true);
  if (blockMachinegun) blockMachinegun->SetActive(true);
  log.Info("startMachinegun 2");
  // The zombie count and the aim limits belong to the scene. If neither this branch nor the
  // medical one applies, they keep the values they already had.
  if (world().Find("Waypoint74") && SceneName == kFirstLevel) {
    zombieLeft = 8;
    machineGunMinX = -12;
    machineGunMaxX = 21;
    machineGunMinY = -10;
    machineGunMaxY = 22;
    PlaceAt("Waypoint74", 0.0f);
    // The win by time, for a player who has not reached the kill count by then. The medical branch
    // below starts no such timer.
    Invoke("autoWinMachinegun", 40.0f);
  }
  log.Info("startMachinegun 3");
  if (SceneName == kMedical) {
    zombieLeft = 20;
    machineGunMinX = -25;
    machineGunMaxX = 25;
    machineGunMinY = -20;
    machineGunMaxY = 20;
  }
  log.Info("startMachinegun 4");
  BlockPlayer();
  Invoke("rotateChar1", 0.2f);
  log.Info("startMachinegun 5");
  ShowAll(guiControls, false);
  log.Info("startMachinegun 6");
  if (engine::GameObject* swipe = Wired(ScreenSwipe, "ScreenSwipe", "startMachinegun"))
    swipe->SetActive(true);
  log.Info("startMachinegun 7");
  // The rotation before any aiming is the base to which HorizontalSwipeDetected adds yaw and
  // pitch, so it has to be read before the first drag.
  if (engine::GameObject* gun = Wired(machinegunObject, "machinegunObject", "startMachinegun"))
    startEulerMachinegun = gun->transform()->eulerAngles();
  log.Info("startMachinegun 8");
  // These offsets are added after DragAim has clamped the drag. On the first level x runs from -12
  // to 21 and y from -10 to 22, so yaw runs from -22 to 11 and pitch from -2 to 30.
  machineGunStartY = 8;
  machineGunStartX = -10;
  log.Info("startMachinegun 9");
  ismachinegunShooting = true;
  log.Info("startMachinegun 10");
  if (zombieCounter) zombieCounter->SetText(std::to_string(zombieLeft));
  log.Info("startMachinegun 11");
  log.Info("gun: started left " + std::to_string(zombieLeft) + " limit " +
           std::to_string(zombieMissedLimit));
}

// The winning end, reached from CountKill or autoWinMachinegun. It gives back the camera, the
// controls and the player's movement that startMachinegun took, and then reports the win in the
// way the scene needs.
void EventsProcessor::stopMachinegun() {
  world().log().Info("stopMachinegun");
  StopLoop(kGunLoop);
  isMachinegunSwipeActive = false;
  ismachinegunShooting = false;
  // A win by kills leaves nothing for the win by time to do.
  gunActivated = false;
  ShowAll(guiControls, true);
  Camera(playerCamera, true);
  Camera(machinegunCamera, false);
  if (ScreenSwipe) ScreenSwipe->SetActive(false);
  if (blockMachinegun) blockMachinegun->SetActive(false);
  world().log().Info("gun: won");
  if (SceneName == kFirstLevel) {
    machineFirstDone = true;
    // Without a bus the level is still marked as done, but no scenario event goes out.
    if (EventsServer* bus = G::O ? G::O->EventsServer.get() : nullptr)
      bus->Invoke(ScenarioEvent{.phase = ScenarioEvent::Phase::Began,
                                .scenarioID = 4,
                                .scenarioType = ScenarioEvent::ScenarioType::Main,
                                .popupID = 0,
                                .targetID = 0});
  }
  if (SceneName == kMedical) {
    machineMedicalDone = true;
    RequestPopup(82);
  }
  UnblockPlayer();
}

// The timer is not cancelled when the game ends early. A win or a loss clears gunActivated, and
// the late call then does nothing.
void EventsProcessor::autoWinMachinegun() {
  if (gunActivated) stopMachinegun();
}

// Starting from 8, the eighth call brings the count to 0 and wins. The counter is updated first,
// so it shows the final number.
void EventsProcessor::CountKill() {
  --zombieLeft;
  if (zombieCounter) zombieCounter->SetText(std::to_string(zombieLeft));
  world().log().Info("gun: kill left " + std::to_string(zombieLeft));
  if (zombieLeft <= 0) stopMachinegun();
}

// The losing end takes health instead of handing control back: cameras, controls and the player's
// block stay as they are. Clearing gunActivated keeps the pending win by time from turning the
// loss into a win.
void EventsProcessor::LoseMachinegun() {
  world().log().Info("gun: lost");
  if (PlayerData* state = G::O ? G::O->PlayerData.get() : nullptr) state->changeHealth(-1000);
  if (SceneName == kFirstLevel) machineFirstDone = false;
  if (SceneName == kMedical) machineMedicalDone = false;
  StopLoop(kGunLoop);
  gunActivated = false;
}

void EventsProcessor::HorizontalSwipeStarted() {
  world().log().Info("HorizontalSwipeStarted");
  isMachinegunSwipeActive = true;
  if (SimpleAudioManager* audio = G::O ? G::O->SimpleAudioManager.get() : nullptr)
    audio->PlayLoopSound(kGunLoop);
  // The origin of the drag. DragAim measures the pointer against it until HorizontalSwipeEnded
  // moves it.
  const engine::Vector2 pointer = engine::Input::Of(world()).pointerPosition();
  machineGunInputX = pointer.x;
  machineGunInputY = pointer.y;
  world().log().Info("STARTED machineGunShiftX: " + engine::ToText(machineGunShiftX) +
                     ", machineGunShiftY: " + engine::ToText(machineGunShiftY));
}

// Adds the current drag to the aim kept from earlier drags and clamps the sum to the scene's
// limits. If swipeMultX were 0.1, a pointer 100 to the right of the origin would give dx = -100
// and raise x by 10. For y the sign is the other way round: a pointer y that is 100 higher lowers
// the aim.
engine::Vector2 EventsProcessor::DragAim() {
  const engine::Vector2 pointer = engine::Input::Of(world()).pointerPosition();
  const float dx = machineGunInputX - pointer.x;
  const float dy = machineGunInputY - pointer.y;
  world().log().Info("swipeDeltaX: " + engine::ToText(dx) + ", swipeDeltaY: " + engine::ToText(dy));
  return {std::min(std::max(machineGunShiftX - dx * swipeMultX, machineGunMinX), machineGunMaxX),
          std::min(std::max(machineGunShiftY + dy * swipeMultY, machineGunMinY), machineGunMaxY)};
}

// Turns the gun but does not store the aim. Each call during a drag measures from the same origin
// and the same shift, so repeated calls do not add up.
void EventsProcessor::HorizontalSwipeDetected() {
  const engine::Vector2 aim = DragAim();
  const float yaw = aim.x + machineGunStartX;
  const float pitch = aim.y + machineGunStartY;
  world().log().Info("SET EULER: " + engine::ToText(yaw) + ", " + engine::ToText(pitch));
  world().log().Info("gun: aim yaw " + Fixed(yaw) + " pitch " + Fixed(pitch));
  // Pitch turns about the x axis and yaw about the y axis, both on top of the rotation saved at
  // the start.
  if (engine::GameObject* gun = Wired(machinegunObject, "machinegunObject", "aim"))
    gun->transform()->SetEulerAngles(
        {startEulerMachinegun.x + pitch, startEulerMachinegun.y + yaw, startEulerMachinegun.z});
}

void EventsProcessor::HorizontalSwipeEnded() {
  world().log().Info("HorizontalSwipeEnded");
  isMachinegunSwipeActive = false;
  StopLoop(kGunLoop);
  // The aim must be taken before the origin is moved below, or the drag would count as zero.
  // Storing the clamped value drops whatever was dragged past a limit, so the next drag back takes
  // effect at once.
  const engine::Vector2 aim = DragAim();
  machineGunShiftX = aim.x;
  machineGunShiftY = aim.y;
  // With the origin at the current pointer, a further DragAim returns the aim just stored instead
  // of adding the finished drag a second time.
  const engine::Vector2 pointer = engine::Input::Of(world()).pointerPosition();
  machineGunInputX = pointer.x;
  machineGunInputY = pointer.y;
  world().log().Info("ENDED machineGunShiftX: " + engine::ToText(machineGunShiftX) +
                     ", machineGunShiftY: " + engine::ToText(machineGunShiftY));
}

// Time counts only while a drag is active, so holding the drag is what fires. The timer restarts
// from zero, so a long frame gives one bullet and not several.
void EventsProcessor::FiringStep() {
  if (!isMachinegunSwipeActive) return;
  machineGunTime += world().time().deltaTime();
  if (machineGunTime <= machineGunBulletDelay) return;
  machineGunTime = 0;
  // With hasEnemyToAttack false the target point is ignored and the bullet flies where the gun
  // points.
  StartRoutine(FireBullet({0.0f, 0.0f, 0.0f}, false, 0.2f));
}

// A routine that lives as long as its bullet. The weapon event goes out at once, and the bullet
// follows after delay plus 0.2, which is 0.4 for a call from FiringStep.
engine::Routine EventsProcessor::FireBullet(engine::Vector3 to, bool hasEnemyToAttack,
                                            float delay) {
  if (!bulletPrefab) co_return;
  if (EventsServer* bus = G::O ? G::O->EventsServer.get() : nullptr)
    bus->Invoke(UseWeaponEvent{.status = true});
  co_await engine::Wait(delay);
  co_await engine::Wait(0.2f);
  // The gun is looked up after the waits, so the bullet leaves from where the gun is and points at
  // launch, not at the time of the call.
  engine::GameObject* gun = Wired(machinegunObject, "machinegunObject", "FireBullet");
  if (!gun) co_return;
  const engine::Vector3 muzzle = gun->transform()->position();
  engine::GameObject* made =
      world().Instantiate(*bulletPrefab, muzzle, gun->transform()->rotation());
  // The reference tells the loop below when the bullet has been destroyed by something else during
  // a wait; the raw pointer could not.
  engine::Ref<engine::GameObject> bullet = made;
  if (auto* projectile = made->GetComponentInChildren<ExplodingProjectile>(true)) {
    projectile->damage = SceneName == kMedical ? 20.0f : 10.0f;
    projectile->whoShot = gameObject();
  }
  // A given enemy is aimed at 0.65 above its position. Otherwise the target is a point 13 units
  // ahead of the muzzle.
  const engine::Vector3 target = hasEnemyToAttack
                                     ? to + engine::Vector3{0.0f, 0.65f, 0.0f}
                                     : muzzle + gun->transform()->forward() * kAimAhead;
  const engine::Vector3 direction = target - made->transform()->position();
  const float length = glm::length(direction);
  // A target at the muzzle itself has no direction, and dividing by its zero length would spoil
  // the heading, so the gun's forward is used.
  const engine::Vector3 heading = length > 1e-6f ? direction / length : gun->transform()->forward();
  made->transform()->SetRotation(engine::LookRotation(heading));
  if (bulletShellPrefab)
    world().Instantiate(*bulletShellPrefab, muzzle, gun->transform()->rotation());
  world().log().Info("gun: bullet");
  float age = 0;
  // The bullet moves 1.5 units each frame in a straight line. At 60 frames a second that is 90
  // units a second and about 270 in its three seconds.
  while (bullet) {
    co_await engine::NextFrame();
    if (!bullet) break;
    if (age < kBulletLife) {
      bullet->transform()->SetPosition(bullet->transform()->position() + heading * kBulletStep);
      age += world().time().deltaTime();
    } else {
      world().Destroy(bullet.get());
      // Gone at the end of this frame.
      co_await engine::NextFrame();
    }
  }
  co_await engine::Wait(0.5f);
}

// ---- the tram

void EventsProcessor::StartTram() {
  Step("StartTram");
  isTramActive = true;
  BlockPlayer();
  ShowAll(guiControls, false);
  ShowAll(extraItems, true);
  if (engine::GameObject* tram = Wired(train, "train", "StartTram"))
    if (auto* animator = tram->GetComponent<engine::Animator>()) {
      // The tram is moved by its animation: TramStep sets the animator's speed, and TramProgress
      // reads the normalized time back as the distance covered.
      animator->SetEnabled(true);
      animator->speed = currentTramAnimationSpeed;
    }
  Camera(playerCamera, false);
  Camera(trainCamera, true);
  if (engine::GameObject* shown = Wired(truck, "truck", "StartTram")) shown->SetActive(true);
  // The first progress line then comes a full second into the ride.
  tramReportTimer_ = 0;
}

void EventsProcessor::StopTram() {
  Step("StopTram");
  isTramActive = false;
  UnblockPlayer();
  ShowAll(guiControls, true);
  ShowAll(extraItems, true);
  Camera(playerCamera, true);
  Camera(trainCamera, false);
  if (truck) truck->SetActive(false);
}

void EventsProcessor::TramSwipeStarted() {
  world().log().Info("TramSwipeStarted");
  const engine::Vector2 pointer = engine::Input::Of(world()).pointerPosition();
  const engine::DeviceInfo& device = world().device();
  // A screen size of zero would make the divisions below meaningless, so no grab is taken.
  if (device.screenWidth <= 0 || device.screenHeight <= 0) return;
  // The drag has to begin on the part of the screen with the handle. On a 2000 by 1000 screen that
  // means x of at least 1500 and y of at most 350.
  if (pointer.x / static_cast<float>(device.screenWidth) >= 0.75f &&
      pointer.y / static_cast<float>(device.screenHeight) <= 0.35f)
    isTramSwipeActive = true;
}

void EventsProcessor::TramSwipeDetected() {
  const engine::DeviceInfo& device = world().device();
  if (device.screenHeight <= 0) return;
  // Scaling to a height of 1536 lets the handle's constants serve any screen. On a screen 768
  // high, a pointer y of 145 becomes 290, exactly the handle line.
  const float cursor = engine::Input::Of(world()).pointerPosition().y * kHandleScreen /
                       static_cast<float>(device.screenHeight);
  if (!isTramSwipeActive) return;
  world().log().Info("CURSOR: " + engine::ToText(cursor));
  const float delta = std::abs(cursor - kHandleLine);
  world().log().Info("yDelta: " + engine::ToText(delta));
  // The side of the line gives the sign and the distance gives the strength, capped at 1. A cursor
  // at 365 is 75 above the line and gives 0.5; one at 140 gives -1, and so does anything lower.
  tramMoveRate = (cursor > kHandleLine ? 1.0f : -1.0f) * std::min(delta / kHandleReach, 1.0f);
  world().log().Info("ACCEL VALUE: " + engine::ToText(tramMoveRate));
}

void EventsProcessor::TramSwipeEnded() {
  world().log().Info("TramSwipeEnded");
  // The rate is left as it is on release; TramStep lets it fade.
  isTramSwipeActive = false;
}

// Progress from 0 to 1. A missing train, animator or layer reads as 0, which keeps the tram short
// of the stopping window.
float EventsProcessor::TramProgress() const {
  const engine::Animator* animator = train ? train->GetComponent<engine::Animator>() : nullptr;
  if (!animator || animator->layerCount() == 0) return 0.0f;
  return std::min(animator->NormalizedTime(0), 1.0f);
}

void EventsProcessor::TramStep() {
  // A released handle drifts back to the middle, losing 3% a step and reaching half its rate after
  // about 23 steps. Rates that are practically zero are left alone.
  if (!isTramSwipeActive && std::abs(tramMoveRate) > 1e-6f) tramMoveRate *= 0.97f;
  // The handle sits between -156 at full brake and 152 at full power, and at -2 at rest.
  if (tramHandle)
    tramHandle->transform()->SetLocalPosition({0.0f, tramMoveRate * kHandleTravel - 2.0f, 0.0f});
  // A steady or rising rate is added to the speed, so a handle held at -1 brakes by 0.05 a step. A
  // falling rate costs a little speed instead: at 0.5 it takes off 0.003.
  if (tramMoveRate >= tramMoveRatePrev)
    currentTramAnimationSpeed += tramMoveRate * 0.05f;
  else
    currentTramAnimationSpeed -= 0.002f * (1.0f + tramMoveRate);
  world().log().Info("tramMoveRate: " + engine::ToText(tramMoveRate));
  world().log().Info("currentTramAnimationSpeed: " + engine::ToText(currentTramAnimationSpeed));
  // Clamping before the animator gets the value keeps the tram from running backwards or faster
  // than normal speed.
  currentTramAnimationSpeed = std::clamp(currentTramAnimationSpeed, 0.0f, 1.0f);
  tramMoveRatePrev = tramMoveRate;
  engine::Animator* animator = train ? train->GetComponent<engine::Animator>() : nullptr;
  if (animator) animator->speed = currentTramAnimationSpeed;
  currentTramAnimationPosition = TramProgress();
  world().log().Info("currentTramAnimationPosition: " +
                     engine::ToText(currentTramAnimationPosition));
  tramReportTimer_ += world().time().deltaTime();
  if (tramReportTimer_ >= 1.0f) {
    // Taking off one second instead of resetting keeps the remainder, so the reports do not drift.
    tramReportTimer_ -= 1.0f;
    world().log().Info("tram: progress " + Fixed(currentTramAnimationPosition) + " speed " +
                       Fixed(currentTramAnimationSpeed));
  }
  // The flag makes the check be scheduled once, at the first step inside the window, and not again
  // on the steps that follow.
  if (currentTramAnimationPosition >= kCheckFrom && !isTramChecking) {
    isTramChecking = true;
    world().log().Info("tram: check");
    Invoke("tramCheckComplete", kCheckDelay);
  }
  if (currentTramAnimationPosition >= kFailFrom) {
    // The log line appears once, while the health change is repeated at each step past the mark.
    if (!isTramFailed) world().log().Info("tram: failed");
    isTramFailed = true;
    if (PlayerData* state = G::O ? G::O->PlayerData.get() : nullptr) state->changeHealth(-100000);
  }
}

// Succeeds if the tram is still inside the window when the wait is over: 0.92 passes, while an
// overrun has already set isTramFailed. Speed is not tested, so a tram that is still creeping can
// pass.
void EventsProcessor::tramCheckComplete() {
  if (isTramFailed) return;
  const float progress = TramProgress();
  if (progress < kCheckFrom || progress > kFailFrom) return;
  StopTram();
  world().log().Info("tram: done");
  RequestPopup(103);
  PlaceAt("Waypoint48", 2.0f);
}
