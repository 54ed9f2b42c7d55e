// A gun's shot and the spits: when they leave, where they aim, how they fly
// and when they go.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/NpcTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using npc_test::kFrame;
using npc_test::NpcWorld;

// The fire routines are started by hand on a gunner that cannot see the player, and the tests then
// step frames and look up the projectiles and flashes by name. A routine holds back the next
// attack through rangedAttackTimer, makes its projectile, and moves it on each frame until it hits
// or its time runs out. The player's health tells whether it hit.
class CharacterManagerShotTest : public NpcWorld {
 public:
  void SetUp() override {
    NpcWorld::SetUp();
    Floor();
    // Facing the gunner, so a hit counts from the front.
    body = PlayerFacingSouth({0, 0, 4}, 100);
    gunner = Enemy({0, 0, 0}, [](CharacterManager& c) {
      c.visibility = 0;
      c.weaponType = 3;
      c.attackDamage = 12;
    });
    StartGame();
  }

  // The weapon's own position, where a shot starts. The flash is placed from the separate object
  // named "Muzzle" instead.
  engine::Vector3 Muzzle() const { return gunner->activeWeapon->transform()->position(); }

  PlayerManager* body = nullptr;
  CharacterManager* gunner = nullptr;
};

// The aim is fixed when the routine starts. A player who steps 1.5 aside during the wait is missed
// and keeps 100; one who stays loses 12 and ends at 88.
TEST_F(CharacterManagerShotTest, AShotLeavesAfterAFifthOfASecondAtTheSpotOfTheDecision) {
  struct Case {
    const char* name;
    // How far the target steps aside after the decision.
    float stepAside;
    bool hit;
  };
  const Case cases[] = {{"the target stays", 0.0f, true}, {"the target steps aside", 1.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    body->transform()->SetPosition({0, 0, 4});
    body->hp = 100;
    // Cleared for each case, since the previous shot set it.
    gunner->rangedAttackTimer = 0;
    const engine::Vector3 spot = body->transform()->position();
    gunner->StartRoutine(gunner->FireBullet(spot, true));
    // The timer is set as soon as the routine starts, before the shot exists, so the wait itself
    // already counts as an attack.
    EXPECT_FLOAT_EQ(gunner->rangedAttackTimer, gunner->pistolFireDelay);
    body->transform()->SetPosition(spot + engine::kRight * c.stepAside);
    int frames = 0;
    // The limit of 60 frames turns a shot that never comes into a failed check instead of an
    // endless loop.
    while (Clones("Shot").empty() && frames < 60) {
      Step(1);
      ++frames;
    }
    EXPECT_NEAR(Seconds(frames), 0.2f, kFrame / 2);
    ASSERT_EQ(Clones("Shot").size(), 1u);
    engine::GameObject* shot = Clones("Shot").front();
    EXPECT_EQ(gunner->bullet.get(), shot);
    auto* projectile = shot->GetComponent<ExplodingProjectile>();
    EXPECT_EQ(projectile->damage, 12.0f);
    EXPECT_EQ(projectile->whoShot.get(), gunner->gameObject());
    // Aimed at the old spot, raised by 0.65, from the weapon.
    const engine::Vector3 aim = spot + engine::Vector3(0, 0.65f, 0);
    testing_support::ExpectNear(shot->transform()->position(), Muzzle());
    testing_support::ExpectNear(gunner->newDirection, aim - Muzzle());
    EXPECT_LT(engine::Angle(shot->transform()->forward(), aim - Muzzle()), 0.01f);
    // The flash at the muzzle point, 0.2 on toward the aim, turned as the shot.
    ASSERT_EQ(Clones("Flash").size(), 1u);
    engine::Transform* flash = Clones("Flash").front()->transform();
    const engine::Vector3 muzzlePoint = world.Find("Muzzle")->transform()->position();
    // Taken together, the two distances fix the place: 0.2 from the muzzle point and also 0.2
    // nearer to the aim is possible only on the straight line between them.
    EXPECT_NEAR(glm::distance(flash->position(), muzzlePoint), 0.2f, 1e-4f);
    EXPECT_NEAR(glm::distance(flash->position(), aim), glm::distance(muzzlePoint, aim) - 0.2f,
                1e-4f);
    EXPECT_LT(engine::AngleBetween(flash->rotation(), shot->transform()->rotation()), 0.01f);
    // 1.5 units each frame from the next frame on.
    const engine::Vector3 start = shot->transform()->position();
    Step(1);
    // Only the missing shot is measured, because the other one may already have struck the player
    // and be gone, leaving no clone to look at.
    if (!c.hit)
      testing_support::ExpectNear(Clones("Shot").front()->transform()->position(),
                                  start + glm::normalize(aim - start) * 1.5f);
    Step(20);
    EXPECT_TRUE(Clones("Shot").empty());
    EXPECT_FLOAT_EQ(body->hp, c.hit ? 88.0f : 100.0f);
    Step(30);
  }
}

TEST_F(CharacterManagerShotTest,
       AShotWithoutATargetFliesLevelAheadOfThePlayerAndGoesAfterThreeSeconds) {
  // The player, off to the side, faces away from the gunner toward open ground.
  body->transform()->SetPosition({3, 0, 4});
  body->transform()->SetRotation(engine::IdentityRotation());
  // With false as the second argument the given position is ignored, which the far-off {100, 100,
  // 100} makes visible.
  gunner->StartRoutine(gunner->FireBullet({100, 100, 100}, false));
  ASSERT_TRUE(StepUntil(30, [&] { return !Clones("Shot").empty(); }));
  engine::Ref<engine::GameObject> shot = Clones("Shot").front();
  // The aim is 3 ahead of the player, who stands at z = 4 and faces +z, so z = 7. Its height is
  // the weapon's own, which keeps the flight level.
  const engine::Vector3 aim(3, Muzzle().y, 7);
  testing_support::ExpectNear(gunner->newDirection, aim - Muzzle());
  EXPECT_EQ(gunner->newDirection.y, 0.0f);
  const float height = shot->transform()->position().y;
  // 170 frames are about 2.83 seconds, just short of the 3 second limit; the remaining ten or so
  // fall within the next wait.
  Step(170);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->transform()->position().y, height);
  EXPECT_NEAR(gunner->bulletLivingTime, 170 * kFrame, 1e-3f);
  ASSERT_TRUE(StepUntil(20, [&] { return !shot; }));
  EXPECT_NEAR(gunner->bulletLivingTime, 3.0f, kFrame + 1e-3f);
}

