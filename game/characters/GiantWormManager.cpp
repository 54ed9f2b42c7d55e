/*
 * Runs the boss as a cycle driven by its hit points and its animation. Each frame Manager handles
 * fire, bite range and turning, then sends the worm into Dive or GoUnderground when the tenth of
 * its hit points changes. StartNewCycleIE later moves it to an arise point and plays the rise, and
 * HitAnimatorStateMachineBehaviour calls SetFlamethrower as the roar state begins and ends. The
 * flags isInvisible, readyToAttack and doNotRotate carry the phase between these steps, so the
 * order in which they are set matters.
 */
#include "game/characters/GiantWormManager.h"

#include <string>

#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"

namespace {

constexpr float kFireAngle = 2.0f;
constexpr float kFireHarmlessFor = 1.5f;
constexpr float kBiteReach = 5.0f;
constexpr float kScaleAtStart = 0.7f;
constexpr float kHoleDelay = 0.5f;
constexpr float kHoleScale = 0.2797887f;
constexpr float kUnderground = 7.0f;
constexpr float kTestPause = 10.0f;
constexpr int kSummonAfterFire = 23;
constexpr int kSummonAtDive = 24;

}  // namespace

GiantWormManager::GiantWormManager() {
  // The string is the key the method is looked up by, so it must stay unchanged even if the method
  // is renamed.
  engine::Operations::Register("StartNewCycle", &GiantWormManager::StartNewCycle);
}

void GiantWormManager::Start() {
  transform()->SetLocalScale(transform()->localScale() * kScaleAtStart);
  if (animator) {
    animator->CrossFade("Arise High", 0.0f);
    animator->SetBool("AriseToRoar", true);
  }
  // Must come before isInvisible is set: switching the fire off on an active worm clears that
  // flag, which would leave the rising worm open to shots.
  SetFlamethrower(false);
  isInvisible = true;
}

void GiantWormManager::Update() {
  if (!isGameStarted) return;
  Manager();
  HPCheck();
}

void GiantWormManager::SetFlamethrower(bool onOff) {
  if (onOff) {
    isInvisible = true;
    subActionType = "flamethrower";
    character_services::PlaySound("monster_fire");
    // Every breath restarts the countdown, whatever was left of the last one.
    flamethrowerDelay = kFireHarmlessFor;
  } else {
    subActionType = kIdle;
  }
  SetFireEmission(flamethrower.get(), onOff);
  // A worm that died during its breath only loses the fire; it neither becomes ready to bite nor
  // summons anything.
  if (!onOff && isActive) {
    readyToAttack = true;
    isInvisible = false;
    StartRoutine(SummonEvent(kSummonAfterFire));
  }
}

void GiantWormManager::StartNewCycle() {
  StartRoutine(StartNewCycleIE());
}

void GiantWormManager::Manager() {
  if (!isActive) return;
  PlayerManager* body = PlayerBody();
  if (body && player) {
    // Burning is scaled by frame time: an attackDamage of 20 takes 2 in a frame of 0.1 s, once the
    // harmless time has run out.
    if (subActionType == "flamethrower") {
      flamethrowerDelay -= world().time().deltaTime();
      // Without its fire object the worm's breath does no harm.
      if (flamethrower && flamethrowerDelay <= 0 &&
          PlayerInFire(flamethrower->transform()->forward(), kFireAngle))
        BurnPlayer(*body, attackDamage * world().time().deltaTime());
    }
    if (readyToAttack && animator)
      animator->SetBool(
          "ReadyToAttack",
          glm::distance(transform()->position(), player->transform()->position()) <= kBiteReach);
    if (!doNotRotate) TurnTowardPlayer();
  }

  // Only the newest tenth is looked at, so one heavy hit from tenth 9 to 7 skips the dive of 8 and
  // sends the worm straight under.
  if (hp == prevHPValue) return;
  const int now = HPTenth(hp, dictHP);
  const int before = HPTenth(prevHPValue, dictHP);
  prevHPValue = hp;
  if (now == before || now == 10) return;
  // Stays set until StartNewCycleIE clears it on resurfacing.
  doNotRotate = true;
  if (now == 8 || now == 5 || now == 2)
    Dive();
  else if (now == 7 || now == 4 || now <= 1)
    GoUnderground();
}

