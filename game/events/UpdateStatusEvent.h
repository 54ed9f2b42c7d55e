#pragma once

// A general notice named by the text key `type` ("Profile", "Inventory",
// "clipChange", "energyChanged", "iWantToSleep", "gotoBed", ...).

#include <string>
#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct UpdateStatusEvent {
  std::string type{};
  int number = 0;
  std::string text = "";
  bool status = true;

  static constexpr std::string_view kEventName = "UpdateStatusEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"type", &UpdateStatusEvent::type},
                           EventField{"number", &UpdateStatusEvent::number},
                           EventField{"text", &UpdateStatusEvent::text},
                           EventField{"status", &UpdateStatusEvent::status});
  }
};
