#pragma once

// `game run`: the game's start on a headless World, from "Globals" to the
// first scene, with a readable timeline of what happened on the way.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace CLI {
class App;
}

struct RunOptions {
  // The player's files; empty: the device's folder for the game's files.
  std::string dataDir;
  // Holds the packaged dictionary and localisation files.
  std::string bundledDataDir;
  std::uint64_t seed = 1;
  // A device language by name ("Russian"); empty: the device's own.
  std::string language;
  std::string server;
  // Game time after which the run stops even when the first scene has not come.
  std::optional<double> seconds;
  bool realtime = false;
  // A recorded-input file played from the first frame.
  std::string script;
  // A device settings file (device_id, language, app_version, platform,
  // data_path, screen_width, screen_height); empty: the device's defaults.
  std::string deviceSettings;
  float frameTime = 1.0f / 30.0f;
};

// Exit codes of the run.
inline constexpr int kRunArrived = 0;
inline constexpr int kRunNotArrived = 1;
inline constexpr int kRunBadSetup = 2;

// Adds the `run` subcommand to the command line.
void AddRunCommand(CLI::App& app);

// Runs the game; the timeline goes to `out`, failures to `err`. Returns the exit code.
int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err);
