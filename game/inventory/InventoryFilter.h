#pragma once

// InventoryFilter: one filter tab of a backpack window. The window picks the
// tab's sprites and the place it slides to when it redraws with a filter
// (1158 for the chosen tab, 1128 for the others); the tab slides there by
// itself.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class InventoryFilter : public engine::Behaviour {
  ENGINE_CLONEABLE(InventoryFilter)

 public:
  InventoryFilter() = default;

  // The tab in its two states.
  std::shared_ptr<engine::Sprite> selectedIcon;
  std::shared_ptr<engine::Sprite> unselectedIcon;
  std::shared_ptr<engine::Sprite> selectedButton;
  std::shared_ptr<engine::Sprite> unselectedButton;
  // The tab's icon.
  engine::Ref<engine::GameObject> iconObject;
  // The item colore_type the tab shows; 0: every item.
  int filterColore = 0;
  // Local horizontal position the tab slides to; 0: no sliding.
  int targetX = 0;
  // Smoothing state.
  engine::Vector3 buttonVelocity{0.0f, 0.0f, 0.0f};
  float smoothTime = 0.05f;

  void Update() override;

 protected:
  InventoryFilter(const InventoryFilter& other) = default;
};
