#include "content/scenes/GameScenes.h"

#include "engine/core/World.h"

const std::vector<std::string>& LevelSceneNames() {
  static const std::vector<std::string> names = {"SampleScene", "Street", "ContinueGame"};
  return names;
}

void RegisterGameScenes(engine::World& world) {
  world.scenes().Register("Globals", BuildGlobalsScene);
  world.scenes().Register("LoadingScene", BuildLoadingScene);
  for (const std::string& name : LevelSceneNames())
    world.scenes().Register(name, [](engine::World&, engine::Scene&) {});
}
