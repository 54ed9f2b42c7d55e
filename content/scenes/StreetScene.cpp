// "Street", the raid level beyond the base, whose air is poisoned: without a
// gas mask the player loses health every ten seconds there. Ground with a
// navigation mesh and a wall, the level controller, the window router and the
// HUD, a zombie, birds' landing spots, money lying in the street for whoever
// walks over it first, an angler worm by the road, out of sight of the
// start, with a barrel where its slime flies at a player on the road (its
// spits break it), walls behind the start that show the player's outline
// while they stand between the camera and the player, the camera's preset
// for this level, and the player at "StreetStart".

#include "content/scenes/GameScenes.h"
#include "content/scenes/LevelBuilder.h"
#include "engine/core/World.h"
#include "game/levels/GameManager.h"

namespace {

// A row of the sample dictionary.
constexpr int kZombieType = 1;
constexpr int kAnglerWormType = 7;

}  // namespace

void BuildStreetScene(engine::World& world, engine::Scene& scene) {
  (void)scene;
  LevelBuilder level(world);
  level.Ground("Ground", {0.0f, 0.0f, 0.0f}, 60.0f, 60.0f);
  level.Wall("House", {6.0f, 0.0f, 4.0f}, {8.0f, 4.0f, 0.5f});
  level.DisappearingWall("Fence", {0.0f, 0.0f, -13.8f}, {3.0f, 3.0f, 0.2f});
  level.DisappearingWall("Shed", {0.0f, 0.0f, -14.6f}, {3.0f, 3.0f, 0.2f});
  GameManager* controller = level.LevelController();
  level.Windows();
  level.Hud();
  level.Money({3.0f, 0.0f, 3.0f}, 25);
  level.Enemy("Zombie", kZombieType, {4.0f, 0.0f, 12.0f});
  level.LandingSpots({-8.0f, 0.0f, 8.0f}, 3);
  level.AnglerWorm("AnglerWorm", kAnglerWormType, {-6.0f, 0.0f, 10.0f}, 90.0f);
  level.Barrel({-2.4f, 0.0f, 4.0f}, 20.0f);
  level.WallCheck();
  level.CameraPreset(3.47f, 1.89f, 0.0f);
  level.Player(*controller, "StreetStart", {0.0f, 0.0f, -12.0f}, 0.0f);
}
