// A friendly shooter's attack: the nearest visible enemy strictly within its
// weapon's reach, turned to and shot at; "idle" when there is none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/NpcTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using npc_test::NpcWorld;

// Checks whom a friendly shooter picks and that it then turns and shoots. The first test runs a
// table of scenes: each builds its things, adds a shooter at the origin, checks the choice after
// one frame, waits for a shot if an enemy was chosen, and destroys it all before the next scene.
// The second starts from "idle" and sets a shooter beside a melee fighter facing the same enemy.
class CharacterManagerFriendlyShooterTest : public NpcWorld {};

TEST_F(CharacterManagerFriendlyShooterTest, ItTakesTheNearestVisibleEnemyWithinReachOrGoesIdle) {
  struct Thing {
    // "enemy", "down" (an enemy that is down), "chest", "friendly" or "wall".
    std::string kind;
    engine::Vector3 at;
  };
  // One scene and its expected target. The index counts every thing, walls included: in "the
  // nearer one behind a wall" the enemy at 2.5 is hidden by the wall at 1.5, so the enemy at
  // distance 4 on the other side is chosen, and its index is 2 because the wall holds 1.
  struct Case {
    const char* name;
    std::vector<Thing> things;
    // The index of the chosen thing; -1: none.
    int chosen;
  };
  // The shooter stands at the origin with a reach of 5.
  const Case cases[] = {
      {"the nearer of two", {{"enemy", {0, 0, 4}}, {"enemy", {3, 0, 0}}}, 1},
      {"exactly at the reach", {{"enemy", {0, 0, 5}}}, -1},
      {"just within the reach", {{"enemy", {0, 0, 4.9f}}}, 0},
      {"a tie: the first found", {{"enemy", {3, 0, 0}}, {"enemy", {-3, 0, 0}}}, 0},
      {"a tie the other way round", {{"enemy", {-3, 0, 0}}, {"enemy", {3, 0, 0}}}, 0},
      {"the nearer one behind a wall",
       {{"enemy", {0, 0, 2.5f}}, {"wall", {0, 1, 1.5f}}, {"enemy", {0, 0, -4}}},
       2},
      {"behind another friendly", {{"enemy", {0, 0, 3}}, {"friendly", {0, 0, 1.5f}}}, -1},
      {"behind another enemy", {{"enemy", {0, 0, 3.5f}}, {"enemy", {0, 0, 2}}}, 1},
      {"through a nearer enemy to a farther one",
       {{"enemy", {0, 0, 2}}, {"enemy", {0, 0, 3.5f}}},
       0},
      {"one that is down", {{"down", {0, 0, 2}}, {"enemy", {4, 0, 0}}}, 1},
      {"a chest is no enemy", {{"chest", {0, 0, 1.5f}}, {"enemy", {4, 0, 0}}}, 1},
      {"no one near", {{"enemy", {0, 0, 8}}}, -1},
  };
  Floor();
  // About 21 units from the origin, the player stays far outside the scenes.
  Player({-15, 0, -15});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each thing adds exactly one object, in table order, so that an index into things also fits
    // this list.
    std::vector<engine::GameObject*> made;
    for (const Thing& thing : c.things) {
      if (thing.kind == "wall") {
        made.push_back(Wall(thing.at, {3, 2, 0.4f}));
      } else if (thing.kind == "chest") {
        // The chest is created as an "Enemy" and stands nearer than the real one, so distance
        // alone would pick it.
        made.push_back(Creature("Chest", "Enemy", thing.at, [](CharacterManager& chest) {
                         chest.isChest = true;
                         chest.chestType = BaseCharacterManager::ChestType::Tree;
                       })->gameObject());
      } else {
        // They stand still and see nothing.
        CharacterManager* npc = Npc(thing.kind, thing.kind == "friendly" ? 1 : 2, thing.at,
                                    [](CharacterManager& n) { n.visibility = 0; });
        // It is made on the enemy side like the others; only this flag sets it apart from a valid
        // target.
        if (thing.kind == "down") npc->isActive = false;
        made.push_back(npc->gameObject());
      }
    }
    CharacterManager* shooter = Friendly({0, 0, 0}, [](CharacterManager& f) {
      f.weaponType = 4;
      // Starting in the attack makes the shooter choose on its first frame, without having to wake
      // from "idle".
      f.actionType = "attackEnemy";
    });
    StartGame();
    Step(1);
    if (c.chosen < 0) {
      EXPECT_FALSE(shooter->enemyToAttack);
      EXPECT_EQ(shooter->actionType, "idle");
      EXPECT_FALSE(shooter->isRotating);
      // Half a second more shows that no shot follows late from a shooter without a target.
      Step(30);
      EXPECT_TRUE(Clones("Shot").empty());
    } else {
      EXPECT_EQ(shooter->enemyToAttack.get(), made[c.chosen]);
      EXPECT_EQ(shooter->actionType, "attackEnemy");
      // It turns to the enemy, takes its rifle pose and shoots at it.
      ASSERT_TRUE(StepUntil(120, [&] { return !Clones("Shot").empty(); }));
      EXPECT_EQ(shooter->animator->CurrentStateName(), "Rifle");
      // The enemy's position serves as the direction to it only because the shooter stands at the
      // origin. Height is dropped, since the turn is judged on the ground plane.
      engine::Vector3 toEnemy = made[c.chosen]->transform()->position();
      toEnemy.y = 0;
      EXPECT_LT(engine::Angle(shooter->transform()->forward(), toEnemy), 1.0f);
    }
    // Anything left over would be a candidate or an obstacle in the next scene, and an old shot
    // would end its wait at once or break its check that there are none.
    world.DestroyImmediate(shooter->gameObject());
    for (engine::GameObject* thing : made) world.DestroyImmediate(thing);
    for (engine::GameObject* shot : Clones("Shot")) world.DestroyImmediate(shot);
  }
}

TEST_F(CharacterManagerFriendlyShooterTest,
       AnIdleShooterWakesForAnEnemyInSightAndAMeleeFriendlyNever) {
  Floor();
  Player({-15, 0, -15});
  CharacterManager* enemy = Enemy({0, 0, 4}, [](CharacterManager& e) { e.visibility = 0; });
  CharacterManager* shooter = Friendly({0, 0, 0}, [](CharacterManager& f) {
    f.weaponType = 3;
    f.actionType = "idle";
  });
  // The enemy is about 4.5 units from the fighter too (2 across, 4 ahead), so distance does not
  // explain why it stays idle. Standing 2 to the side, it also keeps out of the shooter's line.
  CharacterManager* fighter = Friendly({2, 0, 0}, [](CharacterManager& f) {
    f.weaponType = 2;
    f.actionType = "idle";
  });
  EXPECT_TRUE(fighter->animator->GetBool("BluntWeaponEquipped"));
  StartGame();
  ASSERT_TRUE(StepUntil(120, [&] { return !Clones("Shot").empty(); }));
  EXPECT_EQ(shooter->actionType, "attackEnemy");
  EXPECT_EQ(shooter->enemyToAttack.get(), enemy->gameObject());
  EXPECT_EQ(shooter->animator->CurrentStateName(), "Pistol");
  // The fighter gets two more seconds after the first shot, so a late wake-up would show as well.
  Step(120);
  EXPECT_EQ(fighter->actionType, "idle");
  EXPECT_TRUE(fighter->agent->isStopped());
}

}  // namespace
