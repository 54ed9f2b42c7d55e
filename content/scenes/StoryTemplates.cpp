#include "content/scenes/StoryTemplates.h"

#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/story/PopupButton.h"
#include "game/story/PopupController.h"
#include "game/windows/RaidCompletedWnd.h"

namespace {

// The popup's animations: it opens and closes in 0.3 s, the button's press
// takes 0.2 s; the closing and the press end in their "ended" events.
constexpr float kOpenTime = 0.3f;
constexpr float kCloseTime = 0.3f;
constexpr float kPressTime = 0.2f;
// The task icon's own animation while it flies to the corner.
constexpr float kIconFlyTime = 0.6f;

engine::GameObject* Panel(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vector2 size, engine::Vector2 at = {0.0f, 0.0f}) {
  engine::GameObject* go = world.CreateObject<engine::RectTransform>(name, parent);
  auto* rect = static_cast<engine::RectTransform*>(go->transform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return go;
}

engine::AnimatorState State(const std::string& name, float length, bool loop,
                            const char* endEvent = nullptr) {
  engine::AnimatorState state;
  state.name = name;
  state.clip.name = name;
  state.clip.length = length;
  state.clip.loop = loop;
  if (endEvent) {
    engine::AnimationEvent ended;
    ended.normalizedTime = 1.0f;
    ended.function = endEvent;
    ended.stringParameter = "ended";
    state.clip.events.push_back(ended);
  }
  return state;
}

engine::AnimatorTransition OnFlag(const std::string& from, const std::string& to,
                                  const std::string& flag) {
  engine::AnimatorTransition transition;
  transition.from = from;
  transition.to = to;
  engine::AnimatorCondition condition;
  condition.mode = engine::AnimatorConditionMode::If;
  condition.parameter = flag;
  transition.conditions.push_back(condition);
  return transition;
}

// Hidden until "IsReady", open until "IsUsed", then the closing clip.
std::shared_ptr<const engine::AnimatorController> PopupAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "StoryPopup";
  for (const char* flag : {"IsReady", "IsUsed"}) {
    engine::AnimatorParameter parameter;
    parameter.name = flag;
    parameter.type = engine::AnimatorParameterType::Bool;
    controller->parameters.push_back(parameter);
  }
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Hidden";
  layer.states = {State("Hidden", 1.0f, true), State("Open", kOpenTime, false),
                  State("Close", kCloseTime, false, "OnAnimationClose")};
  layer.transitions = {OnFlag("Hidden", "Open", "IsReady"), OnFlag("Open", "Close", "IsUsed")};
  controller->layers.push_back(std::move(layer));
  return controller;
}

std::shared_ptr<const engine::AnimatorController> ButtonAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "StoryPopupButton";
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Idle";
  layer.states = {State("Idle", 1.0f, true),
                  State("ButtonPress", kPressTime, false, "OnButtonAnimation")};
  controller->layers.push_back(std::move(layer));
  return controller;
}

// The popup stands in the middle of its canvas: the picture on the left, the
// text and the task line on the right, the button below.
engine::GameObject* BuildPopup(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Panel(world, "StoryPopup", parent, {1000.0f, 720.0f}, {0.0f, 60.0f});
  root->AddComponent<engine::Animator>()->SetController(PopupAnimations());
  root->AddComponent<PopupController>();
  Panel(world, "Background", root, {1000.0f, 720.0f})->AddComponent<engine::Image>();
  Panel(world, "AvatarIcon", root, {260.0f, 260.0f}, {-330.0f, 90.0f})
      ->AddComponent<engine::Image>();
  Panel(world, "MainText", root, {600.0f, 280.0f}, {150.0f, 120.0f})
      ->AddComponent<engine::RichText>();
  engine::GameObject* task = Panel(world, "Task", root, {600.0f, 90.0f}, {150.0f, -90.0f});
  engine::GameObject* icon = Panel(world, "TaskIcon", task, {72.0f, 72.0f});
  icon->AddComponent<engine::Image>();
  auto* fly = icon->AddComponent<engine::Animation>();
  fly->AddClip(State("TaskIconFly", kIconFlyTime, false).clip);
  fly->clip = "TaskIconFly";
  fly->playAutomatically = false;
  Panel(world, "TaskText", task, {520.0f, 90.0f})->AddComponent<engine::RichText>();
  engine::GameObject* button = Panel(world, "Button", root, {360.0f, 110.0f}, {0.0f, -260.0f});
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>();
  button->AddComponent<engine::Animator>()->SetController(ButtonAnimations());
  button->AddComponent<PopupButton>();
  return root;
}

engine::GameObject* BuildRaidResults(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Panel(world, "RaidCompletedWnd", parent, {1200.0f, 800.0f});
  Panel(world, "Background", root, {1200.0f, 800.0f})->AddComponent<engine::Image>();
  Panel(world, "Content", root, {1200.0f, 800.0f})->AddComponent<engine::CanvasGroup>();
  root->AddComponent<RaidCompletedWnd>();
  return root;
}

}  // namespace

void RegisterStoryTemplates(engine::World& world) {
  world.resources().RegisterTemplate(StoryTemplatePaths::kPopup, BuildPopup);
  world.resources().RegisterTemplate(StoryTemplatePaths::kRaidResults, BuildRaidResults);
}
