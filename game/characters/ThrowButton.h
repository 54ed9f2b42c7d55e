#pragma once

// ThrowButton: the HUD button that opens and closes the inventory window,
// which it takes from the window router at start. Its Button's click calls
// Throw().

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"

namespace engine {
class ThirdPersonController;
}

class ThrowButton : public MegaBehavior {
 public:
  // The inventory window, from the router on "Windows".
  engine::Ref<engine::GameObject> invWindow;
  // Never set.
  engine::Ref<engine::ThirdPersonController> cc;

  void Start() override;
  // The inventory window becomes active when it is inactive, and the
  // reverse. Without a window it logs and does nothing.
  void Throw();
};
