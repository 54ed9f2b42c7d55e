#pragma once

// onGlobalsLoaded: on the start-up scene "Globals"; two seconds after start
// it picks the first game scene and hands it to the scene loader. For the
// story's own scene ("SampleScene") the player's progress decides: while the
// main scenario is below Settings.lastMainScenario the StartZones row whose
// range holds it names the scene, afterwards "ContinueGame".

#include <string>
#include <vector>

#include "game/core/MegaBehavior.h"
#include "game/scenes/SceneIndex.h"

class onGlobalsLoaded : public MegaBehavior {
 public:
  static constexpr float kDelaySeconds = 2.0f;

  SceneIndex nextSceneIndex = SceneIndex::Scene0;
  // False: open the scene directly as the only scene, without the loader.
  bool useLoadingScreen = true;
  // Scene names by SceneIndex.
  std::vector<std::string> scenesIndexes = std::vector<std::string>(kSceneIndexCount);
  // A developer device that goes straight to the test level "Level1TEST".
  // Ships empty, so that no device matches.
  std::string debugDeviceId;
  // A scene the runner names in place of the chooser's own choice (a test
  // scene, a staged scene): loaded through the scene loader at step 2, whatever
  // the index and the player's progress say. Empty: the chooser chooses.
  std::string firstScene;

  void Start() override;
  // Step 2 on: picks the scene and loads it.
  void ChooseFirstScene();
  // The scene "SampleScene" stands for, from the player's progress; empty
  // when no StartZones row holds it. `why` tells how it was chosen.
  static std::string SceneForProgress(std::string* why = nullptr);
};
