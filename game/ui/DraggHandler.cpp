/*
 * Funnels the four drag callbacks through Raise, so its single check of `disableHandler` covers
 * every phase.
 */
#include "game/ui/DraggHandler.h"

void DraggHandler::Raise(engine::PointerEventData& eventData, DragPhase phase) {
  // Read anew at each phase: enabled in mid-drag, listeners get Drag and End without a Begin.
  if (disableHandler) return;
  onDrag.Invoke(eventData, phase);
}

void DraggHandler::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  Raise(eventData, DragPhase::Initialize);
}

void DraggHandler::OnBeginDrag(engine::PointerEventData& eventData) {
  Raise(eventData, DragPhase::Begin);
}

void DraggHandler::OnDrag(engine::PointerEventData& eventData) {
  Raise(eventData, DragPhase::Drag);
}

void DraggHandler::OnEndDrag(engine::PointerEventData& eventData) {
  Raise(eventData, DragPhase::End);
}
