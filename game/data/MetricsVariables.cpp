/*
 * Builds the list of metrics variables with their starting values. Two helpers shape the entries:
 * Number fills the numeric part and leaves the text unset, Text fills the text and leaves the
 * number at zero.
 */
#include "game/data/MetricsVariables.h"

#include <string>

namespace {

// Number("health", 100) gives {"health", 100.0, nullopt}; the missing text is what sets a numeric
// entry apart from a text one. Whole numbers and flags are passed as double too.
DataVariableInitializer Number(const char* name, double number) {
  return DataVariableInitializer{name, number, std::nullopt};
}

// Text("enemys_routes_id", "[]") gives the number 0.0 and the text "[]". `text` must not be null,
// since a std::string is built from it.
DataVariableInitializer Text(const char* name, const char* text) {
  return DataVariableInitializer{name, 0.0, std::string(text)};
}

}  // namespace

// Returns a fresh vector on each call. Renaming an entry loses the player's value: a renamed
// "wood_rubles" would start again at 100 while the old name is deleted.
std::vector<DataVariableInitializer> MetricsVariablesDeclaration() {
  return {
      // Story and difficulty.
      Number("main_scenario_id", 0),
      Number("extra_scenario_id", 0),
      // Difficulty runs 1 to 4; a wave of OnLevelEvents runs `repeat` + difficulty times.
      Number("diff_level", 1),
      Number("max_diff_level", 0),
      Text("incident_date", ""),
      Text("enemys_routes_id", "[]"),
      Text("friendly_routes_id", "[]"),
      // Player vitals and progress.
      Number("health", 100),
      Number("food", 100),
      Number("oxygen", 100),
      Number("energy", 13),
      Number("exp", 0),
      Number("ammo1", 0),
      Number("ammo2", 0),
      Number("ammo3", 0),
      Number("active_weapon_slot", 9),
      Number("attack_up", 0),
      Number("speed_up", 0),
      Number("health_up", 0),
      Number("accuracy_up", 0),
      Number("attack_delta", 1),
      Number("speed_delta", 1),
      Number("health_delta", 10),
      Number("shoot_delta", 1),
      Number("game_initialized", 0),
      Number("game_start_time", 0),
      // Currencies.
      Number("wood_rubles", 100),
      Number("gold_rubles", 0),
      Number("gold_unlocked", 0),
      Number("premium_end", 0),
      // Base, sleep and tutorials.
      Number("current_base", 1),
      Number("is_sleeping", 0),
      Number("sleep_end_time", 0),
      Number("food_tutorial_status", 0),
      Number("weapon_tutorial_status", 0),
      Number("chars_tasks_wnd_counter", 0),
      // The player's dead body.
      Text("player_corpse_position", ""),
      Text("player_corpse_scene", ""),
      // Settings and service.
      Number("sound", 1),
      Number("music", 1),
      Number("consent_granted", 0),
      Number("id", 0),
  };
}
