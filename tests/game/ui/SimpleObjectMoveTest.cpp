/*
 * Checks a component that eases an object towards goals for anchored position, local position and
 * scale, and may destroy the object on arrival. A goal of 0 counts as no goal on that axis. The
 * tests step a world and read the object directly, or use a per-frame trace where the exact frame
 * of arrival and destruction matters.
 */
#include "game/ui/SimpleObjectMove.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/TextForm.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::RectOf;

// Notes the anchored position and scale at the end of every frame's steps, before the end of
// the frame removes destroyed objects.
// The record outlives the object.
struct TraceData {
  std::vector<Vector2> positions;
  std::vector<Vector3> scales;
};
// Shares its data with the test through a shared pointer, because the component itself goes when
// the mover destroys the object.
class Trace : public engine::Behaviour {
 public:
  explicit Trace(std::shared_ptr<TraceData> data) : data_(std::move(data)) {}
  void LateUpdate() override {
    data_->positions.push_back(RectOf(gameObject())->anchoredPosition());
    data_->scales.push_back(transform()->localScale());
  }

 private:
  std::shared_ptr<TraceData> data_;
};

// Both axes must round to the goal, with exact halves going to the even neighbour: 849.6 counts as
// 850, 849.4 does not.
bool RoundsTo(const Vector2& p, int x, int y) {
  return engine::RoundHalfEven(p.x) == static_cast<float>(x) &&
         engine::RoundHalfEven(p.y) == static_cast<float>(y);
}

TEST(SimpleObjectMoveTest, FlyAwayIsDestroyedWhenItsRoundedPositionArrives) {
  testing_support::TestWorld world;
  engine::GameObject* go = MakeBox(world, "Money", MakeCanvas(world), {0, 0});
  auto trace = std::make_shared<TraceData>();
  go->AddComponent<Trace>(trace);
  auto* move = go->AddComponent<SimpleObjectMove>();
  move->targetX = 850;
  move->targetY = -70;
  move->targetLocalScaleX = 0.1f;
  move->targetLocalScaleY = 0.1f;
  move->selfDestroyOnComplete = true;
  move->selfDestroyType = "XY";
  engine::Ref<engine::GameObject> ref = go;
  // The reference turns empty once the object is destroyed; the limit of 1000 frames keeps a mover
  // that never arrives from hanging the test.
  ASSERT_TRUE(world.RunUntil(
      1000, [&] { return !ref; }, 0.02f));
  const auto& p = trace->positions;
  ASSERT_GT(p.size(), 2u);
  EXPECT_TRUE(RoundsTo(p.back(), 850, -70));
  // No frame before the last may already round to the goal, or the object would have lived on
  // after arriving.
  for (std::size_t i = 0; i + 1 < p.size(); ++i) EXPECT_FALSE(RoundsTo(p[i], 850, -70)) << i;
  // It shrank on the way.
  EXPECT_LT(trace->scales.back().x, 0.2f);
}

TEST(SimpleObjectMoveTest, ADestroyingMoverOutlivesAScaleThatArrivesFirst) {
  testing_support::TestWorld world;
  engine::GameObject* go = MakeBox(world, "Box", MakeCanvas(world), {0, 0});
  auto* move = go->AddComponent<SimpleObjectMove>();
  move->targetX = 850;
  move->targetY = -70;
  move->targetLocalScaleX = 0.1f;
  move->targetLocalScaleY = 0.1f;
  // Far shorter than the position's smoothing, so the scale arrives within the ten frames run
  // below while the position is still on its way.
  move->smoothTimeScale = 0.01f;
  move->selfDestroyOnComplete = true;
  move->selfDestroyType = "XY";
  engine::Ref<engine::GameObject> ref = go;
  world.Run(10, 0.02f);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(engine::Approximately(go->transform()->localScale().x, 0.1f));
  // There are only x and y goals for the scale, so z is left alone.
  EXPECT_EQ(go->transform()->localScale().z, 1.0f);
  EXPECT_EQ(move->targetLocalScaleX, 0.1f);  // kept: arrival of a destroying mover clears nothing
}

