// RotateObject turns its object about the world's vertical axis each physics step.

#include "game/hud/RotateObject.h"

#include <gtest/gtest.h>

#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

// Counts the physics steps the world ran.
class FixedSteps : public engine::Behaviour {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

TEST(RotateObjectTest, OneAndAHalfDegreesPerFixedStep) {
  testing_support::TestWorld world;
  engine::GameObject* parent = world.CreateObject("Tilted");
  // The parent is tilted 30 degrees, so a turn about the parent's own up axis would miss the
  // expected direction; only a turn about the world's vertical fits.
  parent->transform()->SetRotation(engine::AngleAxis(30.0f, engine::Vector3(1.0f, 0.0f, 0.0f)));
  engine::GameObject* coin = world.CreateObject("Coin", parent);
  coin->AddComponent<RotateObject>();
  auto* counted = coin->AddComponent<FixedSteps>();
  const engine::Quaternion start = coin->transform()->rotation();
  const float fixed = world.time().fixedDeltaTime();
  for (int i = 0; i < 10; ++i) world.Step(fixed);
  EXPECT_GE(counted->steps, 9);
  // The turn stands left of the start rotation, so it applies in world space. It scales with the
  // counted steps, not the frames asked for: ten steps give 15 degrees, nine give 13.5.
  const engine::Quaternion expected =
      engine::AngleAxis(1.5f * static_cast<float>(counted->steps), engine::kUp) * start;
  testing_support::ExpectNear(coin->transform()->rotation() * engine::kForward,
                              expected * engine::kForward, 1e-3f);
}

}  // namespace
