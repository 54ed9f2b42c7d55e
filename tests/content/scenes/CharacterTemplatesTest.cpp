// The characters the level controller spawns, by path, on the bundled data:
// their bodies, their editor values and animation, and a spawned zombie's
// blows on the player.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/CharacterTemplates.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/events/HeroEvent.h"
#include "support/BundledGameStart.h"
#include "support/BundledLevel.h"
#include "support/DataTestFiles.h"
#include "support/TestWorld.h"

namespace {

// Characters are spawned into the opened "SampleScene" and not into an empty world, because their
// agents are expected to stand on its navigation mesh.
class CharacterTemplatesTest : public ::testing::Test {
 public:
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
    ASSERT_TRUE(testing_support::OpenThroughLoader(world, "SampleScene"));
  }

  // Returns null when the template doesn't load, when no object is made, or when the object has no
  // CharacterManager, so one null check in the caller covers all three. The object stays in the
  // world until the caller destroys it.
  CharacterManager* Spawn(const char* path, const engine::Vector3& at) {
    auto source = world.resources().LoadTemplate(path);
    if (!source) return nullptr;
    engine::GameObject* made = world.Instantiate(*source, at, engine::IdentityRotation());
    return made ? made->GetComponent<CharacterManager>() : nullptr;
  }

  // The folders are declared before the world so that they outlive it on teardown.
  testdata::TempFolder bundle;
  testdata::TempFolder data;
  testing_support::TestWorld world;
};

