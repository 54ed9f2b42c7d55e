// The machine-gun game: aiming by drags, firing while held, kills, misses,
// the wins and the losses of the two levels that have one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StagingWorld.h"
#include "support/TestHelpers.h"

namespace {

using setpiece_test::StagingWorld;

class EventsProcessorGunTest : public StagingWorld {
 public:
  // The first level's gun, manned by the story's scenario 2.
  void ManFirstLevel() {
    Story(1);
    Open("SampleScene");
    world.Frames(1);
    For(1.1f);  // the player's body is set up
    Begin(2);
    world.Frames(1);  // the swipe holder starts
  }
  // The medical level's gun, manned at its waypoint 17 during scenario 14.
  void ManMedical() {
    Story(14);
    Open("MedicineAria");
    world.Frames(1);
    For(1.1f);
    Reach(17);
    world.Frames(1);
  }
  // Presses at `from`, moves to `to` the next frame and releases the frame after.
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    Pointer().Press(from).Next().MoveTo(to);
    world.Frames(2);
  }
  void Lift() {
    Pointer().Release();
    world.Frames(1);
  }
  engine::GameObject* Bullet() { return world.Find("GunBullet(Clone)"); }
  bool Won() { return !set->ismachinegunShooting && !set->gunActivated; }
};

TEST_F(EventsProcessorGunTest, DragsAimWithinTheBoundsWhileHeldAndWhenLifted) {
  ManFirstLevel();
  struct Case {
    const char* name;
    engine::Vector2 to;  // from (500, 500)
    float shiftX;        // the committed yaw and pitch offsets
    float shiftY;
  };
  // 0.06 degrees of yaw and 0.04 of pitch per pixel; yaw -12..21, pitch -10..22.
  for (const Case& c :
       {Case{"still", {500, 500}, 0, 0}, Case{"right", {600, 500}, 6, 0},
        Case{"far right", {1500, 500}, 21, 0}, Case{"far left", {-500, 500}, -12, 0},
        Case{"up", {500, 600}, 0, -4}, Case{"far up", {500, 1500}, 0, -10},
        Case{"far down", {500, -500}, 0, 22}, Case{"down left", {400, 300}, -6, 8}}) {
    SCOPED_TRACE(c.name);
    set->machineGunShiftX = set->machineGunShiftY = 0;
    Drag({500, 500}, c.to);
    // The fixed offsets of the first level: -10 of yaw, 8 of pitch.
    const engine::Quaternion aimed =
        engine::EulerToRotation({c.shiftY + 8.0f, c.shiftX - 10.0f, 0.0f});
    EXPECT_NEAR(engine::AngleBetween(gun->transform()->rotation(), aimed), 0.0f, 0.05f);
    EXPECT_TRUE(set->isMachinegunSwipeActive);
    Lift();
    EXPECT_FALSE(set->isMachinegunSwipeActive);
    EXPECT_NEAR(set->machineGunShiftX, c.shiftX, 1e-3f);
    EXPECT_NEAR(set->machineGunShiftY, c.shiftY, 1e-3f);
  }
  // A right drag turns the gun's nose right of where a still one points.
  set->machineGunShiftX = set->machineGunShiftY = 0;
  Drag({500, 500}, {500, 500});
  const float still = gun->transform()->forward().x;
  Drag({500, 500}, {700, 500});
  EXPECT_GT(gun->transform()->forward().x, still);
  Lift();
}

TEST_F(EventsProcessorGunTest, HoldingFiresABulletAtMostEveryFifteenHundredthsThatLeavesAfterFour) {
  ManFirstLevel();
  Pointer().Press({500, 500});
  std::vector<float> fired;
  float firstOut = -1;
  const float pressed = world.time().time();
  while (world.time().time() < pressed + 1.0f) {
    const int before = playerEvents->weaponUses;
    world.Frames(1);
    if (playerEvents->weaponUses > before) fired.push_back(world.time().time());
    if (firstOut < 0 && Bullet()) firstOut = world.time().time();
  }
  Lift();
  ASSERT_GE(fired.size(), 5u);
  for (std::size_t i = 1; i < fired.size(); ++i) EXPECT_GE(fired[i] - fired[i - 1], 0.15f);
  EXPECT_NEAR(firstOut - fired.front(), 0.4f, testing_support::kTestFrameTime + 1e-3f);
}