// The two gaps differ in one point: without a template the timer stays at 0, while without a
// weapon the attack is still held back although nothing is made.
TEST_F(CharacterManagerShotTest, WithoutATemplateOrAWeaponNothingIsMade) {
  struct Case {
    const char* name;
    bool templateGiven;
    bool weaponGiven;
    bool holds;
  };
  const Case cases[] = {{"no template", false, true, false}, {"no weapon", true, false, true}};
  const auto shotTemplate = gunner->bulletPrefab;
  // Held here so that the weapon can be put back after a case has cleared the gunner's own
  // reference.
  engine::Ref<engine::GameObject> weapon = gunner->activeWeapon;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gunner->rangedAttackTimer = 0;
    gunner->bulletPrefab = c.templateGiven ? shotTemplate : nullptr;
    gunner->activeWeapon = c.weaponGiven ? weapon : nullptr;
    gunner->StartRoutine(gunner->FireBullet(body->transform()->position(), true));
    EXPECT_EQ(gunner->rangedAttackTimer > 0, c.holds);
    Step(30);
    EXPECT_TRUE(Clones("Shot").empty());
    EXPECT_TRUE(Clones("Flash").empty());
    EXPECT_FLOAT_EQ(body->hp, 100.0f);
  }
}

TEST_F(CharacterManagerShotTest, AShotWithNoDirectionStaysWhereItIsUntilItsTimeIsUp) {
  // Aimed at its own muzzle.
  gunner->StartRoutine(gunner->FireBullet(Muzzle() - engine::Vector3(0, 0.65f, 0), true));
  ASSERT_TRUE(StepUntil(30, [&] { return !Clones("Shot").empty(); }));
  engine::Ref<engine::GameObject> shot = Clones("Shot").front();
  const engine::Vector3 at = shot->transform()->position();
  Step(60);
  ASSERT_TRUE(shot);
  testing_support::ExpectNear(shot->transform()->position(), at);
  // The 60 frames before and up to 150 here cover the 3 seconds a shot may live.
  ASSERT_TRUE(StepUntil(150, [&] { return !shot; }));
}

