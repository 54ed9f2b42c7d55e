// The boss mutant's fight: intro, jump, earthquake, phases, flames and summons.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "support/BossArena.h"
#include "support/TestHelpers.h"

namespace {

using boss_test::BossWorld;
using engine::Vector3;
using npc_test::kFrame;

// Fight starts the real intro, while Fighting cuts it short and puts the boss into a quiet attack
// state, so that a test can call one move directly and count frames from there. A frame is a
// sixtieth of a second.
class BossMutantTest : public BossWorld {
 public:
  void SetUp() override {
    BossWorld::SetUp();
    Floor();
    Arena();
  }

  // The player facing the boss at `at`, and the boss at the origin, started.
  CharacterManager* Fight(const Vector3& at, const Tune& tune = {}) {
    body = Player(at);
    body->hp = 100;
    CharacterManager* boss = Boss(kOrigin, tune);
    StartGame();
    return boss;
  }

  // The boss in its fight, its intro's clip called off: facing +z, no summons due.
  CharacterManager* Fighting(const Vector3& playerAt) {
    CharacterManager* boss = Fight(playerAt, [](CharacterManager& b) {
      // Both timers are set far beyond a test's length, so no summon or change of melee variant
      // disturbs the move being tested.
      b.bossMutantChargeTimer = 1000;
      b.bossMutantRandomMeleeTimer = 1000;
    });
    // The intro needs these steps to begin and lock the player; forcing Idle sooner would leave it
    // to start afterwards.
    Step(2);
    boss->animator->ForceState("Idle");
    boss->transform()->SetRotation(engine::IdentityRotation());
    // Set by hand because the clip that would have led to the jump, and so to this action, was
    // just called off.
    boss->actionType = CharacterManager::kBossMutantAttack;
    return boss;
  }

  // Reads the body that Fight stores, so it may be called only after Fight or Fighting.
  bool Locked() const { return body->isPlayerLocked; }

