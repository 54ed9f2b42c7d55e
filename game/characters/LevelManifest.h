#pragma once

// LevelManifest: the OnLevelManifest rows that apply now, as the level
// controller and the waypoints read them. A row applies when its
// `scene_name` is the scene's, the main scenario M (the metrics variable
// "main_scenario_id", compared as stored) lies in
// `main_scenario_min`..`main_scenario_max`, and its `main_scenario_exceptions`
// is "0" or a JSON array of whole numbers without M. Exceptions that are
// neither leave the row out. Also the lists of ids the manifest's columns hold.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DictTypes.h"

class DataManager;

namespace engine {
class World;
}

class LevelManifest {
 public:
  // `error`, when given, says why exceptions that cannot be read left the row out (it stays
  // empty otherwise).
  static bool Applies(const DictTypes::OnLevelManifest& row, std::string_view scene,
                      double mainScenario, std::string* error = nullptr);
  // The applicable rows of the active scene in table order; none without a dictionary,
  // metrics or active scene.
  static std::vector<std::shared_ptr<DictTypes::OnLevelManifest>> ApplicableRows(
      const engine::World& world);
  // The applicable rows of `scene` at `mainScenario`, in table order.
  static std::vector<DictTypes::OnLevelManifest> Rows(DataManager& dictionary,
                                                      std::string_view scene, double mainScenario);
  // The main scenario as the metrics hold it, in whole numbers; 0 without metrics.
  static int MainScenario();
  // The main scenario as stored (not truncated); 0 when it is no number.
  static double StoredMainScenario(DataManager& metrics);
  // A JSON array of whole numbers ("[3,7]"), or none when the text is not one.
  static std::optional<std::vector<int>> IdList(std::string_view text);
};
