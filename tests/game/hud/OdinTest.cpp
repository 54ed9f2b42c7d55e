#include <gtest/gtest.h>

#include "game/hud/Odin.h"
#include "support/TestWorld.h"

namespace {

TEST(OdinTest, TheCharactersRefreshThePinsOfTheHudOnGuiLayer) {
  testing_support::TestWorld world;
  MapPins::Refresh(world);
  EXPECT_EQ(world.log().Count("No map pins to refresh"), 1u);

  engine::GameObject* layer = world.CreateObject("GUI Layer");
  MapPins::Refresh(world);
  EXPECT_EQ(world.log().Count("No map pins to refresh"), 2u);

  auto* odin = layer->AddComponent<Odin>();
  MapPins::Refresh(world);
  MapPins::Refresh(world);
  EXPECT_EQ(odin->pinRefreshes, 2);
  EXPECT_EQ(world.log().Count("No map pins to refresh"), 2u);
}

}  // namespace
