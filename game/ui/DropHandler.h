// DropHandler: a pointer relay that raises `onDrop` when something dragged is released over its
// object, unless `disableHandler` is set.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

class DropHandler : public engine::Behaviour, public engine::IDropHandler {
  ENGINE_CLONEABLE(DropHandler)

 public:
  class DropEvent : public engine::UIEvent<engine::PointerEventData&> {};

  DropHandler() = default;

  bool disableHandler = false;
  DropEvent onDrop;

  void OnDrop(engine::PointerEventData& eventData) override;

 protected:
  DropHandler(const DropHandler& other) = default;
};
