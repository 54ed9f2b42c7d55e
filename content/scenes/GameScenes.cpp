#include "content/scenes/GameScenes.h"

#include "engine/core/World.h"
#include "game/core/GameLayers.h"

const std::vector<std::string>& LevelSceneNames() {
  static const std::vector<std::string> names = {"SampleScene", "Street", "ContinueGame"};
  return names;
}

void RegisterGameScenes(engine::World& world) {
  // Builders name layers ("Enemy", "Waypoints") before any collider exists.
  GameLayers::Define(world.layers());
  world.scenes().Register("Globals", BuildGlobalsScene);
  world.scenes().Register("LoadingScene", BuildLoadingScene);
  for (const std::string& name : LevelSceneNames())
    world.scenes().Register(name, [](engine::World&, engine::Scene&) {});
}