TEST_F(CharacterManagerShotTest, ShotsInFlightTogetherKeepTheirOwnCourses) {
  // Moved far behind the gunner, out of the way of both shots.
  body->transform()->SetPosition({0, 0, -30});
  gunner->StartRoutine(gunner->FireBullet({10, 0, 10}, true));
  // Six frames are half of the 0.2 second wait, so the second routine starts while the first is
  // still waiting.
  Step(6);
  gunner->StartRoutine(gunner->FireBullet({-10, 0, 10}, true));
  ASSERT_TRUE(StepUntil(30, [&] { return Clones("Shot").size() == 2; }));
  std::vector<engine::GameObject*> shots = Clones("Shot");
  std::vector<engine::Vector3> before;
  for (engine::GameObject* shot : shots) before.push_back(shot->transform()->position());
  Step(1);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const engine::Vector3 moved = shots[i]->transform()->position() - before[i];
    EXPECT_NEAR(glm::length(moved), 1.5f, 1e-4f);
    // The first shot heads for +x and the second for -x. The gunner has only one newDirection,
    // which the second shot overwrites, so each flight must keep its own direction.
    EXPECT_EQ(moved.x > 0, i == 0);
  }
}

TEST_F(CharacterManagerShotTest, TheSpitsFlyAtTheirThrowingSpeed) {
  struct Case {
    const char* name;
    bool arachnid;
    const char* projectile;
    const char* flash;
    float hold;
  };
  const Case cases[] = {{"an arachnid's spit", true, "Spit", "SpitFlash", 3.0f},
                        {"the slime", false, "Slime", nullptr, 0.0f}};
  body->transform()->SetPosition({0, 0, 30});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gunner->rangedAttackTimer = 0;
    // Both cases get the arachnid's templates, yet the slime must come out as "Slime": it takes
    // its projectile from the level and not from the gunner.
    gunner->bulletPrefab = level->templates.arachnidBulletPrefab;
    gunner->muzzlePrefab = level->templates.arachnidMuzzlePrefab;
    const engine::Vector3 from(0, 1, 0.5f);
    const engine::Vector3 to(0, 0.35f, 10);
    gunner->StartRoutine(c.arachnid ? gunner->FireBulletArachnid(from, to)
                                    : gunner->FireSlimeBullet(from, to));
    EXPECT_FLOAT_EQ(gunner->rangedAttackTimer, c.hold);
    // Checked without a step in between: unlike a gun's shot, a spit exists as soon as its routine
    // starts.
    ASSERT_EQ(Clones(c.projectile).size(), 1u);
    engine::Ref<engine::GameObject> spit = Clones(c.projectile).front();
    testing_support::ExpectNear(spit->transform()->position(), from);
    EXPECT_EQ(spit->GetComponent<ExplodingProjectile>()->whoShot.get(), gunner->gameObject());
    // Level with the aim: 0.35 + 0.65 = 1.
    testing_support::ExpectNear(gunner->newDirection, {0, 0, 9.5f});
    if (c.flash) {
      ASSERT_EQ(Clones(c.flash).size(), 1u);
      // The flash is placed 0.5 from the character's own position toward the aim, not from the
      // point where the spit starts.
      const engine::Vector3 own = gunner->transform()->position();
      testing_support::ExpectNear(Clones(c.flash).front()->transform()->position(),
                                  own + glm::normalize(engine::Vector3(0, 1, 10) - own) * 0.5f);
    } else {
      EXPECT_TRUE(Clones("SpitFlash").empty());
    }
    // 8 units a second from the next frame on.
    Step(30);
    // 30 frames are half a second, and 8 * 0.5 = 4 units along z.
    testing_support::ExpectNear(spit->transform()->position(), from + engine::Vector3(0, 0, 4),
                                1e-3f);
    ASSERT_TRUE(StepUntil(200, [&] { return !spit; }));
    Step(10);
  }
  // Without the level's slime there is no spit.
  level->templates.slimeBulletPrefab = nullptr;
  gunner->StartRoutine(gunner->FireSlimeBullet({0, 1, 0}, {0, 0, 5}));
  EXPECT_TRUE(Clones("Slime").empty());
}

}  // namespace
