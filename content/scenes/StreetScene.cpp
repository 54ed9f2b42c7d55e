// "Street", the raid level beyond the base, whose air is poisoned: without a
// gas mask the player loses health every ten seconds there. Ground with a
// navigation mesh and a wall, the level controller, the window router and the
// HUD, a zombie, the waypoints of its routes and the areas where loot and
// animals appear, birds' landing spots, money lying in the street for whoever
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
  level.Templates(*controller);
  level.Windows();
  level.Hud();
  level.Money({3.0f, 0.0f, 3.0f}, 25);
  level.Enemy("Zombie", kZombieType, {4.0f, 0.0f, 12.0f});
  level.LandingSpots({-8.0f, 0.0f, 8.0f}, 3);
  // The routes' waypoints: the zombies come in at 2 and walk to 3, where the
  // wave waits; the wolf patrols round 4; the crate stands at 6.
  level.Waypoint(2, {-6.0f, 0.0f, 14.0f}, 2.0f, 0, 180.0f);
  level.Waypoint(3, {0.0f, 0.0f, 0.0f}, 3.0f);
  level.Waypoint(4, {-12.0f, 0.0f, -2.0f}, 2.0f);
  level.Waypoint(6, {12.0f, 0.0f, -8.0f}, 2.0f);
  level.SpawnAreas("wolf_circle",
                   {{-14.0f, 0.0f, -2.0f}, {-10.0f, 0.0f, 2.0f}, {-10.0f, 0.0f, -6.0f}}, 1.0f);
  level.SpawnAreas("ResourcePoints", {{8.0f, 0.0f, -4.0f}, {-4.0f, 0.0f, -8.0f}}, 2.0f);
  level.Player(*controller, "StreetStart", {0.0f, 0.0f, -12.0f}, 0.0f);
}
