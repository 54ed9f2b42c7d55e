/*
 * Checks the engine's math helpers against worked values: approximate equality, rounding, angles,
 * turning a vector toward another, and blending rotations. Most tests run a table of cases through
 * one function, with edge inputs such as zero vectors, NaN and out-of-range factors beside the
 * ordinary ones. Results that go through trigonometry are compared within a small tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/TextForm.h"

namespace {

TEST(Approximately, FloatsVectorsAndColours) {
  EXPECT_TRUE(engine::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(engine::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(engine::Approximately(0.0f, 0.0f));
  // The margin is not a fixed amount: a difference of about 5e-7 passes next to 1, yet 1e-30
  // already fails next to 0.
  EXPECT_FALSE(engine::Approximately(0.0f, 1e-30f));
  EXPECT_TRUE(engine::Approximately(engine::Vector3(1, 2, 3), engine::Vector3(1, 2, 3.000001f)));
  EXPECT_FALSE(engine::Approximately(engine::Vector3(1, 2, 3), engine::Vector3(1, 2, 3.001f)));
  EXPECT_TRUE(engine::Approximately(engine::Color(1, 0, 0, 1), engine::Color::Red()));
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  // Rounding halves upward would give 3 for 2.5 and 1 for 0.5; going to the even neighbour gives 2
  // and 0.
  const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {-0.5f, 0},
                                         {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {3.5f, 4}};
  for (auto [value, expected] : cases) EXPECT_EQ(engine::RoundToInt(value), expected) << value;
  EXPECT_FLOAT_EQ(engine::RoundHalfEven(2.5f), 2.0f);
}

TEST(Math, AngleBetweenDirections) {
  struct Case {
    engine::Vector3 from, to;
    float degrees;
  };
  // Lengths do not affect the angle, and a zero vector, which has no direction, gives 0 degrees on
  // either side.
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}, 90.0f}, {{0, 0, 2}, {0, 0, 5}, 0.0f}, {{0, 0, 1}, {0, 0, -3}, 180.0f},
      {{1, 0, 1}, {1, 0, 0}, 45.0f}, {{0, 0, 0}, {1, 0, 0}, 0.0f}, {{1, 0, 0}, {0, 0, 0}, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(engine::Angle(c.from, c.to), c.degrees, 1e-3f)
        << engine::ToText(c.from) << " " << engine::ToText(c.to);
}

TEST(Math, RotateTowardsTurnsByAtMostTheStepAndKeepsTheLength) {
  const float quarter = glm::half_pi<float>();
  struct Case {
    const char* name;
    engine::Vector3 current, target;
    float maxRadians, maxMagnitude;
    engine::Vector3 expected;
  };
  // Direction and length move separately, each by its own step. Turning (0, 0, 2) toward (5, 0, 0)
  // by a quarter turn with a length step of 1 reaches the target's direction but only length 3.
  // Vertical opposites need another axis, because turning about the vertical would leave them
  // where they are.
  const Case cases[] = {
      {"a small step", {0, 0, 1}, {1, 0, 0}, quarter / 2, 0, {0.70710678f, 0, 0.70710678f}},
      {"a step past the target stops on it", {0, 0, 1}, {3, 0, 0}, 10.0f, 0, {1, 0, 0}},
      {"the length is kept", {0, 0, 2}, {1, 0, 0}, quarter, 0, {2, 0, 0}},
      {"the length moves by its step", {0, 0, 2}, {5, 0, 0}, quarter, 1, {3, 0, 0}},
      {"a zero step changes nothing", {0, 0, 1}, {1, 0, 0}, 0, 0, {0, 0, 1}},
      {"a negative step changes nothing", {0, 0, 1}, {1, 0, 0}, -1, -1, {0, 0, 1}},
      {"a NaN step changes nothing", {0, 0, 1}, {1, 0, 0}, std::nanf(""), 0, {0, 0, 1}},
      {"opposite directions turn about the vertical", {0, 0, 1}, {0, 0, -1}, quarter, 0, {1, 0, 0}},
      {"upward opposites still turn", {0, 1, 0}, {0, -1, 0}, quarter, 0, {0, 0, 1}},
      {"from zero it moves by the length step", {0, 0, 0}, {4, 0, 0}, quarter, 1, {1, 0, 0}},
      {"toward zero it moves by the length step", {0, 0, 3}, {0, 0, 0}, quarter, 1, {0, 0, 2}},
  };
  for (const Case& c : cases) {
    const engine::Vector3 got =
        engine::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude);
    // Written as a less-than inside EXPECT_TRUE so that a NaN in the result fails: any comparison
    // with NaN is false.
    EXPECT_TRUE(glm::length(got - c.expected) < 1e-5f)
        << c.name << ": " << engine::ToText(got) << " for " << engine::ToText(c.expected);
  }
}

TEST(Math, SlerpTakesTheShortArcWithItsFactorClamped) {
  const engine::Quaternion a = engine::EulerToRotation({0, 10, 0});
  const engine::Quaternion b = engine::EulerToRotation({0, 50, 0});
  struct Case {
    float t;
    float yaw;
  };
  // Halfway from 10 to 50 degrees is 30. A factor of 2.5 counts as 1 and gives 50, while -1 and
  // NaN both count as 0 and give 10.
  const Case cases[] = {{0.5f, 30.0f}, {0.0f, 10.0f},  {1.0f, 50.0f},
                        {2.5f, 50.0f}, {-1.0f, 10.0f}, {std::nanf(""), 10.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(engine::RotationToEuler(engine::Slerp(a, b, c.t)).y, c.yaw, 1e-3f) << c.t;
  // The same rotation written with the opposite sign: still the short way round.
  const engine::Quaternion negated = -b;
  EXPECT_NEAR(engine::RotationToEuler(engine::Slerp(a, negated, 0.5f)).y, 30.0f, 1e-3f);
}

}  // namespace