// A destroying mover whose position arrives long before its scale: the object goes in the frame
// the channel named by selfDestroyType arrives, or, with no channel named, at an arrival that
// follows a frame in which nothing moved.
TEST(SimpleObjectMoveTest, DestroyWaitsForTheNamedChannelOrAFrameWithoutMovement) {
  enum class At { Position, Scale, TwoFramesAfterScale };
  struct Case {
    const char* type;
    At destroyedAt;
  };
  // The empty type names no channel: once the scale has arrived, one frame passes without movement
  // and the frame after that destroys the object.
  const std::vector<Case> cases = {
      {"XY", At::Position}, {"scale", At::Scale}, {"", At::TwoFramesAfterScale}};
  for (const Case& c : cases) {
    testing_support::TestWorld world;
    engine::GameObject* go = MakeBox(world, "Box", MakeCanvas(world), {0, 0});
    auto trace = std::make_shared<TraceData>();
    go->AddComponent<Trace>(trace);
    auto* move = go->AddComponent<SimpleObjectMove>();
    move->targetX = 300;
    move->targetY = 200;
    // Makes the position arrive many frames ahead of the scale, so the three cases cannot be
    // mistaken for one another.
    move->smoothTime = 0.01f;
    move->targetLocalScaleX = 0.5f;
    move->targetLocalScaleY = 0.5f;
    move->selfDestroyOnComplete = true;
    move->selfDestroyType = c.type;
    engine::Ref<engine::GameObject> ref = go;
    ASSERT_TRUE(world.RunUntil(
        1000, [&] { return !ref; }, 0.02f))
        << c.type;

    // The first traced frame meeting `arrived`, or the trace's length when none does.
    auto first = [&](auto arrived) {
      // Returning the length for "never" lets a caller check for a missing arrival by comparing
      // with the trace's size.
      std::size_t i = 0;
      while (i < trace->positions.size() && !arrived(i)) ++i;
      return i;
    };
    const std::size_t positionArrived =
        first([&](std::size_t i) { return RoundsTo(trace->positions[i], 300, 200); });
    const std::size_t scaleArrived = first([&](std::size_t i) {
      return engine::Approximately(trace->scales[i].x, 0.5f) &&
             engine::Approximately(trace->scales[i].y, 0.5f);
    });
    // The trace is written before the end of a frame removes objects, so its last entry belongs to
    // the frame of destruction.
    const std::size_t destroyed = trace->positions.size() - 1;
    switch (c.destroyedAt) {
      case At::Position:
        EXPECT_EQ(destroyed, positionArrived);
        EXPECT_EQ(scaleArrived, trace->positions.size());  // gone before its scale arrived
        break;
      case At::Scale:
        // The margin of ten frames confirms that the two arrivals are far apart, so destruction at
        // the scale's frame cannot be due to the position.
        EXPECT_LT(positionArrived + 10, scaleArrived);
        EXPECT_EQ(destroyed, scaleArrived);
        break;
      case At::TwoFramesAfterScale:
        EXPECT_LT(positionArrived + 10, scaleArrived);
        // With the scale arriving in frame s, frame s + 1 is the still one and s + 2 destroys.
        EXPECT_EQ(destroyed, scaleArrived + 2);
        break;
    }
  }
}

TEST(SimpleObjectMoveTest, OneGoalAxisStopsWhenThatAxisRoundsAndTheGoalStays) {
  testing_support::TestWorld world;
  engine::GameObject* go = MakeBox(world, "Box", MakeCanvas(world), {0, 200});
  auto* move = go->AddComponent<SimpleObjectMove>();
  move->targetX = 100;
  // Zero means that y has no goal, so x alone decides when the movement stops.
  move->targetY = 0;
  ASSERT_TRUE(world.RunUntil(
      200, [&] { return engine::RoundHalfEven(RectOf(go)->anchoredPosition().x) == 100.0f; },
      0.02f));
  const Vector2 stoppedAt = RectOf(go)->anchoredPosition();
  EXPECT_GT(stoppedAt.y, 0.0f);  // drawn toward 0 on the way, but not there
  EXPECT_LT(stoppedAt.y, 200.0f);
  world.Run(20, 0.02f);
  // Twenty more frames change nothing, although targetX still holds its goal.
  EXPECT_EQ(RectOf(go)->anchoredPosition(), stoppedAt);
  EXPECT_EQ(move->targetX, 100);
  EXPECT_EQ(move->actionsCompleted, 0);
}

TEST(SimpleObjectMoveTest, LocalChannelClearsItsGoalsOnArrival) {
  testing_support::TestWorld world;
  engine::GameObject* go = MakeBox(world, "Box", MakeCanvas(world), {0, 0});
  // A depth other than 0 shows that the movement in x and y preserves z.
  go->transform()->SetLocalPosition({0, 0, 5});
  auto* move = go->AddComponent<SimpleObjectMove>();
  move->targetLocalX = -30;
  move->targetLocalY = 40;
  world.Run(200, 0.02f);
  // Back at 0, which stands for no goal, so the channel is at rest.
  EXPECT_EQ(move->targetLocalX, 0);
  EXPECT_EQ(move->targetLocalY, 0);
  const Vector3 p = go->transform()->localPosition();
  // The object need not land exactly on the goal; it may rest up to half a unit away.
  EXPECT_NEAR(p.x, -30.0f, 0.5f);
  EXPECT_NEAR(p.y, 40.0f, 0.5f);
  EXPECT_EQ(p.z, 5.0f);
}

TEST(SimpleObjectMoveTest, NoGoalsMeansNoMovement) {
  testing_support::TestWorld world;
  engine::GameObject* go = MakeBox(world, "Box", MakeCanvas(world), {12, 34});
  go->AddComponent<SimpleObjectMove>();
  world.Run(5, 0.02f);
  EXPECT_EQ(RectOf(go)->anchoredPosition(), Vector2(12, 34));
  EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
}

TEST(SimpleObjectMoveTest, SmoothDampApproachesWithoutPassingTheGoal) {
  Vector2 velocity(0.0f);
  Vector2 p(0.0f);
  float previous = 0.0f;
  for (int i = 0; i < 100; ++i) {
    // The velocity is passed by reference and carries over from call to call; resetting it would
    // restart the easing at each step.
    p = SimpleObjectMove::SmoothDamp(p, {10.0f, 0.0f}, velocity, 0.2f, 0.02f);
    EXPECT_LE(p.x, 10.0f);
    EXPECT_GE(p.x, previous);
    previous = p.x;
  }
  // 100 steps of 0.02 are 2 seconds, ten times the smoothing time of 0.2.
  EXPECT_NEAR(p.x, 10.0f, 0.01f);
  // A step long enough to pass the goal lands on it and stops.
  Vector2 fast(100.0f, 0.0f);
  // At a speed of 100 a whole second would overshoot the goal at 1 by far, so the result is held
  // at the goal and the velocity cleared.
  const Vector2 landed = SimpleObjectMove::SmoothDamp({0, 0}, {1, 0}, fast, 0.2f, 1.0f);
  EXPECT_EQ(landed, Vector2(1, 0));
  EXPECT_EQ(fast, Vector2(0, 0));
}

}  // namespace
