// The angler worm: its watch, its spits from either head and its death.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "game/characters/StaticCharacterManager.h"
#include "game/characters/WormStateMachineBehaviour.h"
#include "support/NpcTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using engine::Vector3;

// The angler worm's states: attacks that keep `isAttacking` while they play, and its deaths.
std::shared_ptr<const engine::AnimatorController> AnglerController() {
  // Builds one layer in which each head has an attack and a death state. Both attacks share one
  // hook object, which raises `isAttacking` on entering and lowers it on leaving.
  auto made = std::make_shared<engine::AnimatorController>();
  made->parameters = {{"isAttacking", engine::AnimatorParameterType::Bool, 0, 0, false}};
  auto hook = std::make_shared<WormStateMachineBehaviour>();
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "idle battle";
  // Returns a pointer into the layer's vector, which the next call may move. Each attack is
  // therefore finished, its transition included, before the head's death state is added.
  auto state = [&](const std::string& name, bool loop) {
    engine::AnimatorState s;
    s.name = name;
    s.clip.name = name;
    s.clip.length = 1.0f;
    s.clip.loop = loop;
    layer.states.push_back(s);
    return &layer.states.back();
  };
  state("idle battle", true);
  for (int head : {1, 2}) {
    engine::AnimatorState* attack = state("attack " + std::to_string(head), false);
    attack->behaviours.push_back(hook);
    // Halfway through the one-second clip the event carries the head's number, which decides where
    // the slime starts.
    attack->clip.events = {{0.5f, "MeleeAttackDamage", head, {}}};
    layer.transitions.push_back({attack->name, "idle battle", {}, true, 1.0f, 0.1f});
    // No transition leads out of a death, so the worm stays in it and a later check still finds
    // it.
    state("death " + std::to_string(head), false);
  }
  // The layer is copied in, so its states and transitions have to be complete by now.
  made->layers.push_back(layer);
  return made;
}

class StaticCharacterManagerTest : public npc_test::NpcWorld {
 public:
  // An angler worm at the origin facing +z, with both head bones.
  StaticCharacterManager* Angler(const Tune& tune = {}) {
    return Creature<StaticCharacterManager>(
        "AnglerWorm", "Enemy", kOrigin, [&](StaticCharacterManager& worm) {
          engine::GameObject* body = worm.gameObject();
          body->SetLayer(GameLayers::kEnemy);
          body->GetComponent<engine::Animator>()->SetController(AnglerController());
          // The two heads differ in side and height, so a slime's starting point tells which one
          // spat.
          Bone(body, StaticCharacterManager::kHead1, {-0.5f, 2.0f, 0.3f});
          Bone(body, StaticCharacterManager::kHead2, {0.5f, 1.5f, 0.3f});
          worm.entityType = BaseCharacterManager::EntityType::AnglerWorm;
          worm.enemyTypeID = 7;
          worm.visibility = 12;
          worm.attackDamage = 8;
          worm.xp = 30;
          worm.moneyDrop = 15;
          worm.hp = worm.dictHP = 40;
          // Runs last, so a test's own values win over the ones above.
          if (tune) tune(worm);
        });
  }
  // The objects of a slash-separated path under `root` (those already there reused), the
  // last at `at` in the world.
  void Bone(engine::GameObject* root, const std::string& path, const Vector3& at) {
    engine::GameObject* parent = root;
    std::size_t begin = 0;
    while (begin <= path.size()) {
      // The last name has no slash after it, so the end is held to the path's length. For "a/b"
      // the first pass takes "a" and sets begin to 2, the second takes "b" and sets it to 4, which
      // is past the length of 3 and ends the loop.
      const std::size_t end = std::min(path.find('/', begin), path.size());
      const std::string name = path.substr(begin, end - begin);
      // Reusing what is there lets both heads share the common part of their paths.
      engine::GameObject* existing = parent->Find(name);
      parent = existing ? existing : world.CreateObject(name, parent);
      begin = end + 1;
    }
    parent->transform()->SetPosition(at);
  }
  bool Attacking(const StaticCharacterManager& worm) {
    return worm.animator->IsInState("attack 1") || worm.animator->IsInState("attack 2");
  }
};

TEST_F(StaticCharacterManagerTest, AttacksThePlayerItSeesButNotThroughAWall) {
  StaticCharacterManager* worm = Angler();
  PlayerManager* body = Player({0.0f, 0.0f, 8.0f});
  StartGame();
  Step(3);
  EXPECT_EQ(worm->actionType, CharacterManager::kAttackEnemy);
  EXPECT_TRUE(worm->isAttacking);
  EXPECT_TRUE(Attacking(*worm));

  body->transform()->SetPosition({0.0f, 0.0f, -8.0f});
  Step(1);
  EXPECT_EQ(worm->actionType, CharacterManager::kIdle);

  // The wall stands between the worm and the place the player returns to, and goes up first, so
  // the worm has no step with a clear view.
  Wall({0.0f, 1.0f, 4.0f}, {4.0f, 3.0f, 0.3f});
  body->transform()->SetPosition({0.0f, 0.0f, 8.0f});
  // The action turns idle in one step, but a swing already begun plays to its end. Only after it
  // can the 60 steps show that no new one starts.
  ASSERT_TRUE(StepUntil(200, [&] { return !worm->isAttacking; }));
  Step(60);
  EXPECT_EQ(worm->actionType, CharacterManager::kIdle);
  EXPECT_FALSE(worm->isAttacking);
}

