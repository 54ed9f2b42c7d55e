// "Street", the raid level beyond the base: ground with a navigation mesh,
// the level controller, the window router and the HUD, and money lying in
// the street for whoever walks over it first.

#include "content/scenes/GameScenes.h"
#include "content/scenes/LevelBuilder.h"
#include "engine/core/World.h"

void BuildStreetScene(engine::World& world, engine::Scene& scene) {
  (void)scene;
  LevelBuilder level(world);
  level.Ground("Ground", {0.0f, 0.0f, 0.0f}, 60.0f, 60.0f);
  level.LevelController();
  level.Windows();
  level.Hud();
  level.Money({3.0f, 0.0f, 3.0f}, 25);
}
