#pragma once

// PopupButton: the button of the story popup template. It hands the button's
// click to the popup above it (PopupController::OnButtonPress) and, since the
// button's own animator calls its animation event on the button's object,
// forwards that event (OnButtonAnimation) to the popup as well.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIEvent.h"

class PopupController;

class PopupButton : public engine::Behaviour {
 public:
  PopupButton();

  // Listens to the engine::Button on this object.
  void Awake() override;
  void OnDestroy() override;

  // The press animation's event, called by name on this object.
  void OnButtonAnimation(std::string phase);

 private:
  PopupController* Popup() const;

  engine::UIEvent<>::ListenerId clickListener_ = 0;
};
