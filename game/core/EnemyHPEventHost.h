#pragma once

// The bus's host of EnemyHPEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/core/EnemyHPEvent.h"
#include "game/core/EventHost.h"

class EnemyHPEventHost : public EventHost<EnemyHPEvent> {
 public:
  explicit EnemyHPEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
