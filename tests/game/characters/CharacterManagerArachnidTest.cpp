// An arachnid's attack: it spits from afar every 3 s of its own time, takes
// its spit pose, and flees from an attacker that comes near.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/NpcTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using npc_test::kFrame;
using npc_test::NpcWorld;
using npc_test::Rig;

class CharacterManagerArachnidTest : public NpcWorld {
 public:
  void SetUp() override {
    NpcWorld::SetUp();
    Floor();
    body = PlayerFacingSouth({0, 0, 6}, 1000);
  }

  CharacterManager* Arachnid(const engine::Vector3& at, const Tune& tune = {}) {
    return Attacker(BaseCharacterManager::EntityType::Arachnid, at, 5, tune, Rig::Arachnid);
  }

  // The times at which `spitter` made a new spit, over `frames` frames.
  std::vector<float> SpitTimes(CharacterManager& spitter, int frames) {
    std::vector<float> times;
    const engine::GameObject* last = spitter.bullet.get();
    for (int frame = 1; frame <= frames; ++frame) {
      Step(1);
      if (spitter.bullet.get() != last && spitter.bullet) {
        last = spitter.bullet.get();
        times.push_back(Seconds(frame));
      }
    }
    return times;
  }

  PlayerManager* body = nullptr;
};

TEST_F(CharacterManagerArachnidTest, ItSpitsEveryThreeSecondsOfItsOwnTimeFacingItsTarget) {
  // It faces the player from the start, so each turn ends after one step.
  CharacterManager* arachnid = Arachnid({0, 0, 0});
  StartGame();
  const std::vector<float> times = SpitTimes(*arachnid, 60 * 11);
  ASSERT_GE(times.size(), 3u);
  EXPECT_NEAR(times[0], kFrame, 1e-4f);
  // Its 3 s run while it is free: the spit pose comes during the first turn, and each turn
  // holds it a frame.
  EXPECT_NEAR(times[1] - times[0], 3.0f + 2 * kFrame, 3 * kFrame);
  EXPECT_NEAR(times[2] - times[1], 3.0f + 2 * kFrame, 3 * kFrame);
  // Its spits land: 5 each.
  EXPECT_FLOAT_EQ(body->hp, 1000.0f - 5.0f * static_cast<float>(times.size()));
  // It stays where it stands, out of the player's reach.
  EXPECT_LT(Flat(arachnid->transform()->position(), {0, 0, 0}), 0.01f);
}

TEST_F(CharacterManagerArachnidTest, ItsSpitPoseOutsideATurnHoldsItOnlyWhileItPlays) {
  // Between its reach of 9 and 9.2 it stands and takes its spit pose without a turn.
  body->transform()->SetPosition({0, 0, 9.1f});
  CharacterManager* arachnid = Arachnid({0, 0, 0}, [](CharacterManager& a) { a.visibility = 12; });
  StartGame();
  ASSERT_TRUE(StepUntil(10, [&] { return arachnid->animator->IsInState("Spit"); }));
  EXPECT_TRUE(arachnid->isRotating);
  EXPECT_FALSE(arachnid->bullet);
  // Free again once the pose ends; its agent stays held.
  ASSERT_TRUE(StepUntil(60, [&] { return !arachnid->animator->IsInState("Spit"); }));
  EXPECT_FALSE(arachnid->isRotating);
  EXPECT_TRUE(arachnid->agent->isStopped());
  body->transform()->SetPosition({0, 0, 6});
  ASSERT_TRUE(StepUntil(10, [&] { return static_cast<bool>(arachnid->bullet); }));
}

TEST_F(CharacterManagerArachnidTest, AHitMakesItFleeFromANearAttackerForThreeSeconds) {
  struct Case {
    const char* name;
    float attacker;
    bool flees;
  };
  const Case cases[] = {
      {"attacker at 5", 5.0f, true}, {"attacker at 6", 6.0f, false}, {"no attacker", -1.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Not attacking yet: it does not see the player.
    body->transform()->SetPosition({0, 0, c.attacker > 0 ? c.attacker : 5.0f});
    CharacterManager* arachnid = Arachnid({0, 0, 0}, [](CharacterManager& a) {
      a.actionType = "idle";
      a.visibility = 0;
    });
    StartGame();
    // Where it stands, at the height of its feet on the mesh; and no walk planned.
    const engine::Vector3 at = arachnid->transform()->position();
    body->transform()->SetPosition(at + engine::Vector3(0, 0, c.attacker > 0 ? c.attacker : 5.0f));
    arachnid->agent->ResetPath();
    if (c.attacker > 0) arachnid->guyWhoShotMeLast = body->gameObject();
    arachnid->animator->CrossFade("Rifle Hit", 0);
    Step(1);
    EXPECT_TRUE(arachnid->isRotating);
    if (c.flees) {
      EXPECT_EQ(arachnid->actionType, "running_from_player");
      EXPECT_FALSE(arachnid->agent->isStopped());
      testing_support::ExpectNear(arachnid->agent->destination(), at + engine::Vector3(0, 0, -4));
      EXPECT_EQ(world.log().Count("RunningFromPlayer: 5"), 1u);
      // Seeing the player does not turn it back while it flees.
      arachnid->visibility = 12;
      Step(170);
      EXPECT_EQ(arachnid->actionType, "running_from_player");
      EXPECT_LT(arachnid->transform()->position().z, -3.0f);
      Step(15);
      EXPECT_EQ(arachnid->actionType, "attackEnemy");
    } else {
      EXPECT_NE(arachnid->actionType, "running_from_player");
      EXPECT_TRUE(arachnid->agent->isStopped());
      Step(40);
      EXPECT_NE(arachnid->actionType, "running_from_player");
      testing_support::ExpectNear(arachnid->transform()->position(), at);
    }
    world.DestroyImmediate(arachnid->gameObject());
  }
}

TEST_F(CharacterManagerArachnidTest, OnThePlayersOwnPlaceThereIsNoWayToFlee) {
  CharacterManager* arachnid = Arachnid({0, 0, 0}, [](CharacterManager& a) {
    a.actionType = "idle";
    a.visibility = 0;
  });
  StartGame();
  body->transform()->SetPosition(arachnid->transform()->position());
  arachnid->guyWhoShotMeLast = body->gameObject();
  const engine::Vector3 destination = arachnid->agent->destination();
  arachnid->StartRoutine(arachnid->RunningFromPlayer());
  EXPECT_EQ(arachnid->actionType, "idle");
  EXPECT_EQ(arachnid->agent->destination(), destination);
}

}  // namespace
