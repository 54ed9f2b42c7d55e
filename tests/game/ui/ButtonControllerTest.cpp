/*
 * Checks a button whose action is started by its animation, not by the press itself. Tap marks the
 * button used and plays the "ButtonTap" state; the event in that clip calls OnButtonAnimation,
 * which raises OnTap. The tests therefore step the world after a tap, or call OnButtonAnimation
 * directly to leave the animation out. Blinking is watched through the animator's two triggers.
 */
#include "game/ui/ButtonController.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/core/Global.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;

// A button whose "ButtonTap" state (0.2 s) calls OnButtonAnimation("ButtonTap") half way.
std::shared_ptr<engine::AnimatorController> ButtonAnimations() {
  // The controller defines no transitions, so only code that plays a state moves it out of Idle.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Button";
  for (const char* trigger : {"BlinkOn", "BlinkOff"}) {
    engine::AnimatorParameter p;
    p.name = trigger;
    p.type = engine::AnimatorParameterType::Trigger;
    controller->parameters.push_back(p);
  }
  engine::AnimatorLayer layer;
  layer.name = "Base";
  engine::AnimatorState idle;
  idle.name = "Idle";
  idle.clip.name = "Idle";
  idle.clip.loop = true;
  engine::AnimatorState tap;
  tap.name = "ButtonTap";
  tap.clip.name = "ButtonTap";
  tap.clip.length = 0.2f;
  engine::AnimationEvent event;
  event.normalizedTime = 0.5f;
  event.function = "OnButtonAnimation";
  event.stringParameter = "ButtonTap";
  tap.clip.events.push_back(event);
  layer.states = {idle, tap};
  controller->layers.push_back(layer);
  return controller;
}

class ButtonControllerTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  engine::GameObject* go = MakeBox(world, "Button", MakeCanvas(world), {0, 0});
  engine::Animator* animator = nullptr;
  ButtonController* button = nullptr;
  int taps = 0;

  // The animator has its controller before the button is added, and the listener counts how often
  // the action runs.
  void SetUp() override {
    animator = go->AddComponent<engine::Animator>();
    animator->SetController(ButtonAnimations());
    button = go->AddComponent<ButtonController>();
    button->OnTap.AddListener([this] { ++taps; });
  }
};

TEST_F(ButtonControllerTest, TheActionRunsAtTheTapAnimationsEventNotAtThePress) {
  world.Step(0.02f);
  button->Tap();
  EXPECT_TRUE(button->used);
  EXPECT_EQ(taps, 0);
  // 15 steps of 0.02 s make 0.3 s, past both the event at 0.1 s and the clip's end at 0.2 s.
  world.Run(15, 0.02f);
  EXPECT_EQ(taps, 1);
}

TEST_F(ButtonControllerTest, ReusableReplaysEachTimeNonReusableOnlyOnce) {
  for (bool reusable : {true, false}) {
    taps = 0;
    // The same button serves both rounds, so the flag left by the reusable round has to be cleared
    // or the second would start as used.
    button->used = false;
    button->isReusable = reusable;
    world.Step(0.02f);
    button->Tap();
    world.Run(15, 0.02f);
    button->Tap();
    world.Run(15, 0.02f);
    EXPECT_EQ(taps, reusable ? 2 : 1) << reusable;
  }
}

TEST_F(ButtonControllerTest, TheTapEventAsksForThePressSound) {
  auto* global = world.CreateObject("Globals")->AddComponent<Global>();
  global->SimpleAudioManager = world.CreateObject("Audio")->AddComponent<SimpleAudioManager>();
  button->OnButtonAnimation("ButtonTap");
  EXPECT_TRUE(world.log().Contains("No such sound: button-press"));  // no clips in this scene
  EXPECT_EQ(taps, 1);
}

TEST_F(ButtonControllerTest, OtherAnimationNamesAreIgnored) {
  button->OnButtonAnimation("ButtonBlink");
  EXPECT_EQ(taps, 0);
  button->OnButtonAnimation("ButtonTap");
  EXPECT_EQ(taps, 1);
}

TEST_F(ButtonControllerTest, EachChangeOfBlinkingFiresItsTriggerOnce) {
  std::vector<std::string> fired;
  // Pending triggers are recorded and then reset by hand, so a trigger seen in a later frame was
  // fired in that frame.
  auto frame = [&](bool blinking) {
    button->enableBlinking = blinking;
    world.Step(0.02f);
    for (const char* trigger : {"BlinkOn", "BlinkOff"}) {
      if (animator->GetBool(trigger)) fired.push_back(trigger);
      animator->ResetTrigger(trigger);
    }
  };
  frame(true);
  frame(false);
  frame(true);
  // Blinking is already on here, so this frame must add nothing.
  frame(true);
  EXPECT_EQ(fired, (std::vector<std::string>{"BlinkOn", "BlinkOff", "BlinkOn"}));
  EXPECT_TRUE(button->blinkingEnabled);
}

}  // namespace
