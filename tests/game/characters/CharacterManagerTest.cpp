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

}  // namespace
