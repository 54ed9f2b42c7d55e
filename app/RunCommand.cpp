#include "RunCommand.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/l10n/LocalizationManager.h"
#include "game/scenes/SceneLoader.h"

namespace {

constexpr double kDefaultLimitSeconds = 120.0;

std::string Stamp(const engine::World& world) {
  char text[32];
  std::snprintf(text, sizeof text, "[%7.2fs] ", world.time().timeAsDouble());
  return text;
}

// One line per entry: the event trace writes its fields on a second line.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string StorePath(const DataManager* store) {
  if (!store) return std::string();
  if (auto* file = store->GetComponent<engine::SqliteDatabase>()) return file->path();
  return std::string();
}

// The store opened its file and went through its whole opening sequence.
bool StoreOpened(const engine::World& world, const DataManager* store) {
  if (!store || !store->sqlite || !store->dbInfo) return false;
  const std::string source = "DataManager on '" + store->gameObject()->name() + "'";
  for (const std::string& caught : world.caughtExceptions())
    if (caught.find(source) != std::string::npos) return false;
  return true;
}

bool Arrived(engine::World& world) {
  if (!G::O || !G::O->SceneLoader) return false;
  const SceneLoader& loader = *G::O->SceneLoader;
  if (loader.isBusy() || loader.nextSceneName.empty()) return false;
  const engine::Scene* active = world.scenes().GetActiveScene();
  return active && active->name() == loader.nextSceneName &&
         !world.scenes().GetSceneByName(SceneLoader::kLoadingSceneName);
}

}  // namespace

