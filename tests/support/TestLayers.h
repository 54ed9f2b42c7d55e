// Layer names for engine tests whose scenes look like the game's. The engine
// names none of these; the game names its own (game/core/GameLayers.h) with
// the same numbers.
#pragma once

#include "engine/core/Layers.h"

namespace testing_support {

inline constexpr int kEnemyLayer = 8;
inline constexpr int kPlayerLayer = 9;
inline constexpr int kCharacterLayer = 10;
// Non-blocking volumes; sight and projectile tests leave it out.
inline constexpr int kWaypointsLayer = 14;

inline void NameTestLayers(engine::Layers& layers) {
  layers.Define(kEnemyLayer, "Enemy");
  layers.Define(kPlayerLayer, "Player");
  layers.Define(kCharacterLayer, "Character");
  layers.Define(kWaypointsLayer, "Waypoints");
}

}  // namespace testing_support
