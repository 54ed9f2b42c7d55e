// The decal placement tool.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/characters/decal_shift.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

TEST(DecalShiftTest, MovesOntoTheSurfaceAheadWithinReachThenClearsItsFlag) {
  struct Case {
    float wallZ;
    float restZ;  // where the decal ends up
  };
  // The wall is 0.2 deep, so its near face is at 5 - 0.1 = 4.9 and the decal stops 0.05 in front
  // of it, at 4.85. The face at 11.9 is out of reach and the decal stays at 0.
  for (const Case& c : {Case{5.0f, 4.85f}, Case{12.0f, 0.0f}}) {
    SCOPED_TRACE(c.wallZ);
    testing_support::TestWorld world;
    engine::GameObject* wall = world.CreateObject("Wall");
    wall->transform()->SetPosition({0.0f, 0.0f, c.wallZ});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.2f});
    auto* decal = world.CreateObject("Decal")->AddComponent<decal_shift>();
    decal->PressHereToMove = true;
    world.Frames(2, 1.0f / 60.0f);
    EXPECT_NEAR(decal->transform()->position().z, c.restZ, 1e-4f);
    // The flag is cleared even when no surface was found, so one press gives one attempt.
    EXPECT_FALSE(decal->PressHereToMove);
  }
}

}  // namespace
