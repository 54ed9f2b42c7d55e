/*
 * Checks that an item destroys its object once enough scaled game time has passed.
 */
#include "game/ui/InfoItem.h"

#include <gtest/gtest.h>

#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;

TEST(InfoItemTest, DestroyedInTheFrameItsGameTimeReachesItsLifeTime) {
  testing_support::TestWorld world;
  engine::GameObject* go = MakeBox(world, "Info", MakeCanvas(world), {0, 0});
  auto* item = go->AddComponent<InfoItem>();
  item->lifeTime = 3.0f;
  engine::Ref<engine::GameObject> ref = go;
  // Eleven steps of 0.25 make 2.75, one step short of 3; quarters are exact in binary, so the sum
  // does not drift.
  world.Run(11, 0.25f);
  EXPECT_TRUE(ref);
  EXPECT_FLOAT_EQ(item->startTime, 2.75f);
  world.Step(0.25f);
  EXPECT_FALSE(ref);
}

TEST(InfoItemTest, FollowsTheGameClock) {
  testing_support::TestWorld world;
  engine::GameObject* go = MakeBox(world, "Info", MakeCanvas(world), {0, 0});
  go->AddComponent<InfoItem>()->lifeTime = 1.0f;
  engine::Ref<engine::GameObject> ref = go;
  world.time().SetTimeScale(0.0f);
  // Ten steps would be 2.5 seconds, well past the life time of 1, if the clock were running.
  world.Run(10, 0.25f);
  EXPECT_TRUE(ref);
  world.time().SetTimeScale(1.0f);
  world.Run(4, 0.25f);
  EXPECT_FALSE(ref);
}

}  // namespace
