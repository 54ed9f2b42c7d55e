/*
 * Checks that a root canvas measures the screen in its own units, pixels divided by the scale
 * factor.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using interface_test::RectOf;

TEST(CanvasTest, RootCanvasCoversTheScreen) {
  testing_support::TestWorld world;
  world.device().screenWidth = 800;
  world.device().screenHeight = 600;
  GameObject* go = world.CreateObject<RectTransform>("Canvas");
  auto* canvas = go->AddComponent<Canvas>();
  EXPECT_EQ(canvas->size(), Vector2(800, 600));
  canvas->SetScaleFactor(2.0f);
  EXPECT_EQ(canvas->size(), Vector2(400, 300));
  // 800 x 600 at factor 2 gives 400 x 300 units around a centred pivot, while world corners stay
  // in pixels.
  EXPECT_EQ(RectOf(go)->rect(), Rect(-200, -150, 400, 300));
  const auto corners = RectOf(go)->GetWorldCorners();
  EXPECT_EQ(corners[0], Vector3(0, 0, 0));
  EXPECT_EQ(corners[2], Vector3(800, 600, 0));
  canvas->SetScaleFactor(0.0f);
  // A factor of zero is refused and the old one kept.
  EXPECT_EQ(canvas->scaleFactor(), 2.0f);
  EXPECT_EQ(Canvas::First(world), canvas);
}

}  // namespace
}  // namespace engine