  PlayerManager* body = nullptr;
};

TEST_F(BossMutantTest, IntroHoldsThePlayerUnderTheBossCamera) {
  CharacterManager* boss = Fight({0.0f, 0.0f, -4.0f});
  EXPECT_TRUE(BossCamera()->activeSelf());
  EXPECT_EQ(Sounds("monster_roar_2"), 1u);
  EXPECT_FALSE(Locked()) << "the intro waits one frame";
  Step(2);
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(boss->animator->IsInState("Start Rage"));
  EXPECT_TRUE(boss->coll->isTrigger()) << "the capsule is a trigger until the jump";
  EXPECT_FALSE(boss->rb->isKinematic());
  EXPECT_FALSE(boss->agent->enabled());
}

TEST_F(BossMutantTest, JumpLandsOnTheWaypointAfterOnePointTwoSeconds) {
  CharacterManager* boss = Fighting({0.0f, 0.0f, -4.0f});
  boss->lastWaypointID = 2;
  boss->BossMutantJump();
  EXPECT_EQ(boss->actionType, CharacterManager::kBossMutantAttack);
  // 36 frames are 0.6 s, half of the jump's 1.2 s, and the boss is then about half the way along:
  // it moves at an even pace.
  Step(36);
  const float halfway = glm::distance(boss->transform()->position(), kOrigin);
  EXPECT_NEAR(halfway, glm::length(kWaypoint2) / 2.0f, 0.2f);
  EXPECT_TRUE(boss->coll->isTrigger());
  // That makes 73 frames, one more than the 72 of the jump, so the landing has been handled.
  Step(37);
  testing_support::ExpectNear(boss->transform()->position(), kWaypoint2, 1e-4f);
  EXPECT_TRUE(boss->rb->isKinematic());
  EXPECT_TRUE(boss->rb->useGravity());
  EXPECT_FALSE(boss->coll->isTrigger());
}

TEST_F(BossMutantTest, JumpToAMissingWaypointStaysInPlace) {
  CharacterManager* boss = Fighting({0.0f, 0.0f, -4.0f});
  boss->lastWaypointID = 9;
  boss->BossMutantJump();
  // No waypoint has the number 9. The 80 frames outlast a jump, and the capsule still turns solid,
  // so a missing target does not leave the boss a trigger.
  Step(80);
  testing_support::ExpectNear(boss->transform()->position(), kOrigin, 1e-4f);
  EXPECT_FALSE(boss->coll->isTrigger());
}

struct WaveCase {
  float distance;
  float hurt;
};

class BossWaveTest : public BossMutantTest, public testing::WithParamInterface<WaveCase> {};

// The reach of 6 includes its edge: at 6.0 the wave takes 10, at 6.1 nothing.
INSTANTIATE_TEST_SUITE_P(Distances, BossWaveTest,
                         testing::Values(WaveCase{6.0f, 10.0f}, WaveCase{6.1f, 0.0f}));

TEST_P(BossWaveTest, HurtsWithinSixAndUnlocksTwoAndAHalfSecondsLater) {
  const WaveCase c = GetParam();
  {
    CharacterManager* boss = Fighting({0.0f, 0.0f, c.distance});
    Step(2);
    ASSERT_TRUE(Locked());
    // Set by hand so that the check after the call shows the earthquake clearing it.
    boss->isInvisible = true;
    boss->BossMutantEarthquake();
    EXPECT_FALSE(boss->isInvisible);
    EXPECT_EQ(Named("Wave(Clone)").size(), 1u);
    EXPECT_EQ(Sounds("monster_landing"), 1u);
    // The shake takes 0.2 s, then 0.5 s more.
    Step(39);
    // 39 frames are 0.65 s, just short of the 0.7 s at which the wave hurts; six more make 0.75 s.
    EXPECT_FLOAT_EQ(body->hp, 100.0f);
    Step(6);
    EXPECT_FLOAT_EQ(body->hp, 100.0f - c.hurt);
    // The boss camera's shake, then 2.5 s to the unlock.
    Step(111);
    // 156 frames, or 2.6 s, have now passed and the unlock is due at about 2.7 s. The next 12
    // bring it to 2.8 s, so the two checks close in on it from both sides.
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(BossCamera()->activeSelf());
    Step(12);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(BossCamera()->activeSelf());
    // The shake moves the camera, so it has to end exactly where it stood before.
    testing_support::ExpectNear(BossCamera()->transform()->position(), {0.0f, 4.0f, -6.0f}, 1e-5f);
  }
}

struct PhaseCase {
  float from;
  float to;
  const char* state;  // none: nothing happens
};

class BossPhaseTest : public BossMutantTest, public testing::WithParamInterface<PhaseCase> {};

// 95 -> 85 % is tenth 10 -> 9, 95 -> 92 % stays in 10, 72 -> 68 % is 8 -> 7, 90 -> 40 % skips
// from 9 to 4 in one hit, 65 -> 55 % is 7 -> 6.
INSTANTIATE_TEST_SUITE_P(Hits, BossPhaseTest,
                         testing::Values(PhaseCase{950, 850, "Spit"}, PhaseCase{950, 920, nullptr},
                                         PhaseCase{720, 680, "Ground Attack"},
                                         PhaseCase{900, 400, "Ground Attack"},
                                         PhaseCase{650, 550, "Spit"}));

TEST_P(BossPhaseTest, EachLostTenthMeetsTheFireOrTheGround) {
  const PhaseCase c = GetParam();
  {
    CharacterManager* boss = Fighting({0.0f, 0.0f, 20.0f});
    // The old value is set along with the new one, or the drop from the boss's full health to the
    // starting value would itself count as a hit.
    boss->hp = boss->prevHPValue = c.from;
    Step(1);
    boss->hp = c.to;
    Step(2);
    // The null test comes first because a string must not be built from a null pointer.
    const bool spit = c.state && std::string(c.state) == "Spit";
    EXPECT_EQ(boss->animator->IsInState("Idle"), c.state == nullptr);
    if (c.state) {
      EXPECT_TRUE(boss->animator->IsInState(c.state));
    }
    EXPECT_EQ(boss->isInvisible, spit || c.state != nullptr);
    EXPECT_EQ(boss->subActionType, spit ? "flamethrower" : "idle");
    EXPECT_EQ(Sounds("monster_fire"), spit ? 1u : 0u);
    EXPECT_EQ(boss->bossMutantFireParticleLight->activeSelf(), spit);
    // The remembered value follows the hit points even when no tenth was lost, so the next hit is
    // measured from here.
    EXPECT_FLOAT_EQ(boss->prevHPValue, c.to);
  }
}

TEST_F(BossMutantTest, LeavingTheSpitPutsTheFlamesOut) {
  CharacterManager* boss = Fighting({0.0f, 0.0f, 20.0f});
  boss->hp = boss->prevHPValue = 950;
  Step(1);
  boss->hp = 850;
  Step(2);
  auto* flames =
      boss->bossMutantFireParticle->Find("Flames")->GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(flames->emissionEnabled());
  ASSERT_TRUE(StepUntil(200, [&] { return !boss->animator->IsInState("Spit"); }));
  EXPECT_FALSE(flames->emissionEnabled());
  // The flames are a parent system with a child, and both must stop emitting.
  EXPECT_FALSE(
      boss->bossMutantFireParticle->GetComponent<engine::ParticleSystem>()->emissionEnabled());
  EXPECT_FALSE(boss->bossMutantFireParticleLight->activeSelf());
  EXPECT_EQ(boss->subActionType, "idle");
  EXPECT_FALSE(boss->isInvisible);
}

struct FlameCase {
  float degrees;
  float distance;
  bool hurts;
};

class BossFlameTest : public BossMutantTest, public testing::WithParamInterface<FlameCase> {};

// Five degrees to either side and a distance of 6 are the limits: 4.5 degrees at 5.9 is hurt,
// while 5.5 degrees or 6.2 away is not.
INSTANTIATE_TEST_SUITE_P(Places, BossFlameTest,
                         testing::Values(FlameCase{0, 5, true}, FlameCase{4.5f, 5.9f, true},
                                         FlameCase{5.5f, 5, false}, FlameCase{0, 6.2f, false},
                                         FlameCase{-4.5f, 3, true}));

TEST_P(BossFlameTest, HurtsWithinFiveDegreesAndSixUnits) {
  const FlameCase c = GetParam();
  {
    const float rad = c.degrees * 3.14159265f / 180.0f;
    // The boss faces +z, so the sine goes to x and the cosine to z: 0 degrees is straight ahead
    // and positive angles lie toward +x.
    CharacterManager* boss =
        Fighting({c.distance * std::sin(rad), 0.0f, c.distance * std::cos(rad)});
    boss->SetBossMutantParticle(true);
    Step(1);
    if (c.hurts)
      EXPECT_NEAR(body->hp, 100.0f - boss->attackDamage * kFrame, 1e-4f);
    else
      EXPECT_FLOAT_EQ(body->hp, 100.0f);
  }
}

TEST_F(BossMutantTest, FlamesHurtTheirDamageASecondWithTwoNumbersASecond) {
  CharacterManager* boss = Fighting({0.0f, 0.0f, 4.0f});
  const float health = G::O->PlayerData->health;
  boss->SetBossMutantParticle(true);
  Step(60);
  EXPECT_NEAR(body->hp, 100.0f - boss->attackDamage, 1e-3f);
  // The damage goes to the body and to the stored player data alike, and the two must not drift
  // apart.
  EXPECT_NEAR(G::O->PlayerData->health, health - boss->attackDamage, 1e-3f);
  // The damage falls on each frame, but only two numbers appear in the 60 frames; one per frame
  // would flood the screen.
  EXPECT_EQ(Numbers(*body).size(), 2u);
}

TEST_F(BossMutantTest, SummonsOneRoutePerDelayThenTurnsVulnerable) {
  CharacterManager* boss = Fighting({0.0f, 0.0f, 20.0f});
  boss->isInvisible = true;
  boss->SummonEnemies();
  // The roar is one of two, so the sum is checked and not which one was played.
  EXPECT_EQ(Sounds("monster_roar_1") + Sounds("monster_roar_4"), 1u);
  // The row's delay is 2 s, or 120 frames: at 119 nothing has come, at 121 the first route has.
  Step(119);
  EXPECT_TRUE(Summons().empty());
  Step(2);
  ASSERT_EQ(Summons().size(), 1u);
  EXPECT_EQ(Summons()[0].route, 5);
  EXPECT_EQ(Summons()[0].zone, 3);
  EXPECT_TRUE(boss->isInvisible);
  Step(120);
  ASSERT_EQ(Summons().size(), 2u);
  EXPECT_EQ(Summons()[1].route, 6);
  // The flag falls with the last route and not with the first, so the boss stays protected while
  // summons are still due.
  EXPECT_FALSE(boss->isInvisible);
}

class BossEmptySummonTest : public BossMutantTest,
                            public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Routes, BossEmptySummonTest, testing::Values("0", "[]"));

