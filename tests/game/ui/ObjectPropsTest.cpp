/*
 * Checks that the component copies its object's transform values into plain fields, once when
 * added and again in each frame.
 */
#include "game/ui/ObjectProps.h"

#include <gtest/gtest.h>

#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;
using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::RectOf;

TEST(ObjectPropsTest, SnapshotsFollowTheObjectEachFrame) {
  testing_support::TestWorld world;
  engine::GameObject* canvas = MakeCanvas(world);
  engine::GameObject* go = MakeBox(world, "Panel", canvas, {30, -20}, {200, 100});
  auto* props = go->AddComponent<ObjectProps>();
  // Read without a world step, so the first snapshot must be taken while the component is being
  // added.
  EXPECT_EQ(props->rectTransformProps.anchoredPosition, Vector3(30, -20, 0));
  // The rect is relative to the centred pivot, hence minus half of 200 × 100.
  EXPECT_EQ(props->rectTransformProps.rect, engine::Rect(-100, -50, 200, 100));
  EXPECT_EQ(props->transformProps.position, Vector3(530, 480, 0));
  RectOf(go)->SetAnchoredPosition({0, 0});
  world.Step(0.02f);
  EXPECT_EQ(props->transformProps.localPosition, Vector3(0, 0, 0));
  EXPECT_EQ(props->rectTransformProps.position, Vector3(500, 500, 0));

  engine::GameObject* plain = world.CreateObject("Plain");
  // Set before the component is added, because its first snapshot is checked without a step.
  plain->transform()->SetLocalPosition({1, 2, 3});
  auto* plainProps = plain->AddComponent<ObjectProps>();
  EXPECT_EQ(plainProps->rectTransformProps.localPosition, Vector3(1, 2, 3));
  EXPECT_EQ(plainProps->rectTransformProps.rect, engine::Rect());
}

}  // namespace
