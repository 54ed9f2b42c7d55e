#include "engine/character/ThirdPersonController.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"
#include "support/ThirdPersonPlayer.h"

namespace engine {
namespace {

constexpr float kFrame = 0.02f;
constexpr float kTolerance = 1e-3f;

using testing_support::ExpectNear;

class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() {
    controller->rotationSpeed = 0.0f;
    rig->SetTarget(body->transform());
  }

  ScriptedInput& script() { return Input::Of(world).Script(); }
  Vector3 position() const { return body->transform()->position(); }
  float yaw() const { return body->transform()->eulerAngles().y; }

  testing_support::TestWorld world;
  testing_support::ThirdPersonPlayer player{world};
  GameObject* body = player.body;
  ThirdPersonInput* handler = player.handler;
  ThirdPersonController* controller = player.controller;
  ThirdPersonCamera* rig = player.rig;
};

TEST_F(ControllerTest, MovesByInputTimesSpeedAndFacesTheMovement) {
  script().SetAxis("Vertical", 1.0f);
  world.Run(50, kFrame);  // one second
  ExpectNear(position(), {0, 0, controller->freeRunSpeed}, kTolerance);
  EXPECT_NEAR(yaw(), 0.0f, 1e-3f);

  script().SetAxis("Vertical", 0.0f).SetAxis("Horizontal", 0.5f);
  world.Run(50, kFrame);
  ExpectNear(position(), {0.5f * controller->freeRunSpeed, 0, controller->freeRunSpeed},
             kTolerance);
  EXPECT_NEAR(yaw(), 90.0f, 1e-3f);
  EXPECT_TRUE(controller->isMoving());

  script().SetAxis("Horizontal", 0.0f);
  world.Step(kFrame);
  EXPECT_FALSE(controller->isMoving());
  EXPECT_NEAR(yaw(), 90.0f, 1e-3f);  // keeps facing when the input stops
}

TEST_F(ControllerTest, InputIsRelativeToTheCameraRigHeading) {
  rig->yaw = 90.0f;
  script().SetAxis("Vertical", 1.0f).SetAxis("Horizontal", 1.0f);
  world.Run(50, kFrame);
  // Forward is +x and right is -z; the diagonal is held to full speed.
  const float leg = controller->freeRunSpeed / std::sqrt(2.0f);
  ExpectNear(position(), {leg, 0, -leg}, kTolerance);
  EXPECT_NEAR(yaw(), 135.0f, 1e-2f);
}

TEST_F(ControllerTest, SpeedFollowsTheFlags) {
  controller->freeWalkSpeed = 1.5f;
  controller->freeRunSpeed = 3.0f;
  controller->freeSprintSpeed = 5.0f;
  struct Case {
    bool sprint, strafe, walk;
    float modifier, sprintSpeed, expected;
  };
  const Case cases[] = {
      {false, false, false, 2.0f, 5.0f, 3.0f},  // run
      {false, false, true, 2.0f, 5.0f, 1.5f},   // walk
      {true, false, false, 2.0f, 5.0f, 5.0f},   // run + modifier
      {true, false, false, 4.0f, 5.0f, 5.0f},   // capped by the sprint speed
      {true, false, false, 1.0f, 5.0f, 4.0f},   // modifier below the cap
      {true, false, false, 1.0f, 0.0f, 4.0f},   // no cap
      {true, true, false, 2.0f, 5.0f, 3.0f},    // no sprint while strafing
      {true, true, true, 2.0f, 5.0f, 1.5f},
  };
  for (const Case& c : cases) {
    controller->isSprinting = c.sprint;
    controller->isStrafing = c.strafe;
    controller->walkByDefault = c.walk;
    controller->sprintModifier = c.modifier;
    controller->freeSprintSpeed = c.sprintSpeed;
    EXPECT_FLOAT_EQ(controller->CurrentSpeed(), c.expected)
        << c.sprint << c.strafe << c.walk << " " << c.modifier << " " << c.sprintSpeed;
  }
}

TEST_F(ControllerTest, StrafingMovesWithoutTurning) {
  body->transform()->SetEulerAngles({0, 30, 0});
  controller->isStrafing = true;
  script().SetAxis("Horizontal", 1.0f);
  world.Run(25, kFrame);
  ExpectNear(position(), {0.5f * controller->freeRunSpeed, 0, 0}, kTolerance);
  EXPECT_NEAR(yaw(), 30.0f, 1e-3f);
}

TEST_F(ControllerTest, TurnsAtMostTheRotationSpeed) {
  controller->rotationSpeed = 450.0f;  // 9 degrees a frame
  script().SetAxis("Horizontal", -1.0f);
  world.Step(kFrame);
  EXPECT_NEAR(yaw(), 351.0f, 1e-2f);  // turning left the short way
  world.Run(20, kFrame);
  EXPECT_NEAR(yaw(), 270.0f, 1e-2f);
}

TEST_F(ControllerTest, LockedDisabledOrCutOffBodiesStayPut) {
  script().SetAxis("Vertical", 1.0f);
  controller->lockMovement = true;
  world.Run(10, kFrame);
  ExpectNear(position(), {0, 0, 0}, kTolerance);
  EXPECT_FALSE(controller->isMoving());

  controller->lockMovement = false;
  controller->SetEnabled(false);
  world.Run(10, kFrame);
  ExpectNear(position(), {0, 0, 0}, kTolerance);

  controller->SetEnabled(true);
  handler->SetEnabled(false);
  world.Run(10, kFrame);
  ExpectNear(position(), {0, 0, 0}, kTolerance);

  handler->SetEnabled(true);
  world.Run(10, kFrame);
  EXPECT_GT(position().z, 0.0f);
}

// How the staged scenes hold the player: the controller's lock, the input handler's own lock, or
// both. Either lock keeps the body still and leaves no remembered input behind; releasing both
// gives the movement back.
TEST_F(ControllerTest, EitherLockHoldsTheBodyAndClearsTheRememberedInput) {
  struct Case {
    const char* what;
    bool controllerLocked, handlerLocked;
  };
  const Case cases[] = {
      {"controller locked", true, false},
      {"input handler locked", false, true},
      {"both locked", true, true},
  };
  script().SetAxis("Vertical", 0.6f);
  for (const Case& c : cases) {
    controller->lockMovement = false;
    handler->lockMovement = false;
    world.Run(5, kFrame);
    EXPECT_FLOAT_EQ(controller->inputMagnitude, 0.6f) << c.what;

    controller->lockMovement = c.controllerLocked;
    handler->lockMovement = c.handlerLocked;
    const Vector3 heldAt = position();
    world.Run(10, kFrame);
    ExpectNear(position(), heldAt, kTolerance);
    EXPECT_FALSE(controller->isMoving()) << c.what;
    EXPECT_FLOAT_EQ(controller->inputMagnitude, 0.0f) << c.what;
    EXPECT_EQ(handler->ReadMove() == Vector2(0.0f, 0.0f), c.handlerLocked) << c.what;
  }
  controller->lockMovement = false;
  handler->lockMovement = false;
  const float before = position().z;
  world.Run(10, kFrame);
  EXPECT_GT(position().z, before);
}

GameObject* MakeBox(World& world, const char* name, Vector3 centre, Vector3 size) {
  GameObject* box = world.CreateObject(name);
  box->transform()->SetPosition(centre);
  box->AddComponent<BoxCollider>()->SetSize(size);
  return box;
}

TEST_F(ControllerTest, BodyWithoutSimulationStepsUpOntoLowGroundAndIgnoresVolumes) {
  MakeBox(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  MakeBox(world, "Step", {0, 0.15f, 3}, {4, 0.3f, 2});  // top at 0.3, from z = 2 to 4
  GameObject* zone = MakeBox(world, "Zone", {0, 0.2f, 5}, {4, 0.4f, 1});
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  GameObject* high = MakeBox(world, "Ledge", {0, 1.5f, 8}, {4, 1, 2});  // top at 2, too high
  (void)high;

  script().SetAxis("Vertical", 1.0f);
  world.Run(25, kFrame);  // z = 2
  world.Run(13, kFrame);  // z = 3.04: on the step
  EXPECT_NEAR(position().y, 0.3f, 1e-3f);
  world.Run(25, kFrame);  // z = 5.04: off the step, inside the trigger zone
  EXPECT_NEAR(position().y, 0.0f, 1e-3f);
  world.Run(62, kFrame);  // z = 10: under the ledge, which is out of reach
  EXPECT_NEAR(position().z, 10.0f, 1e-2f);
  EXPECT_NEAR(position().y, 0.0f, 1e-3f);
}

TEST_F(ControllerTest, BodyWithoutSimulationStopsAtFixedWallsAndSlidesAlongThem) {
  MakeBox(world, "Floor", {0, -0.5f, 0}, {40, 1, 40});
  MakeBox(world, "Wall", {0, 1.5f, 4}, {10, 3, 1});  // near face at z = 3.5
  GameObject* moving = MakeBox(world, "Crate", {-3, 1, 0}, {1, 2, 1});
  moving->AddComponent<Rigidbody>()->SetIsKinematic(true);  // things with a body are the game's
  GameObject* zone = MakeBox(world, "Zone", {3, 1, 0}, {1, 2, 1});
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* capsule = body->AddComponent<CapsuleCollider>();
  capsule->SetCenter({0, 0.9f, 0});
  capsule->SetRadius(0.4f);
  capsule->SetHeight(1.8f);
  body->AddComponent<Rigidbody>()->SetIsKinematic(true);

  script().SetAxis("Vertical", 1.0f);
  world.Run(100, kFrame);  // two seconds: eight metres of run against the wall
  EXPECT_NEAR(position().z, 3.5f - 0.4f + 0.02f, 1e-3f);  // just touching its face
  EXPECT_NEAR(position().x, 0.0f, 1e-3f);

  script().SetAxis("Horizontal", 1.0f);  // into the wall and to the right: slides along it
  world.Run(25, kFrame);
  EXPECT_NEAR(position().z, 3.5f - 0.4f + 0.02f, 1e-3f);
  EXPECT_GT(position().x, 1.0f);

  body->transform()->SetPosition({0, 0, 0});
  script().SetAxis("Vertical", 0.0f).SetAxis("Horizontal", -1.0f);
  world.Run(50, kFrame);  // through the crate's place
  EXPECT_NEAR(position().x, -controller->freeRunSpeed, 1e-2f);
  script().SetAxis("Horizontal", 1.0f);
  world.Run(100, kFrame);  // back and through the trigger
  EXPECT_NEAR(position().x, controller->freeRunSpeed, 1e-2f);
}

TEST_F(ControllerTest, SimulatedBodyIsMovedByVelocityAndStoppedByWalls) {
  MakeBox(world, "Floor", {0, -0.5f, 0}, {40, 1, 40});
  MakeBox(world, "Wall", {0, 1, 4}, {10, 2, 1});  // near face at z = 3.5
  body->transform()->SetPosition({0, 0.05f, 0});
  auto* capsule = body->AddComponent<CapsuleCollider>();
  capsule->SetCenter({0, 1, 0});
  capsule->SetRadius(0.4f);
  capsule->SetHeight(2.0f);
  auto* rigidbody = body->AddComponent<Rigidbody>();

  world.Run(25, kFrame);  // settle on the floor
  script().SetAxis("Horizontal", 1.0f);
  world.Run(25, kFrame);
  EXPECT_NEAR(rigidbody->velocity().x, controller->freeRunSpeed, 1e-3f);
  EXPECT_GT(position().x, 1.0f);
  EXPECT_NEAR(yaw(), 90.0f, 1.0f);

  controller->lockMovement = true;  // as the player's lock does: no sliding on
  world.Step(kFrame);
  EXPECT_NEAR(rigidbody->velocity().x, 0.0f, 1e-3f);
  const float stoppedAt = position().x;
  world.Run(10, kFrame);
  EXPECT_NEAR(position().x, stoppedAt, 0.05f);

  controller->lockMovement = false;
  script().SetAxis("Horizontal", 0.0f).SetAxis("Vertical", 1.0f);
  world.Run(150, kFrame);
  EXPECT_LT(position().z, 3.5f - 0.3f);  // held back by the wall
  EXPECT_GT(position().z, 2.5f);
  EXPECT_NEAR(position().y, 0.0f, 0.1f);
  EXPECT_NEAR(yaw(), 0.0f, 1.0f);
}

// A whole player run from a recorded input file: the same file gives the same path every time.
std::vector<Vector3> PlayRecording(const InputRecording& recording) {
  testing_support::TestWorld world;
  testing_support::ThirdPersonPlayer player(world);
  player.controller->rotationSpeed = 360.0f;
  player.rig->yaw = 30.0f;
  MakeBox(world, "Floor", {0, -0.5f, 0}, {100, 1, 100});
  MakeBox(world, "Step", {0, 0.1f, 4}, {100, 0.2f, 2});
  Input::Of(world).SetSource(recording.Player());
  std::vector<Vector3> path;
  for (int frame = 0; frame < 120; ++frame) {
    world.Step(kFrame);
    path.push_back(player.body->transform()->position());
    path.push_back(player.body->transform()->eulerAngles());
  }
  return path;
}

TEST(ControllerReplayTest, RecordedInputGivesTheSamePathTwice) {
  const auto parsed = InputRecording::Parse(
      "input-recording 1\n"
      "0 axis Vertical 1\n"
      "30 axis Horizontal -0.7\n"
      "60 key d down\n"
      "75 axis Vertical 0\n"
      "90 key d up\n");
  ASSERT_TRUE(parsed.recording) << parsed.error;
  const auto first = PlayRecording(*parsed.recording);
  const auto second = PlayRecording(*parsed.recording);
  EXPECT_EQ(first, second);
  EXPECT_NE(first.front(), first[first.size() - 2]);  // it did move
}

}  // namespace
}  // namespace engine