TEST_P(BossEmptySummonTest, TurnsVulnerableAtOnce) {
  const char* routes = GetParam();
  {
    // The row is changed before the boss is made, so it does not matter when the boss reads it.
    SummonRowOf(17)->EnemiesRoutes = routes;
    CharacterManager* boss = Fighting({0.0f, 0.0f, 20.0f});
    boss->isInvisible = true;
    boss->SummonEnemies();
    // No step lies between the call and this check. With no route to wait for, the flag must be
    // cleared in the call itself, or nothing would clear it later.
    EXPECT_FALSE(boss->isInvisible);
    Step(300);
    EXPECT_TRUE(Summons().empty());
  }
}

TEST_F(BossMutantTest, ClipEventsReachTheBoss) {
  CharacterManager* boss = Fighting({0.0f, 0.0f, 20.0f});
  // The event is sent by name, as a clip would send it, which checks that the name is tied to the
  // boss's method.
  boss->animator->FireEvent({0.0f, "BossMutantJump", {}, {}});
  Step(80);
  testing_support::ExpectNear(boss->transform()->position(), kWaypoint1, 1e-4f);
  boss->animator->FireEvent({0.0f, "SummonEnemies", {}, {}});
  boss->animator->FireEvent({0.0f, "BossMutantEarthquake", {}, {}});
  EXPECT_EQ(Named("Wave(Clone)").size(), 1u);
  // Two routes at 2 s each need 4 s, and 300 frames are 5.
  Step(300);
  EXPECT_EQ(Summons().size(), 2u);
}

