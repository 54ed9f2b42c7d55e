// A ghost's charge: when it starts, where it goes, its speed, its contact
// damage, and the howl that ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "support/NpcTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using npc_test::NpcWorld;
using npc_test::Rig;

class CharacterManagerGhostTest : public NpcWorld {
 public:
  void SetUp() override {
    NpcWorld::SetUp();
    Floor();
    body = PlayerFacingSouth({0, 0, 6}, 100);
  }

  // Its capsule is its trigger.
  CharacterManager* Ghost(const engine::Vector3& at, const Tune& tune = {}) {
    return Attacker(
        BaseCharacterManager::EntityType::Ghost, at, 15,
        [&](CharacterManager& g) {
          g.GetComponent<engine::CapsuleCollider>()->SetIsTrigger(true);
          if (tune) tune(g);
        },
        Rig::Ghost);
  }

  PlayerManager* body = nullptr;
};

TEST_F(CharacterManagerGhostTest, AtSixUnitsItChargesToThreeUnitsPastThePlayerAtDoubleSpeed) {
  CharacterManager* ghost = Ghost({0, 0, 0});
  const float speed = ghost->agent->speed();
  StartGame();
  Step(1);
  EXPECT_EQ(ghost->actionType, "ghostSpecialAttack");
  EXPECT_FALSE(ghost->specialAttackInProgress);
  Step(1);
  EXPECT_TRUE(ghost->specialAttackInProgress);
  EXPECT_TRUE(ghost->animator->GetBool("SpecialAttack"));
  EXPECT_EQ(Sounds("ghost_attack"), 1u);
  // Its feet stand a little above the player's on the mesh.
  testing_support::ExpectNear(ghost->agent->destination(), {0, 0, 9}, 0.1f);
  EXPECT_FLOAT_EQ(ghost->agent->speed(), 2 * speed);
  // A ghost made with its agent held is let go by its charge.
  EXPECT_FALSE(ghost->agent->isStopped());
  Step(10);
  EXPECT_GT(ghost->transform()->position().z, 0.5f);
}

TEST_F(CharacterManagerGhostTest, BeyondItsChargeDistanceItWalksUp) {
  body->transform()->SetPosition({0, 0, 4});
  CharacterManager* ghost = Ghost({0, 0, -4}, [](CharacterManager& g) { g.pursuitDistance = 10; });
  const float speed = ghost->agent->speed();
  StartGame();
  Step(1);
  EXPECT_EQ(ghost->actionType, "attackEnemy");
  testing_support::ExpectNear(ghost->agent->destination(), body->transform()->position());
  EXPECT_FLOAT_EQ(ghost->agent->speed(), speed);
  // At 7 (the default charge distance) it charges.
  ASSERT_TRUE(StepUntil(60, [&] { return ghost->actionType == "ghostSpecialAttack"; }));
  EXPECT_LE(glm::distance(ghost->transform()->position(), body->transform()->position()), 7.0f);
}

TEST_F(CharacterManagerGhostTest, AChargeEndsInAHowlThatSendsItBackAtItsOwnSpeed) {
  CharacterManager* ghost = Ghost({0, 0, 0});
  const float speed = ghost->agent->speed();
  StartGame();
  ASSERT_TRUE(StepUntil(10, [&] { return ghost->specialAttackInProgress; }));
  // It arrives past the player; the charge ends after its first second at the earliest.
  ASSERT_TRUE(StepUntil(240, [&] { return ghost->howlWaiting; }));
  EXPECT_FALSE(ghost->specialAttackInProgress);
  EXPECT_FALSE(ghost->animator->GetBool("SpecialAttack"));
  EXPECT_FLOAT_EQ(ghost->agent->speed(), speed);
  EXPECT_NEAR(ghost->transform()->position().z, 9.0f, 0.2f);
  engine::Vector3 toPlayer = body->transform()->position() - ghost->transform()->position();
  EXPECT_LT(engine::Angle(ghost->transform()->forward(), toPlayer), 1.0f);
  EXPECT_EQ(ghost->actionType, "ghostSpecialAttack");
  // The howl plays; when it ends the ghost attacks again, and charges again at twice its own
  // speed, not four times.
  ASSERT_TRUE(StepUntil(10, [&] { return ghost->animator->IsInState("Howl"); }));
  ASSERT_TRUE(StepUntil(90, [&] { return !ghost->howlWaiting; }));
  EXPECT_EQ(ghost->actionType, "attackEnemy");
  ASSERT_TRUE(StepUntil(10, [&] { return ghost->specialAttackInProgress; }));
  EXPECT_FLOAT_EQ(ghost->agent->speed(), 2 * speed);
  testing_support::ExpectNear(ghost->agent->destination(), {0, 0, 3}, 0.2f);
}

TEST_F(CharacterManagerGhostTest, ContactDamageLandsOnlyDuringAChargeAndAtMostEveryThreeSeconds) {
  // It stands in its charge: no path, and a long wait before it may end.
  body->transform()->SetPosition({0, 0, 10});
  CharacterManager* ghost = Ghost({0, 0, 0}, [](CharacterManager& g) {
    g.actionType = "ghostSpecialAttack";
    g.visibility = 0;
  });
  StartGame();
  ghost->ghostUpdateActionTimer = 100;
  struct Touch {
    const char* name;
    bool charging;
    // Seconds since the start.
    float at;
    float hp;
  };
  const Touch touches[] = {
      {"not charging", false, 0.5f, 100},  {"charging", true, 1.0f, 85},
      {"again at once", true, 2.0f, 85},   {"again within 3 s", true, 3.5f, 85},
      {"again after 3 s", true, 4.5f, 70}, {"after 3 s, not charging", false, 8.0f, 70},
  };
  float now = 0;
  for (const Touch& touch : touches) {
    SCOPED_TRACE(touch.name);
    ghost->specialAttackInProgress = touch.charging;
    const int frames = static_cast<int>((touch.at - now) * 60);
    Step(frames);
    now += Seconds(frames);
    body->transform()->SetPosition(ghost->transform()->position());
    Step(3);
    EXPECT_FLOAT_EQ(body->hp, touch.hp);
    EXPECT_EQ(G::O->PlayerData->health, touch.hp);
    body->transform()->SetPosition({0, 0, 10});
    Step(3);
    now += Seconds(6);
  }
}

}  // namespace
