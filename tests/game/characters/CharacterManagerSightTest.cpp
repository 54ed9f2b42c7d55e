// The state machine's first steps: what wakes a character, what it sees, and
// what holds it (the player down, a target that is no character).
#include <gtest/gtest.h>

#include <string>

#include "support/NpcTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using npc_test::NpcWorld;

class CharacterManagerSightTest : public NpcWorld {};

TEST_F(CharacterManagerSightTest, WhatWakesAnIdleOrRestingCharacter) {
  struct Case {
    const char* name;
    // The character under test: side and weapon, and whether it rests.
    int side;
    int weapon;
    float delay;
    // The other character near it, ahead of it: side and weapon; none for side 0.
    int otherSide;
    int otherWeapon;
    // The player's place: near and in sight, or far away.
    bool playerNear;
    bool attacks;
  };
  const Case cases[] = {
      {"a resting enemy that sees the player", 2, 0, 3.0f, 0, 0, true, true},
      {"an idle enemy that sees the player", 2, 0, 0.0f, 0, 0, true, true},
      {"an idle melee enemy facing a ranged friendly", 2, 0, 0.0f, 1, 3, false, true},
      {"an idle melee enemy facing a melee friendly", 2, 0, 0.0f, 1, 1, false, false},
      {"an idle ranged enemy near a melee friendly", 2, 4, 0.0f, 1, 0, false, true},
      {"an idle melee friendly near an enemy", 1, 0, 0.0f, 2, 4, true, false},
      {"an idle ranged friendly near an enemy", 1, 3, 0.0f, 2, 0, false, true},
      {"an idle ranged friendly with no one near", 1, 3, 0.0f, 0, 0, true, false},
  };
  // Near: in sight, within the chase limit. Otherwise hidden behind a wall, within the limit too.
  const engine::Vector3 near(4, 0, 0);
  const engine::Vector3 hidden(0, 0, -4);
  Floor();
  Wall({0, 1, -2}, {3, 2, 0.4f});
  PlayerManager* body = Player(hidden);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    body->transform()->SetPosition(c.playerNear ? near : hidden);
    CharacterManager* other = nullptr;
    if (c.otherSide != 0)
      other = Npc("Other", c.otherSide, {0, 0, 4}, [&](CharacterManager& o) {
        o.weaponType = c.otherWeapon;
        // It stands still and looks away, so only the character under test acts.
        o.visibility = 0;
        o.transform()->SetRotation(engine::AngleAxis(180, engine::kUp));
      });
    CharacterManager* npc = Npc("Npc", c.side, {0, 0, 0}, [&](CharacterManager& n) {
      n.weaponType = c.weapon;
      n.delay = c.delay;
      n.actionType = "idle";
    });
    StartGame();
    Step(1);
    EXPECT_EQ(npc->actionType, c.attacks ? "attackEnemy" : "idle");
    if (c.attacks) {
      EXPECT_EQ(npc->delay, 0.0f);
      EXPECT_FALSE(npc->enemyToAttack && c.side == 2);
    } else {
      EXPECT_EQ(npc->delay, c.delay);
    }
    // An enemy that wakes sets out after the player (or shoots it) in the same frame.
    if (c.side == 2 && c.attacks && c.weapon == 0 && c.playerNear) {
      EXPECT_FALSE(npc->agent->isStopped());
      testing_support::ExpectNear(npc->agent->destination(), body->transform()->position());
    }
    world.DestroyImmediate(npc->gameObject());
    if (other) world.DestroyImmediate(other->gameObject());
  }
}

