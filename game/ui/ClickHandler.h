// ClickHandler: a pointer relay that turns a click on its object into `onClick`, unless it is
// switched off with `disableHandler` (clicks are then lost, not queued).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

class ClickHandler : public engine::Behaviour, public engine::IPointerClickHandler {
  ENGINE_CLONEABLE(ClickHandler)

 public:
  class ClickEvent : public engine::UIEvent<engine::PointerEventData&> {};

  ClickHandler() = default;

  bool disableHandler = false;
  ClickEvent onClick;

  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  ClickHandler(const ClickHandler& other) = default;
};