void GiantWormManager::Dive() {
  readyToAttack = false;
  subActionType = "changeCollider";
  // Manager updates this flag only while readyToAttack is true, so it has to be cleared by hand
  // here.
  if (animator) animator->SetBool("ReadyToAttack", false);
  StartRoutine(SummonEvent(kSummonAtDive));
  if (animator) animator->CrossFade("Go To Spawn Position High", 0.1f);
  StartRoutine(CreateWormHole());
  if (coll) coll->SetCenter({0.0f, 0.0f, 7.0f});
  // Shots still count during the dive, and losing the next tenth is what leads on to
  // GoUnderground.
  isInvisible = false;
}

void GiantWormManager::GoUnderground() {
  subActionType = kIdle;
  if (animator) animator->CrossFade("Go To Underground", 0.1f);
  StartRoutine(StartNewCycleIE());
  isInvisible = true;
  if (coll) coll->SetCenter({0.0f, 0.0f, 0.0f});
}

engine::Routine GiantWormManager::SummonEvent(int eventID) {
  DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
  if (!dictionary) co_return;
  co_await RaiseSummonedRoutes(dictionary->GetRowData<DictTypes::OnLevelEvents>(eventID));
}

engine::Routine GiantWormManager::CreateWormHole() {
  co_await engine::Wait(kHoleDelay);
  if (!wormHolePrefab) co_return;
  // Read after the wait, so the hole appears where the mouth has got to by then. A mouth at
  // (4,9,2) and a player at height 1 give (4,1,2).
  engine::Vector3 at =
      giantWormMouth ? giantWormMouth->transform()->position() : transform()->position();
  if (player) at.y = player->transform()->position().y;
  engine::GameObject* hole = world().Instantiate(*wormHolePrefab, at, engine::IdentityRotation());
  if (!hole) co_return;
  hole->transform()->SetLocalScale(engine::Vector3(kHoleScale));
  // The tag makes the hole a candidate when StartNewCycleIE looks for arise points.
  hole->SetTag(kArisePointTag);
}

engine::Routine GiantWormManager::StartNewCycleIE() {
  co_await engine::Wait(kUnderground);
  // The worm may have died during the wait, and a dead one must not rise again.
  if (!isActive) co_return;
  if (player) {
    const engine::Vector3 from = player->transform()->position();
    engine::GameObject* nearest = nullptr;
    float best = 0;
    // Distances of 6, 4 and 4 pick the third point. With no points at all the worm rises where it
    // is.
    for (engine::GameObject* point : world().FindGameObjectsWithTag(kArisePointTag)) {
      const float distance = glm::distance(point->transform()->position(), from);
      // Of equal distances the later point wins.
      if (!nearest || distance <= best) {
        nearest = point;
        best = distance;
      }
    }
    if (nearest) transform()->SetPosition(nearest->transform()->position());
  }
  doNotRotate = false;
  if (animator) animator->CrossFade("Arise High", 0.0f);
  // Lasts until the roar state ends and SetFlamethrower(false) makes the worm vulnerable.
  isInvisible = true;
}

engine::Routine GiantWormManager::Test() {
  co_await engine::Wait(kTestPause);
  doNotRotate = true;
  if (animator) animator->CrossFade("Go To Spawn Position High", 0.1f);
  StartRoutine(CreateWormHole());
  isInvisible = true;
  co_await engine::Wait(kTestPause);
  if (animator) animator->CrossFade("Go To Underground", 0.1f);
  StartRoutine(StartNewCycleIE());
}
