/*
 * Builds the raid results and rating windows in code and registers each builder with the world's
 * resources under its template path. Each builder makes the root first, then a "Background" image
 * and a "Content" panel that holds the working parts, and adds the window's own component last.
 * The link to those components is largely by object name, clip name and animator trigger, so a
 * renamed child or clip has to be changed on both sides. Parts that belong to a later stage, such
 * as the gold stars, the premium prize and "ButtonSend", start inactive.
 */
#include "content/scenes/MetaWindowTemplates.h"

#include "content/scenes/UiPanels.h"

#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/ui/ClickHandler.h"
#include "game/ui/DraggHandler.h"
#include "game/ui/Window.h"
#include "game/windows/RaidCompletedWnd.h"
#include "game/windows/RaidStar.h"
#include "game/windows/RateGameWnd.h"

namespace {

// Length in seconds of one cycle of the looping prize pulse.
constexpr float kPrizePulseTime = 0.8f;

using Ui = UiPanels;

// Idle until the trigger "Bounce", which plays "Bounce" once.
std::shared_ptr<engine::AnimatorController> Bouncing(const char* name) {
  // The clip name given here has to match the transition's target below, because the animator's
  // parts refer to one another by name.
  auto controller = Ui::Clips(name, {"Bounce"}, MetaWindowTemplates::kStarBounceTime);
  engine::AnimatorParameter bounce;
  bounce.name = "Bounce";
  bounce.type = engine::AnimatorParameterType::Trigger;
  controller->parameters.push_back(bounce);
  engine::AnimatorTransition toBounce;
  toBounce.from = "Idle";
  toBounce.to = "Bounce";
  engine::AnimatorCondition onTrigger;
  // The mode If on a trigger parameter means the condition holds once the trigger has been set; no
  // threshold is needed.
  onTrigger.mode = engine::AnimatorConditionMode::If;
  onTrigger.parameter = "Bounce";
  toBounce.conditions.push_back(onTrigger);
  // The assignment replaces the first layer's whole transition list, so the triggered step from
  // "Idle" to "Bounce" is the only one left in it.
  controller->layers.front().transitions = {toBounce};
  return controller;
}

// A star's bounce ends in the event "Activate".
std::shared_ptr<const engine::AnimatorController> StarAnimations() {
  // A fresh controller is made on each call, so adding the event here leaves the rating frame's
  // controller, also made by Bouncing, without it.
  auto controller = Bouncing("RaidStar");
  engine::AnimationEvent lit;
  // Normalized time runs from 0 to 1 over the clip, so 1 is its end: with kStarBounceTime at 0.4,
  // the event falls 0.4 seconds into the bounce at normal speed.
  lit.normalizedTime = 1.0f;
  lit.function = "Activate";
  // The event goes to the last state of the first layer, which must therefore be "Bounce". A clip
  // added after it in Bouncing would receive the event instead.
  controller->layers.front().states.back().clip.events.push_back(lit);
  return controller;
}

// A prize that pulses, on its own, once it is revealed.
engine::GameObject* Prize(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vector2 at) {
  engine::GameObject* prize = Ui::Panel(world, name, parent, {260.0f, 140.0f}, at);
  prize->AddComponent<engine::Image>();
  auto* pulse = prize->AddComponent<engine::Animation>();
  engine::AnimationClip clip;
  clip.name = "PrizePulse";
  clip.length = kPrizePulseTime;
  // The pulse repeats until something stops it; the clip has no end of its own.
  clip.loop = true;
  pulse->AddClip(clip);
  // The default clip is set but not started, since automatic play is switched off below. Otherwise
  // a prize would pulse as soon as it became active.
  pulse->clip = "PrizePulse";
  pulse->playAutomatically = false;
  return prize;
}

// The totals in a column on the left, the stars across the top, the prizes
// below them; "PrizesSection" covers the prizes and takes the tap.
engine::GameObject* BuildRaidResults(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Ui::Panel(world, "RaidCompletedWnd", parent, {1200.0f, 800.0f});
  root->AddComponent<engine::CanvasGroup>();
  Ui::Panel(world, "Background", root, {1200.0f, 800.0f})->AddComponent<engine::Image>();
  engine::GameObject* content = Ui::Panel(world, "Content", root, {1200.0f, 800.0f});
  content->AddComponent<engine::CanvasGroup>();
  Ui::Label(world, "KillsValueDigits", content, {200.0f, 60.0f}, {-400.0f, 200.0f});
  Ui::Label(world, "HPValueDigits", content, {200.0f, 60.0f}, {-400.0f, 100.0f});
  Ui::Label(world, "TimeValueDigits", content, {200.0f, 60.0f}, {-400.0f, 0.0f});
  for (int i = 1; i <= 5; ++i) {
    // Stars stand 120 units apart and are 100 wide, which leaves gaps of 20: "Star1" is at x =
    // -300 + 120 = -180 and "Star5" at -300 + 600 = 300.
    engine::GameObject* star =
        Ui::Panel(world, "Star" + std::to_string(i), content, {100.0f, 100.0f},
                  {-300.0f + 120.0f * static_cast<float>(i), 250.0f});
    star->AddComponent<engine::Image>();
    engine::GameObject* gold = Ui::Panel(world, "GoldStar", star, {100.0f, 100.0f});
    gold->AddComponent<engine::Image>();
    // The gold face lies exactly over the plain star's image, so switching this one object on is
    // enough to make the star look lit.
    gold->SetActive(false);
    star->AddComponent<engine::Animator>()->SetController(StarAnimations());
    star->AddComponent<RaidStar>();
  }
  engine::GameObject* section =
      Ui::Panel(world, "PrizesSection", content, {900.0f, 200.0f}, {150.0f, -150.0f});
  section->AddComponent<engine::Image>();
  // The section starts with its click handler disabled, so a tap has no effect through it until
  // the flag is cleared.
  section->AddComponent<ClickHandler>()->disableHandler = true;
  Ui::Label(world, "XPPrizeValue", Prize(world, "XPPrize", section, {-300.0f, 0.0f}),
            {200.0f, 60.0f});
  Ui::Label(world, "MoneyPrizeValue", Prize(world, "MoneyPrize", section, {0.0f, 0.0f}),
            {200.0f, 60.0f});
  Ui::Panel(world, "Plus", section, {60.0f, 60.0f}, {-150.0f, 0.0f})->AddComponent<engine::Image>();
  engine::GameObject* premium = Prize(world, "PremMoneyPrize", section, {300.0f, 0.0f});
  // Both variants fill the same rectangle and both hold a label called "MonyePrizeValue". A lookup
  // has to go through the block's name first, and the spelling is part of the name to look up.
  for (const char* block : {"PremMoneyPrizeDef", "PremMoneyPrizeActive"})
    Ui::Label(world, "MonyePrizeValue", Ui::Panel(world, block, premium, {260.0f, 140.0f}),
              {200.0f, 60.0f});
  // The premium prize is off by default, so a raid without one needs no extra step to hide it.
  premium->SetActive(false);
  // The component comes after the whole tree, so that every child it may look up by name already
  // exists.
  root->AddComponent<RaidCompletedWnd>();
  return root;
}

// The rating slider over the dial, the problem list in its place once rated,
// and the two buttons at the bottom; "ButtonSend" waits switched off.
engine::GameObject* BuildRateGame(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Ui::Panel(world, "RateGameWnd", parent, {1000.0f, 700.0f});
  root->AddComponent<engine::CanvasGroup>();
  Ui::Panel(world, "Background", root, {1000.0f, 700.0f})->AddComponent<engine::Image>();
  engine::GameObject* content = Ui::Panel(world, "Content", root, {1000.0f, 700.0f});
  content->AddComponent<engine::CanvasGroup>();
  Ui::Label(world, "Title", content, {800.0f, 80.0f}, {0.0f, 280.0f});
  Ui::Picture(world, "Digits", content, {300.0f, 300.0f}, {0.0f, 80.0f});
  engine::GameObject* frame = Ui::Picture(world, "Frame", content, {320.0f, 320.0f}, {0.0f, 80.0f});
  // The frame uses the plain bounce, with the same trigger and length as a star but no event at
  // its end.
  frame->AddComponent<engine::Animator>()->SetController(Bouncing("RateFrame"));
  engine::GameObject* slider =
      Ui::Picture(world, "Slider", content, {960.0f, 60.0f}, {0.0f, -130.0f});
  engine::GameObject* handle = Ui::Panel(world, "SliderHandle", slider, {100.0f, 100.0f});
  handle->AddComponent<engine::Image>();
  handle->AddComponent<DraggHandler>();
  engine::GameObject* list =
      Ui::Panel(world, "ProblemsList", content, {900.0f, 450.0f}, {0.0f, 20.0f});
  auto* group = list->AddComponent<engine::CanvasGroup>();
  // The list spans y from -205 to 245 and so overlaps the slider at -130, which was created before
  // it. Transparency alone would still let the list catch the pointer; with raycasts off as well,
  // the handle underneath can be dragged.
  group->SetAlpha(0.0f);
  group->SetBlocksRaycasts(false);
  for (int i = 1; i <= RateGameWnd::kProblems; ++i) {
    // Rows are 80 high at a step of 90, so 10 units stay free between them: the first is at y =
    // 200 and the fifth at 200 - 360 = -160. The callback passed here is empty.
    engine::GameObject* item =
        Ui::Button(world, "ProblemItem" + std::to_string(i), list, {900.0f, 80.0f},
                   {0.0f, 200.0f - 90.0f * static_cast<float>(i - 1)}, [] {});
    Ui::Picture(world, "ProblemTick", item, {60.0f, 60.0f}, {-400.0f, 0.0f})->SetActive(false);
    Ui::Label(world, "ProblemText", item, {760.0f, 70.0f}, {40.0f, 0.0f});
  }
  // Both buttons get the same rectangle, so just one of them should be active at a time.
  for (const char* name : {"ButtonRate", "ButtonSend"}) {
    engine::GameObject* button =
        Ui::Button(world, name, content, {320.0f, 100.0f}, {0.0f, -270.0f}, [] {});
    Ui::Label(world, "ButtonText", button, {300.0f, 80.0f});
  }
  // Find goes by name among the content's children, so this must follow the loop that creates the
  // button; its result is used without a null check.
  content->transform()->Find("ButtonSend")->gameObject()->SetActive(false);
  root->AddComponent<Window>();
  auto* rate = root->AddComponent<RateGameWnd>();
  rate->defaultRate = 3;
  // Both arrays are indexed by the rating itself, and entry 0 only fills the place before rating
  // 1. The default rating 3 gives handle x = 0, where the handle is built, and a dial angle of
  // 144. At rating 5 the handle's right edge is at 430 + 50 = 480, exactly the end of the 960-wide
  // slider.
  rate->handlePoses = {0.0f, -430.0f, -215.0f, 0.0f, 215.0f, 430.0f};
  rate->digitsRotation = {0.0f, 0.0f, 72.0f, 144.0f, 216.0f, 288.0f};
  return root;
}

}  // namespace

void RegisterMetaWindowTemplates(engine::World& world) {
  // The functions are passed as they are, so their signature (world and parent in, root object
  // out) has to stay what RegisterTemplate accepts.
  world.resources().RegisterTemplate(MetaWindowTemplates::kRaidResults, BuildRaidResults);
  world.resources().RegisterTemplate(MetaWindowTemplates::kRateGame, BuildRateGame);
}
