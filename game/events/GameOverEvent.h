/*
 * Tells listeners which restart the player picked, as one status that the trace can print as a
 * word.
 */
#pragma once

// The restart option chosen in the game-over window.

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct GameOverEvent {
  enum class Status : int { Restart = 0, RestartWithAmmo = 1 };

  // Value-initialised to 0, so an event raised without a status means Restart.
  Status status{};

  static constexpr std::string_view kEventName = "GameOverEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"status", &GameOverEvent::status});
  }

  friend constexpr std::string_view EnumText(Status value) {
    switch (value) {
      case Status::Restart:
        return "Restart";
      case Status::RestartWithAmmo:
        return "RestartWithAmmo";
    }
    return {};
  }
};
