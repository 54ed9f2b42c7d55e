/*
 * Checks the animator's state machine on a controller with two layers, whose state hooks and
 * animation events leave traces that the tests compare. Parameters steer the transitions; updates
 * advance the clips, carry out pending state changes and send events to operations registered by
 * name on the same object. Most requests therefore need a frame before their effect shows, while
 * forcing a state or firing an event acts at once. A separate test drives a state backwards
 * through a speed parameter.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/World.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorStateInfo;

constexpr float kFrame = 1.0f / 60.0f;

// Writes every hook call into a shared journal.
class JournalHook : public engine::StateMachineBehaviour {
 public:
  explicit JournalHook(std::vector<std::string>& journal) : journal_(journal) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
    journal_.push_back("enter " + s.name);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
    journal_.push_back("exit " + s.name);
  }

 private:
  // A reference to the fixture's list, shared by the hooks of all base states, so exits and
  // entries appear in their true order.
  std::vector<std::string>& journal_;
};

// Receives animation events by name.
class Receiver : public engine::Behaviour {
  // Lets the receiver be copied along with its object; the copy test expects a receiver with a
  // count of its own.
  ENGINE_CLONEABLE(Receiver)

 public:
  Receiver() {
    engine::Operations::Register("Footstep", &Receiver::Footstep);
    engine::Operations::Register("Spit", &Receiver::Spit);
    engine::Operations::Register("Throwing", &Receiver::Throwing);
  }
  void Footstep() { ++steps; }
  void Throwing() { throw std::runtime_error("no projectile"); }
  void Spit(int head) { heads.push_back(head); }
  int steps = 0;
  std::vector<int> heads;
};

// Gives the clip the same name as its state. Event times are fractions of the clip's length, so
// 0.2 in a half-second clip means 0.1 s.
engine::AnimatorState MakeState(std::string name, float length, bool loop,
                                std::vector<AnimationEvent> events = {}) {
  engine::AnimatorState s;
  s.name = std::move(name);
  s.clip.name = s.name;
  s.clip.length = length;
  s.clip.loop = loop;
  s.clip.events = std::move(events);
  return s;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto controller = std::make_shared<AnimatorController>();
    // After the type come the float, int and bool defaults; AttackType therefore starts at 2, the
    // value Rebind must bring back.
    controller->parameters = {{"Speed", AnimatorParameterType::Float, 0, 0, false},
                              {"AttackType", AnimatorParameterType::Int, 0, 2, false},
                              {"Armed", AnimatorParameterType::Bool, 0, 0, false},
                              {"Hit", AnimatorParameterType::Trigger, 0, 0, false}};
    engine::AnimatorLayer base;
    base.name = "Base Layer";
    base.defaultState = "Idle";
    base.states.push_back(MakeState("Idle", 1.0f, true));
    base.states.push_back(MakeState("Walk", 1.0f, true, {{0.5f, "Footstep", {}, {}}}));
    base.states.push_back(MakeState("Die", 1.0f, false, {{0.5f, "Footstep", {}, {}}}));
    base.states.push_back(MakeState("Rifle Hit", 0.5f, false, {{0.2f, "Spit", 2, {}}}));
    for (auto& s : base.states) s.behaviours.push_back(std::make_shared<JournalHook>(journal));
    // An empty source name lets this transition start from any state. It has no exit time, so the
    // trigger alone sets it off.
    base.transitions.push_back(
        {"", "Rifle Hit", {{AnimatorConditionMode::If, "Hit", 0}}, false, 1.0f, 0.1f});
    // No conditions, just the exit time 1: the state is left when its clip has played through.
    base.transitions.push_back({"Rifle Hit", "Idle", {}, true, 1.0f, 0.0f});
    base.transitions.push_back(
        {"Idle", "Walk", {{AnimatorConditionMode::Greater, "Speed", 0.1f}}, false, 1.0f, 0.0f});
    // The layer is copied into the controller, so its states, hooks and transitions must be
    // complete by now.
    controller->layers.push_back(base);
    // No default state is named here; the layer then starts in its first state.
    engine::AnimatorLayer upper;
    upper.name = "Upper";
    upper.states.push_back(MakeState("Rifle Reload", 1.0f, false));
    controller->layers.push_back(upper);

    object = world.CreateObject("Zombie");
    receiver = object->AddComponent<Receiver>();
    animator = object->AddComponent<Animator>();
    animator->SetController(controller);
  }
  void Frames(int n) { world.Run(n, kFrame); }

  engine::World world;
  std::vector<std::string> journal;
  engine::GameObject* object = nullptr;
  Receiver* receiver = nullptr;
  Animator* animator = nullptr;
};

// The state can be read before any update, but its enter hook waits for the first one.
TEST_F(AnimatorTest, DefaultStateIsEnteredAtTheFirstUpdate) {
  EXPECT_EQ(animator->CurrentStateName(0), "Idle");
  EXPECT_EQ(animator->CurrentStateName(1), "Rifle Reload");
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle"}));
}

TEST_F(AnimatorTest, CrossFadeSwitchesAtTheNextUpdateExitThenEnter) {
  Frames(1);
  journal.clear();
  // The request is merely noted; the old state stays current until the next update, which runs
  // both hooks and already advances the new state.
  animator->CrossFade("Die", 0.1f, 0);
  EXPECT_TRUE(animator->IsInState("Idle"));
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"exit Idle", "enter Die"}));
  EXPECT_TRUE(animator->IsInState("Die"));
  EXPECT_GT(animator->NormalizedTime(0), 0.0f);
}

TEST_F(AnimatorTest, EventAtHalfCallsTheOperationOncePerLoop) {
  animator->Play("Walk", 0);
  // The event is passed at 0.5, 1.5 and 2.5. The extra frame makes sure that 3.0 is reached in
  // spite of rounding in the frame times.
  Frames(3 * 60 + 1);  // three whole loops of one second
  EXPECT_EQ(receiver->steps, 3);
  EXPECT_GE(animator->NormalizedTime(0), 3.0f);
}

TEST_F(AnimatorTest, EventOfAClipThatDoesNotLoopFiresOnce) {
  animator->Play("Die", 0);
  Frames(3 * 60);
  EXPECT_EQ(receiver->steps, 1);
  EXPECT_TRUE(animator->IsInState("Die"));
  EXPECT_GT(animator->NormalizedTime(0), 1.0f);  // stays on its last frame, time runs on
}

// A write with an unknown name or the wrong type changes nothing and throws nothing: Armed stays
// false after a float write, and SetTrigger on the float Speed leaves it at 0.
TEST_F(AnimatorTest, UnknownOrMistypedParameterWritesAreIgnored) {
  animator->SetBool("NoSuchFlag", true);
  animator->SetFloat("Armed", 3.0f);  // a bool written as a float
  animator->SetTrigger("Speed");
  EXPECT_FALSE(animator->GetBool("NoSuchFlag"));
  EXPECT_FALSE(animator->HasParameter("NoSuchFlag"));
  EXPECT_FALSE(animator->GetBool("Armed"));
  EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
  EXPECT_EQ(animator->GetInteger("AttackType"), 2);  // its default
  Frames(5);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(world.caughtExceptionCount(), 0u);
}

TEST_F(AnimatorTest, TriggerFromAnyStateIsUsedUpAndExitTimeLeadsBack) {
  Frames(1);
  animator->SetTrigger("Hit");
  Frames(1);  // the transition is chosen
  Frames(1);  // and taken
  EXPECT_TRUE(animator->IsInState("Rifle Hit"));
  // The transition consumes the trigger. Were it still set, the any-state transition would fire
  // again after the return to Idle.
  EXPECT_FALSE(animator->GetBool("Hit"));
  // 40 frames are about 0.67 s, past the end of the clip, so the exit time has led back to Idle.
  Frames(40);  // the clip lasts 0.5 s
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(receiver->heads, std::vector<int>{2});  // the event's int argument, once
}

TEST_F(AnimatorTest, ConditionOnAFloatParameter) {
  Frames(2);
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetFloat("Speed", 1.0f);
  // One frame for choosing the transition and one for taking it.
  Frames(2);
  EXPECT_TRUE(animator->IsInState("Walk"));
}

TEST_F(AnimatorTest, PlayWithoutTimeKeepsTheCurrentStateRunning) {
  animator->Play("Walk", 0);
  Frames(30);
  float before = animator->NormalizedTime(0);
  // Naming the state that already plays, without a time, does not restart it. With an explicit 0
  // it does: the position drops from about 0.5 to one frame's worth.
  animator->Play("Walk", 0);
  Frames(1);
  EXPECT_GT(animator->NormalizedTime(0), before);
  animator->Play("Walk", 0, 0.0f);
  Frames(1);
  EXPECT_LT(animator->NormalizedTime(0), before);
}

TEST_F(AnimatorTest, SpeedDisabledStoppedAndRebind) {
  animator->Play("Walk", 0);
  Frames(1);
  // Time is halted in three ways in turn: zero speed, the disabled component and StopPlayback.
  // Each must leave the position exactly where it was, hence the exact comparison.
  animator->speed = 0.0f;
  float frozen = animator->NormalizedTime(0);
  Frames(10);
  EXPECT_EQ(animator->NormalizedTime(0), frozen);
  animator->speed = 1.0f;
  animator->SetEnabled(false);
  Frames(10);
  EXPECT_EQ(animator->NormalizedTime(0), frozen);
  animator->SetEnabled(true);
  animator->StopPlayback();
  Frames(10);
  EXPECT_EQ(animator->NormalizedTime(0), frozen);
  animator->Play("Walk", 0);  // playing again lets time run
  Frames(1);
  EXPECT_GT(animator->NormalizedTime(0), frozen);
  animator->SetInteger("AttackType", 7);
  // Puts back both the default state and the parameter defaults; the enter hook of Idle runs again
  // at the next update.
  animator->Rebind();
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(animator->GetInteger("AttackType"), 2);
  journal.clear();
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle"}));
}

TEST_F(AnimatorTest, StateLookupsAndLayers) {
  EXPECT_TRUE(animator->HasState(0, "Rifle Hit"));
  EXPECT_FALSE(animator->HasState(0, "Rifle Reload"));
  EXPECT_TRUE(animator->HasState(1, "Rifle Reload"));
  // A layer index out of range gives a plain answer, false here and an empty state info further
  // down, not an exception.
  EXPECT_FALSE(animator->HasState(5, "Idle"));
  EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
  EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
  animator->CrossFade("Rifle Reload", 0.0f);  // layer -1: the layer that has it
  // An unknown state is logged and the request dropped.
  animator->CrossFade("Missing", 0.1f, 0);
  EXPECT_TRUE(world.log().Contains("no state 'Missing'"));
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Rifle Reload", 1));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(9).name, "");
}

TEST_F(AnimatorTest, ForcedStateAndFiredEventAct) {
  // Takes effect without a frame, unlike CrossFade. No "exit Idle" is written, as no update has
  // entered Idle yet.
  animator->ForceState("Die", 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter Die"}));
  EXPECT_TRUE(animator->IsInState("Die"));
  animator->FireEvent({0.0f, "Footstep", {}, {}});
  EXPECT_EQ(receiver->steps, 1);
  animator->FireEvent({0.0f, "NobodyListens", {}, {}});
  EXPECT_TRUE(world.log().Contains("Animation event 'NobodyListens' has no receiver"));
}

TEST_F(AnimatorTest, AReceiverThatThrowsIsReportedButNotLoggedAsMissing) {
  animator->FireEvent({0.0f, "Throwing", {}, {}});
  // The exception is caught and counted by the world. The operation was found, so the message
  // about a missing receiver must not appear.
  EXPECT_EQ(world.caughtExceptionCount(), 1u);
  EXPECT_FALSE(world.log().Contains("has no receiver"));
  world.ClearCaughtExceptions();
}

TEST_F(AnimatorTest, ACopyAnimatesOnItsOwn) {
  animator->Play("Walk", 0);
  Frames(1);
  engine::GameObject* copy = world.Instantiate(*object);
  auto* copied = copy->GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsInState("Walk"));
  // Both objects start just after 0 and pass 0.5 once in this second. One step each shows that the
  // copy's events go to its own receiver; with a shared one the original would count two.
  Frames(60);
  EXPECT_EQ(copy->GetComponent<Receiver>()->steps, 1);
  EXPECT_EQ(receiver->steps, 1);
}

// A chest opens by playing its state forwards and closes by playing the same state backwards
// from its end, through a speed parameter; closed, it holds at the start, and the opening's
// event does not fire on the way back.
TEST(AnimatorSpeedParameterTest, NegativeSpeedPlaysTheStateBackwardsFromItsEnd) {
  engine::World world;
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"SpeedMultiplier", AnimatorParameterType::Float, 1, 0, false}};
  engine::AnimatorLayer layer;
  layer.states.push_back(MakeState("Idle", 1.0f, false));
  layer.states.push_back(MakeState("Wood", 1.0f, false, {{0.3f, "Footstep", {}, {}}}));
  // Applies to "Wood", the state added last, and has to be set before the layer is copied into the
  // controller.
  layer.states.back().speedParameter = "SpeedMultiplier";
  controller->layers.push_back(layer);
  engine::GameObject* chest = world.CreateObject("Chest");
  auto* animator = chest->AddComponent<Animator>();
  auto* receiver = chest->AddComponent<Receiver>();
  animator->SetController(controller);

  animator->SetFloat("SpeedMultiplier", 1.0f);
  animator->Play("Wood", 0, 0.0f);
  // 30 steps of 0.02 s reach 0.6 and pass the event at 0.3 once.
  world.Run(30, 0.02f);
  EXPECT_NEAR(animator->NormalizedTime(0), 0.6f, 1e-4f);
  EXPECT_EQ(receiver->steps, 1);
  animator->SetFloat("SpeedMultiplier", -1.0f);
  // Starts at the end this time: 25 steps back from 1.0 lead to 0.5.
  animator->Play("Wood", 0, 1.0f);
  world.Run(25, 0.02f);
  EXPECT_TRUE(animator->IsInState("Wood"));
  EXPECT_NEAR(animator->NormalizedTime(0), 0.5f, 1e-4f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).speed, -1.0f);
  // 40 steps would go 0.8 back with just 0.5 left, so the time is held at exactly 0. The event's
  // place at 0.3 was crossed on the way and the count is still 1.
  world.Run(40, 0.02f);
  EXPECT_TRUE(animator->IsInState("Wood"));
  EXPECT_EQ(animator->NormalizedTime(0), 0.0f);
  EXPECT_EQ(receiver->steps, 1);
  // Forwards again from where it holds.
  animator->SetFloat("SpeedMultiplier", 1.0f);
  // No new Play is needed: a positive speed moves the held state on, 10 steps to 0.2.
  world.Run(10, 0.02f);
  EXPECT_NEAR(animator->NormalizedTime(0), 0.2f, 1e-4f);
}

}  // namespace