TEST_F(CharacterTemplatesTest, EachCharacterHasItsBodyValuesAndAnimation) {
  struct Case {
    const char* path;
    const char* name;
    const char* tag;
    int side;
    int enemyTypeID;
    float visibility;
    bool animal;
  };
  // Side 1 goes with the "Character" layer and side 2 with "Enemy". The wolf shows that tag and
  // layer are separate: it is tagged "Animal" but lies on the "Enemy" layer.
  const Case cases[] = {
      {CharacterTemplatePaths::kZombie1, "zombie_1(Clone)", "Enemy", 2, 1, 10.0f, false},
      {CharacterTemplatePaths::kZombie2, "zombie_2(Clone)", "Enemy", 2, 1, 10.0f, false},
      {CharacterTemplatePaths::kWolf, "wolf(Clone)", "Animal", 2, 2, 2.0f, true},
      {CharacterTemplatePaths::kTrader, "trader(Clone)", "Character", 1, 3, 4.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The characters share one spot and are not removed between cases. That does no harm, because
    // no frame is stepped in this loop: each is checked just as it was spawned.
    CharacterManager* npc = Spawn(c.path, {3, 0, -8});
    ASSERT_NE(npc, nullptr);
    engine::GameObject* body = npc->gameObject();
    EXPECT_EQ(body->name(), c.name);
    EXPECT_EQ(body->tag(), c.tag);
    EXPECT_EQ(body->layer(), world.layers().NameToLayer(c.side == 1 ? "Character" : "Enemy"));
    auto* capsule = body->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FALSE(capsule->isTrigger());
    ASSERT_NE(body->GetComponent<engine::Rigidbody>(), nullptr);
    // A kinematic body isn't pushed about by forces or collisions, so physics doesn't compete with
    // the navigation agent over the position.
    EXPECT_TRUE(body->GetComponent<engine::Rigidbody>()->isKinematic());
    ASSERT_TRUE(npc->agent);
    EXPECT_TRUE(npc->agent->isStopped());
    EXPECT_TRUE(npc->agent->isOnNavMesh());
    EXPECT_EQ(npc->playerSide, c.side);
    EXPECT_EQ(npc->enemyTypeID, c.enemyTypeID);
    EXPECT_EQ(npc->weaponType, CharacterManager::kBareHands);
    EXPECT_FLOAT_EQ(npc->visibility, c.visibility);
    EXPECT_EQ(npc->isAnimal, c.animal);
    EXPECT_GT(npc->hp, 0.0f);
    EXPECT_TRUE(npc->actionType.empty());
    // An animal plays named clips through Animation and has no animator, so the checks on
    // parameters and states below don't apply to it.
    if (c.animal) {
      EXPECT_EQ(npc->entityType, BaseCharacterManager::EntityType::Animal);
      EXPECT_FALSE(npc->animator);
      auto* clips = body->GetComponent<engine::Animation>();
      ASSERT_NE(clips, nullptr);
      for (const char* clip : {"Arm_cock|Walk_fast", "Arm_cock|eat", "Arm_cock|dead"})
        EXPECT_NE(clips->GetClip(clip), nullptr) << clip;
      continue;
    }
    ASSERT_TRUE(npc->animator);
    for (const char* parameter :
         {"Speed", "isAttacking", "SpecialAttack", "KnifeWeaponEquipped", "BluntWeaponEquipped"})
      EXPECT_TRUE(npc->animator->HasParameter(parameter)) << parameter;
    // States are looked up by name, so renaming one in the controller shows up here.
    for (const char* state : {"Idle", "Turn Left", "Turn Right", "Pistol", "Rifle", "Punch",
                              "Knife Weapon", "Blunt Weapon", "Rifle Hit", "Rifle Back Hit", "Spit",
                              "Howl", "Die", "Die2", "Rifle Die", "Sad Idle"})
      EXPECT_TRUE(npc->animator->HasState(0, state)) << state;
    const engine::AnimatorState* punch =
        npc->animator->controller()->layers.front().FindState("Punch");
    ASSERT_NE(punch, nullptr);
    // Must be fatal: the two lines below index the events. Their order counts too, with the damage
    // listed before the end of the attack.
    ASSERT_EQ(punch->clip.events.size(), 2u);
    EXPECT_EQ(punch->clip.events[0].function, "MeleeAttackDamage");
    EXPECT_EQ(punch->clip.events[1].function, "MeleeAttackEnded");
  }
}

TEST_F(CharacterTemplatesTest, ASpawnedZombieSwingsAtThePlayerInReachAndItsBlowsLand) {
  struct Case {
    const char* name;
    int weapon;
    const char* swing;
  };
  const Case cases[] = {
      {"bare hands", CharacterManager::kBareHands, "Punch"},
      {"a knife", CharacterManager::kKnife, "Knife Weapon"},
      {"a blunt weapon", CharacterManager::kBluntWeapon, "Blunt Weapon"},
  };
  // The scene's player, moved out onto the open ground and facing away from the zombies.
  engine::GameObject* body = world.FindWithTag(PlayerManager::kPlayerTag);
  ASSERT_NE(body, nullptr);
  body->transform()->SetPositionAndRotation({3, 0, -8}, engine::IdentityRotation());
  auto* player = body->GetComponent<PlayerManager>();
  ASSERT_NE(player, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restored for each weapon, so that the drop measured below comes from this case's zombie
    // alone.
    player->hp = 100;
    // One unit from the player, well within the zombie's visibility of 10.
    CharacterManager* zombie = Spawn(CharacterTemplatePaths::kZombie1, {3, 0, -7});
    ASSERT_NE(zombie, nullptr);
    // The weapon has to be set before SetWeaponAnimation, and both before the game start is
    // announced, so that the first swing already uses the matching state.
    zombie->weaponType = c.weapon;
    // What the level controller does once it gave the weapon, while the game runs.
    zombie->SetWeaponAnimation();
    HeroEvent ready{.status = HeroEvent::Status::Ready};
    // The event is handed straight to this zombie and not raised for everyone, so nothing else in
    // the scene is started again.
    zombie->OnGameStarted(ready);
    ASSERT_TRUE(world.RunUntil(30, [&] { return zombie->animator->IsInState(c.swing); }));
    EXPECT_EQ(zombie->actionType, CharacterManager::kAttackEnemy);
    ASSERT_TRUE(world.RunUntil(90, [&] { return player->hp < 100; }));
    // The run above stops at the first loss of health, so exactly one blow is measured: what is
    // left is 100 less one attackDamage.
    EXPECT_FLOAT_EQ(player->hp, 100 - zombie->attackDamage);
    // Otherwise this zombie would go on hitting the player during the next case and spoil its
    // count.
    world.DestroyImmediate(zombie->gameObject());
  }
}

}  // namespace
