#pragma once

// A shot or blow was made (raisers set `status`).

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct UseWeaponEvent {
  bool status = false;

  static constexpr std::string_view kEventName = "UseWeaponEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"status", &UseWeaponEvent::status});
  }
};
