// The tram ride: the handle in the bottom-right corner, the speed it gives,
// and the stop inside the window near the end of the track.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/StagingWorld.h"

namespace {

using setpiece_test::StagingWorld;

// The device's screen is 1080 x 1920: the corner is x >= 810, y <= 672, and
// the handle's numbers are for a screen 1536 high (a pixel is 0.8 of a unit).
class EventsProcessorTramTest : public StagingWorld {
 public:
  void SetUp() override {
    StagingWorld::SetUp();
    Story(28);
    Open("Street-part3");
    world.Frames(1);
    For(1.1f);  // the player's body is set up
    Begin(28);
  }
  engine::Animator* TramAnimator() { return tram->GetComponent<engine::Animator>(); }
  // The tram stands at `progress` of its track from the next animator update on.
  void PutAt(float progress) {
    TramAnimator()->Play("Move", 0, progress);
    world.Frames(2);
  }
  float HandleHeight() { return set->tramHandle->transform()->localPosition().y; }
};

TEST_F(EventsProcessorTramTest, TheRideHoldsThePlayerWithTheTramStanding) {
  EXPECT_TRUE(set->isTramActive);
  EXPECT_TRUE(controller->lockMovement);
  EXPECT_TRUE(TramAnimator()->enabled());
  EXPECT_EQ(TramAnimator()->speed, 0.0f);
  EXPECT_TRUE(On("TrainCamera"));
  EXPECT_TRUE(On("truck"));
  EXPECT_TRUE(On("Car"));
  EXPECT_FALSE(On("AttackButton"));
  For(2.0f);
  EXPECT_EQ(set->currentTramAnimationPosition, 0.0f);
}

TEST_F(EventsProcessorTramTest, OnlyATouchInTheCornerTakesTheHandle) {
  struct Case {
    const char* name;
    std::vector<engine::Vector2> path;  // one position a frame, held throughout
    bool taken;
    float rate;  // at the last frame
  };
  for (const Case& c : {
           Case{"outside", {{100, 100}, {100, 100}, {300, 100}}, false, 0.0f},
           Case{"too high", {{1000, 700}, {1000, 700}}, false, 0.0f},
           // Slides into the corner: taken on that frame, far below the line.
           Case{"slides in", {{100, 100}, {1000, 100}}, true, -1.0f},
           // Taken in the corner, kept when it leaves it: far above the line.
           Case{"slides out", {{1000, 100}, {100, 1800}}, true, 1.0f},
       }) {
    SCOPED_TRACE(c.name);
    set->tramMoveRate = set->tramMoveRatePrev = 0;
    Pointer().Press(c.path.front());
    world.Frames(1);
    for (std::size_t i = 1; i < c.path.size(); ++i) {
      Pointer().MoveTo(c.path[i]);
      world.Frames(1);
    }
    EXPECT_EQ(set->isTramSwipeActive, c.taken);
    EXPECT_NEAR(set->tramMoveRate, c.rate, 1e-4f);
    Pointer().Release();
    world.Frames(1);
    EXPECT_FALSE(set->isTramSwipeActive);
  }
}

TEST_F(EventsProcessorTramTest, TheHandleScalesFromItsLineAndComesBackWhenLetGo) {
  struct Case {
    float cursor;  // on the 1536-high screen
    float rate;
  };
  for (const Case& c :
       {Case{365, 0.5f}, Case{215, -0.5f}, Case{290, 0.0f}, Case{500, 1.0f}, Case{50, -1.0f}}) {
    SCOPED_TRACE(c.cursor);
    Pointer().Press({1000, c.cursor * 1.25f});
    world.Frames(1);
    EXPECT_NEAR(set->tramMoveRate, c.rate, 1e-4f);
    EXPECT_NEAR(HandleHeight(), c.rate * 154.0f - 2.0f, 1e-3f);
    Pointer().Release();
    world.Frames(1);
  }
  // Let go at 0.5: it comes back by 0.97 a frame, and the tram coasts down.
  Pointer().Press({1000, 365 * 1.25f});
  world.Frames(1);
  set->currentTramAnimationSpeed = 0.5f;
  Pointer().Release();
  world.Frames(1);
  float rate = 0.5f * 0.97f;
  float speed = 0.5f - 0.002f * (1.0f + rate);
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_NEAR(set->tramMoveRate, rate, 1e-4f);
    EXPECT_NEAR(set->currentTramAnimationSpeed, speed, 1e-4f);
    EXPECT_NEAR(TramAnimator()->speed, speed, 1e-4f);
    world.Frames(1);
    rate *= 0.97f;
    speed -= 0.002f * (1.0f + rate);
  }
}

TEST_F(EventsProcessorTramTest, HoldingHighSpeedsUpByAFrameStepAndLowBrakes) {
  set->currentTramAnimationSpeed = 0;
  Pointer().Press({1000, 365 * 1.25f});  // 0.5
  world.Frames(4);
  EXPECT_NEAR(set->currentTramAnimationSpeed, 4 * 0.5f * 0.05f, 1e-4f);
  Pointer().MoveTo({1000, 215 * 1.25f});  // -0.5: lower than the last frame
  world.Frames(1);
  EXPECT_NEAR(set->currentTramAnimationSpeed, 0.1f - 0.002f * 0.5f, 1e-4f);
  // Held low, the rate stands: it adds its negative step until the speed is 0.
  world.Frames(10);
  EXPECT_EQ(set->currentTramAnimationSpeed, 0.0f);
  Pointer().Release();
  world.Frames(1);
}

TEST_F(EventsProcessorTramTest, StandingInTheWindowCompletesTheRide) {
  PutAt(0.89f);
  EXPECT_TRUE(set->isTramChecking);
  For(1.4f);
  EXPECT_TRUE(set->isTramActive);
  PutAt(0.93f);
  ASSERT_TRUE(world.RunUntil(10, [&] { return !set->isTramActive; }));
  EXPECT_EQ(Popups(), std::vector<int>{103});
  const engine::Vector3 mark = FindAny("Waypoint48")->transform()->position();
  testing_support::ExpectNear(body->transform()->position(), mark + engine::Vector3{0, 2, 0},
                              1e-3f);
  EXPECT_FALSE(controller->lockMovement);
  EXPECT_FALSE(On("TrainCamera"));
  EXPECT_FALSE(On("truck"));
  EXPECT_TRUE(On("Car"));
  EXPECT_TRUE(On("AttackButton"));
  EXPECT_TRUE(body->isActive);
}

TEST_F(EventsProcessorTramTest, ReachingNinetyFivePerCentFailsEvenWithTheCheckPending) {
  PutAt(0.9f);
  EXPECT_TRUE(set->isTramChecking);
  PutAt(0.96f);
  EXPECT_TRUE(set->isTramFailed);
  world.Frames(2);
  EXPECT_FALSE(body->isActive);
  PutAt(0.92f);
  For(2.0f);
  EXPECT_TRUE(set->isTramActive);
  EXPECT_TRUE(Popups().empty());
}

}  // namespace
