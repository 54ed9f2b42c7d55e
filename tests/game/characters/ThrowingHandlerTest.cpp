/*
 * Follows a thrown weapon from the player's hand to its end: Throwing() sends off a copy of the
 * model in hand, and the copy's ThrowingHandler hurts what it meets or, for a grenade, what stands
 * near the burst. Outcomes are read from hit points, from the enemyHP events and from the names of
 * the objects left in the world. Tests of flight step the world in kFine frames, while the blast
 * test calls DestroyObject() directly and needs no flight.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/characters/ThrowingHandler.h"
#include "support/PlayerTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using namespace body_test;

class ThrowingHandlerTest : public PlayerWorld {
 protected:
  // The copy the throw makes of the model in hand.
  engine::GameObject* Thrown(const char* model) {
    auto copies = Named(std::string(model) + "(Clone)");
    return copies.empty() ? nullptr : copies.front();
  }
  // Also true before anything was thrown, so it says something only after a call to Throwing().
  bool Gone(const char* model) { return Thrown(model) == nullptr; }
  // A thrown grenade lying at `at`, as the throw leaves it.
  ThrowingHandler* Grenade(const engine::Vector3& at) {
    engine::GameObject* grenade = world.CreateObject("Grenade");
    grenade->transform()->SetPosition(at);
    auto* handler = grenade->AddComponent<ThrowingHandler>();
    handler->isGrenade = true;
    handler->damage = 20;
    // The thrower has to be set by hand here, since no throw fills it in; the blast test expects
    // the hurt characters to name it as their attacker.
    handler->whoShot = body->gameObject();
    return handler;
  }
};

TEST_F(ThrowingHandlerTest, TheThrowSendsACopyOfTheModelInHandForward) {
  ReadyPlayer(kShuriken);
  engine::GameObject* model = body->activeWeapon.get();
  body->Throwing();
  engine::GameObject* copy = Thrown("shuriken");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), nullptr);
  testing_support::ExpectNear(copy->transform()->position(),
                              model->transform()->position() - engine::kUp * 0.5f);
  EXPECT_TRUE(copy->GetComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(model->GetComponent<engine::Collider>()->enabled());
  EXPECT_TRUE(model->activeSelf());  // the hand keeps its model
  testing_support::ExpectNear(copy->GetComponent<engine::Rigidbody>()->velocity(),
                              engine::Vector3(0, 0, 8));
  auto* handler = copy->GetComponent<ThrowingHandler>();
  EXPECT_FLOAT_EQ(handler->damage, 12);  // the player's shoot
  EXPECT_FLOAT_EQ(handler->explosionDistance, 2);
  EXPECT_FALSE(handler->isGrenade);
  EXPECT_EQ(handler->whoShot.get(), body->gameObject());
  EXPECT_EQ(handler->gameManager.get(), level);

  Hold(0);
  body->Throwing();  // nothing in hand: nothing thrown
  // Still the copy from the first throw: no frame has passed, so it has neither hit anything nor
  // timed out.
  EXPECT_EQ(Named("shuriken(Clone)").size(), 1u);
}

TEST_F(ThrowingHandlerTest, AWeaponThrownOntoAnEnemyHurtsItAndGoesAtOnce) {
  CharacterManager* zombie = Enemy({0.3f, 0, 3});
  ReadyPlayer(kShuriken);
  body->Throwing();
  world.RunUntil(
      30, [&] { return Gone("shuriken"); }, kFine);
  // The enemy starts with 60 hit points: 60 - 12 = 48, and 48 of 60 is the 80 percent reported
  // below.
  EXPECT_FLOAT_EQ(zombie->hp, 48);
  EXPECT_EQ(zombie->actionType, "attackEnemy");
  EXPECT_EQ(zombie->enemyToAttack.get(), body->gameObject());
  EXPECT_EQ(zombie->guyWhoShotMeLast.get(), body->gameObject());
  ASSERT_EQ(events->enemyHP.size(), 1u);
  EXPECT_FLOAT_EQ(events->enemyHP.front().hpPerc, 80);
  EXPECT_FALSE(events->enemyHP.front().isCharacterID);
  EXPECT_EQ(LastNumber(*zombie), "12");
}

TEST_F(ThrowingHandlerTest, AChestTakesTheHitWithoutReportingItsHealth) {
  CharacterManager* chest = Chest({0.3f, 0, 2.5f});
  ReadyPlayer(kShuriken);
  body->Throwing();
  world.RunUntil(
      30, [&] { return Gone("shuriken"); }, kFine);
  EXPECT_FLOAT_EQ(chest->hp, 18);
  EXPECT_TRUE(events->enemyHP.empty());
}

TEST_F(ThrowingHandlerTest, AWeaponThrownIntoAnAnimalsTriggerHurtsItWithoutSettingItOnThePlayer) {
  CharacterManager* deer = Creature("Deer", "Animal", {0.3f, 0, 3}, [](CharacterManager& c) {
    // As a trigger the capsule lets the weapon pass instead of bouncing it off, so the hit has to
    // be noticed by overlap and not only by collision.
    c.isAnimal = true;
    c.GetComponent<engine::CapsuleCollider>()->SetIsTrigger(true);
  });
  ReadyPlayer(kShuriken);
  body->Throwing();
  world.RunUntil(
      30, [&] { return Gone("shuriken"); }, kFine);
  EXPECT_FLOAT_EQ(deer->hp, 88);
  // The player is noted as the target, yet no attack action is set; an enemy hit the same way gets
  // "attackEnemy".
  EXPECT_TRUE(deer->actionType.empty());
  EXPECT_EQ(deer->enemyToAttack.get(), body->gameObject());
  EXPECT_EQ(events->enemyHP.size(), 1u);
}

TEST_F(ThrowingHandlerTest, AThrowThatHitsNoCreatureRollsOnForThreeSeconds) {
  engine::GameObject* crate = world.CreateObject("Crate");
  crate->transform()->SetPosition({0, 0.5f, 3});
  crate->AddComponent<engine::BoxCollider>()->SetSize({3, 1, 0.5f});
  ReadyPlayer(kShuriken);
  body->Throwing();
  // The three seconds run out between frame 170 and frame 182, so the copy is looked for on both
  // sides of that moment.
  world.Frames(170, kFine);
  ASSERT_FALSE(Gone("shuriken"));
  EXPECT_LT(Thrown("shuriken")->transform()->position().z, 3.0f);  // turned aside by the crate
  world.Frames(12, kFine);
  EXPECT_TRUE(Gone("shuriken"));
  EXPECT_TRUE(events->enemyHP.empty());
}

TEST_F(ThrowingHandlerTest, AGrenadeOnTheGroundBurstsThreeSecondsLaterAndHurtsThePlayerNearIt) {
  ReadyPlayer(kGrenade);
  const float health = state().health;
  // A weak throw drops the grenade close enough for its blast to reach the player.
  body->throwingForce = 0.5f;
  body->Throwing();
  world.Frames(170, kFine);
  EXPECT_FALSE(Gone("grenade"));
  EXPECT_TRUE(Named("GrenadeBlast(Clone)").empty());
  world.Frames(12, kFine);
  EXPECT_TRUE(Gone("grenade"));
  EXPECT_EQ(Named("GrenadeBlast(Clone)").size(), 1u);
  // GrenadeHit belongs to a burst on a struck enemy; a grenade that runs out of time leaves only
  // the blast.
  EXPECT_TRUE(Named("GrenadeHit(Clone)").empty());
  // A grenade's damage is the thrower's shoot.
  EXPECT_FLOAT_EQ(body->hp, 100 - 12);
  // The player's health is kept both on the body and in the saved state, and the blast has to
  // lower both by the same 12.
  EXPECT_FLOAT_EQ(state().health, health - 12);
  ASSERT_EQ(events->enemyHP.size(), 1u);
  EXPECT_FLOAT_EQ(events->enemyHP.front().hpPerc, 88);
}

TEST_F(ThrowingHandlerTest, TheBlastHurtsEveryAnimalEnemyFriendlyAndThePlayerWithinItsReach) {
  // Distances from the grenade at z 10: player 1.9, wolf 1.5, near enemy 2, trader 1, far enemy
  // 2.5. The enemy at 2 is hurt and the one at 2.5 is not, so the reach includes 2 and ends before
  // 2.5.
  ReadyPlayer(0, {0, 0, 8.1f});
  CharacterManager* animal =
      Creature("Wolf", "Animal", {1.5f, 0, 10}, [](CharacterManager& c) { c.isAnimal = true; });
  CharacterManager* enemy = Enemy({-2, 0, 10});
  CharacterManager* friendly = Trader(100, {0, 0, 11});
  CharacterManager* farEnemy = Enemy({0, 0, 12.5f});
  const float health = state().health;
  Grenade({0, 0, 10})->DestroyObject();
  EXPECT_EQ(Named("GrenadeBlast(Clone)").size(), 1u);
  EXPECT_FLOAT_EQ(animal->hp, 80);
  EXPECT_TRUE(animal->actionType.empty());
  EXPECT_FLOAT_EQ(enemy->hp, 40);
  EXPECT_EQ(enemy->actionType, "attackEnemy");
  EXPECT_FLOAT_EQ(friendly->hp, 80);
  EXPECT_EQ(friendly->guyWhoShotMeLast.get(), body->gameObject());
  EXPECT_FLOAT_EQ(farEnemy->hp, 60);
  EXPECT_FLOAT_EQ(body->hp, 80);
  EXPECT_FLOAT_EQ(state().health, health - 20);
  // Animals, then enemies, then friendlies, then the player: each one reported.
  std::vector<int> reported;
  // The cast drops the fraction: the enemy is left with 40 of 60, which is 66.67 percent and is
  // compared as 66.
  for (const EnemyHPEvent& ev : events->enemyHP) reported.push_back(static_cast<int>(ev.hpPerc));
  EXPECT_EQ(reported, (std::vector<int>{80, 66, 80, 80}));
  world.Frames(1);
  EXPECT_TRUE(Named("Grenade").empty());
}

TEST_F(ThrowingHandlerTest, AGrenadeThrownOntoAnEnemyBurstsThere) {
  CharacterManager* zombie = Enemy({0.3f, 0, 3});
  CharacterManager* beside = Enemy({1.8f, 0, 3.5f});
  ReadyPlayer(kGrenade);
  body->Throwing();
  world.RunUntil(
      30, [&] { return Gone("grenade"); }, kFine);
  EXPECT_EQ(Named("GrenadeHit(Clone)").size(), 1u);
  EXPECT_EQ(Named("GrenadeBlast(Clone)").size(), 1u);
  // The struck enemy loses 12 once, not once for the hit and again for the blast: 60 - 12 = 48,
  // the same as its neighbour about 1.6 away.
  EXPECT_FLOAT_EQ(zombie->hp, 48);
  EXPECT_FLOAT_EQ(beside->hp, 48);
  EXPECT_FLOAT_EQ(body->hp, 100);
}

}  // namespace
