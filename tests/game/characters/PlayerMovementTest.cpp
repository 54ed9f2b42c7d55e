/*
 * Moves the body and its surroundings frame by frame and checks what follows: boot wear, sprinting
 * and strafing, the trip to bed, the level-up pause and the street's gas. Time is counted in
 * frames of a thirtieth of a second, so each wait is chosen to end just before or just after a
 * timer runs out. Wear is read twice, from the log lines and from the count stored in the
 * inventory. Loops that build a new player for each case also remove the old one, because the
 * world is shared between the cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/WaypointManager.h"
#include "game/core/Settings.h"
#include "game/events/LevelUpEvent.h"
#include "support/PlayerTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using namespace body_test;

class PlayerMovementTest : public PlayerWorld {
 protected:
  // Walks the body along +x by `distance` over `frames` frames.
  void Walk(float distance, int frames) {
    // A frame follows each step, so the body measures the walk in small moves: 30 units over 30
    // frames is one unit a frame.
    for (int i = 0; i < frames; ++i) {
      body->transform()->SetPosition(body->transform()->position() +
                                     engine::kRight * (distance / static_cast<float>(frames)));
      world.Frames(1);
    }
  }
  // Wear notes of a placement in the log so far.
  int Wears(int placement) {
    // The text after the number keeps placement 1 from also matching the lines of placements 10 to
    // 12.
    return static_cast<int>(
        world.log().Count("itemWear type: " + std::to_string(placement) + " VALUE"));
  }
  // A missing row reads as 0, the same as a row whose count is zero.
  float Count(int row) {
    bool exists = false;
    auto stored = metrics().GetRowData<MetricsTypes::Inventory>(row, exists);
    return exists ? std::stof(stored->count) : 0.0f;
  }
  // A sleeping spot of `base`.
  engine::GameObject* Bed(const std::string& name, int base, const engine::Vector3& at,
                          int type = WaypointManager::kSleepingSpot) {
    engine::GameObject* spot = world.CreateObject(name);
    spot->SetTag(WaypointManager::kTag);
    spot->transform()->SetPosition(at);
    auto* waypoint = spot->AddComponent<WaypointManager>();
    waypoint->zonePointType = type;
    waypoint->baseID = base;
    return spot;
  }
  float RunDistance() { return G::O->Settings->runDistanceToEnemy; }
};

TEST_F(PlayerMovementTest, TheBootsWearOnceMoreThanThirtyUnitsAreWalked) {
  const int boots = Own(kBoots, kBootsSlot);
  ReadyPlayer();
  // Exactly 30 units is not yet enough; the 31st goes past the limit and wears the boots by 0.03,
  // from 1 to 0.97.
  Walk(30.0f, 30);
  EXPECT_EQ(Wears(4), 0);
  Walk(1.0f, 1);
  EXPECT_EQ(Wears(4), 1);
  EXPECT_TRUE(world.log().Contains("itemWear type: 4 VALUE: 0.03"));
  EXPECT_NEAR(Count(boots), 0.97f, 1e-4f);
  // The distance starts again from zero and the unit beyond 30 is not carried over, which is why
  // 29.5 more units cause no second wear.
  EXPECT_FLOAT_EQ(body->distanceTravelled, 0.0f);
  Walk(29.5f, 30);
  EXPECT_EQ(Wears(4), 1);
  EXPECT_NEAR(body->distanceTravelled, 29.5f, 1e-3f);
}

TEST_F(PlayerMovementTest, ThePlayerSprintsWithNoActiveEnemyWithinTheRunDistance) {
  struct Case {
    const char* what;
    float distance;
    bool dead;
    bool sprints;
  };
  for (const Case& c :
       {Case{"at the run distance", 0.0f, false, false}, Case{"just beyond it", 0.01f, false, true},
        Case{"dead at it", 0.0f, true, true}}) {
    SCOPED_TRACE(c.what);
    // An enemy exactly at the run distance still counts as near, while 0.01 further out it no
    // longer does.
    CharacterManager* zombie = Enemy({RunDistance() + c.distance, 0, 0});
    zombie->isActive = !c.dead;
    ReadyPlayer();
    world.Frames(31);
    EXPECT_EQ(controller->isSprinting, c.sprints);
    EXPECT_EQ(body->enemiesNear, !c.sprints);
    EXPECT_FALSE(controller->isStrafing);
    // Both must go before the next case: a zombie left behind would decide that case's sprint too.
    world.DestroyImmediate(zombie->gameObject());
    world.DestroyImmediate(body->transform()->parent()->gameObject());
  }
}

TEST_F(PlayerMovementTest, HoldingTheButtonStopsTheSprintAtOnceAndStrafesAtTheNextDecision) {
  ReadyPlayer(kRifle);
  body->rangedAttackTimer = 100;  // no shot: only the walking is looked at
  world.Frames(31);
  ASSERT_TRUE(controller->isSprinting);
  // One unit inside the run distance, so the next decision finds an enemy near.
  CharacterManager* zombie = Enemy({RunDistance() - 1, 0, 0});
  Press();
  world.Frames(1);
  EXPECT_FALSE(controller->isSprinting);  // every frame while firing
  EXPECT_FALSE(controller->isStrafing);   // the enemy is seen only at the next decision
  // The decision comes at intervals, so the wait is for the strafe itself, with 40 frames as the
  // limit.
  world.RunUntil(40, [&] { return controller->isStrafing; });
  EXPECT_TRUE(body->animator->GetBool("IsStrafing"));
  EXPECT_TRUE(body->animator->GetBool("isFiring"));
  EXPECT_FALSE(controller->isSprinting);

  // Released near the enemy: no strafe, no sprint.
  Release();
  EXPECT_FALSE(controller->isStrafing);
  EXPECT_FALSE(body->animator->GetBool("IsStrafing"));
  EXPECT_FALSE(body->animator->GetBool("isFiring"));
  // Long enough for another decision, which must still hold the sprint back because the enemy is
  // near.
  world.Frames(31);
  EXPECT_FALSE(controller->isSprinting);
  // With the enemy near, a press strafes at once.
  Press();
  EXPECT_TRUE(controller->isStrafing);
  world.DestroyImmediate(zombie->gameObject());
}

TEST_F(PlayerMovementTest, GoingToBedTakesTheBodyToTheSleepingSpotOfTheCurrentBase) {
  const int boots = Own(kBoots, kBootsSlot);
  ReadyPlayer();
  world.CreateObject("Waypoint7")->SetTag(WaypointManager::kTag);  // no component: passed over
  // Waypoint1 belongs to another base and Waypoint2 has another type. Waypoint3 and Waypoint4 both
  // fit, and the body must go to Waypoint3.
  Bed("Waypoint1", 2, {40, 0, 0});
  Bed("Waypoint2", 1, {10, 0, 0}, 0);
  // The spot's point is the middle of its volume, a unit above the floor, where the body lands.
  Bed("Waypoint3", 1, {-45, 1, 5});
  Bed("Waypoint4", 1, {20, 0, 0});
  engine::GameObject* floor = world.CreateObject("Floor");
  // The floor's box is one unit high and centred at -0.5, so its top is at 0, where the body must
  // stand.
  floor->transform()->SetPosition({-45, -0.5f, 5});
  floor->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});
  // The base is stored as a fraction on purpose: 1.9 has to be read as base 1.
  metrics().SetVariable("current_base", 1.9);

  Raise(UpdateStatusEvent{.type = "gotoBed"});
  testing_support::ExpectNear(body->transform()->position(), engine::Vector3(-45, 0, 5));
  world.Frames(3);
  // The jump is longer than the 30 units that wear the boots, so this fails if the trip is
  // measured as walking.
  EXPECT_EQ(Wears(4), 0);  // a move, not a walk
  EXPECT_FLOAT_EQ(Count(boots), 1.0f);

  // Base 3 has no sleeping spot and 1e12 does not fit a 32-bit int; in both cases the body stays
  // where it is.
  for (double base : {3.0, 1e12}) {
    SCOPED_TRACE(base);
    metrics().SetVariable("current_base", base);
    Raise(UpdateStatusEvent{.type = "gotoBed"});
    testing_support::ExpectNear(body->transform()->position(), engine::Vector3(-45, 0, 5));
  }
  EXPECT_EQ(world.FindObjectOfType<WaypointManager>()->waypointID, 1);
}

TEST_F(PlayerMovementTest, WaypointNumbersComeFromTheirNames) {
  struct Case {
    const char* name;
    int number;
  };
  // The rest of the name must be a whole number, sign included. Anything else gives 0, so
  // "Waypoint3a" does not become 3.
  for (const Case& c : {Case{"Waypoint12", 12}, Case{"Waypoint", 0}, Case{"Waypoint3a", 0},
                        Case{"Gate4", 0}, Case{"Waypoint-2", -2}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WaypointManager::NumberOf(c.name), c.number);
  }
}

TEST_F(PlayerMovementTest, ALevelUpPausesThePlayerForFiveAndAHalfSeconds) {
  ReadyPlayer(kRifle);
  Raise(LevelUpEvent{});
  EXPECT_EQ(Named("LevelUp(Clone)").size(), 1u);
  EXPECT_TRUE(body->isPlayerLocked);
  EXPECT_TRUE(controller->lockMovement);
  EXPECT_FALSE(controller->enabled());
  world.Frames(1);
  EXPECT_EQ(State(), "Level Up");

  // Held: the loop does not run, so the button starts nothing.
  Press();
  // With the frame above this makes 151 frames, about 5.03 seconds, still inside the pause. The 16
  // frames that follow bring it to 167, about 5.57 seconds, just past its end.
  world.Frames(150);
  EXPECT_EQ(playerEvents->weaponUses, 0);
  EXPECT_TRUE(body->isPlayerLocked);
  world.Frames(16);
  EXPECT_FALSE(body->isPlayerLocked);
  EXPECT_FALSE(controller->lockMovement);
  EXPECT_TRUE(controller->enabled());
  world.Frames(1);
  // The button has been down since the pause, so the first shot needs no new press.
  EXPECT_EQ(playerEvents->weaponUses, 1);
}

TEST_F(PlayerMovementTest, ALevelUpDuringASwingEndsItSoTheNextAttackStartsAtOnce) {
  for (int weapon : {kKnife, kShuriken}) {
    SCOPED_TRACE(weapon);
    ReadyPlayer(weapon);
    body->AttackManager();
    // A timer this high holds off the next attack, which is what the level-up has to undo.
    ASSERT_GT(body->rangedAttackTimer, 9.0f);
    Raise(LevelUpEvent{});
    EXPECT_FALSE(body->isAttacking);
    EXPECT_FLOAT_EQ(body->rangedAttackTimer, 0.0f);
    EXPECT_FLOAT_EQ(body->rangedMoveTimer, 0.0f);
    EXPECT_TRUE(controller->lockMovement);  // the pause keeps its lock
    // 166 frames are about 5.53 seconds, just over the length of the pause.
    world.Frames(166);
    ASSERT_FALSE(body->isPlayerLocked);
    Press();
    world.Frames(2);
    EXPECT_EQ(State(), weapon == kKnife ? "Knife" : "Throwing");
    Release();
    world.DestroyImmediate(body->transform()->parent()->gameObject());
    Hold(0);
  }
}

class GasTest : public PlayerMovementTest {
 protected:
  // The scene is registered with an empty builder and loaded additively, so the objects of the
  // test world stay. Making it active is what puts the body in the street or the base.
  void InScene(const std::string& name) {
    world.scenes().Register(name, [](engine::World&, engine::Scene&) {});
    world.scenes().LoadScene(name, engine::LoadMode::Additive);
    world.scenes().SetActiveScene(world.scenes().GetSceneByName(name));
  }
};

TEST_F(GasTest, TheStreetsAirHurtsWithoutAMaskAndWithNoWindowOpenAndWearsTheMask) {
  struct Case {
    const char* scene;
    bool mask;
    bool window;
    bool hurts;
  };
  for (const Case& c : {Case{"Street", false, false, true}, Case{"Street", true, false, false},
                        Case{"Street", false, true, false}, Case{"Base", false, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.scene << " mask " << c.mask << " window " << c.window);
    InScene(c.scene);
    // Zero stands for no mask, and the checks and the clean-up below rely on that.
    const int mask = c.mask ? Own(kGasMask, kMaskSlot, "1") : 0;
    ReadyPlayer();
    router->opened = c.window;
    const float health = state().health;
    // 297 frames are 9.9 seconds, just short of the first gas hit; five more reach about 10.07
    // seconds.
    world.Frames(297);
    EXPECT_FLOAT_EQ(body->hp, 100);
    world.Frames(5);
    // The mask wears every ten seconds in the street, unless a window holds every wear back.
    const bool wears = std::string(c.scene) == "Street" && !c.window;
    EXPECT_EQ(Wears(3), wears ? 1 : 0);
    EXPECT_EQ(world.log().Contains("SKIP WEAR"), c.window);
    EXPECT_FLOAT_EQ(body->hp, c.hurts ? 90 : 100);
    EXPECT_FLOAT_EQ(state().health, c.hurts ? health - 10 : health);
    EXPECT_EQ(Sounds("get-hit-02"), 0u);  // the air is no attacker
    if (mask) {
      EXPECT_NEAR(Count(mask), 0.98f, 1e-4f);
    }
    // 602 frames in all, about 20.07 seconds, so exactly one more interval has passed.
    world.Frames(300);
    EXPECT_EQ(Wears(3), wears ? 2 : 0);
    EXPECT_FLOAT_EQ(body->hp, c.hurts ? 80 : 100);

    world.DestroyImmediate(body->transform()->parent()->gameObject());
    if (mask) metrics().DeleteRowData<MetricsTypes::Inventory>(mask);
    world.scenes().UnloadScene(c.scene);
    world.Frames(1);
    // The wear lines are counted over the whole log, so those of this case must not reach the next
    // one.
    world.log().Clear();
    state().health = 100;
  }
}

TEST_F(GasTest, AShotAfterTheGasIsHeardAndWornAsEveryHit) {
  InScene("Street");
  const int helmet = Own(kHelmet, 1);
  ReadyPlayer();
  CharacterManager* zombie = Enemy({0, 0, 10});
  // Set beforehand to show that the gas leaves the last shooter as it was.
  body->guyWhoShotMeLast = zombie->gameObject();
  world.Frames(302);
  ASSERT_FLOAT_EQ(body->hp, 90);
  EXPECT_EQ(body->guyWhoShotMeLast.get(), zombie->gameObject());

  engine::GameObject* shot =
      world.Instantiate(*level->templates.bulletPrefab, {0, 1, 5}, engine::IdentityRotation());
  auto* projectile = shot->GetComponent<ExplodingProjectile>();
  projectile->damage = 5;
  projectile->whoShot = zombie->gameObject();
  world.Frames(1);
  // The bullet goes from z 5 to z -1, so its path crosses the body standing at z 0.
  shot->transform()->SetPosition({0, 1, -1});
  world.Frames(2);
  // The gas took 10 and the bullet takes its 5, so 100 ends at 85. The helmet wears by 0.05 from
  // the bullet alone.
  EXPECT_FLOAT_EQ(body->hp, 85);
  EXPECT_EQ(Sounds("get-hit-02"), 1u);
  EXPECT_NEAR(Count(helmet), 0.95f, 1e-4f);
}

}  // namespace