TEST_F(StaticCharacterManagerTest, SeesUpToOneHundredTwentyDegreesOffItsFacing) {
  StaticCharacterManager* worm = Angler();
  PlayerManager* body = Player({0.0f, 0.0f, 8.0f});
  StartGame();
  struct Case {
    float degrees;
    bool seen;
  };
  // 119 and 121 enclose the limit without landing on it, where rounding would decide. The unseen
  // angles follow seen ones, so idle has to be a change and not a leftover.
  for (const Case& c :
       {Case{0, true}, Case{119, true}, Case{-119, true}, Case{121, false}, Case{180, false}}) {
    SCOPED_TRACE(c.degrees);
    const float rad = c.degrees * 3.14159265f / 180.0f;
    // The angle is measured from +z, the worm's facing, so sine gives x and cosine gives z: 119
    // degrees is about (5.25, 0, -2.91). The distance of 6 is well within the visibility of 12.
    body->transform()->SetPosition({6.0f * std::sin(rad), 0.0f, 6.0f * std::cos(rad)});
    Step(1);
    EXPECT_EQ(worm->actionType, c.seen ? CharacterManager::kAttackEnemy : CharacterManager::kIdle);
  }
}

TEST_F(StaticCharacterManagerTest, SpitsFromTheHeadItsClipNames) {
  StaticCharacterManager* worm = Angler();
  // At 30 the player is beyond the visibility of 12, so the worm starts no attack and the slimes
  // come only from the events fired below.
  Player({0.0f, 0.0f, 30.0f});
  StartGame();
  Step(1);
  struct Case {
    int head;
    Vector3 from;
  };
  // Head 3 has no bone, and its slime starts at the worm's own position.
  for (const Case& c :
       {Case{1, {-0.5f, 2.0f, 0.3f}}, Case{2, {0.5f, 1.5f, 0.3f}}, Case{3, {0.0f, 0.0f, 0.0f}}}) {
    SCOPED_TRACE(c.head);
    for (engine::GameObject* old : Clones("Slime")) world.Destroy(old);
    // Destroy takes effect with the frame, so a step is needed before the new slime can be the
    // only one.
    Step(1);
    worm->animator->FireEvent({0.0f, "MeleeAttackDamage", c.head, {}});
    const auto slimes = Clones("Slime");
    ASSERT_EQ(slimes.size(), 1u);
    testing_support::ExpectNear(slimes[0]->transform()->position(), c.from, 1e-5f);
    EXPECT_FLOAT_EQ(slimes[0]->GetComponent<ExplodingProjectile>()->damage, 8.0f);
  }
}

TEST_F(StaticCharacterManagerTest, DiesByItsOwnRule) {
  struct Case {
    bool byPlayer;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.byPlayer);
    // Far behind the worm and out of its sight, so that it dies from idle and not in the middle of
    // an attack.
    PlayerManager* body = Player({0.0f, 0.0f, -30.0f});
    StaticCharacterManager* worm = Angler();
    StartGame();
    Step(1);
    // Drops what the start of the game reported, so the one kill counted below is this worm's.
    events->heroes.clear();
    const int raidExp = variables().raidExp;
    if (c.byPlayer) worm->guyWhoShotMeLast = body->gameObject();
    worm->hp = 0;
    Step(2);
    EXPECT_FALSE(worm->isActive);
    EXPECT_FALSE(worm->coll->enabled());
    EXPECT_TRUE(worm->coll->isTrigger());
    EXPECT_TRUE(worm->animator->IsInState("death 1") || worm->animator->IsInState("death 2"));
    const auto kills = events->Of(HeroEvent::Status::Killer);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].victimID, 7);
    EXPECT_EQ(kills[0].isPlayer, c.byPlayer);
    EXPECT_EQ(LastNumber(*worm), "30XP");
    // The worm shows its 30XP whoever killed it, yet the raid's experience stays as it was, even
    // for the player's kill.
    EXPECT_EQ(variables().raidExp, raidExp);
    ASSERT_EQ(ChildrenNamed(*worm->gameObject(), "Money(Clone)"), 1);
    // Both go before the next case makes its own, and the step lets the delayed destroys finish.
    world.Destroy(worm->gameObject());
    world.Destroy(body->gameObject());
    Step(1);
  }
}

}  // namespace
