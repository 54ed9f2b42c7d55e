/*
 * Passes clicks on to the listeners of `onClick` while the handler is enabled.
 */
#include "game/ui/ClickHandler.h"

void ClickHandler::OnPointerClick(engine::PointerEventData& eventData) {
  if (disableHandler) return;
  onClick.Invoke(eventData);
}
