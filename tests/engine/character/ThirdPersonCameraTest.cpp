/*
 * Places the camera rig by stepping a world with a player body and comparing the rig's position
 * with hand-worked offsets. The rig moves during the frame, so each change to its target, yaw or
 * shake needs a Step before it can be checked.
 */
#include "engine/character/ThirdPersonCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/TestHelpers.h"
#include "support/TestWorld.h"
#include "support/ThirdPersonPlayer.h"

namespace engine {
namespace {

constexpr float kFrame = 0.02f;
constexpr float kTolerance = 1e-3f;

using testing_support::ExpectNear;

TEST(ThirdPersonCameraTest, RigFollowsBehindTheBody) {
  testing_support::TestWorld world;
  testing_support::ThirdPersonPlayer player(world);
  GameObject* body = player.body;
  ThirdPersonCamera* rig = player.rig;
  rig->SetTarget(body->transform());
  rig->defaultDistance = 3.47f;
  rig->height = 1.89f;
  rig->rightOffset = 0.5f;
  body->transform()->SetPosition({2, 0, 2});
  world.Step(kFrame);
  // At yaw 0 right is +x and behind is -z: x = 2 + 0.5, and z = 2 - 3.47 = -1.47.
  ExpectNear(rig->transform()->position(), {2.5f, 1.89f, 2.0f - 3.47f}, kTolerance);
  EXPECT_EQ(player.controller->FindCameraRig(), rig);

  rig->SetTarget(nullptr);  // finds the body next to it again
  world.Step(kFrame);
  EXPECT_EQ(rig->target().get(), body->transform());

  rig->yaw = 180.0f;
  world.Step(kFrame);
  // Half a turn flips both offsets: x = 2 - 0.5 and z = 2 + 3.47.
  ExpectNear(rig->transform()->position(), {1.5f, 1.89f, 2.0f + 3.47f}, kTolerance);

  rig->shake = true;
  float largest = 0.0f;
  for (int i = 0; i < 50; ++i) {
    world.Step(kFrame);
    const Vector3 offset = rig->transform()->position() - Vector3(1.5f, 1.89f, 2.0f + 3.47f);
    EXPECT_NEAR(offset.z, 0.0f, 1e-4f);  // sideways and up only
    largest = std::max(largest, glm::length(offset));
  }
  EXPECT_GT(largest, 0.05f);
  // Sideways and upward shake can each reach the amplitude, so the longest combined offset is the
  // amplitude times the square root of two.
  EXPECT_LE(largest, rig->shakeAmplitude * std::sqrt(2.0f) + 1e-4f);
  rig->shake = false;
  world.Step(kFrame);
  ExpectNear(rig->transform()->position(), {1.5f, 1.89f, 2.0f + 3.47f}, kTolerance);
}

}  // namespace
}  // namespace engine
