/*
 * Drives a player character through its attacks in a simulated world and checks the timers, flags,
 * sounds, damage and spawned objects that result. A test places its enemies, readies the player
 * with a weapon, then either goes through the input side (Attack for a tap, Press and Release for
 * a held button) or calls a later step such as AttackManager or MeleeAttackDamage directly. Flags
 * and timers change inside the call, but the animator shows its new state only after a frame, so
 * world.Frames comes before the State checks. Swings and throws show in State(), firearm poses and
 * reloads in State(1).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/PlayerTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using namespace body_test;

class PlayerAttackTest : public PlayerWorld {
 protected:
  float Yaw() { return body->transform()->eulerAngles().y; }
  // A point `distance` away from the origin, `degrees` to the right of +z.
  static engine::Vector3 At(float distance, float degrees) {
    // Sine goes to x and cosine to z, so 0 degrees is straight ahead and angles grow to the right:
    // At(1.5f, 90) is (1.5, 0, 0) up to rounding, and At(1.0f, -90) lies on the left.
    const float radians = degrees * 3.14159265f / 180.0f;
    return {distance * std::sin(radians), 0.0f, distance * std::cos(radians)};
  }
  // Counts the kill events heard so far, so a test can wait for a death without watching the
  // victim.
  int Killed() { return events->Count(HeroEvent::Status::Killer); }
};

// ---- the tap entry and the aims

TEST_F(PlayerAttackTest, ATapSearchesWhenABodyIsInReachAndOtherwiseAttacksOnce) {
  ReadyPlayer(kKnife);
  // With a body in reach the tap is spent on the search, so no swing may start alongside it.
  level->canExamineCorpse = true;
  body->Attack();
  EXPECT_EQ(level->searches, 1);
  EXPECT_FALSE(body->isAttacking);

  level->canExamineCorpse = false;
  body->Attack();  // nobody in reach: the swing starts at once, facing as it was
  EXPECT_TRUE(body->isAttacking);
  // The timer of 10 is only a lock for the length of the swing; MeleeAttackEnded brings it back to
  // 0 below.
  EXPECT_FLOAT_EQ(body->rangedAttackTimer, 10.0f);
  world.Frames(1);
  EXPECT_EQ(State(), "Knife");
  EXPECT_TRUE(controller->lockMovement);
  EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);

  // A running swing refuses a new one; its end frees the player.
  body->rangedAttackTimer = 3;
  // An accepted attack would put the timer back to 10, so a value still at 3 shows that the call
  // was refused.
  body->Attack();
  EXPECT_FLOAT_EQ(body->rangedAttackTimer, 3.0f);
  body->MeleeAttackEnded();
  EXPECT_FALSE(body->isAttacking);
  EXPECT_FLOAT_EQ(body->rangedAttackTimer, 0.0f);
  EXPECT_FALSE(controller->lockMovement);
  EXPECT_TRUE(controller->enabled());
}

TEST_F(PlayerAttackTest, ATapTurnsToTheNearestEnemyAndAttacksTheFrameAfterTheTurn) {
  Enemy(At(1.5f, 90));
  // This one is nearer but inactive. If it counted, the player would turn left, to -90, and not to
  // 90.
  Enemy(At(1.0f, -90))->isActive = false;
  ReadyPlayer(kKnife);
  body->Attack();
  EXPECT_TRUE(body->isAttacking);
  // 200 degrees a second: a quarter turn takes 0.45 s, 14 frames; the swing comes a frame later.
  int frames = 0;
  // The timer stays at 0 during the turn and is set when the swing starts, so it marks the end of
  // the turn. The limit of 30 frames keeps a swing that never comes from hanging the test.
  while (body->rangedAttackTimer <= 0 && frames < 30) {
    world.Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 15);
  EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
  world.Frames(1);
  EXPECT_EQ(State(), "Knife");
}

TEST_F(PlayerAttackTest, AFirearmsTapAimsAtTheNearestEnemyInSightAndAnAnimalCountsAsOne) {
  // The crate fills z from 1.9 to 2.1 and blocks the line to the enemy at z = 3. That enemy is the
  // nearest by distance, so only the sight check can rule it out and leave the wolf, at 4, ahead
  // of the enemy at 4.5.
  engine::GameObject* crate = world.CreateObject("Crate");
  crate->transform()->SetPosition({0, 1, 2});
  crate->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 0.2f});
  CharacterManager* hidden = Enemy({0, 0, 3});
  CharacterManager* wolf = Creature("Wolf", "Animal", At(4, 90), [](CharacterManager& c) {
    c.isAnimal = true;
    c.gameObject()->SetLayer(GameLayers::kEnemy);
  });
  CharacterManager* far = Enemy(At(4.5f, -90));
  ReadyPlayer(kRifle);
  body->Attack();
  EXPECT_EQ(body->enemyToAttack.get(), wolf->gameObject());
  EXPECT_EQ(wolf->tag(), "Animal");
  EXPECT_NE(body->enemyToAttack.get(), hidden->gameObject());
  EXPECT_NE(body->enemyToAttack.get(), far->gameObject());
  // The shot waits for the turn, so the yaw is read once the weapon has been used.
  world.RunUntil(30, [&] { return playerEvents->weaponUses == 1; });
  EXPECT_NEAR(Yaw(), 90.0f, 1.0f);
}

TEST_F(PlayerAttackTest, TheHeldAimKeepsTheFirstFoundUnlessALaterOneFacesBetterWithinItsScore) {
  // The nearer enemy is 60 degrees off the facing (score 1.5), the farther straight ahead
  // (score 0): found first, the nearer one keeps the aim, because its score is not above the
  // other's distance; found second, it never gets a look.
  for (bool nearerFirst : {true, false}) {
    SCOPED_TRACE(nearerFirst);
    CharacterManager* first = Enemy(nearerFirst ? At(3, 60) : At(4, 0));
    CharacterManager* second = Enemy(nearerFirst ? At(4, 0) : At(3, 60));
    ReadyPlayer(kRifle);
    body->RotateTowardsEnemyUpdateVersion();
    EXPECT_EQ(body->enemyToAttack.get(), first->gameObject());
    // It turns three times as fast as the tap: 20 degrees in a frame of 1/30 s.
    EXPECT_NEAR(Yaw(), nearerFirst ? 20.0f : 0.0f, 0.05f);
    for (auto* c : {first, second}) world.DestroyImmediate(c->gameObject());
    // The second pass expects a yaw of 0, so it needs a fresh player; the one from the first pass
    // has already turned by 20 degrees.
    world.DestroyImmediate(body->transform()->parent()->gameObject());
    Hold(0);
  }
}

TEST_F(PlayerAttackTest, OnlyFirearmsAimAtAnimalsAndAnAnimalTaggedEnemyStaysSo) {
  // The wolf is an animal by both tag and flag, the boar by flag alone. The pistol must pick the
  // nearer wolf, and neither tag may be rewritten by the search.
  CharacterManager* wolf =
      Creature("Wolf", "Animal", {0, 0, 1}, [](CharacterManager& c) { c.isAnimal = true; });
  CharacterManager* boar =
      Creature("Boar", "Enemy", {0, 0, 4}, [](CharacterManager& c) { c.isAnimal = true; });
  ReadyPlayer(kKnife);
  body->RotateTowardsEnemyUpdateVersion();
  // The wolf stands one unit straight ahead, so neither distance nor facing explains why the knife
  // finds nothing.
  EXPECT_FALSE(body->enemyToAttack);
  Hold(kPistol);
  body->RotateTowardsEnemyUpdateVersion();
  EXPECT_EQ(body->enemyToAttack.get(), wolf->gameObject());
  EXPECT_EQ(wolf->tag(), "Animal");
  EXPECT_EQ(boar->tag(), "Enemy");
}

// ---- the attack choice of a firearm

TEST_F(PlayerAttackTest, ThreeEnemiesCloseByMakeAFirearmHitAllAroundEvenWithOneDead) {
  // Three enemies in the ring turn the shot into an all-around blow; two leave it a shot.
  struct Case {
    int enemies;
    bool allAround;
  };
  for (const Case& c : {Case{3, true}, Case{2, false}}) {
    SCOPED_TRACE(c.enemies);
    std::vector<CharacterManager*> near;
    // The enemies stand at 180, 220 and 260 degrees, behind and to the left, so none is ahead to
    // draw a gun butt instead.
    for (int i = 0; i < c.enemies; ++i)
      near.push_back(Enemy(At(1.4f, 180.0f + 40.0f * static_cast<float>(i))));
    // The inactive enemy still counts toward the three; without it the first case would have two
    // and fire.
    near.front()->isActive = false;
    ReadyPlayer(kRifle);
    body->AttackManager();
    EXPECT_EQ(body->specialMelee360Attack, c.allAround);
    EXPECT_EQ(body->isAttacking, c.allAround);
    // A blow locks the player with 10 until its animation ends, while a rifle shot sets only the
    // 0.25 before the next one.
    EXPECT_FLOAT_EQ(body->rangedAttackTimer, c.allAround ? 10.0f : 0.25f);
    EXPECT_EQ(playerEvents->weaponUses, c.allAround ? 0 : 1);
    world.Frames(1);
    EXPECT_EQ(State(), c.allAround ? "Hit360" : "Idle");
    for (auto* e : near) world.DestroyImmediate(e->gameObject());
    world.DestroyImmediate(body->transform()->parent()->gameObject());
    Hold(0);
    // The counter lives outside the player, so destroying the player does not reset it for the
    // next pass.
    playerEvents->weaponUses = 0;
  }
}

TEST_F(PlayerAttackTest, AnEnemyWithinAUnitAheadTakesTheGunButt) {
  // The distance is the root of 0.04 + 0.81, about 0.92, just inside the one unit. At 1.6, further
  // down, the same pistol fires.
  CharacterManager* zombie = Enemy({0.2f, 0, 0.9f});
  ReadyPlayer(kPistol);
  body->AttackManager();
  EXPECT_TRUE(body->isCollidedWithEnemy);
  EXPECT_TRUE(body->isAttacking);
  EXPECT_FLOAT_EQ(body->rangedAttackTimer, 10.0f);
  EXPECT_EQ(playerEvents->weaponUses, 0);
  world.Frames(1);
  // Either of the two blows may be played, so the test accepts both.
  EXPECT_TRUE(State() == "Rifle Melee1" || State() == "Rifle Melee2") << State();

  // Ends the blow first, so that its timer and flag do not hold back the next attack.
  body->MeleeAttackEnded();
  zombie->transform()->SetPosition({0, 0, 1.6f});
  body->AttackManager();
  EXPECT_FALSE(body->isCollidedWithEnemy);
  EXPECT_EQ(playerEvents->weaponUses, 1);
  world.Frames(1);
  EXPECT_EQ(State(1), "Pistol");
}

TEST_F(PlayerAttackTest, AClipOfTenGivesNineShotsBetweenReloadsThatTakeABulletEach) {
  // Thirty bullets with a clip of ten: a reload comes when the count is a multiple of the clip. It
  // happens at 30, which leaves 29, then nine shots lead down to 20, where the next reload leaves
  // 19.
  Ammo(30, 10);
  ReadyPlayer(kRifle);
  Press();
  world.Frames(1, kFine);
  EXPECT_EQ(state().valueAmmo1, 29);  // the first attack reloads
  EXPECT_EQ(playerEvents->weaponUses, 0);
  // The reload holds off further attacks with a timer of 50 until its end clears it.
  EXPECT_FLOAT_EQ(body->rangedAttackTimer, 50.0f);
  EXPECT_EQ(Sounds("reload"), 1u);
  EXPECT_EQ(std::count(playerEvents->statuses.begin(), playerEvents->statuses.end(), "clipChange"),
            1);
  world.Frames(1, kFine);
  EXPECT_EQ(State(1), "Rifle Reload");

  // The reload's end frees the next attack; nine shots later the clip is empty again.
  world.RunUntil(
      400, [&] { return state().valueAmmo1 == 20; }, kFine);
  // The count fell by ten from 30, but one of those bullets went to the reload, which is no use of
  // the weapon.
  EXPECT_EQ(playerEvents->weaponUses, 9);
  EXPECT_TRUE(Looping(PlayerManager::kRifleLoop));
  world.RunUntil(
      60, [&] { return state().valueAmmo1 == 19; }, kFine);
  EXPECT_EQ(playerEvents->weaponUses, 9);
  EXPECT_EQ(Sounds("reload"), 2u);
  EXPECT_FALSE(Looping(PlayerManager::kRifleLoop));  // a rifle's reload stops the loop

  Release();
  EXPECT_FALSE(Looping(PlayerManager::kRifleLoop));
}

TEST_F(PlayerAttackTest, ReleasingTheButtonStopsTheRifleLoopAtOnce) {
  ReadyPlayer(kRifle);
  Press();
  world.RunUntil(
      30, [&] { return Looping(PlayerManager::kRifleLoop); }, kFine);
  // A held rifle sounds through the loop alone; the single-shot sound belongs to the tap.
  EXPECT_EQ(Sounds("assault-rifle-single-shot"), 0u);
  Release();
  EXPECT_FALSE(Looping(PlayerManager::kRifleLoop));
  // Looks at what reached the audio output, since the manager's own record of the loop would not
  // show that a stop was sent.
  EXPECT_GE(world.GetService<engine::AudioOutput>().Count(engine::AudioAction::Stop,
                                                          PlayerManager::kRifleLoop),
            1u);

  // A tap fires a single shot.
  body->rangedAttackTimer = 0;
  body->Attack();
  world.RunUntil(
      30, [&] { return Sounds("assault-rifle-single-shot") == 1; }, kFine);
  EXPECT_FALSE(Looping(PlayerManager::kRifleLoop));
}

TEST_F(PlayerAttackTest, AFirearmWithoutBulletsOrWithoutAShotTemplateFiresNothing) {
  ReadyPlayer(kPistol);
  Ammo(0, 10);
  body->AttackManager();
  EXPECT_EQ(playerEvents->weaponUses, 0);
  EXPECT_FLOAT_EQ(body->rangedAttackTimer, 0.0f);

  // 29 and not 30, because a multiple of the clip would start a reload and the missing template
  // would never matter. The count must stay at 29: a shot that cannot be made costs nothing.
  Ammo(29, 10);
  body->bulletPrefab = nullptr;
  body->AttackManager();
  EXPECT_EQ(playerEvents->weaponUses, 0);
  EXPECT_EQ(state().valueAmmo1, 29);
}

TEST_F(PlayerAttackTest, AShotFliesFromItsMuzzleWhereTheBodyFacesAndKillsAZombie) {
  // With 12 health the zombie falls to the single shot of this tap.
  CharacterManager* zombie = Enemy({0, 0, 5}, 180, [](CharacterManager& c) { c.hp = 12; });
  ReadyPlayer(kRifle);
  body->Attack();
  world.RunUntil(
      40, [&] { return !Named("Shot(Clone)").empty(); }, kFine);
  EXPECT_EQ(Sounds("assault-rifle-single-shot"), 1u);
  EXPECT_EQ(state().valueAmmo1, 298);
  engine::GameObject* weapon = body->activeWeapon.get();
  ASSERT_EQ(Named("Muzzle(Clone)").size(), 1u);
  engine::GameObject* flash = Named("Muzzle(Clone)").front();
  EXPECT_EQ(flash->tag(), "Muzzle");
  EXPECT_EQ(flash->parent(), weapon);
  // The muzzle point of the rifle, 0.2 toward the point 3 ahead of the body at its height.
  const engine::Vector3 tip = weapon->Find("MuzzlePoint")->transform()->position();
  // The aim point takes the height of the muzzle, so the flash moves only horizontally and the
  // shot flies level.
  const engine::Vector3 aim{0.0f, tip.y, 3.0f};
  testing_support::ExpectNear(flash->transform()->position(),
                              tip + glm::normalize(aim - tip) * 0.2f);
  EXPECT_EQ(Named("Shell(Clone)").size(), 1u);

  world.RunUntil(
      10, [&] { return Killed() == 1; }, kFine);
  EXPECT_TRUE(events->Of(HeroEvent::Status::Killer).front().isPlayer);
  EXPECT_EQ(zombie->guyWhoShotMeLast.get(), body->gameObject());
  // The shot removes itself on the hit, long before its time runs out, but may need a frame or two
  // to go.
  world.Frames(2, kFine);
  EXPECT_TRUE(Named("Shot(Clone)").empty());
}

TEST_F(PlayerAttackTest, AWeaponWithoutAMuzzlePointFlashesFromItself) {
  ReadyPlayer(kShotgun);
  body->AttackManager();
  world.Frames(1, kFine);
  // The shotgun shares the rifle's pose.
  EXPECT_EQ(State(1), "Rifle");
  world.RunUntil(
      20, [&] { return !Named("Muzzle(Clone)").empty(); }, kFine);
  const engine::Vector3 start = body->activeWeapon->transform()->position();
  const engine::Vector3 aim{0.0f, start.y, 3.0f};
  testing_support::ExpectNear(Named("Muzzle(Clone)").front()->transform()->position(),
                              start + glm::normalize(aim - start) * 0.2f);
}

TEST_F(PlayerAttackTest, AShotLeavesAfterThreeSecondsWhenItHitsNothing) {
  ReadyPlayer(kPistol);
  // Turned around, the shot must fly toward -z, which also proves that it follows the body and not
  // a fixed axis.
  body->transform()->SetRotation(engine::AngleAxis(180, engine::kUp));
  body->AttackManager();
  // The sound comes with the shot itself, some frames into the animation, not with the decision to
  // attack.
  EXPECT_EQ(Sounds("pistol1-shooting"), 0u);
  world.RunUntil(
      20, [&] { return !Named("Shot(Clone)").empty(); }, kFine);
  EXPECT_EQ(Sounds("pistol1-shooting"), 1u);
  world.Frames(150, kFine);
  EXPECT_EQ(Named("Shot(Clone)").size(), 1u);
  EXPECT_LT(Named("Shot(Clone)").front()->transform()->position().z, -200.0f);
  world.Frames(60, kFine);
  EXPECT_TRUE(Named("Shot(Clone)").empty());
}

// ---- melee

TEST_F(PlayerAttackTest, ABlowStrikesTheNearestFacingEnemyInReachHarderFromBehind) {
  struct Case {
    engine::Vector3 at;
    float yaw;
    float lost;
  };
  ReadyPlayer();
  // The cases cover a blow from behind (13), one from the front (10), both sides of the reach,
  // which 1.69 meets and 1.7 does not, and an enemy about 1.08 away but 68 degrees to the side,
  // which is in reach yet not faced.
  for (const Case& c :
       {Case{{0, 0, 1}, 0, 13}, Case{{0, 0, 1}, 180, 10}, Case{{0, 0, 1.69f}, 180, 10},
        Case{{0, 0, 1.7f}, 180, 0}, Case{{1, 0, 0.4f}, 180, 0}}) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.z << " facing " << c.yaw);
    CharacterManager* zombie = Enemy(c.at, c.yaw);
    // Within reach at the player's back, so it shows that a plain blow strikes only what the
    // player faces.
    CharacterManager* behind = Enemy({0, 0, -1});
    body->MeleeAttackDamage();
    EXPECT_FLOAT_EQ(zombie->hp, 60 - c.lost);
    EXPECT_FLOAT_EQ(behind->hp, 60);
    if (c.lost > 0) {
      EXPECT_EQ(zombie->actionType, "attackEnemy");
      EXPECT_EQ(zombie->guyWhoShotMeLast.get(), body->gameObject());
      ASSERT_FALSE(events->enemyHP.empty());
      // The event carries the health left in percent: 47 of 60 gives about 78.3.
      EXPECT_FLOAT_EQ(events->enemyHP.back().hpPerc, (60 - c.lost) / 60 * 100);
      EXPECT_EQ(events->enemyHP.back().enemyId, 1);
      EXPECT_FALSE(events->enemyHP.back().isCharacterID);
      world.Frames(1);
      EXPECT_EQ(zombie->animator->CurrentStateName(), c.yaw == 0 ? "Rifle Back Hit" : "Rifle Hit");
    }
    world.DestroyImmediate(zombie->gameObject());
    world.DestroyImmediate(behind->gameObject());
  }
  // One punch sound for each of the three blows that landed; the two misses are silent.
  EXPECT_EQ(SoundsStarting("punch"), 3u);
}

TEST_F(PlayerAttackTest, TheKnifeDoesNothingToTheChestButShowTheAxeThatOpensItOnce) {
  CharacterManager* chest = Chest({0, 0, 1});
  ReadyPlayer(kKnife);
  // With the chest as its target the attack shows the "Chest" state and takes no lock, so nothing
  // has to end it.
  body->enemyToAttack = chest->gameObject();
  body->AttackManager();
  world.Frames(1);
  EXPECT_EQ(State(), "Chest");
  EXPECT_FALSE(body->isAttacking);
  EXPECT_FLOAT_EQ(body->rangedAttackTimer, 0.0f);
  // Two swings tell apart what happens once, the banner, from what happens on each hit, the health
  // event and the sound.
  for (int swing = 0; swing < 2; ++swing) body->MeleeAttackDamage();
  EXPECT_FLOAT_EQ(chest->hp, 30);
  ASSERT_EQ(playerEvents->banners.size(), 1u);
  EXPECT_NE(playerEvents->banners.front().text.find("axe"), std::string::npos);
  ASSERT_EQ(events->enemyHP.size(), 2u);
  EXPECT_TRUE(events->enemyHP.front().isCharacterID);
  EXPECT_EQ(Sounds("knife"), 2u);
}

TEST_F(PlayerAttackTest, TheAxeBreaksTheChestWithoutABanner) {
  CharacterManager* chest = Chest({0, 0, 1});
  ReadyPlayer(kAxe);
  for (int swing = 0; swing < 3; ++swing) body->MeleeAttackDamage();
  EXPECT_FLOAT_EQ(chest->hp, 0);
  EXPECT_TRUE(playerEvents->banners.empty());
  EXPECT_EQ(chest->actionType, "");  // a chest does not fight back
  // The tag changes on a later frame, not inside the blow that empties the health.
  world.Frames(1);
  EXPECT_EQ(chest->tag(), "DeadEnemyWithLoot");
}

TEST_F(PlayerAttackTest, TheAllAroundHitLeavesTheEnemiesAfterAChestTheirFullDamage) {
  // The rifle does nothing to a chest. That zero must stay with the chest and not carry over to
  // the enemies struck in the same swing.
  CharacterManager* chest = Chest({0, 0, 1.2f});
  CharacterManager* ahead = Enemy({0.5f, 0, 1.0f}, 0);  // its back to the player
  CharacterManager* behind = Enemy({0, 0, -1});
  ReadyPlayer(kRifle);
  // Set by hand here, as AttackManager does when enemies crowd in; the blow clears it, so the next
  // swing is a plain one.
  body->specialMelee360Attack = true;
  body->MeleeAttackDamage();
  EXPECT_FALSE(body->specialMelee360Attack);
  EXPECT_FLOAT_EQ(chest->hp, 30);
  // The whole swing strikes from behind, as the nearest facing enemy stands.
  EXPECT_FLOAT_EQ(ahead->hp, 60 - 13);
  EXPECT_FLOAT_EQ(behind->hp, 60 - 13);
  EXPECT_EQ(body->enemyToAttack.get(), ahead->gameObject());
  EXPECT_EQ(playerEvents->banners.size(), 1u);
  world.Frames(1);
  EXPECT_EQ(behind->animator->CurrentStateName(), "Rifle Back Hit");
}

TEST_F(PlayerAttackTest, AnAnimalTakesTheBlowWithoutAHitReaction) {
  CharacterManager* boar = Enemy({0, 0, 1}, 180, [](CharacterManager& c) { c.isAnimal = true; });
  ReadyPlayer(kAxe);
  body->MeleeAttackDamage();
  EXPECT_FLOAT_EQ(boar->hp, 50);
  EXPECT_EQ(boar->actionType, "attackEnemy");
  world.Frames(1);
  // The boar turns on the player like other enemies, yet its animator stays in "Idle".
  EXPECT_EQ(boar->animator->CurrentStateName(), "Idle");
  EXPECT_EQ(Sounds("knife"), 1u);
}

TEST_F(PlayerAttackTest, StepsReloadsAndThrowsPlayTheirParts) {
  ReadyPlayer(kRifle);
  body->FootstepNoise();
  EXPECT_EQ(SoundsStarting("footstep"), 1u);
  G::O->SimpleAudioManager->PlayLoopSound(PlayerManager::kRifleLoop);
  body->ForceReload();
  EXPECT_FALSE(Looping(PlayerManager::kRifleLoop));
  EXPECT_EQ(Sounds("reload"), 1u);
  // A reload forced from outside sets no timer, unlike the one that an attack starts, which sets
  // 50.
  EXPECT_FLOAT_EQ(body->rangedAttackTimer, 0.0f);
  world.Frames(1);
  EXPECT_EQ(State(1), "Rifle Reload");

  Hold(kShuriken);
  body->AttackManager();
  // Both timers are set far beyond the length of the throw, so only MeleeAttackEnded gives attack
  // and movement back.
  EXPECT_FLOAT_EQ(body->rangedAttackTimer, 99.0f);
  EXPECT_FLOAT_EQ(body->rangedMoveTimer, 99.0f);
  world.Frames(5);
  EXPECT_EQ(State(), "Throwing");
  EXPECT_TRUE(controller->lockMovement);  // the loop does not free a throw
  body->MeleeAttackEnded();
  EXPECT_FALSE(controller->lockMovement);
  EXPECT_FLOAT_EQ(body->rangedMoveTimer, 0.0f);
}

}  // namespace
