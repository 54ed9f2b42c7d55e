#pragma once

// ScreenSwipe: turns the pointer into the swipe calls of the staged scenes'
// touch games, once a frame while its object is active. "Held" is the primary
// pointer button, a touch counting as it. While the tram ride runs the pointer
// drives the tram's handle; otherwise, when the scene has a machine gun, it
// aims and fires the gun. The machine-gun game shows and hides this object; the
// tram ride needs it active from the start.

#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"

class EventsProcessor;

class ScreenSwipe : public MegaBehavior {
 public:
  // The staged scenes of this scene (editor-set).
  engine::Ref<EventsProcessor> eventsProcessor;

 protected:
  void Update() override;
};
