#pragma once

// ScenarioStarter: the runner's `--begin-scenario N`. One second after the
// player's HeroEvent Ready it raises ScenarioEvent {Began, Main, N, popup 0,
// target 0}, as the story engine raises it when it starts a scenario, but
// without the scenario's popup or routes, so that a staged scene bound to a
// scenario can be played from the command line. Once per run; it lives on a
// kept object, so a scene change does not end it.

#include "engine/core/Behaviour.h"
#include "game/events/HeroEvent.h"

class ScenarioStarter : public engine::Behaviour {
 public:
  static constexpr float kDelay = 1.0f;

  int scenarioID = 0;

  // Listens on the game's event bus; false when there is none.
  bool Listen();
  void OnHeroEvent(HeroEvent& ev);

 private:
  bool raised_ = false;
};