TEST_F(CharacterManagerSightTest, AMeleeEnemyNoticesAShooterOnlyAheadAndInTheOpen) {
  // The player is hidden behind the zombie, within the chase limit.
  Floor();
  Wall({-2, 1, 0}, {0.4f, 2, 3});
  Player({-4, 0, 0});
  struct Case {
    const char* name;
    engine::Vector3 shooter;
    // A wall ahead of the zombie, where it looks.
    bool wallAhead;
    bool attacks;
  };
  // The zombie looks along its own forward direction, as far as the shooter is, not
  // along the line to the shooter.
  const Case cases[] = {
      {"ahead, in the open", {6, 0, 0}, false, true},
      {"within the field of view, to the side behind", {-3, 0, -6}, false, true},
      {"behind, out of the field of view", {-5, 0, 3}, false, false},
      {"ahead, behind a wall", {4, 0, 0}, true, false},
      {"to the side, with a wall where it looks", {0, 0, 4}, true, false},
      {"ahead, beyond sight", {11, 0, 0}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* wall = c.wallAhead ? Wall({2, 1, 0}, {0.4f, 2, 2}) : nullptr;
    CharacterManager* shooter = Npc("Shooter", 1, c.shooter, [](CharacterManager& s) {
      s.weaponType = 4;
      s.visibility = 0;
    });
    // Facing +x: its forward is (1, 0, 0).
    CharacterManager* zombie = Enemy({0, 0, 0}, [](CharacterManager& z) {
      z.actionType = "idle";
      z.transform()->SetRotation(engine::AngleAxis(90, engine::kUp));
    });
    StartGame();
    Step(1);
    EXPECT_EQ(zombie->actionType, c.attacks ? "attackEnemy" : "idle");
    EXPECT_FALSE(zombie->enemyToAttack);
    world.DestroyImmediate(zombie->gameObject());
    world.DestroyImmediate(shooter->gameObject());
    if (wall) world.DestroyImmediate(wall);
  }
}

TEST_F(CharacterManagerSightTest, OnlyASolidOnTheDefaultLayerHidesThePlayer) {
  struct Case {
    const char* name;
    std::function<engine::GameObject*()> between;
    bool sees;
  };
  const Case cases[] = {
      {"nothing but the ground", [] { return static_cast<engine::GameObject*>(nullptr); }, true},
      {"a wall",
       [this] {
         return Wall({0, 1, 2}, {3, 2, 0.4f});
       },
       false},
      {"a low wall at the feet",
       [this] {
         return Wall({0, 0.125f, 2}, {3, 0.35f, 0.4f});
       },
       false},
      {"an enemy's body",
       [this] {
         return Enemy({0, 0, 2}, [](CharacterManager& e) { e.visibility = 0; })->gameObject();
       },
       true},
      {"a friendly's body",
       [this] {
         return Friendly({0, 0, 2}, [](CharacterManager& f) { f.visibility = 0; })->gameObject();
       },
       true},
      {"a waypoint's volume",
       [this] {
         return WaypointVolume({0, 1, 2}, {4, 3, 2});
       },
       true},
  };
  Floor();
  Player({0, 0, 4.5f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* between = c.between();
    CharacterManager* zombie = Enemy({0, 0, 0}, [](CharacterManager& z) { z.actionType = "idle"; });
    StartGame();
    Step(1);
    EXPECT_EQ(zombie->actionType, c.sees ? "attackEnemy" : "idle");
    EXPECT_EQ(zombie->isFirstTimeSeePlayer, !c.sees);
    world.DestroyImmediate(zombie->gameObject());
    if (between) world.DestroyImmediate(between);
  }
}

TEST_F(CharacterManagerSightTest, OnlyTheFirstSightingGrowls) {
  Floor();
  engine::GameObject* wall = Wall({0, 1, 2}, {3, 2, 0.4f});
  wall->SetActive(false);
  Player({0, 0, 4.5f});
  CharacterManager* zombie = Enemy({0, 0, 0}, [](CharacterManager& z) { z.actionType = "idle"; });
  StartGame();
  Step(1);
  EXPECT_EQ(Growls(), 1u);
  EXPECT_FALSE(zombie->isFirstTimeSeePlayer);
  // Hidden, then seen again: silent.
  wall->SetActive(true);
  zombie->actionType = "idle";
  Step(5);
  EXPECT_EQ(zombie->actionType, "idle");
  wall->SetActive(false);
  Step(5);
  EXPECT_EQ(zombie->actionType, "attackEnemy");
  EXPECT_EQ(Growls(), 1u);
}

TEST_F(CharacterManagerSightTest, WhenThePlayerIsDownEveryoneStopsAndKeepsItsAction) {
  Floor();
  PlayerManager* body = Player({0, 0, 6});
  CharacterManager* zombie = Enemy({0, 0, 2}, [](CharacterManager& z) { z.actionType = "idle"; });
  CharacterManager* biter = Enemy({1, 0, 5}, [](CharacterManager& z) { z.actionType = "idle"; });
  CharacterManager* shooter = Friendly({-4, 0, 0}, [](CharacterManager& f) {
    f.weaponType = 3;
    f.actionType = "attackEnemy";
  });
  StartGame();
  // It turns to the zombie, but its shots would make the zombie turn on it.
  shooter->bulletPrefab = nullptr;
  ASSERT_TRUE(StepUntil(120, [&] { return biter->animator->IsInState("Punch"); }));
  EXPECT_FALSE(zombie->agent->isStopped());
  body->isActive = false;
  Step(1);
  const engine::Vector3 stood = zombie->transform()->position();
  Step(30);
  for (CharacterManager* npc : {zombie, biter}) {
    EXPECT_EQ(npc->actionType, "attackEnemy");
    EXPECT_TRUE(npc->agent->isStopped());
    EXPECT_FALSE(npc->animator->GetBool("isAttacking"));
  }
  testing_support::ExpectNear(zombie->transform()->position(), stood);
  EXPECT_EQ(shooter->actionType, "attackEnemy");
  EXPECT_TRUE(shooter->agent->isStopped());
}

TEST_F(CharacterManagerSightTest, ATargetThatIsNoLongerAFighterIsDropped) {
  struct Case {
    const char* name;
    std::function<engine::GameObject*(NpcWorld&)> target;
    const char* action;
  };
  const Case cases[] = {
      // A staged-scene gun that wounded it: no character to fight, so the frame goes on.
      {"an object without a character",
       [](NpcWorld& t) { return t.world.CreateObject("MachineGun"); }, "attackEnemy"},
      {"a friendly that is down",
       [](NpcWorld& t) {
         CharacterManager* down = t.Friendly({6, 0, 6});
         down->isActive = false;
         return down->gameObject();
       },
       "idle"},
  };
  Floor();
  PlayerManager* body = Player({0, 0, 4});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* target = c.target(*this);
    CharacterManager* zombie = Enemy({0, 0, 0}, [&](CharacterManager& z) {
      z.actionType = "attackEnemy";
      z.enemyToAttack = target;
      // It does not see the player, so only its target decides.
      z.visibility = 0;
    });
    zombie->animator->SetBool("isAttacking", true);
    StartGame();
    Step(1);
    EXPECT_FALSE(zombie->enemyToAttack);
    EXPECT_EQ(zombie->actionType, c.action);
    if (std::string(c.action) == "attackEnemy") {
      // It goes after the player.
      testing_support::ExpectNear(zombie->agent->destination(), body->transform()->position());
      Step(30);
      EXPECT_GT(glm::length(zombie->transform()->position()), 0.5f);
    } else {
      EXPECT_FALSE(zombie->animator->GetBool("isAttacking"));
    }
    world.DestroyImmediate(zombie->gameObject());
    world.DestroyImmediate(target);
  }
}

}  // namespace
