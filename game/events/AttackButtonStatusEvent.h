/*
 * Carries one status to the listeners, along with the field list and value names that describe it
 * as text.
 */
#pragma once

// What the attack button offers: attack, or search what is in reach.

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct AttackButtonStatusEvent {
  enum class Status : int { Attack = 0, Search = 1 };

  // Value-initialised to 0, which is Attack.
  Status status{};

  static constexpr std::string_view kEventName = "AttackButtonStatusEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"status", &AttackButtonStatusEvent::status});
  }

  friend constexpr std::string_view EnumText(Status value) {
    switch (value) {
      case Status::Attack:
        return "Attack";
      case Status::Search:
        return "Search";
    }
    // Reached only by a value outside the enumerators, such as 2 cast to Status.
    return {};
  }
};
