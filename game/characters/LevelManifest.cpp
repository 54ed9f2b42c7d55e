#include "game/characters/LevelManifest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/json/Json.h"
#include "game/data/DataManager.h"

double LevelManifest::MainScenario(DataManager& metrics) {
  const double stored = metrics.GetVariable("main_scenario_id").number;
  return std::isfinite(stored) ? stored : 0.0;
}

bool LevelManifest::Applies(const DictTypes::OnLevelManifest& row, const std::string& scene,
                            double scenario, std::string* error) {
  if (row.scene_name != scene || scenario < row.main_scenario_min ||
      scenario > row.main_scenario_max)
    return false;
  if (row.main_scenario_exceptions == "0") return true;
  const std::optional<engine::JsonValue> parsed = engine::ParseJson(row.main_scenario_exceptions);
  if (!parsed || !parsed->is_array()) {
    if (error)
      *error = "main_scenario_exceptions '" + row.main_scenario_exceptions +
               "' is not a list of numbers";
    return false;
  }
  for (const engine::JsonValue& element : *parsed) {
    if (!element.is_number()) {
      if (error)
        *error = "main_scenario_exceptions '" + row.main_scenario_exceptions +
                 "' is not a list of numbers";
      return false;
    }
    if (element.get<double>() == scenario) return false;
  }
  return true;
}

std::vector<DictTypes::OnLevelManifest> LevelManifest::Rows(DataManager& dictionary,
                                                            const std::string& scene,
                                                            double scenario) {
  std::vector<DictTypes::OnLevelManifest> rows;
  dictionary.ForEachRow<DictTypes::OnLevelManifest>([&](const DictTypes::OnLevelManifest& row) {
    if (Applies(row, scene, scenario)) rows.push_back(row);
  });
  return rows;
}

std::optional<std::vector<int>> LevelManifest::IdList(std::string_view text) {
  const std::optional<engine::JsonValue> parsed = engine::ParseJson(text);
  if (!parsed || !parsed->is_array()) return std::nullopt;
  std::vector<int> ids;
  for (const engine::JsonValue& element : *parsed) {
    if (!element.is_number_integer()) return std::nullopt;
    const auto value = element.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      return std::nullopt;
    ids.push_back(static_cast<int>(value));
  }
  return ids;
}
