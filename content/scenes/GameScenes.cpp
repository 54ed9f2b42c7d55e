/*
 * Ties the scene names to the functions that build them. LevelSceneNames is the one list of level
 * names, and RegisterGameScenes walks it after the fixed "Globals" and "LoadingScene" entries,
 * matching each name to its builder. The level templates are registered ahead of the level scenes
 * that use them.
 */
#include "content/scenes/GameScenes.h"

#include "content/scenes/ChapterScenes.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/core/World.h"
#include "game/core/GameLayers.h"

const std::vector<std::string>& LevelSceneNames() {
  // Filled at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = {"SampleScene", "Street", "ContinueGame",
                                                 "MedicineAria", "Street-part3"};
  return names;
}

void RegisterGameScenes(engine::World& world) {
  // Builders name layers ("Enemy", "Waypoints") before any collider exists.
  GameLayers::Define(world.layers());
  world.scenes().Register("Globals", BuildGlobalsScene);
  world.scenes().Register("LoadingScene", BuildLoadingScene);
  RegisterLevelTemplates(world);
  for (const std::string& name : LevelSceneNames()) {
    // A name without a branch of its own still gets registered, but with a builder that leaves the
    // scene empty.
    if (name == "SampleScene")
      world.scenes().Register(name, BuildSampleScene);
    else if (name == "Street")
      world.scenes().Register(name, BuildStreetScene);
    else if (name == "MedicineAria")
      world.scenes().Register(name, BuildMedicineAriaScene);
    else if (name == "Street-part3")
      world.scenes().Register(name, BuildStreetPart3Scene);
    else if (name == "ContinueGame")
      world.scenes().Register(name, BuildContinueGameScene);
    else
      world.scenes().Register(name, [](engine::World&, engine::Scene&) {});
  }
  // The tester's scenes, which nothing in the story reaches.
  world.scenes().Register("DraftScene1", BuildDraftScene1);
  world.scenes().Register("DraftScene2", BuildDraftScene2);
}
