#include <gtest/gtest.h>

#include "game/characters/BaseCharacterManager.h"
#include "support/CharacterTestWorld.h"

namespace {

using character_test::CharacterWorld;

// A character of its own kind, whose overrides the animation events must reach.
class Swinger : public CharacterManager {
 public:
  int swings = 0;
  int deaths = 0;
  void MeleeAttackDamage() override { ++swings; }
  void Died() override { ++deaths; }
};

class MeleeAttackTest : public CharacterWorld {
 protected:
  // A zombie at the origin facing +z, and its target `distance` ahead facing `targetYaw`.
  struct Fight {
    CharacterManager* attacker;
    BaseCharacterManager* target;
  };
  template <class T>
  Fight Place(float distance, float targetYaw, const char* tag) {
    CharacterManager* attacker = Zombie(kOrigin, [](CharacterManager& c) { c.attackDamage = 10; });
    T* target = Creature<T>("Target", tag, {0, 0, distance});
    target->transform()->SetRotation(engine::AngleAxis(targetYaw, engine::kUp));
    return {attacker, target};
  }
};

TEST_F(MeleeAttackTest, TheSwingReachesStrictlyWithinItsDistanceAndHitsHarderFromBehind) {
  struct Case {
    float distance;
    float targetYaw;  // 0: the target looks away from the attacker, 180: at it
    float lost;
  };
  for (const Case& c : {Case{1.69f, 180, 10}, Case{1.7f, 180, 0}, Case{1.0f, 0, 13},
                        Case{1.0f, 90, 10}, Case{2.5f, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.distance << " at " << c.targetYaw);
    Fight fight = Place<CharacterManager>(c.distance, c.targetYaw, "Enemy");
    fight.attacker->enemyToAttack = fight.target->gameObject();
    fight.attacker->MeleeAttackDamage();
    EXPECT_FLOAT_EQ(fight.target->hp, 100 - c.lost);
    EXPECT_EQ(Numbers(*fight.target).size(), c.lost > 0 ? 1u : 0u);
    // The hit of a character leaves the victim's last attacker alone.
    EXPECT_FALSE(fight.target->guyWhoShotMeLast);
    world.DestroyImmediate(fight.attacker->gameObject());
    world.DestroyImmediate(fight.target->gameObject());
  }
}

TEST_F(MeleeAttackTest, ThePlayerTakesTheHitUnlessAWindowIsOpen) {
  Fight fight = Place<PlayerManager>(1.0f, 180, "Player");
  auto* body = static_cast<PlayerManager*>(fight.target);
  StartGame();
  ASSERT_EQ(fight.attacker->player.get(), body->gameObject());
  const float health = G::O->PlayerData->health;

  router->opened = true;
  fight.attacker->MeleeAttackDamage();
  EXPECT_FLOAT_EQ(body->hp, 100);
  EXPECT_FLOAT_EQ(G::O->PlayerData->health, health);

  router->opened = false;
  fight.attacker->attackDamage = 7.5f;
  fight.attacker->MeleeAttackDamage();
  EXPECT_FLOAT_EQ(body->hp, 92.5f);
  EXPECT_EQ(body->guyWhoShotMeLast.get(), fight.attacker->gameObject());
  // ShowDamage saw the hit as the zombie's: the hit sound played.
  EXPECT_EQ(Sounds("get-hit-02"), 1u);
  EXPECT_EQ(LastNumber(*body), "8");
  EXPECT_FLOAT_EQ(G::O->PlayerData->health, health - 7);
}

TEST_F(MeleeAttackTest, ABatScreechesAndAnInactiveTargetTakesNothing) {
  Fight fight = Place<CharacterManager>(1.0f, 180, "Enemy");
  fight.attacker->enemyTypeID = BaseCharacterManager::kBatTypeID;
  fight.target->isActive = false;
  fight.attacker->enemyToAttack = fight.target->gameObject();
  fight.attacker->MeleeAttackDamage();
  EXPECT_EQ(Sounds("bat_attack"), 1u);
  EXPECT_FLOAT_EQ(fight.target->hp, 100);
  // Without a target and without the player there is nothing to hit.
  fight.attacker->enemyToAttack = nullptr;
  fight.attacker->MeleeAttackDamage();
}

TEST_F(MeleeAttackTest, AnimationEventsReachTheOverridesOfTheDerivedManagers) {
  Swinger* swinger = Creature<Swinger>("Swinger", "Enemy", kOrigin);
  swinger->animator->FireEvent({0.4f, "MeleeAttackDamage", {}, {}});
  swinger->animator->FireEvent({0.9f, "Died", {}, {}});
  swinger->animator->FireEvent({0.9f, "FootstepNoise", {}, {}});
  swinger->animator->FireEvent({0.9f, "Throwing", {}, {}});
  EXPECT_EQ(swinger->swings, 1);
  EXPECT_EQ(swinger->deaths, 1);
  EXPECT_TRUE(swinger->coll->enabled());  // the base's Died did not run
  EXPECT_FALSE(world.log().Contains("has no receiver"));
}

TEST_F(MeleeAttackTest, TheSwingsEventsAndTheTurnTowardTheEnemy) {
  CharacterManager* zombie = Zombie();
  zombie->isAttacking = true;
  zombie->animator->FireEvent({0.9f, "MeleeAttackEnded", {}, {}});
  EXPECT_FALSE(zombie->isAttacking);

  // 200 degrees a second for a thirtieth of a second, toward a target at its right.
  engine::GameObject* target = world.CreateObject("Target");
  target->transform()->SetPosition({5, 0, 0});
  world.Frames(1);
  zombie->RotateToTheEnemy(target->transform(), false);
  EXPECT_NEAR(engine::Angle(zombie->transform()->forward(), engine::kForward), 200.0f / 30, 0.01f);
  zombie->RotateToTheEnemy(target->transform(), true);
  EXPECT_NEAR(engine::Angle(zombie->transform()->forward(), engine::kRight), 0, 0.01f);
}

}  // namespace
