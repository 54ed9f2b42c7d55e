/*
 * Sets anchors, pivot, size delta and position on rectangles under a canvas and reads back the
 * values that follow from them. The position tests switch between the local position, measured
 * from the parent's pivot, and the anchored one, measured from the anchor reference. The last test
 * copies a box and reads its layout back from the copy.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using interface_test::MakeCanvas;
using interface_test::RectOf;

TEST(RectTransformTest, AnchoredAndLocalPositionAgreeWhenTheParentPivotIsAtTheAnchor) {
  testing_support::TestWorld world;
  GameObject* list = world.CreateObject<RectTransform>("Content", MakeCanvas(world));
  RectOf(list)->SetSizeDelta({400, 300});
  RectOf(list)->SetPivot({0.5f, 1.0f});
  GameObject* row = world.CreateObject<RectTransform>("Row", list);
  RectTransform* rt = RectOf(row);
  // Both anchors sit at the parent's top centre, which is also the parent's pivot, so the two
  // positions share an origin.
  rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rt->SetPivot({0.5f, 1.0f});
  rt->SetAnchoredPosition({0, -20});
  EXPECT_EQ(rt->localPosition(), Vector3(0, -20, 0));
  rt->SetLocalPosition({0, -40, 3});
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -40));
  EXPECT_EQ(rt->anchoredPosition3D(), Vector3(0, -40, 3));
}

TEST(RectTransformTest, AnchoredPositionIsMeasuredFromTheAnchorReference) {
  testing_support::TestWorld world;
  GameObject* parent = world.CreateObject<RectTransform>("Parent", MakeCanvas(world));
  RectOf(parent)->SetSizeDelta({200, 100});  // pivot centre: rect (-100, -50, 200, 100)
  RectTransform* rt = RectOf(world.CreateObject<RectTransform>("Child", parent));
  rt->SetAnchors({0, 0}, {0, 0});  // bottom-left corner of the parent
  rt->SetAnchoredPosition({10, 5});
  EXPECT_EQ(rt->localPosition(), Vector3(-90, -45, 0));
  rt->SetAnchors({0, 0}, {1, 1});  // stretched: reference is pivot-weighted between corners
  // Moving the anchors leaves the rectangle in place. Its pivot is at the centre, so the reference
  // is now the parent's centre, (0, 0).
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-90, -45));
  rt->SetSizeDelta({-20, 0});
  EXPECT_EQ(rt->size(), Vector2(180, 100));
  EXPECT_EQ(rt->rect(), Rect(-90, -50, 180, 100));
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
  EXPECT_EQ(rt->size(), Vector2(180, 30));
  // The delta is the size less the anchor span: 30 - 100 = -70. Widening the parent to 300 then
  // gives 300 - 20 = 280.
  EXPECT_EQ(rt->sizeDelta(), Vector2(-20, -70));
  RectOf(parent)->SetSizeDelta({300, 100});
  EXPECT_EQ(rt->size(), Vector2(280, 30));
}

TEST(RectTransformTest, CopiesKeepTheirRectangle) {
  testing_support::TestWorld world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* box = interface_test::MakeBox(world, "Box", canvas, {30, 40}, {70, 80});
  RectOf(box)->SetPivot({0, 1});
  GameObject* copy = world.Instantiate(*box, canvas);
  ASSERT_NE(RectOf(copy), nullptr);
  EXPECT_EQ(RectOf(copy)->sizeDelta(), Vector2(70, 80));
  EXPECT_EQ(RectOf(copy)->pivot(), Vector2(0, 1));
  EXPECT_EQ(RectOf(copy)->anchoredPosition(), Vector2(30, 40));
}

}  // namespace
}  // namespace engine
