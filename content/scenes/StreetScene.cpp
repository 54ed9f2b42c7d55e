// "Street", the raid level beyond the base, whose air is poisoned: without a
// gas mask the player loses health every ten seconds there. Ground with a
// navigation mesh and a wall, the level controller, the window router and the
// HUD, a zombie, birds' landing spots, money lying in the street for whoever
// walks over it first, and the player at "StreetStart".

#include "content/scenes/GameScenes.h"
#include "content/scenes/LevelBuilder.h"
#include "engine/core/World.h"
#include "game/levels/GameManager.h"

namespace {

// A row of the sample dictionary.
constexpr int kZombieType = 1;

}  // namespace

void BuildStreetScene(engine::World& world, engine::Scene& scene) {
  (void)scene;
  LevelBuilder level(world);
  level.Ground("Ground", {0.0f, 0.0f, 0.0f}, 60.0f, 60.0f);
  level.Wall("House", {6.0f, 0.0f, 4.0f}, {8.0f, 4.0f, 0.5f});
  GameManager* controller = level.LevelController();
  level.Windows();
  level.Hud();
  level.Money({3.0f, 0.0f, 3.0f}, 25);
  level.Enemy("Zombie", kZombieType, {4.0f, 0.0f, 12.0f});
  level.LandingSpots({-8.0f, 0.0f, 8.0f}, 3);
  level.Player(*controller, "StreetStart", {0.0f, 0.0f, -12.0f}, 0.0f);
}
