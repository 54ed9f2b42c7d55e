#include <gtest/gtest.h>

#include "engine/flocking/FlockScare.h"
#include "engine/flocking/LandingSpotController.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing_support::kTestFrameTime;

TEST(FlockTest, BirdsTakeOffNearTheScarerAndComeBack) {
  testing_support::TestWorld world;
  GameObject* spots = world.CreateObject("Landing Spots");
  for (float x : {0.0f, 3.0f, 20.0f}) {
    world.CreateObject("Spot", spots)->transform()->SetPosition({x, 0, 0});
  }
  auto* flock = spots->AddComponent<LandingSpotController>();
  flock->returnDelay = 1.0f;
  GameObject* player = world.CreateObject("PlayerMain");
  player->transform()->SetPosition({-10, 0, 0});
  auto* scare = player->AddComponent<FlockScare>();
  scare->scareDistance = 4.0f;
  scare->SetLandingSpotControllers({flock});

  world.Frames(2);
  EXPECT_EQ(flock->landedCount(), 3u);

  player->transform()->SetPosition({0, 0, 1});
  world.Frames(1);
  EXPECT_FALSE(flock->IsLanded(0));
  EXPECT_FALSE(flock->IsLanded(1));
  EXPECT_TRUE(flock->IsLanded(2));
  EXPECT_EQ(flock->takeOffCount(), 2u);

  // A second of game time later every bird is back.
  player->transform()->SetPosition({-10, 0, 0});
  EXPECT_TRUE(world.RunUntil(40, [&] { return flock->landedCount() == 3u; }));
  EXPECT_GE(world.time().timeAsDouble(), 1.0);
  EXPECT_EQ(flock->takeOffCount(), 2u);
}

}  // namespace
}  // namespace engine
