// The barrel's blast: its fall-off, who it spares, its event and its end.

#include <gtest/gtest.h>

#include "game/characters/BarrelCharacterManager.h"
#include "support/NpcTestWorld.h"

namespace {

using engine::Vector3;

// Blasts are set off by hand: the barrel stands at the origin, the others are placed around it,
// and a test sets the barrel's hp to zero or less and steps the world. Damage, events and objects
// made are then read back.
class BarrelCharacterManagerTest : public npc_test::NpcWorld {
 public:
  void SetUp() override {
    NpcWorld::SetUp();
    G::O->SimpleAudioManager->clipLinks.emplace("grenade-explosion",
                                                engine::AudioClip::Make("grenade-explosion", 1));
    // The blast effect is an empty object here. Its clone is found under the name Blast(Clone),
    // which is how the test counts the effects.
    world.resources().RegisterTemplate("Test/Blast", [](engine::World& w, engine::GameObject* p) {
      return w.CreateObject("Blast", p);
    });
    level->templates.barrelExplosionPrefab = world.resources().LoadTemplate("Test/Blast");
  }

  // Hit points 100, and no one in sight to fight.
  static void Calm(CharacterManager& c) {
    c.hp = 100;
    c.visibility = 0;
  }

  BarrelCharacterManager* Barrel() {
    return Creature<BarrelCharacterManager>(
        "Barrel", "Barrel", kOrigin, [](BarrelCharacterManager& barrel) {
          barrel.entityType = BaseCharacterManager::EntityType::Barrel;
          barrel.hp = barrel.dictHP = 10;
        });
  }
};

TEST_F(BarrelCharacterManagerTest, BlastFallsOffToTheEdgeAndSparesThePlayersSide) {
  // At 0.5 the player stands nearer than each of the enemies, so an unchanged 100 means spared and
  // not missed.
  PlayerManager* body = Player({0.5f, 0.0f, 0.0f});
  body->hp = 100;
  struct Near {
    float distance;
    float hpAfter;
    bool touched;
  };
  // At 0.75, half the reach, an enemy loses 15. At 1.5 the loss has fallen to 0, but the enemy
  // still counts as touched, with a shooter and a number; at 1.6 nothing reaches it.
  const std::vector<Near> cases = {
      {0.75f, 85.0f, true}, {1.5f, 100.0f, true}, {1.6f, 100.0f, false}};
  std::vector<CharacterManager*> enemies;
  for (const Near& c : cases) enemies.push_back(Enemy({0.0f, 0.0f, c.distance}, Calm));
  CharacterManager* friendly = Friendly({0.0f, 0.0f, -0.5f}, Calm);
  BarrelCharacterManager* barrel = Barrel();
  // A reference to the object itself, since the checks go on after the barrel has blown and been
  // switched off.
  engine::Ref<engine::GameObject> barrelObject = barrel->gameObject();
  StartGame();
  Step(1);
  barrel->hp = 0;
  Step(1);
  EXPECT_FALSE(barrelObject->activeSelf());
  EXPECT_FALSE(barrel->isActive);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].distance);
    EXPECT_FLOAT_EQ(enemies[i]->hp, cases[i].hpAfter);
    // The touched enemies blame the barrel's object, so it may only be switched off now and must
    // not be gone yet.
    EXPECT_EQ(enemies[i]->guyWhoShotMeLast.get(), cases[i].touched ? barrelObject.get() : nullptr);
    EXPECT_EQ(Numbers(*enemies[i]).size(), cases[i].touched ? 1u : 0u);
  }
  EXPECT_FLOAT_EQ(body->hp, 100.0f);
  EXPECT_FLOAT_EQ(friendly->hp, 100.0f);
  const auto blasts = events->Of(HeroEvent::Status::BarrelExplode);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0].invokerName, "Barrel");
  const auto made = Named("Blast(Clone)");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_FLOAT_EQ(made[0]->transform()->localScale().x, 0.01f);
  EXPECT_EQ(Sounds("grenade-explosion"), 1u);
}

TEST_F(BarrelCharacterManagerTest, AKillByTheBlastIsNotThePlayers) {
  Player({5.0f, 0.0f, 0.0f});
  // With 10 hit points at a distance of 0.1 the blast is sure to kill, since even 0.75 away it
  // takes 15.
  CharacterManager* enemy = Enemy({0.0f, 0.0f, 0.1f}, [](CharacterManager& e) { e.hp = 10; });
  BarrelCharacterManager* barrel = Barrel();
  StartGame();
  Step(1);
  // A hit can take more than is left, so a value below zero must set off the blast just like zero.
  barrel->hp = -3;
  Step(3);
  EXPECT_FALSE(enemy->isActive);
  const auto kills = events->Of(HeroEvent::Status::Killer);
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_FALSE(kills[0].isPlayer);
  Step(60);
  EXPECT_TRUE(Named("Barrel").empty()) << "the barrel goes once its victims know who blew";
}

TEST_F(BarrelCharacterManagerTest, WaitsForTheGameAndBlastsOnce) {
  Player({5.0f, 0.0f, 0.0f});
  BarrelCharacterManager* barrel = Barrel();
  barrel->hp = 0;
  Step(3);
  // The barrel is already at zero, yet it waits while the game has not started.
  EXPECT_TRUE(barrel->isActive);
  StartGame();
  Step(3);
  // The hit points stay at zero over these steps, so only the barrel's own state keeps it from
  // blowing again.
  EXPECT_EQ(events->Count(HeroEvent::Status::BarrelExplode), 1);
}

}  // namespace
