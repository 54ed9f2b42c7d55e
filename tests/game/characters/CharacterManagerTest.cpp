#include <gtest/gtest.h>

#include "game/characters/CharacterManager.h"
#include "support/CharacterTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using character_test::CharacterWorld;

class CharacterManagerTest : public CharacterWorld {
 public:
  void SetUp() override {
    CharacterWorld::SetUp();
    for (const char* name : {"Shot", "Flash", "Spit", "SpitFlash"})
      world.resources().RegisterTemplate(
          std::string("Test/") + name,
          [name](engine::World& w, engine::GameObject* p) { return w.CreateObject(name, p); });
    level->templates.bulletPrefab = world.resources().LoadTemplate("Test/Shot");
    level->templates.muzzlePrefab = world.resources().LoadTemplate("Test/Flash");
    level->templates.arachnidBulletPrefab = world.resources().LoadTemplate("Test/Spit");
    level->templates.arachnidMuzzlePrefab = world.resources().LoadTemplate("Test/SpitFlash");
  }
};

TEST_F(CharacterManagerTest, NothingRunsBeforeTheGameStartsAndThenItTakesThePlayerAndItsShots) {
  Floor();
  CharacterManager* zombie = Zombie(
      {0, 0, 3}, [](CharacterManager& c) { c.gameObject()->AddComponent<engine::NavMeshAgent>(); });
  CharacterManager* arachnid = Zombie({3, 0, 0}, [](CharacterManager& c) {
    c.entityType = BaseCharacterManager::EntityType::Arachnid;
  });
  PlayerManager* body = Body({0, 0, -4});
  world.Frames(3);
  EXPECT_TRUE(zombie->agent->isStopped());
  EXPECT_TRUE(zombie->actionType.empty());
  EXPECT_EQ(zombie->subActionType, "idle");
  // Before the start it does not even find its death.
  zombie->hp = -1;
  world.Frames(2);
  EXPECT_TRUE(zombie->isActive);

  // A status other than Ready changes nothing.
  G::O->EventsServer->Invoke(HeroEvent{.status = HeroEvent::Status::GetWood});
  EXPECT_FALSE(zombie->isGameStarted);

  StartGame();
  EXPECT_TRUE(zombie->isGameStarted);
  EXPECT_EQ(zombie->player.get(), body->gameObject());
  testing_support::ExpectNear(zombie->destination, body->transform()->position());
  EXPECT_EQ(zombie->agent->destination(), zombie->destination);
  EXPECT_TRUE(zombie->agent->isStopped());
  EXPECT_EQ(zombie->gameManager.get(), level);
  EXPECT_EQ(zombie->bulletPrefab, level->templates.bulletPrefab);
  EXPECT_EQ(zombie->muzzlePrefab, level->templates.muzzlePrefab);
  EXPECT_EQ(arachnid->bulletPrefab, level->templates.arachnidBulletPrefab);
  EXPECT_EQ(arachnid->muzzlePrefab, level->templates.arachnidMuzzlePrefab);
  world.Frames(1);
  EXPECT_FALSE(zombie->isActive);
}

TEST_F(CharacterManagerTest, AHitReactionHoldsTheAgentOnlyWhileItIsActiveAndEnabled) {
  Floor();
  CharacterManager* zombie = Zombie(kOrigin, [](CharacterManager& c) {
    c.gameObject()->AddComponent<engine::NavMeshAgent>();
    c.GetComponent<engine::Rigidbody>()->SetIsKinematic(false);
  });
  zombie->agent->SetIsStopped(false);
  zombie->UpdateNavMeshAgent(true);
  EXPECT_TRUE(zombie->agent->isStopped());
  EXPECT_TRUE(zombie->isRotating);
  EXPECT_EQ(zombie->rb->velocity(), engine::Vector3(0.0f));
  zombie->UpdateNavMeshAgent(false);
  EXPECT_FALSE(zombie->agent->isStopped());
  EXPECT_FALSE(zombie->isRotating);

  zombie->agent->SetEnabled(false);
  zombie->UpdateNavMeshAgent(true);
  EXPECT_FALSE(zombie->agent->isStopped());
  EXPECT_FALSE(zombie->isRotating);
}