TEST_F(BossMutantTest, SummonTimerAndMeleeVariantRunInTheFight) {
  CharacterManager* boss = Fighting({0.0f, 0.0f, 20.0f});
  boss->bossMutantChargeTimer = 0.5f;
  boss->bossMutantRandomMeleeTimer = 0.25f;
  // 16 frames are about 0.27 s, past the melee timer's 0.25 but short of the summon timer's 0.5;
  // 16 more pass that too.
  Step(16);
  const int variant = boss->animator->GetInteger("AttackType");
  EXPECT_GE(variant, 1);
  EXPECT_LE(variant, 5);
  // After choosing a variant the timer starts again from 10 and has run for a frame or so since.
  EXPECT_NEAR(boss->bossMutantRandomMeleeTimer, 10.0f, 2 * kFrame);
  Step(16);
  EXPECT_TRUE(boss->isInvisible);
  Step(2);
  EXPECT_TRUE(boss->animator->IsInState("Summon Enemies"));
  EXPECT_NEAR(boss->bossMutantChargeTimer, 30.0f, 5 * kFrame);
}

TEST_F(BossMutantTest, TurnsTowardThePlayerWithItsTurningFlags) {
  CharacterManager* boss = Fighting({10.0f, 0.0f, 0.0f});
  Step(2);
  // The boss looks along +z and the player stands at +x, a quarter turn to its right.
  EXPECT_TRUE(boss->animator->GetBool("RotateRight"));
  EXPECT_FALSE(boss->animator->GetBool("RotateLeft"));
  Step(600);
  EXPECT_LT(engine::Angle(boss->transform()->forward(), engine::kRight), 1.0f);
  // The flag has to drop once the boss faces the player, or its turning clip would go on.
  EXPECT_FALSE(boss->animator->GetBool("RotateRight"));
}

TEST(BossTenth, CountsTheTenthsOfFullHealth) {
  struct Case {
    float hp;
    int tenth;
  };
  // Tenths are rounded up: 95 of 100 is 9.5 and counts as 10, exactly 90 is 9, and 9.5 is still 1.
  // Below zero the count goes on, -20 giving -2.
  for (const Case& c : {Case{100, 10}, Case{95, 10}, Case{90, 9}, Case{85, 9}, Case{10, 1},
                        Case{9.5f, 1}, Case{0, 0}, Case{-20, -2}}) {
    SCOPED_TRACE(c.hp);
    EXPECT_EQ(CharacterManager::HPTenth(c.hp, 100), c.tenth);
  }
  // A full health of 0 cannot be divided by, so it counts as the full ten tenths.
  EXPECT_EQ(CharacterManager::HPTenth(50, 0), 10);
}

}  // namespace
