/*
 * Keeps no swipe state of its own: the flags of the EventsProcessor tell whether a swipe is
 * running, and together with the pointer they pick the start, detect or end call. The tram is
 * asked first, so during its ride the gun gets no calls.
 */
#include "game/levels/ScreenSwipe.h"

#include "engine/input/Input.h"
#include "game/levels/EventsProcessor.h"

void ScreenSwipe::Update() {
  EventsProcessor* games = eventsProcessor.get();
  if (!games) return;
  const bool held = engine::Input::Of(world()).PrimaryPointerHeld();
  if (games->isTramActive) {
    if (held) {
      if (!games->isTramSwipeActive) games->TramSwipeStarted();
      games->TramSwipeDetected();
    } else if (games->isTramSwipeActive) {
      games->TramSwipeEnded();
    }
  } else if (games->machinegunObject) {
    if (held) {
      if (!games->isMachinegunSwipeActive) games->HorizontalSwipeStarted();
      games->HorizontalSwipeDetected();
    } else if (games->isMachinegunSwipeActive) {
      games->HorizontalSwipeEnded();
    }
  }
}
