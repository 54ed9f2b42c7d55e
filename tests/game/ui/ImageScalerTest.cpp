/*
 * Checks that a background is scaled at start to cover a canvas, with the one named "GUI Layer"
 * preferred over the first found.
 */
#include "game/ui/ImageScaler.h"

#include <gtest/gtest.h>

#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;
using interface_test::MakeBox;
using interface_test::MakeCanvas;

TEST(ImageScalerTest, CoversTheGuiLayerCanvasAtStart) {
  testing_support::TestWorld world;
  // Made first as a decoy: its ratios to the box would be 10 and 20, not 2 and 4.
  MakeCanvas(world, "Other", {1000, 1000});
  engine::GameObject* gui = MakeCanvas(world, "GUI Layer", {200, 200});
  engine::GameObject* bg = MakeBox(world, "Background", gui, {0, 0}, {100, 50});
  bg->transform()->SetLocalScale({1, 1, 7});
  bg->AddComponent<ImageScaler>();
  world.Step(0.02f);
  // Width needs 200 / 100 = 2 and height 200 / 50 = 4; x takes the larger 4 too, and z keeps its
  // 7.
  EXPECT_EQ(bg->transform()->localScale(), Vector3(4, 4, 7));
}

TEST(ImageScalerTest, FallsBackToTheFirstCanvasAndDoesNothingWithoutOne) {
  testing_support::TestWorld world;
  engine::GameObject* canvas = MakeCanvas(world, "Canvas", {400, 100});
  engine::GameObject* bg = MakeBox(world, "Background", canvas, {0, 0}, {100, 50});
  bg->AddComponent<ImageScaler>();
  world.Step(0.02f);
  // Here 400 / 100 = 4 and 100 / 50 = 2, and y stays at its own smaller ratio.
  EXPECT_EQ(bg->transform()->localScale(), Vector3(4, 2, 1));

  testing_support::TestWorld empty;
  engine::GameObject* lone = empty.CreateObject<engine::RectTransform>("Background");
  lone->AddComponent<ImageScaler>();
  empty.Step(0.02f);
  EXPECT_EQ(lone->transform()->localScale(), Vector3(1, 1, 1));
}

}  // namespace
