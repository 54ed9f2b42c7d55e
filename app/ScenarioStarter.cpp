/*
 * Answers the first Ready hero event with one main-scenario event on the same bus, raised through
 * a delayed Invoke.
 */
#include "ScenarioStarter.h"

#include "engine/core/World.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/events/EventsServer.h"
#include "game/events/ScenarioEvent.h"

bool ScenarioStarter::Listen() {
  EventsServer* bus = G::O ? G::O->EventsServer.get() : nullptr;
  if (!bus) return false;
  bus->AddListener(this, &ScenarioStarter::OnHeroEvent);
  return true;
}

void ScenarioStarter::OnHeroEvent(HeroEvent& ev) {
  if (ev.status != HeroEvent::Status::Ready || raised_) return;
  // Set when the raise is scheduled, not when it happens, so another Ready within the delay
  // schedules nothing more.
  raised_ = true;
  Invoke("begin scenario", kDelay, [this] {
    world().log().Info("begin scenario: " + std::to_string(scenarioID));
    // Looked up again at the time of the raise, since the bus found by Listen need not still be
    // there.
    if (EventsServer* bus = G::O ? G::O->EventsServer.get() : nullptr)
      bus->Invoke(ScenarioEvent{.phase = ScenarioEvent::Phase::Began,
                                .scenarioID = scenarioID,
                                .scenarioType = ScenarioEvent::ScenarioType::Main,
                                .popupID = 0,
                                .targetID = 0});
  });
}
