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
#include "game/windows/RaidCompletedWnd.h"
#include "game/windows/RaidStar.h"

namespace {

constexpr float kPrizePulseTime = 0.8f;

using Ui = UiPanels;

// Idle until the trigger "Bounce"; the bounce ends in the event "Activate".
std::shared_ptr<const engine::AnimatorController> StarAnimations() {
  auto controller = Ui::Clips("RaidStar", {"Bounce"}, MetaWindowTemplates::kStarBounceTime);
  engine::AnimatorParameter bounce;
  bounce.name = "Bounce";
  bounce.type = engine::AnimatorParameterType::Trigger;
  controller->parameters.push_back(bounce);
  engine::AnimatorLayer& layer = controller->layers.front();
  engine::AnimationEvent lit;
  lit.normalizedTime = 1.0f;
  lit.function = "Activate";
  layer.states.back().clip.events.push_back(lit);
  engine::AnimatorTransition toBounce;
  toBounce.from = "Idle";
  toBounce.to = "Bounce";
  engine::AnimatorCondition onTrigger;
  onTrigger.mode = engine::AnimatorConditionMode::If;
  onTrigger.parameter = "Bounce";
  toBounce.conditions.push_back(onTrigger);
  layer.transitions = {toBounce};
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
  clip.loop = true;
  pulse->AddClip(clip);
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
    engine::GameObject* star =
        Ui::Panel(world, "Star" + std::to_string(i), content, {100.0f, 100.0f},
                  {-300.0f + 120.0f * static_cast<float>(i), 250.0f});
    star->AddComponent<engine::Image>();
    engine::GameObject* gold = Ui::Panel(world, "GoldStar", star, {100.0f, 100.0f});
    gold->AddComponent<engine::Image>();
    gold->SetActive(false);
    star->AddComponent<engine::Animator>()->SetController(StarAnimations());
    star->AddComponent<RaidStar>();
  }
  engine::GameObject* section =
      Ui::Panel(world, "PrizesSection", content, {900.0f, 200.0f}, {150.0f, -150.0f});
  section->AddComponent<engine::Image>();
  section->AddComponent<ClickHandler>()->disableHandler = true;
  Ui::Label(world, "XPPrizeValue", Prize(world, "XPPrize", section, {-300.0f, 0.0f}),
            {200.0f, 60.0f});
  Ui::Label(world, "MoneyPrizeValue", Prize(world, "MoneyPrize", section, {0.0f, 0.0f}),
            {200.0f, 60.0f});
  Ui::Panel(world, "Plus", section, {60.0f, 60.0f}, {-150.0f, 0.0f})->AddComponent<engine::Image>();
  engine::GameObject* premium = Prize(world, "PremMoneyPrize", section, {300.0f, 0.0f});
  for (const char* block : {"PremMoneyPrizeDef", "PremMoneyPrizeActive"})
    Ui::Label(world, "MonyePrizeValue", Ui::Panel(world, block, premium, {260.0f, 140.0f}),
              {200.0f, 60.0f});
  premium->SetActive(false);
  root->AddComponent<RaidCompletedWnd>();
  return root;
}

}  // namespace

void RegisterMetaWindowTemplates(engine::World& world) {
  world.resources().RegisterTemplate(MetaWindowTemplates::kRaidResults, BuildRaidResults);
}
