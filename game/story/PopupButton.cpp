/*
 * Relays a story popup's button to the popup above it: the click and the press animation's event
 * both look the popup up afresh through the parents, so nothing is cached.
 */
#include "game/story/PopupButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/story/PopupController.h"

PopupButton::PopupButton() {
  engine::Operations::Register("OnButtonAnimation", &PopupButton::OnButtonAnimation);
}

void PopupButton::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  // Held as a Ref so that a click arriving after the relay is gone does nothing.
  engine::Ref<PopupButton> self(this);
  clickListener_ = button->onClick.AddListener([self] {
    if (PopupButton* relay = self.get())
      if (PopupController* popup = relay->Popup()) popup->OnButtonPress();
  });
}

void PopupButton::OnDestroy() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.RemoveListener(clickListener_);
}

void PopupButton::OnButtonAnimation(std::string phase) {
  if (PopupController* popup = Popup()) popup->OnButtonAnimation(std::move(phase));
}

// The search starts at the parent, so a button without one gives nullptr, which both callers skip.
PopupController* PopupButton::Popup() const {
  engine::GameObject* parent = gameObject()->parent();
  return parent ? parent->GetComponentInParent<PopupController>(true) : nullptr;
}
