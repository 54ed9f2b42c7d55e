/*
 * Starts the bundled game on temporary folders, opens "SampleScene" through the loader and checks
 * the level that comes out of it. The fixture's set-up loads the scene once and waits until the
 * level reports its game as started, so each test begins with a playable level. A listener kept
 * alive across scene loads collects the kill events, which the shooting test uses to know when to
 * stop firing. The chest test loads the scene a second time in the same world to compare what was
 * stored with what is read back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/DamageIndicatorPositionUpdate.h"
#include "game/characters/ExplodingProjectile.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/hud/Odin.h"
#include "game/levels/CollectableMoneyHandler.h"
#include "game/levels/GameManager.h"
#include "game/windows/WindowProcessor.h"
#include "support/BundledGameStart.h"
#include "support/BundledLevel.h"
#include "support/DataTestFiles.h"
#include "support/TestWorld.h"

namespace {

// Notes the kills.
class Kills : public engine::Behaviour {
 public:
  // Copies, so they can be read after the event has been handled.
  std::vector<HeroEvent> killers;
  void OnHero(HeroEvent& ev) {
    if (ev.status == HeroEvent::Status::Killer) killers.push_back(ev);
  }
};

class SampleSceneTest : public ::testing::Test {
 public:
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
    kills = world.CreateObject("Kills")->AddComponent<Kills>();
    // Must come before Load, because opening a scene would otherwise take the listener away with
    // the old one.
    world.KeepAlive(kills->gameObject());
    G::O->EventsServer->AddListener(kills, &Kills::OnHero);
    Load();
  }

  // The scene as the loader opens it, until the player's set-up has said it is ready.
  void Load() {
    ASSERT_TRUE(testing_support::OpenThroughLoader(world, "SampleScene"));
    GameManager* level = world.FindObjectOfType<GameManager>();
    ASSERT_TRUE(level);
    // The bound turns a start that never comes into a failure instead of an endless wait.
    ASSERT_TRUE(world.RunUntil(60, [&] { return level->isGameStarted; }));
  }

  // Null both when the object is not found and when it lacks the component, so callers check
  // before use.
  template <class T>
  T* Named(const std::string& name) {
    engine::GameObject* object = world.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // One shot of the level's bullet along the line x = 0 at chest height, from z = 0 to 9.
  void Shoot(float damage) {
    // Looked up for each shot, since a reload makes a new level.
    GameManager* level = world.FindObjectOfType<GameManager>();
    ASSERT_TRUE(level && level->bulletPrefab);
    engine::GameObject* bullet =
        world.Instantiate(*level->bulletPrefab, {0, 1, 0}, engine::IdentityRotation());
    // Set before the first frame, so the bullet never flies with the template's own damage.
    bullet->GetComponent<ExplodingProjectile>()->damage = damage;
    world.Frames(1);
    // The frame before this one lets the bullet start at z = 0; then it crosses the whole line in
    // a single jump.
    bullet->transform()->SetPosition({0, 1, 9});
    world.Frames(2);
  }

  // Both folders are declared before the world, so they are destroyed after it and outlast its use
  // of them.
  testdata::TempFolder bundle;
  testdata::TempFolder data;
  testing_support::TestWorld world;
  Kills* kills = nullptr;
};

TEST_F(SampleSceneTest, TheSceneHoldsItsLevelAndItsCharactersWaitForThePlayer) {
  auto* level = world.FindObjectOfType<GameManager>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->tag(), "GameManager");
  // Walks over the addresses of the level's own references, so the fields themselves are checked.
  for (auto* templ : {&level->bulletPrefab, &level->goreExplosionPrefab, &level->lowHPPrefab,
                      &level->collectableMoney})
    EXPECT_TRUE(*templ);
  auto* router = Named<WindowProcessor>("Windows");
  ASSERT_NE(router, nullptr);
  ASSERT_TRUE(router->inventoryWindow);
  EXPECT_EQ(router->inventoryWindow->name(), "InventoryWindow");
  EXPECT_FALSE(router->CheckOpened());
  EXPECT_NE(Named<Odin>("GUI Layer"), nullptr);

  auto* zombie = Named<CharacterManager>("Zombie");
  ASSERT_NE(zombie, nullptr);
  EXPECT_EQ(zombie->tag(), "Enemy");
  // Compared through the layer's name, so the test holds if the layers are renumbered.
  EXPECT_EQ(zombie->gameObject()->layer(), world.layers().NameToLayer("Enemy"));
  EXPECT_EQ(zombie->enemyTypeID, 1);
  EXPECT_FLOAT_EQ(zombie->hp, 60);
  EXPECT_TRUE(zombie->isGameStarted);
  EXPECT_TRUE(zombie->agent->isOnNavMesh());
  for (const char* state : {"Idle", "Die", "Die2", "Rifle Hit", "Rifle Back Hit", "Rifle Die",
                            "Punch", "Turn Left", "Turn Right"})
    EXPECT_TRUE(zombie->animator->HasState(0, state)) << state;
  EXPECT_EQ(zombie->weaponType, CharacterManager::kBareHands);
  EXPECT_FLOAT_EQ(zombie->visibility, 10);

  auto* trader = Named<CharacterManager>("Trader");
  ASSERT_NE(trader, nullptr);
  EXPECT_EQ(trader->tag(), "Character");
  EXPECT_EQ(trader->characterID, 4);
  EXPECT_EQ(trader->playerSide, 1);
  EXPECT_TRUE(trader->animator->HasState(0, "Turn Left"));
  // Set by the lookup to tell whether the table holds a row for the key, here the trader's
  // character 4.
  bool stored = false;
  auto hp = G::O->Metrics->GetRowData<MetricsTypes::CharactersPermanentHP>(4, stored);
  ASSERT_TRUE(stored);
  EXPECT_EQ(hp->hp, 100);

  auto* chest = Named<CharacterManager>("WoodenChest");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->characterID, 1);
  // The chest gives one of these two; the reload test below checks that the choice lasts.
  EXPECT_EQ(chest->chestPrizes, (std::vector<int>{4, 5}));
  EXPECT_EQ(chest->itemsWhichOpenChest, std::vector<int>{2});
  EXPECT_EQ(chest->tag(), "Enemy");
  auto* tree = Named<CharacterManager>("Tree");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->chestType, BaseCharacterManager::ChestType::Tree);
  ASSERT_EQ(tree->lootDrop.size(), 1u);
  EXPECT_EQ(tree->lootDrop[0]->item_id, 6);
}

TEST_F(SampleSceneTest, TheZombieDiesOfTheLevelsBulletsWithItsExperienceGoreAndMoney) {
  auto* zombie = Named<CharacterManager>("Zombie");
  ASSERT_NE(zombie, nullptr);
  int shots = 0;
  // 60 health less 25 a shot leaves 35, 10 and then -15, so the third shot kills. The cap of 10
  // ends the loop if no kill is ever reported.
  while (kills->killers.empty() && shots < 10) {
    Shoot(25);
    ++shots;
  }
  // Gives the results of the kill time to appear before they are looked for.
  world.Frames(3);
  EXPECT_EQ(shots, 3);
  ASSERT_EQ(kills->killers.size(), 1u);
  // The victim is reported by its enemy type, 1 for this zombie, not by a character ID.
  EXPECT_EQ(kills->killers[0].victimID, 1);
  EXPECT_TRUE(kills->killers[0].isPlayer);
  EXPECT_FALSE(zombie->isActive);
  // Other numbers may hang on the zombie too, so the test asks only that the experience is among
  // them.
  std::set<std::string> numbers;
  for (auto* number :
       zombie->gameObject()->GetComponentsInChildren<DamageIndicatorPositionUpdate>(true))
    numbers.insert(number->damage->text());
  EXPECT_TRUE(numbers.count("10XP")) << numbers.size();
  EXPECT_NE(world.Find("GoreExplosion(Clone)"), nullptr);
  auto* money = world.FindObjectOfType<CollectableMoneyHandler>();
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->moneyAmount, 15);
  EXPECT_EQ(money->corpse.get(), zombie->gameObject());
  // Either death animation may be played, so both count.
  EXPECT_TRUE(zombie->animator->IsInState("Die") || zombie->animator->IsInState("Die2"));
  // Once the body lies still it can be searched.
  world.Frames(60);
  EXPECT_EQ(zombie->tag(), "DeadEnemyWithLoot");
}

TEST_F(SampleSceneTest, TheChestsStoredStateReadsBackAfterAReload) {
  bool stored = false;
  auto row = G::O->Metrics->GetRowData<MetricsTypes::ChestsOpenTime>(1, stored);
  ASSERT_TRUE(stored);
  // Kept as a plain number so that it can be compared after the reload.
  const int prize = row->item_id;
  EXPECT_TRUE(prize == 4 || prize == 5);
  EXPECT_EQ(row->open_time, static_cast<std::int32_t>(world.clock().now()));

  // Time passes between the visits, so the second load happens at a different moment from the
  // stored one.
  world.manualClock().Set(world.clock().now() + 60);
  Load();
  // The first load's chest went with its scene, so it is found again.
  auto* chest = Named<CharacterManager>("WoodenChest");
  ASSERT_NE(chest, nullptr);
  ASSERT_EQ(chest->lootDrop.size(), 1u);
  EXPECT_EQ(chest->lootDrop[0]->item_id, prize);
  EXPECT_EQ(chest->tag(), "Enemy");
  // Still one row: the second visit used the stored one and added none.
  EXPECT_EQ(G::O->Metrics->GetTableData<MetricsTypes::ChestsOpenTime>().size(), 1u);
}

}  // namespace
