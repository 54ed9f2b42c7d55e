#pragma once

// The bus's host of EnemyHPEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EnemyHPEvent.h"
#include "game/events/EventHost.h"

class EnemyHPEventHost : public EventHost<EnemyHPEvent> {
 public:
  explicit EnemyHPEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
