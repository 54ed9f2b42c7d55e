// The loading screen shown between scenes: a full-screen canvas with the
// story pictures, the progress bar, the tip line, the version line and the
// credit line, driven by LoadingSceneAgent.

#include "content/scenes/GameScenes.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/scenes/LoadingSceneAgent.h"

namespace {

// The shipped story pictures, one per LoaderMain text.
constexpr int kPictures = 2;

// The object is created with a RectTransform, which is what makes the unchecked cast below valid.
// A null parent gives a root, as for the canvas.
engine::GameObject* Panel(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vector2 size) {
  engine::GameObject* go = world.CreateObject<engine::RectTransform>(name, parent);
  static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta(size);
  return go;
}

engine::GameObject* Label(engine::World& world, const std::string& name,
                          engine::GameObject* parent) {
  engine::GameObject* go = Panel(world, name, parent, {900.0f, 60.0f});
  go->AddComponent<engine::RichText>();
  return go;
}

}  // namespace

// Builds the tree from the root down, since each part needs its parent, and adds the agent once
// everything it refers to exists.
void BuildLoadingScene(engine::World& world, engine::Scene& scene) {
  (void)scene;
  engine::GameObject* root = Panel(world, "LoadingCanvas", nullptr, {1080.0f, 1920.0f});
  root->AddComponent<engine::Canvas>();

  engine::GameObject* content = Panel(world, "Content", root, {1080.0f, 1920.0f});
  content->AddComponent<engine::CanvasGroup>();

  std::vector<engine::Ref<engine::GameObject>> screens;
  for (int i = 0; i < kPictures; ++i) {
    engine::GameObject* screen =
        Panel(world, "Screen" + std::to_string(i), content, {1080.0f, 1920.0f});
    screen->AddComponent<engine::Image>();
    Label(world, "CommentText", screen);
    // Screen0 and Screen1 both fill the canvas, so they start hidden; otherwise the later one
    // would cover the first.
    screen->SetActive(false);
    screens.emplace_back(screen);
  }

  engine::GameObject* bar = Panel(world, "LoadingBar", content, {620.0f, 40.0f});
  engine::GameObject* fill = Panel(world, "BarFill", bar, {620.0f, 40.0f});
  fill->AddComponent<engine::Image>();
  // The fill starts a whole kBarWidth to the left, which stands for no progress. At local x 0 it
  // would cover the bar exactly, as both are 620 by 40.
  fill->transform()->SetLocalPosition({-LoadingSceneAgent::kBarWidth, 0.0f, 0.0f});
  Label(world, "BarText", bar);

  engine::GameObject* item = Panel(world, "LoadingItem", content, {900.0f, 80.0f});
  item->AddComponent<engine::Image>();
  Label(world, "ItemText", item);

  Label(world, "VersionText", content);
  Label(world, "MadeInText", content);

  // The agent gets the bar, the item and the screens as references. The text labels are not handed
  // over, so their object names should be kept when the layout changes.
  auto* agent = root->AddComponent<LoadingSceneAgent>();
  agent->incidentDaysAgo = -3;
  agent->loadingBar = bar;
  agent->loadingItem = item;
  agent->screens = screens;
}
