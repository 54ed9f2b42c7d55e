// Button: raises `onClick` when it is clicked (pressed and released over it without a drag)
// while it is interactable and no canvas group above it forbids interaction. The pointer finds
// a button through a graphic on its object or below it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Behaviour, public IPointerClickHandler {
  ENGINE_CLONEABLE(Button)

 public:
  Button() = default;
  ~Button() override;

  UIEvent<> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Interactable, active and enabled, and allowed by every canvas group above.
  bool IsInteractable() const;

  void OnPointerClick(PointerEventData& eventData) override;
  // What a click does, for code and tests that press the button without a pointer.
  void Press();

 protected:
  Button(const Button& other) = default;

 private:
  bool interactable_ = true;
};

}  // namespace engine
