// LevelBuilder's picture over a building with finished units.

#include "content/scenes/LevelBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/CheckProductionCompletion.h"

namespace {

// The picture floats this far above the model's centre, one face to each side.
constexpr float kIndicatorHeight = 2.5f;
constexpr float kIndicatorSize = 1.0f;
// The two pictures end up 0.02 apart. At the same depth they would fight for the same pixels and
// flicker.
constexpr float kPictureOffset = 0.01f;

}  // namespace

// The indicator is a child of the model and is placed in local space, so it moves with the
// building.
CheckProductionCompletion* LevelBuilder::ProductionIndicator(engine::GameObject* model,
                                                             int buildingID) {
  engine::GameObject* indicator = world_.CreateObject("ProductionIndicator", model);
  indicator->transform()->SetLocalPosition({0.0f, kIndicatorHeight, 0.0f});
  indicator->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
      engine::Bounds({0.0f, 0.0f, 0.0f}, {kIndicatorSize, kIndicatorSize, 0.1f}));
  for (const auto& [name, z] :
       {std::pair{"FrontSprite", kPictureOffset}, std::pair{"BackSprite", -kPictureOffset}}) {
    engine::GameObject* picture = world_.CreateObject<engine::RectTransform>(name, indicator);
    picture->transform()->SetLocalPosition({0.0f, 0.0f, z});
    picture->AddComponent<engine::Image>();
  }
  auto* check = indicator->AddComponent<CheckProductionCompletion>();
  // The id is set only after AddComponent returns, so nothing the component does while being added
  // can rely on it.
  check->buildingID = buildingID;
  return check;
}
