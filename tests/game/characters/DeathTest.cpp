/*
 * Checks what happens when a creature's hit points fall below zero: the kill event, experience,
 * death animation, loot, colliders and the special cases for bosses, bats, animals and friendly
 * characters. A test usually builds a creature, starts the game, then calls Kill, which sets the
 * hit points and runs a frame so that the creature finds itself dead in its own update. Results
 * are read from the recorded events, the log, the sounds and the scene. Tests that loop over cases
 * reset or destroy what a round leaves behind where it would spoil the next round's counts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/animation/Animation.h"
#include "game/characters/BaseCharacterManager.h"
#include "support/CharacterTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using character_test::CharacterWorld;
using Entity = BaseCharacterManager::EntityType;

class DeathTest : public CharacterWorld {
 protected:
  // Lowers the creature's hit points as a hitter does and runs the frame that finds it dead.
  void Kill(BaseCharacterManager& creature, float to = -20) {
    creature.hp = to;
    world.Frames(1);
  }
  std::string State(const BaseCharacterManager& creature) {
    world.Frames(1);  // a cross-fade takes effect at the next animator update
    return creature.animator->CurrentStateName(0);
  }
};

TEST_F(DeathTest, ACreatureDiesOnceInItsOwnNextFrameWithItsExperience) {
  CharacterManager* zombie = Zombie();
  StartGame();
  // Low but positive hit points must not count as death, so the first frame produces no kill
  // event.
  zombie->hp = 5;
  world.Frames(1);
  EXPECT_EQ(events->Count(HeroEvent::Status::Killer), 0);
  Kill(*zombie);
  // The hit points stay below zero for ten more frames, so the count of one below shows that death
  // is handled once and not again in each frame.
  world.Frames(10);
  EXPECT_FALSE(zombie->isActive);
  ASSERT_EQ(events->Count(HeroEvent::Status::Killer), 1);
  const HeroEvent killer = events->Of(HeroEvent::Status::Killer)[0];
  EXPECT_EQ(killer.victimID, 1);
  EXPECT_TRUE(killer.isPlayer);
  EXPECT_EQ(LastNumber(*zombie), "25XP");
  EXPECT_EQ(ChildrenNamed(*zombie->gameObject(), "Blood(Clone)"), 0);
  EXPECT_TRUE(zombie->animator->GetBool("isDead"));
  EXPECT_FALSE(zombie->animator->GetBool("isAttacking"));
  EXPECT_TRUE(zombie->rb->isKinematic());  // zombies (types 1 to 4) keep their body kinematic
  EXPECT_EQ(pins->refreshes, 1);
  EXPECT_TRUE(world.log().Contains("---------Character: Zombie"));
}

TEST_F(DeathTest, TheKillIsThePlayersUnlessAnotherCharacterMadeIt) {
  struct Case {
    const char* killer;  // "" for none
    bool isPlayer;
  };
  for (const Case& c :
       {Case{"", true}, Case{"Player", true}, Case{"Enemy", false}, Case{"Character", false}}) {
    SCOPED_TRACE(c.killer);
    // Events add up over the rounds, so the list is emptied to keep the expected count at one per
    // case.
    events->heroes.clear();
    CharacterManager* zombie = Zombie();
    StartGame();
    // The killer is a creature of its own whose tag decides the credit: no killer or a "Player"
    // tag gives the kill to the player, while "Enemy" and "Character" do not.
    if (*c.killer) zombie->guyWhoShotMeLast = Creature("Killer", c.killer, {2, 0, 0})->gameObject();
    Kill(*zombie);
    ASSERT_EQ(events->Count(HeroEvent::Status::Killer), 1);
    EXPECT_EQ(events->Of(HeroEvent::Status::Killer)[0].isPlayer, c.isPlayer);
    world.DestroyImmediate(zombie->gameObject());
  }
}

TEST_F(DeathTest, TheDeathStateFollowsTheSeededDrawAndTheRifle) {
  std::set<std::string> seen;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    CharacterManager* zombie = Zombie();
    StartGame();
    world.Frames(5);
    // This is a copy of the world's generator, so drawing from it foretells the death's draw
    // without using it up. Nothing else may draw between this line and the death, or the
    // prediction goes wrong.
    engine::Random next = world.random();
    // The upper bound is included here: a draw of 1 means "Die2" and a draw of 0 means "Die".
    const std::string expected = next.Range(0, 1) == 1 ? "Die2" : "Die";
    Kill(*zombie);
    EXPECT_EQ(State(*zombie), expected);
    seen.insert(expected);
    world.DestroyImmediate(zombie->gameObject());
  }
  // The eight rounds must between them have met both states, otherwise the loop would have proved
  // just one branch.
  EXPECT_EQ(seen.size(), 2u);

  PlayerManager* body = Body({0, 0, -3});
  // The rifle state depends on the weapon held by whoever shot last, so the shooter is given one
  // and then named as the zombie's last attacker.
  body->currentWeapon = "rifle";
  CharacterManager* zombie = Zombie();
  StartGame();
  zombie->guyWhoShotMeLast = body->gameObject();
  Kill(*zombie);
  EXPECT_EQ(State(*zombie), "Rifle Die");
}

TEST_F(DeathTest, RaidTotalsCountTheExperienceAndOnARaidTheKill) {
  for (bool onRaid : {false, true}) {
    SCOPED_TRACE(onRaid);
    variables().playerOnRaid = onRaid;
    // Both totals start at zero in each round because the dead zombie of the first round stays in
    // the world and its 25 experience would otherwise be added to the second.
    variables().raidExp = 0;
    variables().raidKilledEnemies = 0;
    CharacterManager* zombie = Zombie();
    StartGame();
    Kill(*zombie);
    EXPECT_EQ(variables().raidExp, 25);
    EXPECT_EQ(variables().raidKilledEnemies, onRaid ? 1 : 0);
  }
}

TEST_F(DeathTest, GoreComesOfTheFirstSixKindsAndMoneyOfEnemiesThatCarryIt) {
  struct Case {
    int type;
    int side;
    int money;
    bool gore;
    bool drop;
  };
  // Type 6 is the last kind that leaves gore and type 7 the first of these that does not. The last
  // case carries 5 money but is on side 1, so it drops none; the second is on side 2 but carries
  // 0.
  for (const Case& c : {Case{1, 2, 12, true, true}, Case{6, 2, 0, true, false},
                        Case{7, 2, 5, false, true}, Case{0, 1, 5, false, false}}) {
    SCOPED_TRACE(c.type);
    engine::GameObject* holder = world.CreateObject("Holder");
    CharacterManager* creature = Zombie({1, 0, 2}, [&](CharacterManager& z) {
      z.enemyTypeID = c.type;
      z.playerSide = c.side;
      z.moneyDrop = c.money;
    });
    // The money is placed under the creature's own parent, so the holder gives one place to search
    // for it and one object to destroy afterwards.
    creature->gameObject()->SetParent(holder);
    StartGame();
    Kill(*creature);
    EXPECT_EQ(Named("Gore(Clone)").size(), c.gore ? 1u : 0u);
    auto* money = holder->GetComponentInChildren<character_test::TestMoney>();
    ASSERT_EQ(money != nullptr, c.drop);
    if (money) {
      EXPECT_EQ(money->amount, c.money);
      EXPECT_EQ(money->corpse.get(), creature->gameObject());
      EXPECT_EQ(money->gameObject()->parent(), holder);
      // One unit above the creature, which stands at {1, 0, 2}.
      testing_support::ExpectNear(money->transform()->position(), {1, 1, 2});
    }
    // Gore is looked up by name across the world, so a leftover piece would be counted in the next
    // round.
    for (engine::GameObject* gore : Named("Gore(Clone)")) world.DestroyImmediate(gore);
    world.DestroyImmediate(holder);
  }
}

TEST_F(DeathTest, ABatShrinksAndDropsOnlyWhileItsAgentRuns) {
  Floor();
  for (bool agentRuns : {true, false}) {
    SCOPED_TRACE(agentRuns);
    // Sounds are counted from the last clear, so the second round must not hear the first bat's
    // cry.
    world.GetService<engine::AudioOutput>().Clear();
    CharacterManager* bat = Creature("Bat", "Enemy", kOrigin, [&](CharacterManager& c) {
      c.enemyTypeID = BaseCharacterManager::kBatTypeID;
      // The agent is switched before the game starts and before the kill, because the bat's death
      // depends on whether it is enabled at that time.
      c.gameObject()->AddComponent<engine::NavMeshAgent>()->SetEnabled(agentRuns);
    });
    StartGame();
    Kill(*bat);
    // With a running agent the capsule shrinks to height 0 and radius 0.3; without one it keeps
    // 1.8 and 0.4.
    EXPECT_EQ(bat->coll->height(), agentRuns ? 0.0f : 1.8f);
    EXPECT_EQ(bat->coll->radius(), agentRuns ? 0.3f : 0.4f);
    EXPECT_EQ(Sounds("bat_death"), agentRuns ? 1u : 0u);
    EXPECT_FALSE(bat->agent->enabled());
    world.Frames(20);
    // The collider becomes a trigger some frames after the death, hence the wait, and again just
    // for the bat whose agent was running.
    EXPECT_EQ(bat->coll->isTrigger(), agentRuns);
    world.DestroyImmediate(bat->gameObject());
  }
}

TEST_F(DeathTest, TheBossMutantTakesEveryActiveEnemyWithItButNoChest) {
  CharacterManager* boss = Zombie(kOrigin, [](CharacterManager& c) {
    c.entityType = Entity::BossMutant;
    c.enemyTypeID = 50;
  });
  CharacterManager* first = Zombie({3, 0, 0});
  CharacterManager* second = Zombie({-3, 0, 0}, [](CharacterManager& c) { c.enemyTypeID = 2; });
  // The chest carries the same "Enemy" tag as the zombies, so its tag alone does not explain why
  // it is spared; it differs by isChest.
  CharacterManager* chest = Creature("Chest", "Enemy", {0, 0, 3}, [](CharacterManager& c) {
    c.isChest = true;
    c.characterID = 0;
  });
  PlayerManager* body = Body({0, 0, -3});
  StartGame();
  Kill(*boss);
  const std::string bossState = State(*boss);
  EXPECT_TRUE(bossState == "Die1" || bossState == "Die2" || bossState == "Die3" ||
              bossState == "Die4")
      << bossState;
  EXPECT_EQ(Sounds("monster_die"), 1u);
  EXPECT_EQ(first->guyWhoShotMeLast.get(), body->gameObject());
  // The boss and the two zombies make three; the chest adds none.
  EXPECT_EQ(events->Count(HeroEvent::Status::Killer), 3);
  // The enemies that fall with the boss are marked as shot by the player's body, so their kills
  // are credited to the player as well.
  for (const HeroEvent& ev : events->Of(HeroEvent::Status::Killer)) EXPECT_TRUE(ev.isPlayer);
  EXPECT_FALSE(second->isActive);
  EXPECT_TRUE(chest->isActive);
  EXPECT_EQ(chest->chestStatus, BaseCharacterManager::ChestStatus::Closed);

  // The popup is delayed, so the list must still be empty here or the wait below would prove
  // nothing.
  EXPECT_TRUE(events->popups.empty());
  world.RunUntil(200, [&] { return !events->popups.empty(); });
  EXPECT_EQ(events->popups[0].popupID, 83);
  EXPECT_EQ(events->popups[0].action, PopupEvent::Actions::Request);
  // The clock is read from the world's start, so the few frames run before the kill are part of
  // the 0.1 tolerance.
  EXPECT_NEAR(world.time().time(), 5.0f, 0.1f);
}

TEST_F(DeathTest, TheGiantWormDiesOnlyWhileItBreathesHigh) {
  CharacterManager* worm = Zombie(kOrigin, [](CharacterManager& c) {
    c.entityType = Entity::GiantWormBoss;
    c.enemyTypeID = 60;
  });
  StartGame();
  worm->hp = -5;
  // Five frames with negative hit points leave the worm active, because death waits for the
  // animator state forced below.
  world.Frames(5);
  EXPECT_TRUE(worm->isActive);
  worm->animator->ForceState("Idle Breathe High");
  world.Frames(1);
  EXPECT_FALSE(worm->isActive);
  EXPECT_EQ(State(*worm), "Die");
  world.RunUntil(200, [&] { return !events->popups.empty(); });
  EXPECT_EQ(events->popups[0].popupID, 94);
}

TEST_F(DeathTest, AFriendlyGoesDownWithoutAKillAndIsRevivedWithItsHitPointsKept) {
  Floor();
  CharacterManager* trader = Trader(10, kOrigin, [](CharacterManager& c) {
    // The revival brings the hit points back to this value and not to the level before the fall:
    // -1 becomes 80, both on the creature and in the stored record.
    c.dictHP = 80;
    c.moneyDrop = 9;
    c.gameObject()->AddComponent<engine::NavMeshAgent>()->SetSpeed(2.5f);
  });
  StartGame();
  world.Frames(2);
  Kill(*trader, -1);
  EXPECT_FALSE(trader->isActive);
  EXPECT_EQ(events->Count(HeroEvent::Status::Killer), 0);
  EXPECT_EQ(State(*trader), "Sad Idle");
  ASSERT_TRUE(trader->lowHP);
  EXPECT_EQ(trader->lowHP->parent(), trader->gameObject());
  testing_support::ExpectNear(trader->lowHP->transform()->position(),
                              trader->transform()->position() + engine::Vector3(0, 1.8f, 0));
  EXPECT_FALSE(trader->agent->enabled());
  EXPECT_EQ(trader->tag(), "Character");
  // The trader was given 9 money, yet a friendly that goes down drops none.
  EXPECT_EQ(trader->GetComponentInChildren<character_test::TestMoney>(), nullptr);

  trader->ReviveCharacter();
  EXPECT_TRUE(trader->isActive);
  EXPECT_EQ(trader->hp, 80);
  EXPECT_TRUE(trader->agent->enabled());
  EXPECT_FALSE(trader->agent->isStopped());
  // The agent gets its earlier speed back, so a revived character does not stay slowed or stopped.
  EXPECT_FLOAT_EQ(trader->agent->speed(), 2.5f);
  EXPECT_EQ(StoredHP(), 80);
  EXPECT_EQ(State(*trader), "Idle");
  EXPECT_FALSE(trader->lowHP);
}

TEST_F(DeathTest, AnAnimalPlaysItsDeathClipAndIsSearchableAfterThreeSecondsOnlyWithLoot) {
  for (bool loot : {true, false}) {
    SCOPED_TRACE(loot);
    CharacterManager* wolf = Creature("Wolf", "Enemy", kOrigin, [&](CharacterManager& c) {
      c.isAnimal = true;
      c.enemyTypeID = 2;
      auto* clips = c.gameObject()->AddComponent<engine::Animation>();
      clips->playAutomatically = false;
      clips->AddClip({"Arm_cock|dead", 1.0f, false, {}});
      // One empty inventory is enough, since the test looks at whether the corpse has an entry and
      // puts nothing in it.
      if (loot) c.lootDrop.push_back(std::make_shared<MetricsTypes::Inventory>());
    });
    StartGame();
    Kill(*wolf);
    EXPECT_TRUE(wolf->GetComponent<engine::Animation>()->IsPlaying("Arm_cock|dead"));
    EXPECT_EQ(events->Count(HeroEvent::Status::Killer), 0);
    // 80 frames of 1/30 second are about 2.7 seconds, just short of the three; the 20 frames after
    // them bring the total to about 3.3.
    world.Run(80, 1.0f / 30.0f);
    EXPECT_EQ(wolf->tag(), "Enemy");
    world.Run(20, 1.0f / 30.0f);
    EXPECT_EQ(wolf->tag(), loot ? "DeadEnemyWithLoot" : "Enemy");
    EXPECT_EQ(wolf->GetComponent<engine::OutlineHighlight>()->highlighted(), loot);
    world.DestroyImmediate(wolf->gameObject());
  }
}

TEST_F(DeathTest, WithoutAHudThePinRefreshIsSkippedWithALine) {
  // Switching the pins' object off stands for a missing HUD; the kill event must still be sent.
  pins->gameObject()->SetActive(false);
  CharacterManager* zombie = Zombie();
  StartGame();
  Kill(*zombie);
  EXPECT_EQ(events->Count(HeroEvent::Status::Killer), 1);
  EXPECT_TRUE(world.log().Contains("No map pins to refresh"));
}

TEST_F(DeathTest, TheDeathAnimationsEventsLayTheBodyDownAndMakeItSearchable) {
  CharacterManager* zombie = Zombie();
  StartGame();
  Kill(*zombie);
  // The animation events are fired by hand, so the two steps can be checked one after the other
  // without playing the clip to 0.8 and 1.0.
  zombie->animator->FireEvent({0.8f, "Died", {}, {}});
  EXPECT_TRUE(zombie->rb->isKinematic());
  EXPECT_FALSE(zombie->coll->enabled());
  EXPECT_TRUE(zombie->coll->isTrigger());
  EXPECT_TRUE(world.log().Contains("---- DIED ------ "));
  zombie->animator->FireEvent({1.0f, "HighlightBody", {}, {}});
  EXPECT_EQ(zombie->tag(), "DeadEnemyWithLoot");
  EXPECT_TRUE(zombie->GetComponent<engine::OutlineHighlight>()->highlighted());
}

}  // namespace
