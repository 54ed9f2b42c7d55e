// The giant worm: its rise and fire, its phases, holes and resurfacing, and its bite.

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/characters/ExplodingProjectile.h"
#include "support/BossArena.h"
#include "support/TestHelpers.h"

namespace {

using boss_test::BossWorld;
using engine::Vector3;
using npc_test::kFrame;

// Places a floor under the boss world and offers two starting points: Out leaves the worm at the
// beginning of its rise, and Ready skips ahead to the idle state with the fire off. Tests then
// lower the worm's hit points or move the player and step the world.
class GiantWormManagerTest : public BossWorld {
 public:
  void SetUp() override {
    BossWorld::SetUp();
    Floor();
  }

  // The player at `at` and the worm at the origin facing +z, started and out of the ground.
  GiantWormManager* Out(const Vector3& at) {
    // The player has to exist before the game starts, and its 100 hit points are the base for the
    // damage checks below.
    body = Player(at);
    body->hp = 100;
    GiantWormManager* worm = Worm(kOrigin);
    StartGame();
    Step(1);
    return worm;
  }

  // The worm out, with the rise and fire skipped: ready and turned to +z.
  GiantWormManager* Ready(const Vector3& at) {
    GiantWormManager* worm = Out(at);
    worm->animator->ForceState("Idle Breathe High");
    worm->SetFlamethrower(false);
    // The worm may have turned towards the player during the first step, so its facing is put back
    // to +z to give the tests a known direction.
    worm->transform()->SetRotation(engine::IdentityRotation());
    Step(1);
    return worm;
  }

  std::vector<engine::GameObject*> Holes() { return Named("WormHole(Clone)"); }