TEST_F(EventsProcessorGunTest, ABulletHitsForTenOrTwentyAndFliesAFixedStepAFrame) {
  Open("SampleScene");
  world.Frames(1);
  for (const char* scene : {"SampleScene", "MedicineAria"}) {
    SCOPED_TRACE(scene);
    set->SceneName = scene;
    gun->transform()->SetRotation(engine::AngleAxis(90.0f, engine::kUp));
    set->StartRoutine(set->FireBullet({0, 0, 0}, false, 0.0f));
    For(0.2f);
    world.Frames(1);
    engine::GameObject* bullet = Bullet();
    ASSERT_TRUE(bullet);
    auto* projectile = bullet->GetComponent<ExplodingProjectile>();
    EXPECT_EQ(projectile->damage, std::string(scene) == "MedicineAria" ? 20.0f : 10.0f);
    EXPECT_EQ(projectile->whoShot.get(), set->gameObject());
    const engine::Vector3 at = bullet->transform()->position();
    world.Frames(1);
    testing_support::ExpectNear(bullet->transform()->position() - at, {1.5f, 0.0f, 0.0f}, 1e-3f);
    world.Destroy(bullet);
    world.Frames(1);
  }
}

TEST_F(EventsProcessorGunTest, ABulletLivesThreeSecondsAndItsRoutineHalfASecondMore) {
  Open("SampleScene");
  world.Frames(1);
  set->StartRoutine(set->FireBullet({0, 100, 0}, true, 0.0f));
  const float start = world.time().time();
  ASSERT_TRUE(world.RunUntil(200, [&] { return Bullet() != nullptr; }));
  const float out = world.time().time();
  EXPECT_NEAR(out - start, 0.2f, testing_support::kTestFrameTime + 1e-3f);
  ASSERT_TRUE(world.RunUntil(200, [&] { return Bullet() == nullptr; }));
  EXPECT_NEAR(world.time().time() - out, 3.0f, 3 * testing_support::kTestFrameTime);
  const float gone = world.time().time();
  ASSERT_TRUE(world.RunUntil(200, [&] { return set->runningRoutineCount() == 0; }));
  EXPECT_NEAR(world.time().time() - gone, 0.5f, 2 * testing_support::kTestFrameTime);
}

TEST_F(EventsProcessorGunTest, TheFirstLevelIsWonOnceByEightKills) {
  ManFirstLevel();
  EXPECT_EQ(set->zombieLeft, 8);
  for (int i = 0; i < 3; ++i) Reach(50);
  EXPECT_EQ(set->zombieMissed, 3);
  for (int i = 0; i < 7; ++i) Kill();
  EXPECT_EQ(set->zombieCounter->text(), "1");
  EXPECT_FALSE(Won());
  Kill();
  EXPECT_TRUE(Won());
  EXPECT_TRUE(set->machineFirstDone);
  EXPECT_EQ(set->zombieCounter->text(), "0");
  EXPECT_TRUE(On("IntroCamera"));  // the ride begins
  EXPECT_FALSE(On("ScreenSwipe"));
  EXPECT_FALSE(On("BlockMachinegun"));
  EXPECT_TRUE(On("AttackButton"));
  Kill();
  EXPECT_EQ(set->zombieLeft, 0);
  // The win by time finds the game over: no second ride.
  For(46.0f);
  EXPECT_EQ(Sounds("train_horn"), 1u);
}

TEST_F(EventsProcessorGunTest, TheFirstLevelIsWonAfterFortySecondsAlone) {
  ManFirstLevel();
  For(39.8f);
  EXPECT_FALSE(Won());
  For(0.3f);
  EXPECT_TRUE(Won());
  EXPECT_TRUE(On("IntroCamera"));
  EXPECT_EQ(set->zombieLeft, 8);
}

TEST_F(EventsProcessorGunTest, TheMedicalGameIsLostAtTheFirstZombieThrough) {
  ManMedical();
  EXPECT_TRUE(set->ismachinegunShooting);
  EXPECT_EQ(set->zombieLeft, 20);
  EXPECT_EQ(set->zombieMissedLimit, 1);
  set->zombieLeft = 1;
  Reach(18);
  EXPECT_FALSE(set->gunActivated);
  EXPECT_FALSE(set->machineMedicalDone);
  world.Frames(2);
  EXPECT_FALSE(body->isActive);
  // A bullet still in flight cannot win it for the dead player.
  Kill();
  EXPECT_EQ(set->zombieLeft, 1);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(EventsProcessorGunTest, TheMedicalWinAsksForPopup82) {
  ManMedical();
  for (int i = 0; i < 20; ++i) Kill();
  EXPECT_TRUE(Won());
  EXPECT_TRUE(set->machineMedicalDone);
  EXPECT_EQ(Popups(), std::vector<int>{82});
  EXPECT_TRUE(body->isActive);
  EXPECT_FALSE(body->examiningBody);
  // Won: its waypoint does not man the gun again.
  Reach(17);
  EXPECT_FALSE(set->ismachinegunShooting);
}

}  // namespace
