/*
 * Puts walkers onto trigger gates and checks which of them knock a gate loose, how fast it then
 * moves, whether the hit sound plays and when the box turns solid. A gate starts as a kinematic
 * body with a trigger box; a hit frees the body and pushes it at once, and the box becomes solid
 * only some frames later. Each test builds the gate and runs a frame before the walker appears, so
 * the contact falls in a later frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LevelFurnitureWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/levels/GateCollide.h"
#include "support/TestHelpers.h"

namespace {

class GateCollideTest : public furniture_test::FurnitureWorld {
 public:
  void SetUp() override {
    FurnitureWorld::SetUp();
    // Registers a clip under the name that the tests later count with Sounds.
    G::O->SimpleAudioManager->clipLinks[GateCollide::kHitSound] =
        engine::AudioClip::Make(GateCollide::kHitSound, 0.5f);
  }
  // A standing gate at (x, 0, 0), a kinematic body with a trigger box, turned
  // a quarter round the vertical so that its own axes are not the world's.
  GateCollide* Gate(float x) {
    engine::GameObject* gate = world.CreateObject("Gate");
    gate->transform()->SetPosition({x, 1.5f, 0.0f});
    gate->transform()->SetRotation(engine::AngleAxis(90.0f, engine::kUp));
    auto* box = gate->AddComponent<engine::BoxCollider>();
    box->SetSize({4.0f, 3.0f, 0.5f});
    box->SetIsTrigger(true);
    auto* body = gate->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    body->SetMass(2.0f);
    return gate->AddComponent<GateCollide>();
  }
  static engine::Rigidbody& Body(GateCollide& gate) {
    return *gate.GetComponent<engine::Rigidbody>();
  }
  static bool Solid(GateCollide& gate) {
    return !gate.GetComponent<engine::Collider>()->isTrigger();
  }
};

TEST_F(GateCollideTest, OnlyTheThreeHittersByTheirExactNamesKnockTheGateAwayInWorldAxes) {
  struct Case {
    const char* hitter;
    std::optional<engine::Vector3> velocity;  // the impulse over the gate's mass of 2
  };
  // The velocities follow from impulse over mass: a train's impulse of -40 along x gives -40 / 2 =
  // -20. The gate is turned by 90 degrees, so a push along its own axes would come out along z
  // instead. Names with a suffix such as "(Clone)" do not match, and no velocity means that the
  // gate must stay kinematic and silent.
  const Case cases[] = {
      {"tunnel_train", engine::Vector3{-20.0f, 0.0f, 0.0f}},
      {"GIANT_WORM_MOUTH", engine::Vector3{-30.0f, 0.0f, 0.0f}},
      {"TRUCK-OPT", engine::Vector3{0.0f, 0.5f, 0.0f}},
      {"tunnel_train (1)", std::nullopt},
      {"tunnel_train(Clone)", std::nullopt},
      {"PlayerMain", std::nullopt},
  };
  // The gates stand 20 apart, so a walker left over from one case does not touch the gate of the
  // next.
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hitter);
    x += 20.0f;
    GateCollide* gate = Gate(x);
    world.Frames(1);
    // Sounds adds up over the whole test, so each case compares with the count from just before
    // its own walker.
    const std::size_t sounds = Sounds(GateCollide::kHitSound);
    Walker(c.hitter, "Untagged", {x, 0.0f, 0.0f});
    world.Frames(1);
    EXPECT_TRUE(world.log().Contains(std::string("COLLIDE: ") + c.hitter));
    EXPECT_EQ(Body(*gate).isKinematic(), !c.velocity);
    EXPECT_EQ(Sounds(GateCollide::kHitSound), sounds + (c.velocity ? 1 : 0));
    if (c.velocity) testing_support::ExpectNear(Body(*gate).velocity(), *c.velocity, 1e-3f);
    EXPECT_FALSE(Solid(*gate));
    world.Frames(3);
    // 0.1 s after a hit the box is solid; without a hit it waits on.
    EXPECT_EQ(Solid(*gate), c.velocity.has_value());
  }
  EXPECT_TRUE(world.log().Contains("DO HIT"));
}

// Both hitters touch the gate in the same frame and their pushes add up: (-40 - 60) / 2 = -50. A
// first hit therefore does not stop a second from pushing or sounding.
TEST_F(GateCollideTest, EveryHitPushesTheGateAgain) {
  GateCollide* gate = Gate(0.0f);
  world.Frames(1);
  Walker("tunnel_train", "Untagged", {0.0f, 0.0f, 0.0f});
  Walker("GIANT_WORM_MOUTH", "Untagged", {0.0f, 0.0f, 0.0f});
  world.Frames(1);
  testing_support::ExpectNear(Body(*gate).velocity(), engine::Vector3{-50.0f, 0.0f, 0.0f}, 1e-3f);
  EXPECT_EQ(Sounds(GateCollide::kHitSound), 2u);
}

// The walker brings a body of its own, so the contact is still noticed. Five frames are more than
// a hit gate needs to turn solid in the test above, so a box that is still a trigger was never due
// to change.
TEST_F(GateCollideTest, AGateWithoutItsBodyLogsAndStaysAsItIs) {
  engine::GameObject* gate = world.CreateObject("BareGate");
  auto* box = gate->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  gate->AddComponent<GateCollide>();
  world.Frames(1);
  Walker("tunnel_train", "Untagged", {0.0f, 0.0f, 0.0f});
  world.Frames(5);
  EXPECT_TRUE(world.log().Contains("BareGate: no body"));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(Sounds(GateCollide::kHitSound), 0u);
}

}  // namespace
