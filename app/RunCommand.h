#pragma once

// `game run`: the game's start on a headless World, from "Globals" to the
// first scene, with a readable timeline of what happened on the way.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

struct RunOptions {
  // The player's files; none: the device's folder for the game's files. An
  // empty name is refused rather than taken for the default.
  std::optional<std::string> dataDir;
  // Holds the packaged dictionary and localisation files.
  std::string bundledDataDir;
  std::uint64_t seed = 1;
  // A device language by name ("Russian"); empty: the device's own.
  std::string language;
  std::string server;
  // Game time the run lasts: it stays in the first scene after the arrival
  // until then. None: the run ends at the arrival (or fails after 120 s),
  // unless the first scene is a level whose set-up began a route or a script
  // plays: then it follows the raid for up to 120 s. In a level the run ends
  // earlier at the player's death or once the raid is cleared.
  std::optional<double> seconds;
  bool realtime = false;
  // A recorded-input file played from the first frame.
  std::string script;
  // Written to the metrics variable "main_scenario_id" before the first scene
  // is chosen, so that the run starts at that step of the story.
  std::optional<int> mainScenario;
  // A registered scene loaded first through the scene loader, in place of
  // the one the start-up would choose; empty: its choice.
  std::string firstScene;
  // The device clock's Unix time at the start; it moves on with game time.
  // None: the device's own clock.
  std::optional<std::int64_t> clock;
  // Raised as a main scenario that begins, a second after the player is
  // ready, as the story engine would raise it (without its popup or routes).
  std::optional<int> beginScenario;
  // A device settings file (device_id, language, app_version, platform,
  // data_path, screen_width, screen_height); empty: the device's defaults.
  std::string deviceSettings;
  float frameTime = 1.0f / 30.0f;
};

// Exit codes of the run.
inline constexpr int kRunArrived = 0;
inline constexpr int kRunNotArrived = 1;
// Bad options, a data folder that cannot be used, a missing packaged file, a
// database that cannot be opened or that its store refuses.
inline constexpr int kRunBadSetup = 2;
// The first scene came, but a step of the arrival failed: most often the
// metrics file refused the write of the opening count.
inline constexpr int kRunNotSaved = 3;

// The largest files the run reads from its options.
inline constexpr std::uintmax_t kMaxScriptBytes = 64u << 20;
inline constexpr std::uintmax_t kMaxDeviceBytes = 64u << 10;

// Runs the game; the timeline goes to `out`, failures to `err`. Returns the exit code.
int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err);
