/*
 * Drops the body's hp to zero or below and checks that the death is reported once, locks the
 * controller and outlasts the calls and events that would otherwise free the body or fire its
 * weapon. The tests count Died events through the fixture and read the lock from the controller
 * itself. ReadyPlayer comes first where the body must be fully set up; Player alone leaves it
 * still in its first second.
 */
#include <gtest/gtest.h>

#include "support/PlayerTestWorld.h"

namespace {

using namespace body_test;

class PlayerDeathTest : public PlayerWorld {
 protected:
  // Both halves must hold, so a release that undoes just one of them already fails the check.
  bool Locked() { return controller->lockMovement && !controller->enabled(); }
  int Deaths() { return events->Count(HeroEvent::Status::Died); }
};

TEST_F(PlayerDeathTest, ThePlayerDiesOnceAndTheSavedVitalsAreFullForTheNextLife) {
  ReadyPlayer();
  state().health = 30;
  state().food = 20;
  body->hp = 5;
  world.Frames(1);
  EXPECT_EQ(Deaths(), 0);
  body->hp = -20;
  world.Frames(1);
  EXPECT_EQ(Deaths(), 1);
  EXPECT_FALSE(body->isActive);
  EXPECT_TRUE(Locked());
  world.Frames(1);
  EXPECT_EQ(State(), "Die");
  EXPECT_FLOAT_EQ(state().health, state().healthMax);
  EXPECT_FLOAT_EQ(state().food, state().foodMax);
  world.Frames(30);
  EXPECT_EQ(Deaths(), 1);
  EXPECT_FALSE(body->isPlayerLocked);  // death does not hold the loop; it ends it
}

TEST_F(PlayerDeathTest, NothingFreesOrFiresADeadBody) {
  ReadyPlayer(kRifle);
  Press();
  world.Frames(10, kFine);
  // A count above zero proves the rifle was firing, which gives the unchanged count below its
  // meaning.
  const int shots = playerEvents->weaponUses;
  ASSERT_GT(shots, 0);
  body->hp = 0;
  world.Frames(1, kFine);
  ASSERT_EQ(Deaths(), 1);
  world.Frames(120, kFine);
  EXPECT_TRUE(Locked());  // the firearm's own release (the loop's) does not run
  EXPECT_EQ(playerEvents->weaponUses, shots);

  Raise(DressingEvent{.status = true});
  EXPECT_TRUE(Locked());
  body->LockUnlockPlayer(false);
  EXPECT_TRUE(Locked());
  body->MeleeAttackEnded();
  EXPECT_TRUE(Locked());
  body->StartRoutine(body->RemoveLocks(0.1f));
  world.Frames(10, kFine);
  EXPECT_TRUE(Locked());
  body->Attack();
  world.Frames(30, kFine);
  EXPECT_EQ(playerEvents->weaponUses, shots);
}

TEST_F(PlayerDeathTest, ADeathInTheFirstSecondLocksTheBodyThroughItsSetUp) {
  Player();
  body->hp = -1;
  world.Frames(1);
  EXPECT_EQ(Deaths(), 1);
  EXPECT_TRUE(Locked());
  world.Frames(31);
  EXPECT_EQ(events->Count(HeroEvent::Status::Ready), 1);
  EXPECT_EQ(body->playerController.get(), controller);
  EXPECT_TRUE(Locked());
}

}  // namespace
