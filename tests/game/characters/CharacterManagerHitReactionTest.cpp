// Hit reactions as the animation plays them: entering "Rifle Hit" or "Rifle
// Back Hit" holds a character where it stands, leaving it lets the chase go
// on. (The spit pose and the howl are played in the arachnid's and the
// ghost's tests.)
#include <gtest/gtest.h>

#include "support/NpcTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using npc_test::NpcWorld;

class CharacterManagerHitReactionTest : public NpcWorld {};

TEST_F(CharacterManagerHitReactionTest, AHitReactionHoldsAChasingEnemyWhileItPlays) {
  Floor();
  PlayerManager* body = Player({0, 0, 4.5f});
  for (const char* reaction : {"Rifle Hit", "Rifle Back Hit"}) {
    SCOPED_TRACE(reaction);
    body->transform()->SetPosition({0, 0, 4.5f});
    CharacterManager* zombie =
        Enemy({0, 0, 0}, [](CharacterManager& z) { z.actionType = "attackEnemy"; });
    StartGame();
    Step(10);
    ASSERT_FALSE(zombie->agent->isStopped());
    zombie->animator->CrossFade(reaction, 0);
    Step(1);
    EXPECT_TRUE(zombie->isRotating);
    EXPECT_TRUE(zombie->agent->isStopped());
    const engine::Vector3 held = zombie->transform()->position();
    // The player steps away; the held zombie neither follows nor turns.
    body->transform()->SetPosition({3, 0, 4.5f});
    Step(20);
    testing_support::ExpectNear(zombie->transform()->position(), held);
    ASSERT_TRUE(StepUntil(30, [&] { return !zombie->isRotating; }));
    EXPECT_EQ(zombie->animator->CurrentStateName(), "Idle");
    Step(2);
    EXPECT_FALSE(zombie->agent->isStopped());
    testing_support::ExpectNear(zombie->agent->destination(), body->transform()->position());
    Step(10);
    EXPECT_GT(glm::distance(zombie->transform()->position(), held), 0.2f);
    world.DestroyImmediate(zombie->gameObject());
  }
}

}  // namespace
