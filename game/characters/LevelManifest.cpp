/*
 * Picks the level rows that hold for the active scene and the player's story progress.
 * ApplicableRows reads the active scene's name and the scenario number once, then passes each
 * dictionary row through Applies, so all rows are judged against the same state. Nothing is
 * cached; a later call sees a changed scene or scenario.
 */
#include "game/characters/LevelManifest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"

bool LevelManifest::Applies(const DictTypes::OnLevelManifest& row, std::string_view scene,
                            int mainScenario) {
  if (row.scene_name != scene || mainScenario < row.main_scenario_min ||
      mainScenario > row.main_scenario_max)
    return false;
  // This test has to come before the parse: "0" is valid JSON but not an array, so the next check
  // would drop the row.
  if (row.main_scenario_exceptions == "0") return true;
  const std::optional<engine::JsonValue> parsed = engine::ParseJson(row.main_scenario_exceptions);
  if (!parsed || !parsed->is_array()) return false;
  for (const engine::JsonValue& element : *parsed) {
    if (!element.is_number_integer()) return false;
    if (element.get<std::int64_t>() == mainScenario) return false;
  }
  return true;
}

int LevelManifest::MainScenario() {
  DataManager* metrics = G::O ? G::O->Metrics.get() : nullptr;
  if (!metrics) return 0;
  const double stored = metrics->GetVariable("main_scenario_id").number;
  // Casting a double outside the int range, or one that is not finite, is undefined behaviour, so
  // such values read 0 first. The cast then cuts the fraction: 12.9 gives 12.
  if (!std::isfinite(stored) || stored < std::numeric_limits<int>::min() ||
      stored > std::numeric_limits<int>::max())
    return 0;
  return static_cast<int>(stored);
}

std::vector<std::shared_ptr<DictTypes::OnLevelManifest>> LevelManifest::ApplicableRows(
    const engine::World& world) {
  std::vector<std::shared_ptr<DictTypes::OnLevelManifest>> rows;
  DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
  const engine::Scene* active = world.scenes().GetActiveScene();
  if (!dictionary || !active) return rows;
  const int scenario = MainScenario();
  for (auto& row : dictionary->GetTableData<DictTypes::OnLevelManifest>())
    if (Applies(*row, active->name(), scenario)) rows.push_back(row);
  return rows;
}
