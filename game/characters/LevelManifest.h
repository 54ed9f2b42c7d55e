#pragma once

// LevelManifest: the OnLevelManifest rows that apply now. A row applies when
// its `scene_name` is the active scene's, the main scenario M (the metrics
// variable "main_scenario_id") lies in `main_scenario_min`..`main_scenario_max`,
// and its `main_scenario_exceptions` is "0" or a JSON array of whole numbers
// without M. Exceptions that are neither leave the row out.

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/DictTypes.h"

namespace engine {
class World;
}

class LevelManifest {
 public:
  static bool Applies(const DictTypes::OnLevelManifest& row, std::string_view scene,
                      int mainScenario);
  // The applicable rows in table order; none without a dictionary, metrics or active scene.
  static std::vector<std::shared_ptr<DictTypes::OnLevelManifest>> ApplicableRows(
      const engine::World& world);
  // The main scenario as the metrics hold it; 0 without metrics.
  static int MainScenario();
};
