/*
 * Checks that layers can be found by name, that unknown names are refused, and that a mask holds
 * one bit per layer.
 */
#include <gtest/gtest.h>

#include "support/KernelTestWorld.h"

namespace {

TEST(Layers, ByNameAndNumber) {
  testing_support::TestWorld world;
  int enemy = world.layers().Ensure("Enemy");
  EXPECT_GE(enemy, 8);
  EXPECT_EQ(world.layers().NameToLayer("Enemy"), enemy);
  EXPECT_EQ(world.layers().NameToLayer("Nothing"), -1);
  auto* go = world.CreateObject("Zombie");
  EXPECT_TRUE(go->SetLayer("Enemy"));
  EXPECT_FALSE(go->SetLayer("Nothing"));
  EXPECT_EQ(go->layer(), enemy);
  // Default is layer 0, hence the 1u; with Enemy at 8, for example, the mask would be 256 + 1 =
  // 257.
  EXPECT_EQ(world.layers().Mask({"Enemy", "Default"}), (1u << enemy) | 1u);
}

}  // namespace
