#include <gtest/gtest.h>

#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

TEST(Time, FrameCountRealtimeAndScale) {
  TestWorld world;
  world.Step(0.5f);
  world.time().SetTimeScale(2.0f);
  world.Step(0.5f);
  world.time().SetTimeScale(-1.0f);  // ignored
  EXPECT_EQ(world.time().frameCount(), 2);
  EXPECT_FLOAT_EQ(world.time().time(), 1.5f);
  EXPECT_FLOAT_EQ(world.time().realtimeSinceStartup(), 1.0f);
  EXPECT_FLOAT_EQ(world.time().deltaTime(), 1.0f);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 2.0f);
}

}  // namespace
