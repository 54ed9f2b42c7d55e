/*
 * Guards the list of saved variables from two sides: a fixed list of names that must be declared,
 * and a scan of the game's sources for names in use. Both compare against the set built from
 * MetricsVariablesDeclaration. The scan walks three source folders below GAME_SOURCE_DIR, pulls
 * literal names out with a regular expression and gathers the undeclared ones, so that a single
 * failure reports them all.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/data/MetricsVariables.h"

namespace {

// A set drops repeated names, which is why comparing its size with that of the declaration reveals
// a duplicate.
std::set<std::string> DeclaredNames() {
  std::set<std::string> names;
  for (const auto& variable : MetricsVariablesDeclaration()) names.insert(variable.name);
  return names;
}

TEST(VariableCatalogue, DeclaresEveryVariableTheGameKeeps) {
  const auto declared = DeclaredNames();
  EXPECT_EQ(declared.size(), MetricsVariablesDeclaration().size()) << "a name is declared twice";
  const char* names[] = {"main_scenario_id",
                         "extra_scenario_id",
                         "diff_level",
                         "max_diff_level",
                         "incident_date",
                         "enemys_routes_id",
                         "friendly_routes_id",
                         "health",
                         "food",
                         "oxygen",
                         "energy",
                         "exp",
                         "ammo1",
                         "ammo2",
                         "ammo3",
                         "active_weapon_slot",
                         "attack_up",
                         "speed_up",
                         "health_up",
                         "accuracy_up",
                         "attack_delta",
                         "speed_delta",
                         "health_delta",
                         "shoot_delta",
                         "game_initialized",
                         "game_start_time",
                         "wood_rubles",
                         "gold_rubles",
                         "gold_unlocked",
                         "premium_end",
                         "current_base",
                         "is_sleeping",
                         "sleep_end_time",
                         "food_tutorial_status",
                         "weapon_tutorial_status",
                         "chars_tasks_wnd_counter",
                         "player_corpse_position",
                         "player_corpse_scene",
                         "sound",
                         "music",
                         "consent_granted",
                         "id"};
  // Checked in one direction only: a declared name that this list lacks does not fail.
  for (const char* name : names) EXPECT_TRUE(declared.count(name)) << name;

  // What a new game expects.
  for (const auto& variable : MetricsVariablesDeclaration()) {
    if (variable.name == "player_corpse_scene") {
      EXPECT_EQ(variable.text, std::optional<std::string>(""));
    }
    // These checks run only for names that are present; a missing one is reported by the loop over
    // the list above.
    if (variable.name == "main_scenario_id" || variable.name == "game_initialized" ||
        variable.name == "is_sleeping" || variable.name == "gold_unlocked") {
      EXPECT_EQ(variable.number, 0.0) << variable.name;
    }
  }
}

// A variable written under a name that is not declared is deleted at the next
// start, so every name the code reads or writes must be declared. This reads
// the game's sources for literal names passed to the variable operations and
// for the keys of variable labels.
TEST(VariableCatalogue, EveryNameTheCodeUsesIsDeclared) {
  // Without the sources the scan would find nothing and pass: that is a failure
  // of the run (ctest sets the folder).
  const char* root = std::getenv("GAME_SOURCE_DIR");
  ASSERT_NE(root, nullptr) << "GAME_SOURCE_DIR is not set";
  // Group 1 takes the name from a call, so SetVariable<int>("food") yields food; group 2 takes it
  // from an assignment to VariablesKey. A name held in a variable or constant is not matched. The
  // raw string needs its own delimiter because the pattern itself contains a parenthesis followed
  // by a quote.
  const std::regex use(
      R"re((?:GetVariable|SetVariable(?:<[^>()]*>)?)\(\s*"([^"]+)"|VariablesKey\s*=\s*"([^"]+)")re");
  const auto declared = DeclaredNames();
  std::set<std::string> undeclared;
  for (const char* folder : {"game", "content", "app"}) {
    const auto base = std::filesystem::path(root) / folder;
    // A renamed or missing folder has to fail here, for the same reason as the missing variable
    // above.
    ASSERT_TRUE(std::filesystem::is_directory(base)) << base << " is not a folder";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
      const auto extension = entry.path().extension();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The iterators and matches point into this string, so it needs a name and must live as long
      // as the loop.
      const std::string source = text.str();
      for (std::sregex_iterator it(source.begin(), source.end(), use), end; it != end; ++it) {
        // The alternatives exclude each other, so exactly one group has matched.
        const std::string name = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        // The path is part of the entry: repeated uses in one file merge, while uses in different
        // files are listed separately.
        if (!declared.count(name)) undeclared.insert(name + " (" + entry.path().string() + ")");
      }
    }
  }
  // The lambda is called only when the check fails, as the streamed message is not evaluated
  // otherwise.
  EXPECT_TRUE(undeclared.empty()) << [&] {
    std::string list;
    for (const auto& name : undeclared) list += "\n  " + name;
    return "undeclared variables:" + list;
  }();
}

}  // namespace