  PlayerManager* body = nullptr;
};

TEST_F(GiantWormManagerTest, RisesBreathesFireAndComesOutReady) {
  GiantWormManager* worm = Out({0.0f, 0.0f, 20.0f});
  testing_support::ExpectNear(worm->transform()->localScale(), Vector3(0.7f), 1e-6f);
  EXPECT_TRUE(worm->animator->GetBool("AriseToRoar"));
  EXPECT_TRUE(worm->isInvisible);
  // The start's own summon of row 23.
  EXPECT_TRUE(worm->readyToAttack);
  ASSERT_TRUE(StepUntil(120, [&] { return worm->subActionType == "flamethrower"; }));
  // The worm stays invisible through the rise and the fire, and can be seen again once its action
  // returns to idle.
  EXPECT_TRUE(worm->isInvisible);
  EXPECT_EQ(Sounds("monster_fire"), 1u);
  auto* flames = worm->flamethrower->Find("Flames")->GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(flames->emissionEnabled());
  ASSERT_TRUE(StepUntil(240, [&] { return worm->subActionType == "idle"; }));
  EXPECT_FALSE(flames->emissionEnabled());
  EXPECT_FALSE(worm->isInvisible);
  EXPECT_TRUE(worm->readyToAttack);
  // The summon that follows the fire comes with a delay, so a little over a second is run before
  // counting.
  Step(70);
  // Row 23 ([7], a second apart) after the start and after the fire.
  ASSERT_EQ(Summons().size(), 2u);
  EXPECT_EQ(Summons()[1].route, 7);
  EXPECT_EQ(Summons()[1].zone, 4);
}

TEST_F(GiantWormManagerTest, DivesAtEightDigsAHoleAndGoesUnderAtSeven) {
  GiantWormManager* worm = Ready({2.0f, 0.0f, 6.0f});
  // 75 of 100 is below eight tenths but still above seven, so the worm starts its dive without
  // going under yet.
  worm->hp = 75;
  Step(2);
  // The mouth is noted now because the hole appears later, straight below this point. The worm has
  // stopped turning, so the place does not shift in between.
  const Vector3 mouth = worm->giantWormMouth->transform()->position();
  EXPECT_TRUE(worm->animator->IsInState("Go To Spawn Position High"));
  EXPECT_FALSE(worm->readyToAttack);
  EXPECT_FALSE(worm->animator->GetBool("ReadyToAttack"));
  EXPECT_EQ(worm->subActionType, "changeCollider");
  EXPECT_TRUE(worm->doNotRotate);
  EXPECT_FALSE(worm->isInvisible);
  testing_support::ExpectNear(worm->coll->center(), {0.0f, 0.0f, 7.0f}, 1e-6f);
  EXPECT_TRUE(Holes().empty());
  // The hole is dug with a delay: none after two steps, one after 31, about half a second at 60
  // steps a second.
  Step(29);
  ASSERT_EQ(Holes().size(), 1u);
  const Vector3 hole = Holes()[0]->transform()->position();
  EXPECT_FLOAT_EQ(hole.x, mouth.x);
  EXPECT_FLOAT_EQ(hole.z, mouth.z);
  // The hole takes x and z from the mouth but lies on the ground, whatever height the mouth has.
  EXPECT_FLOAT_EQ(hole.y, 0.0f);
  EXPECT_TRUE(Holes()[0]->CompareTag(GiantWormManager::kArisePointTag));
  EXPECT_NEAR(Holes()[0]->transform()->localScale().x, 0.2797887f, 1e-6f);

  // 68 is below seven tenths, so the next phase begins: the worm goes invisible, its action
  // returns to idle and its collider goes from {0, 0, 7} back to the centre.
  worm->hp = 68;
  Step(2);
  EXPECT_TRUE(worm->animator->IsInState("Go To Underground"));
  EXPECT_TRUE(worm->isInvisible);
  EXPECT_EQ(worm->subActionType, "idle");
  testing_support::ExpectNear(worm->coll->center(), Vector3(0.0f), 1e-6f);
}

TEST_F(GiantWormManagerTest, ResurfacesAfterSevenSecondsAtTheArisePointNearestThePlayer) {
  Arena();
  GiantWormManager* worm = Ready({10.0f, 0.0f, 1.0f});
  worm->hp = 68;
  // At 60 steps a second this is 6.9 seconds, just too early, so the worm must still be at the
  // origin. The 12 steps after it bring the total to 7.1.
  Step(414);
  testing_support::ExpectNear(worm->transform()->position(), kOrigin, 1e-6f);
  Step(12);
  // The player stands at x = 10, so the arise point at x = 12 is taken. The worm is moved while
  // still invisible and can turn again.
  testing_support::ExpectNear(worm->transform()->position(), {12.0f, 0.0f, 0.0f}, 1e-6f);
  EXPECT_FALSE(worm->doNotRotate);
  EXPECT_TRUE(worm->isInvisible);
  EXPECT_TRUE(worm->animator->IsInState("Arise High") ||
              worm->animator->IsInState("Roar Puke High"));
}

TEST_F(GiantWormManagerTest, ResurfacesInPlaceWithoutArisePoints) {
  GiantWormManager* worm = Ready({10.0f, 0.0f, 1.0f});
  worm->hp = 68;
  // 7.2 seconds are past the wait, and the cleared flag shows that the worm did resurface although
  // its position is unchanged.
  Step(432);
  testing_support::ExpectNear(worm->transform()->position(), kOrigin, 1e-6f);
  EXPECT_FALSE(worm->doNotRotate);
}

TEST_F(GiantWormManagerTest, ANinthOnlyStopsItsTurning) {
  GiantWormManager* worm = Ready({10.0f, 0.0f, 0.0f});
  // 88 is below nine tenths but above eight, so the worm stops turning while it goes on idling and
  // stays ready to attack.
  worm->hp = 88;
  Step(2);
  EXPECT_TRUE(worm->doNotRotate);
  EXPECT_TRUE(worm->animator->IsInState("Idle Breathe High"));
  EXPECT_TRUE(worm->readyToAttack);
  const engine::Quaternion facing = worm->transform()->rotation();
  // The player stands off to the side at +x, so a worm that could still turn would leave its +z
  // facing during this second.
  Step(60);
  EXPECT_LT(engine::AngleBetween(worm->transform()->rotation(), facing), 1e-3f);
}

TEST_F(GiantWormManagerTest, FireIsHarmlessForItsFirstSecondAndAHalf) {
  GiantWormManager* worm = Ready({0.0f, 0.0f, 4.0f});
  worm->SetFlamethrower(true);
  // 88 steps are 1.47 seconds, just inside the harmless time of 1.5.
  Step(88);
  EXPECT_FLOAT_EQ(body->hp, 100.0f);
  Step(62);
  // Of the 150 steps in total the first 90 are harmless, so 60 steps of damage remain, one second
  // of attackDamage. Two steps' worth is allowed either way for where the limit falls.
  EXPECT_NEAR(body->hp, 100.0f - worm->attackDamage * 60 * kFrame, 2 * worm->attackDamage * kFrame);
}

TEST_F(GiantWormManagerTest, FireOutsideTwoDegreesDoesNoHarm) {
  GiantWormManager* worm = Ready({0.0f, 0.0f, 4.0f});
  // Without this the worm could turn and bring the flames back onto the player, undoing the 3
  // degree offset set below.
  worm->doNotRotate = true;
  worm->flamethrower->transform()->SetLocalRotation(engine::AngleAxis(3.0f, engine::kUp));
  worm->SetFlamethrower(true);
  // As long as the run in which straight fire did harm, so full hit points here are due to the
  // angle and not to the time.
  Step(150);
  EXPECT_FLOAT_EQ(body->hp, 100.0f);
}

TEST_F(GiantWormManagerTest, ReadyToAttackWithinFive) {
  struct Case {
    float distance;
    bool ready;
  };
  GiantWormManager* worm = Ready({0.0f, 0.0f, 5.0f});
  // Exactly 5 still counts as within reach and 5.01 does not. The last case comes back to 4 to
  // show that the flag is set again and not just cleared.
  for (const Case& c : {Case{5.0f, true}, Case{5.01f, false}, Case{4.0f, true}}) {
    SCOPED_TRACE(c.distance);
    body->transform()->SetPosition({0.0f, 0.0f, c.distance});
    Step(1);
    EXPECT_EQ(worm->animator->GetBool("ReadyToAttack"), c.ready);
  }
}

TEST_F(GiantWormManagerTest, MouthBitesFiftyAtEachEntryButNotWhenDead) {
  GiantWormManager* worm = Ready({0.0f, 0.0f, 8.0f});
  worm->doNotRotate = true;
  // The mouth is read once, which holds because the worm has been kept from turning.
  const Vector3 mouth = worm->giantWormMouth->transform()->position();
  auto enterAndLeave = [&] {
    // The bite comes on entering the mouth, so the player has to leave before it can be bitten
    // again; staying inside for three steps costs 50 once.
    body->transform()->SetPosition({mouth.x, 0.0f, mouth.z});
    Step(3);
    body->transform()->SetPosition({0.0f, 0.0f, 8.0f});
    Step(3);
  };
  enterAndLeave();
  EXPECT_FLOAT_EQ(body->hp, 50.0f);
  // More than 100 hit points show that the bite takes a fixed 50, 200 to 150, and not half of what
  // is left.
  body->hp = 200;
  enterAndLeave();
  EXPECT_FLOAT_EQ(body->hp, 150.0f);
  worm->isActive = false;
  enterAndLeave();
  EXPECT_FLOAT_EQ(body->hp, 150.0f);
}

TEST_F(GiantWormManagerTest, DiesOnlyWhileBreathingIdle) {
  GiantWormManager* worm = Ready({0.0f, 0.0f, 20.0f});
  worm->animator->ForceState("Go To Underground");
  // Negative hit points alone do not kill the worm while it is in the underground state; they take
  // effect once it is breathing idly.
  worm->hp = -5;
  Step(3);
  EXPECT_TRUE(worm->isActive);
  worm->animator->ForceState("Idle Breathe High");
  Step(2);
  EXPECT_FALSE(worm->isActive);
}

TEST_F(GiantWormManagerTest, ShotTailFlinchesWhileOut) {
  GiantWormManager* worm = Ready({0.0f, 0.0f, 20.0f});
  // A copy is changed, so the two added tail states do not reach a controller that other worms may
  // use.
  auto controller = std::make_shared<engine::AnimatorController>(*boss_test::WormController());
  controller->layers[0].states.push_back(boss_test::State("Tail Idle", 1.0f, true));
  controller->layers[0].states.push_back(boss_test::State("Tail Get Hit", 0.5f, false));
  worm->animator->SetController(controller);
  // The flinch is tied to the current state, so the worm has to be in "Tail Idle" when the shot
  // lands.
  worm->animator->ForceState("Tail Idle");
  Step(1);
  engine::GameObject* shot = world.Instantiate(*level->templates.bulletPrefab, {0.0f, 1.0f, -2.0f},
                                               engine::IdentityRotation());
  shot->GetComponent<ExplodingProjectile>()->damage = 5;
  Step(1);
  // The shot starts behind the worm at z = -2 and jumps to z = 2, so the stretch it searches runs
  // through the worm at the origin; 100 - 5 leaves 95.
  shot->transform()->SetPosition({0.0f, 1.0f, 2.0f});
  Step(3);
  EXPECT_FLOAT_EQ(worm->hp, 95.0f);
  EXPECT_TRUE(worm->animator->IsInState("Tail Get Hit"));
}

}  // namespace
