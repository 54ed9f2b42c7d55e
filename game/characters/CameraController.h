#pragma once

// CameraController: a free camera that glides between preset views. The
// number keys pick a view ("1" to "9" the views 0 to 8, "0" the view 9; a key
// without a view does nothing); late in each frame the camera moves toward
// the current view by the fraction frame time x `transitionSpeed` (at most
// all the way), each angle the shortest way round.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/MegaBehavior.h"

class CameraController : public MegaBehavior {
 public:
  std::vector<engine::Ref<engine::Transform>> views;
  float transitionSpeed = 1;
  engine::Ref<engine::Transform> currentView;
  bool isEnabled = true;

  void changeView(int viewId);

 protected:
  void Update() override;
  void LateUpdate() override;
};
