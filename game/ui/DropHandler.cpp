/*
 * Passes drops on to the listeners of `onDrop` while the handler is enabled.
 */
#include "game/ui/DropHandler.h"

void DropHandler::OnDrop(engine::PointerEventData& eventData) {
  if (disableHandler) return;
  onDrop.Invoke(eventData);
}
