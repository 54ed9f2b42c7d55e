// DraggHandler: a pointer relay that turns the steps of a drag on its object into `onDrag` with
// the phase: Initialize when a drag may follow (at the press), Begin when it starts, Drag at
// each movement, End when it ends. While `disableHandler` is set nothing is raised, not even
// the End of a drag that began before.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

class DraggHandler : public engine::Behaviour,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  ENGINE_CLONEABLE(DraggHandler)

 public:
  enum class DragPhase { Initialize = 0, Begin = 1, Drag = 2, End = 3 };
  class DragEvent : public engine::UIEvent<engine::PointerEventData&, DragPhase> {};

  DraggHandler() = default;

  bool disableHandler = false;
  DragEvent onDrag;

  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  DraggHandler(const DraggHandler& other) = default;

 private:
  void Raise(engine::PointerEventData& eventData, DragPhase phase);
};
