#pragma once

// What the start-up scene needs to know of the machine it runs on: where the
// game's packaged databases are, where its own files go, the game server,
// and whether raised events are written to the log. A per-world service: the
// runner (or a test) fills it before loading "Globals".

#include <string>

struct GameSetup {
  // Holds the packaged "dictionary.db" and "localization.db".
  std::string bundledDataFolder;
  // Holds the player's "metrics.db"; empty: the device's folder for the game's files.
  std::string dataFolder;
  // Base address of the game server; empty: no server.
  std::string serverUrl;
  bool traceEvents = false;
  // The first scene in place of the start-up's own choice; empty: its choice.
  std::string firstScene;
  // Seconds the loading screen stays after the arrival.
  float loadingScreenDelay = 1.0f;

  static constexpr const char* kDictionaryFile = "dictionary.db";
  static constexpr const char* kLocalizationFile = "localization.db";
  static constexpr const char* kMetricsFile = "metrics.db";
};
