#pragma once

// The bus's host of UseWeaponEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/UseWeaponEvent.h"

class UseWeaponEventHost : public EventHost<UseWeaponEvent> {
 public:
  explicit UseWeaponEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
