/*
 * Checks what the hit hook and the two attack hooks do to the object whose animator enters or
 * leaves a named state. Most checks call the hook directly: a table row picks the holder, prepares
 * it, makes one enter or exit call and looks at the agent, flags, sounds, tag or animator values.
 * One test lets the controller call the hook while states really play. The fixture's pointers
 * carry the current object from its making to the checks and are stale once that object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/characters/HitAnimatorStateMachineBehaviour.h"
#include "game/characters/PamroskStateMachineBehaviour.h"
#include "game/characters/WormStateMachineBehaviour.h"
#include "support/CharacterTestWorld.h"

namespace {

using character_test::CharacterWorld;

// What the hooked object carries besides its animator.
enum class Holder { Character, Player, Nothing };

// The members are public because the row functions reach them through a StateHookTest reference,
// which protected access would not allow from the derived test class.
class StateHookTest : public CharacterWorld {
 public:
  // Makes the holder's object and returns its animator. It sets `character` or `body` only for the
  // matching holder and leaves the other as it was, so a row may use only the pointer that its own
  // holder sets.
  engine::Animator* Animated(Holder holder) {
    switch (holder) {
      case Holder::Character:
        character = Creature("Zombie", "Enemy", kOrigin, [](CharacterManager& c) {
          c.gameObject()->AddComponent<engine::NavMeshAgent>();
        });
        return character->animator.get();
      case Holder::Player:
        body = Body();
        return body->animator.get();
      case Holder::Nothing:
        break;
    }
    // Rows without a component still set and read AttackType, so the plain animator gets a
    // controller as well.
    engine::GameObject* plain = world.CreateObject("Plain");
    auto* animator = plain->AddComponent<engine::Animator>();
    animator->SetController(character_test::TestCreatureController());
    return animator;
  }
  // Only the state's name is filled in and the layer is 0. The animator need not be playing that
  // state, which lets a row test a single call by itself.
  void Run(engine::StateMachineBehaviour& hook, engine::Animator& animator, const char* state,
           bool enter) {
    engine::AnimatorStateInfo info;
    info.name = state;
    if (enter)
      hook.OnStateEnter(animator, info, 0);
    else
      hook.OnStateExit(animator, info, 0);
  }
  std::size_t Stops(const char* clip) {
    return world.GetService<engine::AudioOutput>().Count(engine::AudioAction::Stop, clip);
  }
  // Any of the four clips may be the one that plays, so a row checks the sum and not a certain
  // clip.
  std::size_t ZombieHits() {
    return Sounds("zombiehit1") + Sounds("zombiehit2") + Sounds("zombiehit3") +
           Sounds("zombiehit4");
  }

  CharacterManager* character = nullptr;
  PlayerManager* body = nullptr;
  // The animator of the running row, for row functions whose holder sets neither `character` nor
  // `body`.
  engine::Animator* animated = nullptr;
};

TEST_F(StateHookTest, EveryRowOfTheHitHookDoesItsEffectAndNothingWithoutItsComponent) {
  // `before` and `check` may be empty and are then skipped. A row with an empty `check` passes
  // when the hook returns normally, as for "Spit" on an object without a character.
  struct Row {
    const char* state;
    bool enter;
    Holder holder;
    std::function<void(StateHookTest&)> before;
    std::function<void(StateHookTest&)> check;
  };
  const Row rows[] = {
      {"Rifle Hit",
       true,
       Holder::Character,
       {},
       [](StateHookTest& t) {
         EXPECT_TRUE(t.character->agent->isStopped());
         EXPECT_TRUE(t.character->isRotating);
       }},
      {"Spit",
       true,
       Holder::Character,
       {},
       [](StateHookTest& t) { EXPECT_TRUE(t.character->isRotating); }},
      {"Spit", true, Holder::Nothing, {}, {}},
      {"Rifle Back Hit", false, Holder::Character,
       [](StateHookTest& t) { t.character->UpdateNavMeshAgent(true); },
       [](StateHookTest& t) {
         // The preparation stopped the agent, as the "Spit" exit row below confirms, so an agent
         // that moves again is the hook's doing.
         EXPECT_FALSE(t.character->agent->isStopped());
         EXPECT_FALSE(t.character->isRotating);
       }},
      {"Howl", false, Holder::Character,
       [](StateHookTest& t) { t.character->UpdateNavMeshAgent(true); },
       [](StateHookTest& t) { EXPECT_FALSE(t.character->isRotating); }},
      // Leaving a spit frees the state machine, not the agent.
      {"Spit", false, Holder::Character,
       [](StateHookTest& t) { t.character->UpdateNavMeshAgent(true); },
       [](StateHookTest& t) {
         EXPECT_FALSE(t.character->isRotating);
         EXPECT_TRUE(t.character->agent->isStopped());
       }},
      {"Spit", false, Holder::Nothing, {}, {}},
      {"Rifle Melee2", true, Holder::Player,
       [](StateHookTest&) { G::O->SimpleAudioManager->PlayLoopSound("assault-rifle-loop"); },
       [](StateHookTest& t) { EXPECT_EQ(t.Stops("assault-rifle-loop"), 1u); }},
      {"Rifle", false, Holder::Player,
       [](StateHookTest&) { G::O->SimpleAudioManager->PlayLoopSound("assault-rifle-loop"); },
       [](StateHookTest& t) { EXPECT_EQ(t.Stops("assault-rifle-loop"), 1u); }},
      {"Knife Weapon",
       true,
       Holder::Nothing,
       {},
       [](StateHookTest& t) { EXPECT_EQ(t.ZombieHits(), 1u); }},
      {"Inspect",
       true,
       Holder::Player,
       {},
       [](StateHookTest& t) { EXPECT_EQ(t.Sounds("inspection"), 1u); }},
      {"Falling",
       true,
       Holder::Player,
       {},
       [](StateHookTest& t) { EXPECT_EQ(t.Sounds("jump"), 1u); }},
      {"Selector",
       false,
       Holder::Nothing,
       {},
       [](StateHookTest& t) { EXPECT_EQ(t.Sounds("monster_roar_3"), 1u); }},
      {"Pistol Reload", false, Holder::Player,
       [](StateHookTest& t) { t.body->rangedAttackTimer = 0.7f; },
       [](StateHookTest& t) { EXPECT_EQ(t.body->rangedAttackTimer, 0.0f); }},
      {"Rifle Reload", false, Holder::Character, {}, {}},
      {"Back Hit", false, Holder::Player, [](StateHookTest& t) { t.body->isPlayerLocked = true; },
       [](StateHookTest& t) { EXPECT_FALSE(t.body->isPlayerLocked); }},
      {"Hit3", false, Holder::Character, {}, {}},
      {"Standing Up2", false, Holder::Character,
       [](StateHookTest& t) {
         // Turns round each value the hook has to set. The creature is made with the tag "Enemy",
         // for example, so without this the tag check would pass even if the hook did nothing.
         t.character->isActive = false;
         t.character->gameObject()->SetTag("SleepingEnemy");
         t.character->coll->SetEnabled(false);
       },
       [](StateHookTest& t) {
         EXPECT_TRUE(t.character->isActive);
         EXPECT_EQ(t.character->actionType, "attackEnemy");
         EXPECT_EQ(t.character->tag(), "Enemy");
         EXPECT_TRUE(t.character->coll->enabled());
         EXPECT_EQ(t.pins->refreshes, 1);
       }},
      {"Standing Up4",
       false,
       Holder::Player,
       {},
       [](StateHookTest& t) { EXPECT_EQ(t.body->tag(), "Player"); }},
      {"Melee3", false, Holder::Nothing,
       [](StateHookTest& t) { t.animated->SetInteger("AttackType", 3); },
       [](StateHookTest& t) { EXPECT_EQ(t.animated->GetInteger("AttackType"), 0); }},
      // Entering a state that only leaving acts on does nothing.
      {"Melee3", true, Holder::Nothing,
       [](StateHookTest& t) { t.animated->SetInteger("AttackType", 3); },
       [](StateHookTest& t) { EXPECT_EQ(t.animated->GetInteger("AttackType"), 3); }},
  };
  // One hook serves all rows, each with its own animator, so a pointer kept inside it from one row
  // would be stale in the next.
  HitAnimatorStateMachineBehaviour hook;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.enter ? "enter " : "exit ") + row.state);
    // Cleared before the object is made, so the counts cover this row alone, including whatever
    // its preparation plays.
    world.GetService<engine::AudioOutput>().Clear();
    pins->refreshes = 0;
    animated = Animated(row.holder);
    if (row.before) row.before(*this);
    Run(hook, *animated, row.state, row.enter);
    if (row.check) row.check(*this);
    // No frame runs between rows, so the object goes at once. `character` or `body` must not be
    // used after this until Animated sets it again.
    world.DestroyImmediate(animated->gameObject());
  }
}

TEST_F(StateHookTest, TheHitHookRunsFromTheControllerAsTheStatesPlay) {
  Floor();
  CharacterManager* zombie = Zombie(
      kOrigin, [](CharacterManager& c) { c.gameObject()->AddComponent<engine::NavMeshAgent>(); });
  world.Frames(5);
  // With a blend time of 0 a single frame is enough for the controller to change state and call
  // the hook. The change to "Idle" below likewise brings the exit call within one frame.
  zombie->animator->CrossFade("Rifle Hit", 0);
  world.Frames(1);
  EXPECT_TRUE(zombie->isRotating);
  zombie->animator->CrossFade("Idle", 0);
  world.Frames(1);
  EXPECT_FALSE(zombie->isRotating);
}

TEST_F(StateHookTest, TheAttackHooksMarkTheSwingWhileTheStatePlays) {
  WormStateMachineBehaviour worm;
  PamroskStateMachineBehaviour pamrosk;
  // The list's type is spelled out because the two addresses have different types, from which no
  // common base pointer would be deduced.
  for (engine::StateMachineBehaviour* hook :
       std::initializer_list<engine::StateMachineBehaviour*>{&worm, &pamrosk}) {
    engine::Animator* animator = Animated(Holder::Character);
    Run(*hook, *animator, "Attack", true);
    EXPECT_TRUE(character->isAttacking);
    Run(*hook, *animator, "Attack", false);
    EXPECT_FALSE(character->isAttacking);
    world.DestroyImmediate(animator->gameObject());
    // The swing flag lives on the character. With none on the object there is nothing to check,
    // and the call only has to return.
    engine::Animator* plain = Animated(Holder::Nothing);
    Run(*hook, *plain, "Attack", true);
    world.DestroyImmediate(plain->gameObject());
  }
}

}  // namespace