TEST_F(CharacterManagerTest, AChestFindsItsCountdownAndAnyCharacterItsSearch) {
  CharacterManager* chest = Creature("Chest", "Enemy", kOrigin, [&](CharacterManager& c) {
    c.isChest = true;
    engine::GameObject* timer = world.CreateObject("timer", c.gameObject());
    world.CreateObject("Text (TMP)", timer)->AddComponent<engine::TextLabel3D>();
  });
  ASSERT_TRUE(chest->chestTimer);
  EXPECT_EQ(chest->chestTimer->name(), "timer");
  ASSERT_TRUE(chest->chestTimerText);
  EXPECT_EQ(chest->chestTimerText->name(), "Text (TMP)");

  CharacterManager* zombie = Zombie({3, 0, 0});
  StartGame();
  zombie->hp = 0;
  world.Frames(1);
  zombie->lootDrop.push_back(std::make_shared<MetricsTypes::Inventory>());
  engine::Ref<engine::GameObject> body = zombie->gameObject();
  // Another body's search is none of its business.
  G::O->EventsServer->Invoke(SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndSearch,
                                               .gameObject = chest->gameObject()});
  EXPECT_EQ(zombie->lootDrop.size(), 1u);
  G::O->EventsServer->Invoke(
      SearchCorpseEvent{.status = SearchCorpseEvent::Status::ShowWindow, .gameObject = body});
  EXPECT_EQ(zombie->lootDrop.size(), 1u);
  G::O->EventsServer->Invoke(
      SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndSearch, .gameObject = body});
  EXPECT_TRUE(zombie->lootDrop.empty());
  EXPECT_FALSE(zombie->coll->enabled());
  world.Frames(1);
  EXPECT_FALSE(body);
}

TEST_F(CharacterManagerTest, TheWeaponInHandSetsItsAnimationFlag) {
  struct Case {
    int weapon;
    bool knife;
    bool blunt;
  };
  const Case cases[] = {
      {0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}, {4, false, false}};
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {
      {"KnifeWeaponEquipped", engine::AnimatorParameterType::Bool, 0, 0, false},
      {"BluntWeaponEquipped", engine::AnimatorParameterType::Bool, 0, 0, false}};
  controller->layers.push_back({"Base Layer", "", {}, {}});
  controller->layers.back().states.push_back({});
  controller->layers.back().states.back().name = "Idle";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    CharacterManager* npc = Zombie(kOrigin, [&](CharacterManager& z) {
      z.GetComponent<engine::Animator>()->SetController(controller);
      z.weaponType = c.weapon;
    });
    EXPECT_EQ(npc->animator->GetBool("KnifeWeaponEquipped"), c.knife);
    EXPECT_EQ(npc->animator->GetBool("BluntWeaponEquipped"), c.blunt);
    EXPECT_EQ(CharacterManager::IsRanged(c.weapon), c.weapon >= 3);
    world.DestroyImmediate(npc->gameObject());
  }
}

TEST_F(CharacterManagerTest, TheBossMutantDoesNotWalkAndItsDisabledAgentTakesNoCommand) {
  Floor();
  PlayerManager* body = Body({0, 0, 4});
  CharacterManager* boss = Zombie(kOrigin, [](CharacterManager& c) {
    c.entityType = BaseCharacterManager::EntityType::BossMutant;
    c.gameObject()->AddComponent<engine::NavMeshAgent>();
    c.actionType = "attackEnemy";
    c.visibility = 10;
  });
  EXPECT_FALSE(boss->agent->enabled());
  EXPECT_TRUE(boss->agent->isStopped());
  EXPECT_EQ(boss->agent->speed(), 0.0f);
  EXPECT_TRUE(boss->coll->isTrigger());
  EXPECT_FALSE(boss->rb->isKinematic());
  boss->rb->SetUseGravity(false);
  StartGame();
  world.Frames(3);
  // Its fight is its own; the agent hears nothing, and nothing is logged as an error.
  EXPECT_EQ(boss->actionType, "bossMutantAttack");
  boss->UpdateNavMeshAgent(true);
  EXPECT_FALSE(boss->isRotating);
  EXPECT_EQ(boss->player.get(), body->gameObject());
}

}  // namespace
