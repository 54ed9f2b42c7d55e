/*
 * Checks that an object's effective alpha is the product of its own group's alpha and that of the
 * group above it, with values over 1 clamped.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;

TEST(CanvasGroupTest, AlphaMultipliesDownTheHierarchyAndIsClamped) {
  testing_support::TestWorld world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* outer = MakeBox(world, "Outer", canvas, {0, 0});
  GameObject* inner = MakeBox(world, "Inner", outer, {0, 0});
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* group = inner->AddComponent<CanvasGroup>();
  group->SetAlpha(2.0f);
  EXPECT_EQ(group->alpha(), 1.0f);
  group->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.25f);
  // Ignoring parents leaves out the outer 0.5, so 0.5 * 0.5 = 0.25 becomes 0.5 again.
  group->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.5f);
}

}  // namespace
}  // namespace engine
