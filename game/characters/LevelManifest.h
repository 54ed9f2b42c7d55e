#pragma once

// LevelManifest: the reading of the dictionary's OnLevelManifest rows that the
// level controller and the waypoints share: which rows apply to a scene at a
// point of the story, and the lists of ids the manifest's columns hold.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DictTypes.h"

class DataManager;

class LevelManifest {
 public:
  // The metrics variable main_scenario_id as stored (not truncated); 0 when it is no number.
  static double MainScenario(DataManager& metrics);
  // The row is of `scene`, `scenario` lies within its range, and its exceptions do not
  // name `scenario`. Exceptions that are not a list of numbers leave the row out; `error`
  // then says why (it stays empty otherwise).
  static bool Applies(const DictTypes::OnLevelManifest& row, const std::string& scene,
                      double scenario, std::string* error = nullptr);
  // The applying rows of `scene`, in table order.
  static std::vector<DictTypes::OnLevelManifest> Rows(DataManager& dictionary,
                                                      const std::string& scene, double scenario);
  // A JSON array of whole numbers ("[3,7]"), or none when the text is not one.
  static std::optional<std::vector<int>> IdList(std::string_view text);
};
