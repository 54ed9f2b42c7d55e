// The attack of the enemy side: swing in reach, hold still in the dead band,
// chase beyond it, give up beyond the chase limit.
#include <gtest/gtest.h>

#include <string>

#include "support/NpcTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using npc_test::NpcWorld;

class CharacterManagerChaseTest : public NpcWorld {};

TEST_F(CharacterManagerChaseTest, AMeleeEnemySwingsHoldsStillChasesOrGivesUpByDistance) {
  struct Case {
    const char* name;
    float distance;
    // A swing is running already, or a wall hides the player.
    bool swinging;
    bool hidden;
    int guardedZone;
    bool swings;
    bool chases;
    const char* action;
  };
  // Reach 1.5, dead band up to 1.7 (the defaults), chase limit 5.
  const Case cases[] = {
      {"in reach", 1.4f, false, false, 0, true, false, "attackEnemy"},
      {"in the dead band", 1.6f, false, false, 0, false, false, "attackEnemy"},
      {"past the dead band", 1.8f, false, false, 0, false, true, "attackEnemy"},
      {"past the dead band, mid-swing", 1.8f, true, false, 0, false, false, "attackEnemy"},
      {"past the chase limit, in sight", 6.0f, false, false, 0, false, true, "moveToWaypoint"},
      {"past the chase limit, hidden", 6.0f, false, true, 0, false, true, "moveToWaypoint"},
      {"past the chase limit, guarding a zone", 6.0f, false, true, 7, false, true,
       "moveToWaypoint"},
  };
  Floor();
  engine::GameObject* wall = Wall({0, 1, 3}, {4, 2, 0.4f});
  PlayerManager* body = Player({0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wall->SetActive(c.hidden);
    body->transform()->SetPosition({0, 0, c.distance});
    CharacterManager* zombie = Enemy({0, 0, 0}, [&](CharacterManager& z) {
      z.actionType = "attackEnemy";
      z.permanentPatrolZoneID = c.guardedZone;
      z.transform()->SetRotation(engine::AngleAxis(30, engine::kUp));
    });
    zombie->isAttacking = c.swinging;
    StartGame();
    Step(1);
    EXPECT_EQ(zombie->actionType, c.action);
    EXPECT_EQ(zombie->animator->GetBool("isAttacking"), c.swings);
    EXPECT_EQ(zombie->agent->isStopped(), !c.chases);
    if (c.chases)
      testing_support::ExpectNear(zombie->agent->destination(), body->transform()->position());
    if (c.swings) {
      // It turns toward the player as it swings.
      EXPECT_LT(engine::Angle(zombie->transform()->forward(), engine::kForward), 30.0f);
    }
    if (c.guardedZone != 0) {
      EXPECT_TRUE(zombie->isPatrolling);
      EXPECT_EQ(zombie->patrolWaypoint, c.guardedZone);
      EXPECT_EQ(zombie->currentWaypoint, 0);
    }
    if (!c.chases) {
      const engine::Vector3 stood = zombie->transform()->position();
      Step(20);
      testing_support::ExpectNear(zombie->transform()->position(), stood);
    }
    if (c.hidden) {
      // Given up and out of sight, it does not come back to the attack (without a route, its
      // walk ends where it stands and it idles).
      Step(20);
      EXPECT_NE(zombie->actionType, "attackEnemy");
      EXPECT_FALSE(zombie->enemyToAttack);
    }
    world.DestroyImmediate(zombie->gameObject());
  }
}

TEST_F(CharacterManagerChaseTest, AnEnemyWalksUpToThePlayerAndItsBlowsLand) {
  Floor();
  // Facing the zombie: its blows land from the front.
  PlayerManager* body = PlayerFacingSouth({0, 0, 4}, 100);
  CharacterManager* zombie = Enemy({0, 0, 0}, [](CharacterManager& z) {
    z.actionType = "idle";
    z.attackDamage = 8;
  });
  StartGame();
  ASSERT_TRUE(StepUntil(120, [&] { return zombie->animator->IsInState("Punch"); }));
  EXPECT_LT(glm::distance(zombie->transform()->position(), body->transform()->position()), 1.5f);
  EXPECT_TRUE(zombie->agent->isStopped());
  EXPECT_EQ(zombie->animator->GetFloat("Speed"), 0.0f);
  // Each swing lands half-way and ends at its end; the next one follows while in reach.
  Step(60);
  EXPECT_FLOAT_EQ(body->hp, 92.0f);
  EXPECT_EQ(G::O->PlayerData->health, 92);
  Step(60);
  EXPECT_FLOAT_EQ(body->hp, 84.0f);
  EXPECT_EQ(zombie->actionType, "attackEnemy");
}

TEST_F(CharacterManagerChaseTest, ARangedEnemyShootsInItsReachAndChasesBeyond) {
  Floor();
  PlayerManager* body = Player({0, 0, 4.5f});
  CharacterManager* gunner = Enemy({0, 0, 0}, [](CharacterManager& z) {
    z.actionType = "attackEnemy";
    z.weaponType = 3;
    z.pursuitDistance = 8;
  });
  StartGame();
  Step(1);
  // Within its weapon's reach of 5 it turns to shoot and stays.
  EXPECT_TRUE(gunner->isRotating);
  EXPECT_TRUE(gunner->agent->isStopped());
  ASSERT_TRUE(StepUntil(60, [&] { return !Clones("Shot").empty(); }));
  body->transform()->SetPosition({0, 0, 6.5f});
  ASSERT_TRUE(StepUntil(60, [&] { return !gunner->agent->isStopped(); }));
  EXPECT_FALSE(gunner->isAttacking);
  testing_support::ExpectNear(gunner->agent->destination(), body->transform()->position());
  EXPECT_EQ(gunner->actionType, "attackEnemy");
}

}  // namespace
