// Turning on the spot: the common turn and the three turning routines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/NpcTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using npc_test::kFrame;
using npc_test::NpcWorld;

class CharacterManagerTurnTest : public NpcWorld {
 public:
  void SetUp() override {
    NpcWorld::SetUp();
    Floor();
    Player({0, 0, -15});
    npc = Enemy({0, 0, 0}, [](CharacterManager& c) { c.visibility = 0; });
    StartGame();
    Step(1);
    // Let go after a turn, it has nowhere to walk.
    npc->agent->ResetPath();
  }

  // Frames until the turn lets the character go.
  int FramesToTurn() {
    int frames = 0;
    while (npc->isRotating && frames < 600) {
      Step(1);
      ++frames;
    }
    return frames;
  }

  CharacterManager* npc = nullptr;
};

TEST_F(CharacterManagerTurnTest, ATurnGoesAtItsSpeedAndEndsTheFrameAfterItReachesItsDirection) {
  struct Case {
    const char* name;
    engine::Vector3 point;
    float rotateSpeed;
    float seconds;
  };
  const Case cases[] = {
      {"90 degrees at 200 a second", {5, 0, 0}, 200.0f, 0.45f},
      {"90 degrees at 100 a second", {-5, 0, 0}, 100.0f, 0.9f},
      // Within a degree: one step, and the end actions the frame after.
      {"half a degree",
       {5 * std::sin(0.5f * 0.0174533f), 0, 5 * std::cos(0.5f * 0.0174533f)},
       200.0f,
       kFrame},
      // No direction at all: the turn ends at once, the facing stays.
      {"its own place", {0, 0, 0}, 200.0f, kFrame},
      // Height does not count.
      {"straight above", {0, 7, 0}, 200.0f, kFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    npc->transform()->SetRotation(engine::IdentityRotation());
    npc->rotateSpeed = c.rotateSpeed;
    npc->StartRoutine(npc->RotateToThePoint(c.point));
    EXPECT_TRUE(npc->isRotating);
    const float seconds = Seconds(FramesToTurn());
    EXPECT_NEAR(seconds, c.seconds, kFrame + 1e-4f);
    EXPECT_FALSE(npc->rotatingInProgress);
    const engine::Vector3 forward = npc->transform()->forward();
    EXPECT_FALSE(std::isnan(forward.x) || std::isnan(forward.z));
    engine::Vector3 flat = c.point - npc->transform()->position();
    flat.y = 0;
    if (glm::length(flat) > 0)
      EXPECT_LT(engine::Angle(forward, flat), 0.01f);
    else
      testing_support::ExpectNear(forward, engine::kForward);
    EXPECT_NEAR(npc->rotateSpeedInRad, c.rotateSpeed * 0.017453292f, 1e-6f);
  }
}

TEST_F(CharacterManagerTurnTest, TheTurnAnimationFollowsTheSideOfThePointAndEndsInIdle) {
  struct Case {
    const char* name;
    engine::Vector3 point;
    const char* state;
  };
  // The character faces +z; +x is its right.
  const Case cases[] = {
      {"to the right", {4, 0, 1}, "Turn Right"},
      {"to the left", {-4, 0, 1}, "Turn Left"},
      {"behind, to the left", {-1, 0, -4}, "Turn Left"},
      {"straight behind", {0, 0, -4}, "Turn Right"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    npc->transform()->SetRotation(engine::IdentityRotation());
    npc->agent->SetIsStopped(true);
    npc->StartRoutine(npc->RotateToThePoint(c.point));
    Step(1);
    EXPECT_EQ(npc->animator->CurrentStateName(), c.state);
    FramesToTurn();
    Step(1);
    EXPECT_EQ(npc->animator->CurrentStateName(), "Idle");
    // The turn lets the agent go.
    EXPECT_FALSE(npc->agent->isStopped());
  }
  EXPECT_EQ(world.log().Count("RotateToThePoint: (0, 0, -4)"), 1u);
}

TEST_F(CharacterManagerTurnTest, AnEnemysTurnShootsAtTheEnemyOnlyIfItIsStillThere) {
  struct Case {
    const char* name;
    int weapon;
    bool arachnid;
    bool targetGoes;
    const char* pose;
    bool shoots;
  };
  const Case cases[] = {
      {"a rifle", 4, false, false, "Rifle", true},
      {"a pistol", 3, false, false, "Pistol", true},
      {"a pistol, the target gone during the turn", 3, false, true, "Pistol", false},
      {"an arachnid", 0, true, false, "Idle", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    npc->transform()->SetRotation(engine::IdentityRotation());
    npc->weaponType = c.weapon;
    npc->entityType = c.arachnid ? BaseCharacterManager::EntityType::Arachnid
                                 : BaseCharacterManager::EntityType::Human;
    npc->rangedAttackTimer = 0;
    engine::GameObject* target = world.CreateObject("Target");
    target->transform()->SetPosition({4, 0, 0});
    npc->StartRoutine(npc->RotateToTheSpecificEnemy(target));
    EXPECT_TRUE(npc->isRotating);
    if (c.targetGoes) world.DestroyImmediate(target);
    FramesToTurn();
    Step(1);
    EXPECT_EQ(npc->animator->CurrentStateName(), c.pose);
    // A shot starts by holding the character's actions for the rate of fire.
    EXPECT_EQ(npc->rangedAttackTimer > 0, c.shoots);
    if (!c.targetGoes) world.DestroyImmediate(target);
    npc->animator->CrossFade("Idle", 0);
    Step(30);
  }
  // Without an enemy there is nothing to turn to.
  npc->StartRoutine(npc->RotateToTheSpecificEnemy(nullptr));
  EXPECT_FALSE(npc->isRotating);
}

}  // namespace
