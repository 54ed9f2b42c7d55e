#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

// Plays the button sound when the pointer goes down on its interface element.
class ButtonClickSound : public engine::Behaviour, public engine::IPointerDownHandler {
  ENGINE_CLONEABLE(ButtonClickSound)

 public:
  ButtonClickSound() = default;
  ButtonClickSound(const ButtonClickSound&) = default;

  void OnPointerDown(engine::PointerEventData& eventData) override;
};
