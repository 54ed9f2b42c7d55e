/*
 * Small building blocks for interface trees: Panel makes a sized and placed object, and Label,
 * Picture and Button each add their components to one. Clips makes an animator controller to go
 * with them, with an idle state and a set of named one-clip states.
 */
#include "content/scenes/UiPanels.h"

#include <utility>

#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"

engine::GameObject* UiPanels::Panel(engine::World& world, const std::string& name,
                                    engine::GameObject* parent, engine::Vector2 size,
                                    engine::Vector2 at) {
  // Asking for a RectTransform at creation is what makes the cast below valid.
  engine::GameObject* go = world.CreateObject<engine::RectTransform>(name, parent);
  auto* rect = static_cast<engine::RectTransform*>(go->transform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return go;
}

engine::GameObject* UiPanels::Label(engine::World& world, const std::string& name,
                                    engine::GameObject* parent, engine::Vector2 size,
                                    engine::Vector2 at) {
  engine::GameObject* go = Panel(world, name, parent, size, at);
  // Labels and pictures ignore the pointer, so one lying over a button doesn't swallow its clicks.
  go->AddComponent<engine::Text>()->SetRaycastTarget(false);
  return go;
}

engine::GameObject* UiPanels::Picture(engine::World& world, const std::string& name,
                                      engine::GameObject* parent, engine::Vector2 size,
                                      engine::Vector2 at) {
  engine::GameObject* go = Panel(world, name, parent, size, at);
  go->AddComponent<engine::Image>()->SetRaycastTarget(false);
  return go;
}

engine::GameObject* UiPanels::Button(engine::World& world, const std::string& name,
                                     engine::GameObject* parent, engine::Vector2 size,
                                     engine::Vector2 at, std::function<void()> press) {
  engine::GameObject* go = Panel(world, name, parent, size, at);
  // The Image keeps its raycast setting, unlike Picture's, because it is the area that the pointer
  // hits.
  go->AddComponent<engine::Image>();
  // `press` is taken by value and moved into the listener, so it must own or outlive whatever it
  // refers to.
  go->AddComponent<engine::Button>()->onClick.AddListener(std::move(press));
  return go;
}

// The controller gets no parameters or transitions: a state is reached by playing it by name, and
// nothing returns to "Idle" by itself. `length` applies to all the named states; "Idle" has its
// own.
std::shared_ptr<engine::AnimatorController> UiPanels::Clips(
    const std::string& name, std::initializer_list<const char*> states, float length) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Idle";
  engine::AnimatorState idle;
  idle.name = idle.clip.name = "Idle";
  idle.clip.length = 1.0f;
  idle.clip.loop = true;
  layer.states.push_back(idle);
  for (const char* state : states) {
    engine::AnimatorState played;
    played.name = played.clip.name = state;
    played.clip.length = length;
    layer.states.push_back(played);
  }
  controller->layers.push_back(std::move(layer));
  return controller;
}
