/*
 * Checks Utils::adjustImageSize, which scales an image so that it covers a canvas. Box builds the
 * rectangles, and the scale follows from canvas size over image size on each axis, corrected for a
 * shrunk parent. Input that cannot be measured must leave the scale alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/core/Utils.h"
#include "support/TestWorld.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Gives null for an object with a plain transform. Box creates its objects with a RectTransform,
// so it can use the result directly.
RectTransform* Rect(engine::GameObject* go) {
  return dynamic_cast<RectTransform*>(go->transform());
}

engine::GameObject* Box(engine::World& world, const char* name, Vector2 size,
                        engine::GameObject* parent = nullptr) {
  engine::GameObject* go = world.CreateObject<RectTransform>(name, parent);
  Rect(go)->SetSizeDelta(size);
  return go;
}

TEST(UtilsImageSizeTest, CoversTheCanvas) {
  struct Case {
    Vector2 canvas;
    float parentScaleY;
    Vector3 expected;
  };
  // For a 100 by 50 image on a 400 by 100 canvas, W is 400 / 100 = 4 and H is 100 / 50 = 2. A
  // parent at 0.5 doubles them to 8 and 4: its y scale corrects both axes.
  const std::vector<Case> cases = {
      {{200, 200}, 1.0f, {4, 4, 9}},  // W 2, H 4: evenly by H
      {{400, 100}, 1.0f, {4, 2, 9}},  // W 4, H 2: stretched
      {{200, 200}, 0.5f, {8, 8, 9}},  // a shrunk parent doubles both
      {{400, 100}, 0.5f, {8, 4, 9}},
      {{200, 200}, 2.0f, {4, 4, 9}},  // a grown parent changes nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.canvas.x) + "x" + std::to_string(c.canvas.y) + " parent " +
                 std::to_string(c.parentScaleY));
    testing_support::TestWorld world;
    engine::GameObject* canvas = Box(world, "Canvas", c.canvas);
    engine::GameObject* parent = Box(world, "Parent", {10, 10});
    parent->transform()->SetLocalScale({1, c.parentScaleY, 1});
    engine::GameObject* image = Box(world, "Image", {100, 50}, parent);
    // The depth of 9 must come through unchanged, as the function sets x and y only.
    image->transform()->SetLocalScale({1, 1, 9});
    Utils::adjustImageSize(image, canvas);
    EXPECT_EQ(image->transform()->localScale(), c.expected);
  }
}

TEST(UtilsImageSizeTest, LogsItsMeasuresAndWorksWithoutAParent) {
  testing_support::TestWorld world;
  engine::GameObject* canvas = Box(world, "Canvas", {200, 200});
  // With no parent the scale counts as 1, so the result is the plain 4 by 4.
  engine::GameObject* image = Box(world, "Image", {100, 50});
  Utils::adjustImageSize(image, canvas);
  EXPECT_EQ(image->transform()->localScale(), Vector3(4, 4, 1));
  // The messages are compared word for word, so changing a label in the function breaks this test.
  EXPECT_TRUE(world.log().Contains("scaleBGvalueW: 2"));
  EXPECT_TRUE(world.log().Contains("scaleBGvalueH: 4"));
  EXPECT_TRUE(world.log().Contains("parentScale: 1"));
  EXPECT_TRUE(world.log().Contains("prarentSubscaler: 1"));
  EXPECT_TRUE(world.log().Contains("currentScaleValue: "));
}

TEST(UtilsImageSizeTest, MissingOrDegenerateArgumentsChangeNothing) {
  testing_support::TestWorld world;
  engine::GameObject* canvas = Box(world, "Canvas", {200, 200});
  engine::GameObject* image = Box(world, "Image", {100, 50});
  // A width of 0 would be the divisor in 200 / 0.
  engine::GameObject* flat = Box(world, "Flat", {0, 50});
  // This object has no RectTransform and so no size to measure.
  engine::GameObject* plain = world.CreateObject("Plain");
  Utils::adjustImageSize(nullptr, canvas);
  Utils::adjustImageSize(image, nullptr);
  Utils::adjustImageSize(flat, canvas);
  Utils::adjustImageSize(plain, canvas);
  EXPECT_EQ(image->transform()->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(flat->transform()->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(plain->transform()->localScale(), Vector3(1, 1, 1));
  // A parent flattened to 0 is left out of the correction instead of dividing by it.
  engine::GameObject* parent = Box(world, "Parent", {10, 10});
  parent->transform()->SetLocalScale({1, 0, 1});
  engine::GameObject* child = Box(world, "Child", {100, 50}, parent);
  // The result is 4 by 4, the same as for an image without a parent.
  Utils::adjustImageSize(child, canvas);
  EXPECT_EQ(child->transform()->localScale(), Vector3(4, 4, 1));
}

}  // namespace
