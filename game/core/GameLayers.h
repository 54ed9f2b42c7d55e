#pragma once

namespace engine {
class Layers;
}

// The game's layers: the numbers that scenes, templates and queries agree
// on. Every non-blocking volume (waypoints, zones, auras, effects) lives on
// "Waypoints"; sight and projectile tests leave it out so they pass through.
class GameLayers {
 public:
  static constexpr int kEnemy = 8;
  static constexpr int kPlayer = 9;
  static constexpr int kCharacter = 10;
  static constexpr int kIsDisappearing = 11;
  static constexpr int kWaypoints = 14;

  // Names the game's layers in a world's layer table before its scenes are
  // built. A name already there keeps its number; a name whose number
  // carries another name goes to the first free number from 8 on.
  static void Define(engine::Layers& layers);
};