int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err) {
  engine::WorldOptions worldOptions;
  worldOptions.seed = options.seed;
  engine::World world(worldOptions);

  if (!options.deviceSettings.empty()) {
    const std::vector<std::string> problems =
        world.device().LoadSettingsFile(options.deviceSettings);
    for (const std::string& problem : problems) err << "game run: --device: " << problem << "\n";
    if (!problems.empty()) return kRunBadSetup;
  }
  const std::string dataDir =
      options.dataDir.empty() ? world.device().persistentDataPath : options.dataDir;
  world.device().persistentDataPath = dataDir;
  if (!options.language.empty()) {
    std::string refused = world.device().Apply("language", options.language);
    if (!refused.empty()) {
      err << "game run: --language: " << refused << "\n";
      return kRunBadSetup;
    }
  }

  for (const char* file : {GameSetup::kDictionaryFile, GameSetup::kLocalizationFile}) {
    const auto path = std::filesystem::path(options.bundledDataDir) / file;
    if (!std::filesystem::is_regular_file(path)) {
      err << "game run: the packaged database " << path.string() << " is missing\n";
      return kRunBadSetup;
    }
  }
  const auto metricsPath = std::filesystem::path(dataDir) / GameSetup::kMetricsFile;
  const bool firstRun = !std::filesystem::exists(metricsPath);

  GameSetup& setup = world.GetService<GameSetup>();
  setup.bundledDataFolder = options.bundledDataDir;
  setup.dataFolder = dataDir;
  setup.serverUrl = options.server;
  if (!setup.serverUrl.empty() && setup.serverUrl.back() != '/') setup.serverUrl += '/';
  setup.traceEvents = true;

  world.log().SetListener([&world, &out](const engine::LogLine& line) {
    const char* level = line.level == engine::LogLevel::Error     ? "error: "
                        : line.level == engine::LogLevel::Warning ? "warning: "
                                                                  : "";
    out << Stamp(world) << level << OneLine(line.text) << "\n";
  });
  world.scenes().sceneLoaded().Add([&world, &out](engine::Scene& scene, engine::LoadMode mode) {
    out << Stamp(world) << "scene loaded: " << scene.name()
        << (mode == engine::LoadMode::Additive ? " (additive)" : "") << "\n";
  });
  world.scenes().sceneUnloaded().Add([&world, &out](const std::string& name) {
    out << Stamp(world) << "scene unloaded: " << name << "\n";
  });
  world.scenes().activeSceneChanged().Add([&world, &out](engine::Scene*, engine::Scene* now) {
    if (now) out << Stamp(world) << "active scene: " << now->name() << "\n";
  });

  if (!options.script.empty()) {
    auto read = engine::InputRecording::Load(options.script);
    if (!read.recording) {
      err << "game run: --script " << options.script << ": " << read.error << "\n";
      return kRunBadSetup;
    }
    engine::Input::Of(world).SetSource(read.recording->Player());
    out << Stamp(world) << "input: playing " << options.script << "\n";
  }

  out << Stamp(world) << "data folder: " << dataDir << (firstRun ? " (first run)" : "") << "\n";
  RegisterGameScenes(world);
  world.scenes().LoadScene("Globals");

  if (!G::O) {
    err << "game run: the start-up scene did not come up\n";
    return kRunBadSetup;
  }
  struct Named {
    const char* name;
    DataManager* store;
  };
  const Named stores[] = {
      {"dictionary", G::O->Dictionary.get()},
      {"metrics", G::O->Metrics.get()},
      {"localisation", G::O->L10n ? G::O->L10n->GetComponent<DataManager>() : nullptr}};
  for (const Named& entry : stores) {
    if (!StoreOpened(world, entry.store)) {
      err << "game run: the " << entry.name << " database "
          << (entry.store ? StorePath(entry.store) : std::string())
          << " cannot be opened (see the error above)\n";
      return kRunBadSetup;
    }
    const bool created = entry.store == G::O->Metrics.get() && firstRun;
    out << Stamp(world) << "database opened: " << entry.name << " " << StorePath(entry.store)
        << " (" << entry.store->tables.size() << " tables" << (created ? ", all created now" : "")
        << ")\n";
  }

  const double limit = options.seconds.value_or(kDefaultLimitSeconds);
  const auto started = std::chrono::steady_clock::now();
  bool languageShown = false;
  std::int64_t frames = 0;
  bool arrived = false;
  while (world.time().timeAsDouble() < limit) {
    world.Step(options.frameTime);
    ++frames;
    if (!languageShown && G::O && G::O->L10n && !G::O->L10n->localizationLanguage.empty()) {
      out << Stamp(world) << "language: " << G::O->L10n->localizationLanguage << " (device "
          << G::O->L10n->systemLanguage << ")\n";
      languageShown = true;
    }
    if (Arrived(world)) {
      arrived = true;
      break;
    }
    if (options.realtime)
      std::this_thread::sleep_until(
          started + std::chrono::duration<double>(static_cast<double>(frames) * options.frameTime));
  }

  if (!arrived) {
    err << "game run: the first scene was not active after " << limit << " s of game time\n";
    return options.seconds ? kRunArrived : kRunNotArrived;
  }
  const std::string scene = G::O->SceneLoader->nextSceneName;
  int openings = 0;
  if (G::O->Metrics)
    if (auto row = G::O->Metrics->Find<MetricsTypes::SceneOpeningNumber>(
            [&](const MetricsTypes::SceneOpeningNumber& r) { return r.scene_name == scene; }))
      openings = row->openings;
  out << Stamp(world) << "arrived: '" << scene << "' is active and the loading screen is gone ("
      << frames << " frames); opened " << openings << (openings == 1 ? " time" : " times")
      << " so far\n";
  if (world.caughtExceptionCount() > 0)
    out << Stamp(world) << "warning: " << world.caughtExceptionCount()
        << " errors were caught on the way (see above)\n";
  return kRunArrived;
}

void AddRunCommand(CLI::App& app) {
  auto options = std::make_shared<RunOptions>();
  options->bundledDataDir = GAME_DEFAULT_DATA_DIR;
  auto seconds = std::make_shared<double>(0.0);
  CLI::App* run = app.add_subcommand("run", "Start the game headless and go to its first scene");
  run->add_option("--data-dir", options->dataDir,
                  "Folder of the player's files (default: under the user's data home)");
  run->add_option("--seed", options->seed, "Seed of the random source")->capture_default_str();
  run->add_option("--language", options->language, "Device language by name, e.g. Russian");
  run->add_option("--server", options->server, "Base address of the game server");
  run->add_option("--device", options->deviceSettings,
                  "Device settings file (device_id, language, app_version, ...)");
  auto* secondsOption = run->add_option("--seconds", *seconds, "Stop after this much game time")
                            ->check(CLI::PositiveNumber);
  run->add_flag("--realtime", options->realtime, "Pace the frames to the wall clock");
  run->add_option("--script", options->script, "Play a recorded-input file")
      ->check(CLI::ExistingFile);
  run->callback([options, seconds, secondsOption] {
    if (secondsOption->count() > 0) options->seconds = *seconds;
    const int code = RunGame(*options, std::cout, std::cerr);
    if (code != 0) throw CLI::RuntimeError(code);
  });
}
