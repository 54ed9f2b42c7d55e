#pragma once

// The bus's host of UseWeaponEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/core/EventHost.h"
#include "game/core/UseWeaponEvent.h"

class UseWeaponEventHost : public EventHost<UseWeaponEvent> {
 public:
  explicit UseWeaponEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
