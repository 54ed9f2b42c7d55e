/*
 * Marks the start or end of a scenario and says which kind it is, with ids for the popup and
 * target that go with it. Its two enums each have their own text function.
 */
#pragma once

// A main or extra scenario began or ended.

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct ScenarioEvent {
  enum class Phase : int { Began = 0, Ended = 1 };
  enum class ScenarioType : int { Main = 0, Extra = 1 };

  // Left out, this reads as Began and scenarioType as Main, so the end of an extra scenario has to
  // set both.
  Phase phase{};
  int scenarioID = 0;
  ScenarioType scenarioType{};
  int popupID = 0;
  int targetID = 0;

  static constexpr std::string_view kEventName = "ScenarioEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"phase", &ScenarioEvent::phase},
                           EventField{"scenarioID", &ScenarioEvent::scenarioID},
                           EventField{"scenarioType", &ScenarioEvent::scenarioType},
                           EventField{"popupID", &ScenarioEvent::popupID},
                           EventField{"targetID", &ScenarioEvent::targetID});
  }

  friend constexpr std::string_view EnumText(Phase value) {
    switch (value) {
      case Phase::Began:
        return "Began";
      case Phase::Ended:
        return "Ended";
    }
    return {};
  }

  // Overload resolution picks the function by enum type: value 1 is Extra here but Ended for
  // Phase. The enums are scoped, so neither converts to the other by accident.
  friend constexpr std::string_view EnumText(ScenarioType value) {
    switch (value) {
      case ScenarioType::Main:
        return "Main";
      case ScenarioType::Extra:
        return "Extra";
    }
    return {};
  }
};
