// A filter tab slides to the place its window gives it, and only there.

#include "game/inventory/InventoryFilter.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(InventoryFilter, ATabSlidesToItsPlaceAndStays) {
  testing_support::TestWorld world;
  auto* tab = world.CreateObject("Tab")->AddComponent<InventoryFilter>();
  tab->transform()->SetLocalPosition({1128.0f, 40.0f, 2.0f});
  world.Frames(30, kFrame);
  EXPECT_EQ(tab->transform()->localPosition(), engine::Vector3(1128.0f, 40.0f, 2.0f))
      << "no place given: no sliding";
  tab->targetX = 1158;
  // Three frames, 0.05 s, are enough to move but not to cover the 30 units, which tells a slide
  // from a jump.
  world.Frames(3, kFrame);
  const float x = tab->transform()->localPosition().x;
  EXPECT_GT(x, 1128.0f);
  EXPECT_LT(x, 1158.0f);
  world.Frames(60, kFrame);
  EXPECT_NEAR(tab->transform()->localPosition().x, 1158.0f, 0.01f);
  tab->targetX = 1128;
  // One second of frames has to suffice for the way back as well.
  world.Frames(60, kFrame);
  EXPECT_NEAR(tab->transform()->localPosition().x, 1128.0f, 0.01f);
  // Compared exactly, because the slide may change x alone.
  EXPECT_EQ(tab->transform()->localPosition().y, 40.0f);
  EXPECT_EQ(tab->transform()->localPosition().z, 2.0f);
}

}  // namespace
