#include "content/scenes/UiPanels.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"

engine::GameObject* UiPanels::Panel(engine::World& world, const std::string& name,
                                    engine::GameObject* parent, engine::Vector2 size,
                                    engine::Vector2 at) {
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
  go->AddComponent<engine::Image>();
  go->AddComponent<engine::Button>()->onClick.AddListener(std::move(press));
  return go;
}
