/*
 * Checks a projectile's hits on creatures, the player, chests, barrels and walls, along with its
 * timer, its missile mode and its physical contacts. SetUp registers a bullet template, Made
 * places an instance, and Fire adds tuning, jumps the shot to its goal and runs frames so that it
 * can search the stretch it crossed. Most tests then look at whether the shot is gone, the
 * target's hit points, and the effects and sounds left in the world. Effects stay until a test
 * destroys them, so counts in loops need a cleanup after each round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/ExplodingProjectile.h"
#include "support/CharacterTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using character_test::CharacterWorld;

// Moves its object along +z or -z each frame, as a shooter's routine moves its shot.
class Mover : public engine::Behaviour {
 public:
  engine::Vector3 velocity{0.0f, 0.0f, 0.0f};
  void Update() override {
    transform()->SetPosition(transform()->position() + velocity * world().time().deltaTime());
  }
};

class ExplodingProjectileTest : public CharacterWorld {
 public:
  void SetUp() override {
    CharacterWorld::SetUp();
    world.resources().RegisterTemplate("Test/Bullet", [](engine::World& w, engine::GameObject* p) {
      engine::GameObject* bullet = w.CreateObject("Bullet", p);
      // The bullet lies on the layer its own search leaves out, so it does not find itself; a
      // later test puts it on layer 0 to check that case too.
      bullet->SetLayer(ExplodingProjectile::kIgnoredLayer);
      bullet->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
      auto* body = bullet->AddComponent<engine::Rigidbody>();
      // A kinematic body is not pulled by gravity, so the shot stays where a test puts it. Tests
      // that need falling or homing switch this off.
      body->SetIsKinematic(true);
      auto* shot = bullet->AddComponent<ExplodingProjectile>();
      shot->impactPrefab = w.resources().LoadTemplate("Test/Impact");
      shot->bloodPrefab = w.resources().LoadTemplate("Test/Blood");
      shot->explosionPrefab = w.resources().LoadTemplate("Test/Explosion");
      // Most expected values follow from this: a zombie starts at 60 and is left with 40 after one
      // hit.
      shot->damage = 20;
      return bullet;
    });
  }

  // A shot made at `from` (its stretch counts from there), tuned, then flown to `to` in one jump
  // and given the frames for its physics steps.
  engine::Ref<ExplodingProjectile> Fire(
      const engine::Vector3& from, const engine::Vector3& to,
      const std::function<void(ExplodingProjectile&)>& tune = {}) {
    engine::GameObject* made = Made(from);
    // Callers test this Ref to learn whether the shot was destroyed, so it must be able to turn
    // empty.
    engine::Ref<ExplodingProjectile> shot = made->GetComponent<ExplodingProjectile>();
    // Tuning runs after the object is made but before its first frame, so the values are in place
    // for the first update. Anything the shot settles while being instantiated comes before it.
    if (tune) tune(*shot);
    // One frame at the starting point comes before the jump, so settings are taken up while the
    // shot has not yet crossed anything.
    world.Frames(1);
    made->transform()->SetPosition(to);
    world.Frames(2);
    return shot;
  }
  engine::GameObject* Made(const engine::Vector3& at) {
    return world.Instantiate(*world.resources().LoadTemplate("Test/Bullet"), at,
                             engine::IdentityRotation());
  }
  // Chest height on the line x = 0.
  engine::Vector3 Chest(float z) { return {0.0f, 1.0f, z}; }

  engine::GameObject* Box(const std::string& name, const engine::Vector3& at,
                          const engine::Vector3& size) {
    engine::GameObject* box = world.CreateObject(name);
    box->transform()->SetPosition(at);
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
    return box;
  }
  // Instances carry the template's name with "(Clone)" added, which is how effects are told apart
  // from other objects.
  std::size_t Effects(const char* name) { return Named(std::string(name) + "(Clone)").size(); }
  // Either of two sounds may be played for a hit, so both are added up.
  std::size_t Hits() { return Sounds("bullethit_1") + Sounds("bullethit_2"); }
};

TEST_F(ExplodingProjectileTest, AHitLowersHitPointsShowsBloodAndTurnsTheCreatureOnTheShooter) {
  // The shooter stands at x = 3, off the line of fire, so the shot meets the second zombie alone.
  CharacterManager* shooter = Zombie({3, 0, 0});
  CharacterManager* zombie = Zombie({0, 0, 5});
  world.Frames(5);
  auto shot =
      Fire(Chest(0), Chest(10), [&](ExplodingProjectile& s) { s.whoShot = shooter->gameObject(); });
  EXPECT_FALSE(shot);
  EXPECT_FLOAT_EQ(zombie->hp, 40);
  EXPECT_EQ(LastNumber(*zombie), "20");
  EXPECT_EQ(Hits(), 1u);
  ASSERT_EQ(events->enemyHP.size(), 1u);
  // 60 - 20 = 40 hit points left, and the event carries that as a percentage of the full 60, about
  // 66.7.
  EXPECT_NEAR(events->enemyHP[0].hpPerc, 40.0f / 60.0f * 100.0f, 1e-3f);
  EXPECT_EQ(events->enemyHP[0].enemyId, 1);
  EXPECT_FALSE(events->enemyHP[0].isCharacterID);
  EXPECT_EQ(zombie->enemyToAttack.get(), shooter->gameObject());
  EXPECT_EQ(zombie->guyWhoShotMeLast.get(), shooter->gameObject());
  EXPECT_EQ(zombie->actionType, "attackEnemy");
  ASSERT_EQ(Effects("Blood"), 2u);  // the creature's own and the projectile's
  EXPECT_EQ(Effects("Impact"), 0u);
}

TEST_F(ExplodingProjectileTest, AShotFoundWhatItCrossedBetweenTwoPhysicsSteps) {
  CharacterManager* zombie = Zombie({0, 0, 5});
  engine::GameObject* made = Made(Chest(-1));
  // 150 units a second: three units a frame, never inside the creature at a physics step.
  made->AddComponent<Mover>()->velocity = {0, 0, 150};
  engine::Ref<engine::GameObject> bullet = made;
  // The wait ends when the shot is destroyed and is limited to 20 frames.
  world.RunUntil(20, [&] { return !bullet; });
  EXPECT_FLOAT_EQ(zombie->hp, 40);
}

TEST_F(ExplodingProjectileTest, TheShooterItselfAndSleepersAndPunchesAreFlownThrough) {
  for (const char* tag : {"Enemy", "SleepingEnemy", "PlayerPunchCollider"}) {
    SCOPED_TRACE(tag);
    CharacterManager* passed = Creature("Passed", tag, {0, 0, 5});
    auto shot = Fire(Chest(0), Chest(10), [&](ExplodingProjectile& s) {
      // The "Enemy" is passed because it is the shooter itself; for the other two tags no shooter
      // is set and the tag alone lets the shot through.
      if (std::string(tag) == "Enemy") s.whoShot = passed->gameObject();
    });
    // The shot is still there after crossing the creature, so it has to be destroyed by hand
    // below.
    EXPECT_TRUE(shot);
    EXPECT_FLOAT_EQ(passed->hp, 100);
    EXPECT_EQ(Effects("Blood"), 0u);
    world.DestroyImmediate(shot->gameObject());
    world.DestroyImmediate(passed->gameObject());
  }
  // Starting inside its shooter, the shot leaves it unhurt and strikes the wall beyond.
  CharacterManager* shooter = Zombie();
  // The wall lies beyond the shooter on the same line, so striking it proves that the search went
  // on after skipping the shooter instead of ending there.
  Box("Wall", {0, 1, 6}, {4, 2, 0.5f});
  auto shot =
      Fire(Chest(0), Chest(10), [&](ExplodingProjectile& s) { s.whoShot = shooter->gameObject(); });
  EXPECT_FALSE(shot);
  EXPECT_FLOAT_EQ(shooter->hp, 60);
  EXPECT_EQ(Effects("Impact"), 1u);
}

TEST_F(ExplodingProjectileTest, AnInvisibleOrDeadCreatureBleedsButTakesNothing) {
  for (bool invisible : {true, false}) {
    SCOPED_TRACE(invisible);
    CharacterManager* zombie = Zombie({0, 0, 5});
    if (invisible)
      zombie->isInvisible = true;
    else
      zombie->isActive = false;
    auto shot = Fire(Chest(0), Chest(10));
    EXPECT_FALSE(shot);
    EXPECT_FLOAT_EQ(zombie->hp, 60);
    EXPECT_TRUE(events->enemyHP.empty());
    EXPECT_TRUE(Numbers(*zombie).empty());
    // One blood effect, the projectile's own. A hit that counts gives two, because the creature
    // then adds its own.
    EXPECT_EQ(Effects("Blood"), 1u);
    for (engine::GameObject* blood : Named("Blood(Clone)")) world.DestroyImmediate(blood);
    world.DestroyImmediate(zombie->gameObject());
  }
}

TEST_F(ExplodingProjectileTest, ThePlayerIsHurtUnlessAWindowIsOpen) {
  PlayerManager* body = Body({0, 0, 5});
  const float health = G::O->PlayerData->health;
  // An open window protects the player from the damage but does not stop the shot, which still
  // bleeds and is destroyed.
  router->opened = true;
  EXPECT_FALSE(Fire(Chest(0), Chest(10)));
  EXPECT_FLOAT_EQ(body->hp, 100);
  EXPECT_FLOAT_EQ(G::O->PlayerData->health, health);
  EXPECT_EQ(Effects("Blood"), 1u);

  router->opened = false;
  // The fraction shows three treatments of the same damage: the body loses the full 12.7, the
  // number shown is rounded to 13, and the player data loses the whole part, 12.
  EXPECT_FALSE(Fire(Chest(0), Chest(10), [](ExplodingProjectile& s) { s.damage = 12.7f; }));
  EXPECT_FLOAT_EQ(body->hp, 100 - 12.7f);
  EXPECT_EQ(LastNumber(*body), "13");
  EXPECT_FLOAT_EQ(G::O->PlayerData->health, health - 12);
  EXPECT_EQ(Sounds("get-hit-02"), 1u);
  // The enemy health event is not sent for hits on the player.
  EXPECT_TRUE(events->enemyHP.empty());
}

TEST_F(ExplodingProjectileTest, TheHitReactionFollowsTheSideAndIsNotRestarted) {
  struct Case {
    float from;
    float to;
    const char* reaction;
  };
  // A shot flying towards +z strikes the zombie from behind and one flying towards -z from the
  // front, so swapping the two ends is enough to change the side.
  for (const Case& c : {Case{0, 10, "Rifle Back Hit"}, Case{10, 0, "Rifle Hit"}}) {
    SCOPED_TRACE(c.reaction);
    CharacterManager* zombie = Zombie({0, 0, 5});
    world.Frames(5);
    Fire(Chest(c.from), Chest(c.to));
    EXPECT_TRUE(zombie->animator->IsInState(c.reaction));
    world.Frames(3);
    // The progress is noted before the second hit. A restarted clip would fall back towards zero,
    // so a larger value afterwards shows that it kept playing.
    const float played = zombie->animator->NormalizedTime(0);
    Fire(Chest(c.from), Chest(c.to));
    EXPECT_TRUE(zombie->animator->IsInState(c.reaction));
    EXPECT_GT(zombie->animator->NormalizedTime(0), played);
    // Both hits still do damage, 60 - 20 - 20 = 20, although the second starts no new reaction.
    EXPECT_FLOAT_EQ(zombie->hp, 20);
    world.DestroyImmediate(zombie->gameObject());
  }
}

TEST_F(ExplodingProjectileTest, AFriendlyKeepsItsHitPointsAfterAnEnemyShot) {
  CharacterManager* shooter = Zombie({3, 0, 0});
  CharacterManager* trader = Trader(100, {0, 0, 5});
  Fire(Chest(0), Chest(10), [&](ExplodingProjectile& s) {
    s.whoShot = shooter->gameObject();
    s.damage = 15;
  });
  EXPECT_FLOAT_EQ(trader->hp, 85);
  // The loss is also written to the stored hit points, 100 - 15 = 85, and not just to the
  // character in the scene.
  EXPECT_EQ(StoredHP(), 85);
}

TEST_F(ExplodingProjectileTest, ThePlayersFirstShotOnACreatureWearsItsWeaponPlacements) {
  PlayerManager* body = Body({3, 0, 0});
  CharacterManager* zombie = Zombie({0, 0, 5});
  // The game is started before the shot, with the player's body and the zombie already in place.
  StartGame();
  Fire(Chest(0), Chest(10), [&](ExplodingProjectile& s) { s.whoShot = body->gameObject(); });
  // Each placement leaves a log line with its type, so a count of one shows that it was put on and
  // not repeated.
  EXPECT_EQ(world.log().Count("itemWear type: 7 "), 1u);
  EXPECT_EQ(world.log().Count("itemWear type: 8 "), 1u);
  EXPECT_FLOAT_EQ(zombie->hp, 40);
}

TEST_F(ExplodingProjectileTest, AChestTakesNothingAndAWallOrAnUnmannedCreatureTagMakesAnImpact) {
  CharacterManager* chest =
      Creature("Chest", "Enemy", {0, 0, 5}, [](CharacterManager& c) { c.isChest = true; });
  // The chest stops the shot, which is destroyed, but leaves no trace: no damage, blood, impact or
  // number.
  EXPECT_FALSE(Fire(Chest(0), Chest(10)));
  EXPECT_FLOAT_EQ(chest->hp, 100);
  EXPECT_EQ(Effects("Blood"), 0u);
  EXPECT_EQ(Effects("Impact"), 0u);
  EXPECT_TRUE(Numbers(*chest).empty());
  world.DestroyImmediate(chest->gameObject());

  // A box tagged "Enemy" or "Player" has no character component behind the tag, so it must be
  // handled like a plain wall.
  for (const char* tag : {"Untagged", "Enemy", "Player"}) {
    SCOPED_TRACE(tag);
    engine::GameObject* wall = Box("Wall", {0, 1, 5}, {4, 2, 0.5f});
    wall->SetTag(tag);
    EXPECT_FALSE(Fire(Chest(0), Chest(10)));
    EXPECT_EQ(Effects("Impact"), 1u);
    engine::GameObject* impact = Named("Impact(Clone)").front();
    // The wall is 0.5 deep around z = 5, so the side facing the shot is at 5 - 0.25 = 4.75, and
    // the impact sits there and not at the centre.
    testing_support::ExpectNear(impact->transform()->position(), {0, 1, 4.75f});
    // Turned from the world's forward to the surface's normal, which faces the shot.
    testing_support::ExpectNear(impact->transform()->forward(), {0, 0, -1});
    world.DestroyImmediate(impact);
    world.DestroyImmediate(wall);
  }
}

TEST_F(ExplodingProjectileTest, AShotOnAHitLayerLooksPastItsOwnCollider) {
  // Layer 0 is one the search does look at, so the shot's own sphere is on the stretch from 0 to
  // 3. Nothing else is there, so surviving means that it ignored itself.
  auto shot = Fire(Chest(0), Chest(3), [](ExplodingProjectile& s) { s.gameObject()->SetLayer(0); });
  EXPECT_TRUE(shot);
  EXPECT_EQ(Effects("Impact"), 0u);
  Box("Wall", {0, 1, 5}, {4, 2, 0.5f});
  // The same shot goes on from 3 to 8, across the wall at 5, which shows that skipping itself does
  // not make it blind to others.
  shot->transform()->SetPosition(Chest(8));
  world.Frames(2);
  EXPECT_FALSE(shot);
  EXPECT_EQ(Effects("Impact"), 1u);
}

TEST_F(ExplodingProjectileTest, ABarrelLosesTheDamageWithAnImpactAndNoNumber) {
  BaseCharacterManager* barrel = Creature("Barrel", "Barrel", {0, 0, 5});
  EXPECT_FALSE(Fire(Chest(0), Chest(10)));
  // 100 - 20 = 80. A barrel loses hit points like a creature but gets a wall's impact effect in
  // place of blood and a number.
  EXPECT_FLOAT_EQ(barrel->hp, 80);
  EXPECT_EQ(Effects("Impact"), 1u);
  EXPECT_TRUE(Numbers(*barrel).empty());
  EXPECT_EQ(Effects("Blood"), 0u);
}

TEST_F(ExplodingProjectileTest, TheApeBeastIsFrozenForTwoSeconds) {
  CharacterManager* ape = Creature("Ape_beast(Clone)", "Enemy", {0, 0, 5}, [](CharacterManager& c) {
    // The speed is set to 4 so that the test can see it drop to 0 while frozen and come back to
    // the same value.
    c.gameObject()->AddComponent<engine::NavMeshAgent>()->SetSpeed(4);
  });
  world.Frames(5);
  Fire(Chest(10), Chest(0));
  const float frozenAt = world.time().time();
  EXPECT_TRUE(ape->isFreezed);
  EXPECT_EQ(ape->agent->speed(), 0.0f);
  world.RunUntil(90, [&] { return !ape->isFreezed; });
  // The time is noted once Fire has run its frames, a little after the hit itself, so the wait
  // measures slightly under two seconds and needs the tolerance.
  EXPECT_NEAR(world.time().time() - frozenAt, 2.0f, 0.1f);
  EXPECT_EQ(ape->agent->speed(), 4.0f);
}

TEST_F(ExplodingProjectileTest, AContactMakesAnImpactButNoDamageAndFXOnItsLayerIsIgnored) {
  auto drop = [&](const engine::Vector3& at) {
    engine::GameObject* made = Made(at);
    made->GetComponent<engine::SphereCollider>()->SetRadius(0.2f);
    // Gravity has to move this shot so that it touches things through the physics engine, unlike
    // the jumps that Fire makes.
    made->GetComponent<engine::Rigidbody>()->SetIsKinematic(false);
    made->GetComponent<ExplodingProjectile>()->LookRotation = false;
    return engine::Ref<engine::GameObject>(made);
  };
  CharacterManager* zombie = Zombie({0, 0, 5});
  // With a radius of 0.2 the ball's lowest point starts at 2.0, and it falls onto the zombie from
  // above.
  engine::Ref<engine::GameObject> ball = drop({0, 2.2f, 5});
  world.RunUntil(60, [&] { return !ball; });
  EXPECT_EQ(Effects("Impact"), 1u);
  // A contact leaves an impact and ends the shot, but the 60 hit points stay whole; damage does
  // not come from this path.
  EXPECT_FLOAT_EQ(zombie->hp, 60);
  world.DestroyImmediate(Named("Impact(Clone)").front());

  engine::GameObject* fx = Box("Sparks", {5, 0, 0}, {2, 1, 2});
  // The box is 1 high around y = 0, so its top is at 0.5. The ball's lowest point starts at 0.8
  // and has 0.3 to fall, which 60 frames leave ample time for.
  fx->SetTag("FX");
  fx->SetLayer(ExplodingProjectile::kIgnoredLayer);
  engine::Ref<engine::GameObject> resting = drop({5, 1.0f, 0});
  world.Frames(60);
  EXPECT_TRUE(resting);
  EXPECT_EQ(Effects("Impact"), 0u);
}

TEST_F(ExplodingProjectileTest, ATimedShotExplodesOnItsTimerAndAHitLeavesItFlying) {
  CharacterManager* zombie = Zombie({0, 0, 5});
  const float firedAt = world.time().time();
  auto shot = Fire(Chest(0), Chest(10), [](ExplodingProjectile& s) {
    s.explodeOnTimer = true;
    s.explosionTimer = 0.5f;
  });
  EXPECT_TRUE(shot);
  // The hit itself counts, 60 - 20 = 40, but a timed shot is not used up by it and flies on until
  // the timer ends.
  EXPECT_FLOAT_EQ(zombie->hp, 40);
  EXPECT_EQ(Effects("Explosion"), 0u);
  world.RunUntil(30, [&] { return !shot; });
  EXPECT_EQ(Effects("Explosion"), 1u);
  EXPECT_NEAR(world.time().time() - firedAt, 0.5f, 0.1f);

  // This stretch, from 20 to 21, is empty, so nothing but the direct call can end the shot. The
  // first explosion effect is still in the world, which is why the total becomes 2.
  auto manual = Fire(Chest(20), Chest(21));
  ASSERT_TRUE(manual);
  manual->Explode();
  world.Frames(1);
  EXPECT_FALSE(manual);
  EXPECT_EQ(Effects("Explosion"), 2u);
}

TEST_F(ExplodingProjectileTest, AMissileHomesOnItsTargetAndStopsAfterAHit) {
  engine::GameObject* sparks = world.CreateObject("Sparks");
  auto missile = Fire(Chest(0), Chest(0.5f), [&](ExplodingProjectile& s) {
    s.Missile = true;
    s.projectileSpeed = 1;
    s.projectileSpeedMultiplier = 0.1f;
    s.particleKillGroup = sparks;
    // A homing shot is driven by its body, so it must not be kinematic; gravity is off so that it
    // would not sag away from its course.
    s.GetComponent<engine::Rigidbody>()->SetIsKinematic(false);
    s.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  });
  ASSERT_TRUE(missile);
  // It was made before the target existed: no target, no homing, and no harm done.
  EXPECT_FALSE(missile->missileTarget);
  // The speed starts at 1 and grows in flight, even for a missile without a target.
  EXPECT_GT(missile->projectileSpeed, 1.0f);

  world.DestroyImmediate(missile->gameObject());
  engine::GameObject* target = world.CreateObject("Target");
  // The missile finds its target by this tag, and the target has to be in the world before the
  // second missile is made.
  target->SetTag("Target");
  target->transform()->SetPosition({10, 1, 0});
  missile = Fire(Chest(0), Chest(0.1f), [&](ExplodingProjectile& s) {
    s.Missile = true;
    s.projectileSpeed = 1;
    s.particleKillGroup = sparks;
    s.GetComponent<engine::Rigidbody>()->SetIsKinematic(false);
    s.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  });
  ASSERT_TRUE(missile);
  EXPECT_EQ(missile->missileTarget.get(), target->transform());
  // Both are directions of length one. The tolerance allows for the missile having moved a little
  // since it last turned.
  testing_support::ExpectNear(
      missile->transform()->forward(),
      glm::normalize(target->transform()->position() - missile->transform()->position()), 0.05f);
  // A hit stops it, hides its sparks and lets it go five seconds later.
  Box("Wall", {0, 1, 3}, {4, 2, 0.5f});
  // The jump crosses the wall at z = 3, so the search over the stretch reports a hit.
  missile->transform()->SetPosition(Chest(5));
  world.Frames(2);
  // Unlike an ordinary shot, a missile outlives its hit for a while, with its collider off and its
  // sparks hidden.
  ASSERT_TRUE(missile);
  EXPECT_FALSE(sparks->activeSelf());
  EXPECT_FALSE(missile->thisCollider->enabled());
  world.RunUntil(200, [&] { return !missile; });
}

}  // namespace
