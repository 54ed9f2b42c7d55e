#pragma once

// A creature was hit: its health in percent of its dictionary health.

#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct EnemyHPEvent {
  float hpPerc = 0.0f;
  int enemyId = 0;
  bool isCharacterID = false;

  static constexpr std::string_view kEventName = "EnemyHPEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"hpPerc", &EnemyHPEvent::hpPerc},
                           EventField{"enemyId", &EnemyHPEvent::enemyId},
                           EventField{"isCharacterID", &EnemyHPEvent::isCharacterID});
  }
};
