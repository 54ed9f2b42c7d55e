#pragma once

// The game's start-up scene on the sample data, as the content tests open it:
// the packaged databases built into `bundle`, the player's files in `data`,
// every scene and template registered, "Globals" loaded. Its chooser opens
// the first scene two seconds later unless the test loads one itself.

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "engine/core/World.h"
#include "support/StartupBundledData.h"
#include "support/TempFolder.h"

namespace startup_test {

inline void StartBundledGame(engine::World& world, const testing_support::TempFolder& bundle,
                             const testing_support::TempFolder& data) {
  BuildBundledData(bundle);
  GameSetup& setup = world.GetService<GameSetup>();
  setup.bundledDataFolder = bundle.Path().string();
  setup.dataFolder = data.Path().string();
  RegisterGameScenes(world);
  world.scenes().LoadScene("Globals");
}

}  // namespace startup_test
