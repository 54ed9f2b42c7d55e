/*
 * Chooses the first scene from several sources in order of precedence: a matching developer
 * device, a scene named by the runner, then the entry at the configured index. Only the last of
 * these can be replaced by the player's stored progress. The choice is made in a delayed callback,
 * and its reason is logged with the name.
 */
#include "game/scenes/onGlobalsLoaded.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/scenes/SceneLoader.h"

void onGlobalsLoaded::Start() {
  // The empty test comes first, so an unset id cannot match a device that reports an empty one.
  // This path loads at once and skips the delayed choice.
  if (!debugDeviceId.empty() && debugDeviceId == world().device().uniqueIdentifier) {
    world().log().Info("onGlobalsLoaded: developer device, going to 'Level1TEST'");
    if (G::O && G::O->SceneLoader) G::O->SceneLoader->Load("Level1TEST");
    return;
  }
  engine::Ref<onGlobalsLoaded> self(this);
  PerformWithDelay(kDelaySeconds, [self] {
    if (onGlobalsLoaded* me = self.get()) me->ChooseFirstScene();
  });
}

std::string onGlobalsLoaded::SceneForProgress(std::string* why) {
  if (!G::O || !G::O->Metrics || !G::O->Dictionary || !G::O->Settings)
    throw DataManagerException("No data stores for the first scene");
  const double stored = G::O->Metrics->GetVariable("main_scenario_id").number;
  // The stored number is a double and loses its fraction towards zero, so 7.9 counts as scenario
  // 7.
  const int scenario = static_cast<int>(std::trunc(stored));
  const int last = G::O->Settings->lastMainScenario;
  // With lastMainScenario at 40, scenario 39 is still looked up in the zones and 40 gives
  // "ContinueGame".
  if (scenario >= last) {
    if (why)
      *why = "main_scenario_id " + std::to_string(scenario) + " is not below lastMainScenario " +
             std::to_string(last);
    return "ContinueGame";
  }
  // Only the first matching row: loading every match would start loads that race.
  for (const auto& zone : G::O->Dictionary->GetTableData<DictTypes::StartZones>()) {
    // Both ends belong to the range: with rows 1..5 and 6..10, scenario 5 takes the first and 6
    // the second.
    if (zone->main_scenario_min <= scenario && scenario <= zone->main_scenario_max) {
      if (why)
        *why = "main_scenario_id " + std::to_string(scenario) + " is in StartZones row " +
               std::to_string(zone->id) + " (" + std::to_string(zone->main_scenario_min) + ".." +
               std::to_string(zone->main_scenario_max) + ")";
      return zone->Scene_name;
    }
  }
  if (why) *why = "no StartZones row holds main_scenario_id " + std::to_string(scenario);
  return std::string();
}

void onGlobalsLoaded::ChooseFirstScene() {
  if (!firstScene.empty()) {
    world().log().Info("onGlobalsLoaded: first scene '" + firstScene + "': named by the runner");
    if (!G::O || !G::O->SceneLoader) throw engine::EngineException("No SceneLoader");
    G::O->SceneLoader->Load(firstScene);
    return;
  }
  const int index = static_cast<int>(nextSceneIndex);
  // Index 0, the default, means that no scene is opened from here.
  if (index < 1) return;
  if (index >= static_cast<int>(scenesIndexes.size())) {
    world().log().Error("onGlobalsLoaded: no scene name at index " + std::to_string(index));
    return;
  }
  const std::string name = scenesIndexes[static_cast<std::size_t>(index)];
  // The direct way opens the listed name as it stands; progress is not consulted, even for
  // "SampleScene".
  if (!useLoadingScreen) {
    world().log().Info("onGlobalsLoaded: opening '" + name + "' directly");
    world().scenes().LoadScene(name, engine::LoadMode::Single);
    return;
  }
  std::string scene = name;
  std::string why = "named by the start-up scene";
  if (name == "SampleScene") scene = SceneForProgress(&why);
  if (scene.empty()) {
    world().log().Info("onGlobalsLoaded: no first scene: " + why);
    return;
  }
  world().log().Info("onGlobalsLoaded: first scene '" + scene + "': " + why);
  // Without a loader this throws rather than returning quietly, as no scene would follow.
  if (!G::O || !G::O->SceneLoader) throw engine::EngineException("No SceneLoader");
  G::O->SceneLoader->Load(scene);
}
