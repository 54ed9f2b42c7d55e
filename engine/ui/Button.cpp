/*
 * Funnels pointer clicks and direct presses through one check, so onClick is raised only while the
 * button and its canvas groups allow it.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Button::~Button() = default;

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
  Press();
}

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
