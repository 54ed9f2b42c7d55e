/*
 * Carries one run of the game from its options to its exit code: it checks the options, files and
 * folders, loads the start-up scene, confirms that the stores opened, then steps frames until the
 * time limit, a raid's end or a plain arrival, and prints the closing lines. A failure before the
 * frame loop is written to err and returns kRunBadSetup. The order of the setup matters: the
 * device settings come before the folders, and the listeners and the scripted input before the
 * Globals scene. Lines about the run go to out, stamped with game time.
 */
#include "RunCommand.h"
#include "ScenarioStarter.h"

#include "HudLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "GameTimeClock.h"
#include "HudPinLines.h"
#include "RunRaidWatch.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/input/ScriptedInput.h"
#include "game/base/ProductionTrace.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/inventory/InventoryTrace.h"
#include "game/l10n/LocalizationManager.h"
#include "game/levels/GameManager.h"
#include "game/scenes/SceneLoader.h"
#include "game/story/StoryManager.h"

namespace fs = std::filesystem;

namespace {

// Seconds of game time, used when --seconds is left out.
constexpr double kDefaultLimitSeconds = 120.0;

// The number is padded to seven characters so that the lines stay aligned: 3.5 gives "[   3.50s]
// ".
std::string Stamp(const engine::World& world) {
  char text[32];
  std::snprintf(text, sizeof text, "[%7.2fs] ", world.time().timeAsDouble());
  return text;
}

// One line per entry: the event trace writes its fields on a second line.
std::string OneLine(std::string text) {
  // A carriage return with a line feed becomes two spaces. Only spaces at the end are dropped, so
  // a text closing with a line break leaves no blank tail.
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string SizeText(std::uintmax_t bytes) {
  // The shifts round down: 1,572,864 bytes read "1 MB", 1,536 read "1 KB" and anything under 1,024
  // reads "0 KB".
  return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB"
                             : std::to_string(bytes >> 10) + " KB";
}

// Where every character of the scene stands at the end: one line each, with
// its action, its hit points and its distance to the player's body.
void CharacterLines(const engine::World& world, std::ostream& out) {
  const engine::GameObject* player = world.FindWithTag(PlayerManager::kPlayerTag);
  for (const CharacterManager* character : world.FindObjectsOfType<CharacterManager>()) {
    char numbers[64];
    if (player)
      std::snprintf(
          numbers, sizeof numbers, "hp %g, %.2f from the player", character->hp,
          glm::distance(character->transform()->position(), player->transform()->position()));
    else
      std::snprintf(numbers, sizeof numbers, "hp %g, no player", character->hp);
    out << Stamp(world) << "character " << character->gameObject()->name() << ": "
        << (character->actionType.empty() ? "no action" : character->actionType) << ", " << numbers
        << "\n";
  }
}

// A file named on the command line is read whole, so it must be a plain file
// of a bounded size: a device or a pipe could be endless, a folder reads as
// nothing. Returns why it cannot be used, or "" when it can.
std::string CheckInputFile(const std::string& path, std::uintmax_t cap) {
  std::error_code failed;
  const fs::file_status status = fs::status(path, failed);
  // Tested before the error code, which may be set for a missing file too; the other way round the
  // system's own message would take the place of this one.
  if (status.type() == fs::file_type::not_found) return "no such file";
  if (failed) return failed.message();
  if (!fs::is_regular_file(status)) return "not a regular file";
  const std::uintmax_t size = fs::file_size(path, failed);
  if (failed) return failed.message();
  // The cap is inclusive: a file of exactly that size is accepted.
  if (size > cap) return "larger than " + SizeText(cap) + ", the most it may be";
  return {};
}

// A folder named by the player or the device, made absolute once here: every
// later join (a store's file name, the device's own folder) then leaves it as
// it is, whatever the working folder is.
std::optional<fs::path> Absolute(const std::string& folder, const char* what, std::ostream& err) {
  std::error_code failed;
  const fs::path absolute = fs::absolute(folder, failed);
  if (failed) {
    // The reason is written here, so a caller that gets nothing back has only to return its exit
    // code.
    err << "game run: the " << what << " " << folder << " cannot be found: " << failed.message()
        << "\n";
    return std::nullopt;
  }
  // Folds the dots in the text alone, without looking at the disk: /home/a/../b becomes /home/b
  // even where a is a link.
  return absolute.lexically_normal();
}

// AT_EACCESS asks about the effective user, whose rights count when a file is opened; without it
// the real user would be checked. On false the reason is left in errno.
bool Accessible(const fs::path& folder, int mode) {
  return ::faccessat(AT_FDCWD, folder.c_str(), mode, AT_EACCESS) == 0;
}

// Makes the player's folder when it is missing and checks that the game can
// read and write there, before anything is started: otherwise the first sign
// would be a save that fails in the middle of the game.
bool PrepareDataFolder(const fs::path& folder, std::ostream& err) {
  const std::string name = "game run: the data folder " + folder.string();
  std::error_code failed;
  const fs::file_status status = fs::status(folder, failed);
  if (fs::exists(status) && !fs::is_directory(status)) {
    err << name << " is not a folder\n";
    return false;
  }
  // The status call may have left an error for the missing folder in failed. create_directories
  // sets it anew, so the check below sees only whether the making went wrong.
  if (!fs::exists(status)) fs::create_directories(folder, failed);
  if (failed) {
    err << name << " cannot be made: " << failed.message() << "\n";
    return false;
  }
  // A folder needs the search right (X_OK) besides the read right before a file inside it can be
  // opened.
  if (!Accessible(folder, R_OK | X_OK)) {
    err << name << " cannot be read: " << std::strerror(errno) << "\n";
    return false;
  }
  if (!Accessible(folder, W_OK)) {
    err << name << " is read-only (" << std::strerror(errno)
        << "): the game keeps the player's progress there\n";
    return false;
  }
  return true;
}

// Gives an empty text when there is no store or it has no SqliteDatabase beside it, so the
// messages built from it can be written in either case.
std::string StorePath(const DataManager* store) {
  if (!store) return std::string();
  if (auto* file = store->GetComponent<engine::SqliteDatabase>()) return file->path();
  return std::string();
}

// Why the store did not go through its opening sequence, or none when it did.
// The guard caught its failure as "Exception in DataManager on 'Metrics'
// during Awake: <the store's message>".
std::optional<std::string> StoreFailure(const engine::World& world, const DataManager* store) {
  if (!store) return std::string("it was not made");
  const std::string source = "DataManager on '" + store->gameObject()->name() + "' during ";
  for (const std::string& caught : world.caughtExceptions()) {
    const std::size_t at = caught.find(source);
    if (at == std::string::npos) continue;
    // The search starts after the source text, so the first ": " found is the one behind the name
    // of the step: "during Awake: file is locked" gives "file is locked". A text without that mark
    // is returned whole.
    const std::size_t message = caught.find(": ", at + source.size());
    return message == std::string::npos ? caught : caught.substr(message + 2);
  }
  // Having no caught error is not enough: the connection and the info must both be there as well.
  if (!store->sqlite || !store->dbInfo) return std::string("it did not open");
  return std::nullopt;
}

// Holds on every frame spent in the scene, not just the first, so RunGame has to pick out the
// moment of arrival itself. The loading scene must be gone too, since the target can be active
// while that one is still loaded.
bool Arrived(engine::World& world) {
  if (!G::O || !G::O->SceneLoader) return false;
  const SceneLoader& loader = *G::O->SceneLoader;
  if (loader.isBusy() || loader.nextSceneName.empty()) return false;
  const engine::Scene* active = world.scenes().GetActiveScene();
  return active && active->name() == loader.nextSceneName &&
         !world.scenes().GetSceneByName(SceneLoader::kLoadingSceneName);
}

// Gives 0 both when there is no metrics store and when the scene has no row yet.
int Openings(const std::string& scene) {
  if (!G::O || !G::O->Metrics) return 0;
  auto row = G::O->Metrics->Find<MetricsTypes::SceneOpeningNumber>(
      [&](const MetricsTypes::SceneOpeningNumber& r) { return r.scene_name == scene; });
  return row ? row->openings : 0;
}

std::string Position(const engine::Vector3& at) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
  return text;
}

void RaidSummary(engine::World& world, std::ostream& out, const RunRaidWatch& raid,
                 std::uint64_t seed, const std::string& ended) {
  // Guard catches what the summary throws, so a failure here does not cost the run its other
  // closing lines.
  world.Guard(nullptr, "raid summary",
              [&] { out << Stamp(world) << raid.Summary(seed, ended) << "\n"; });
}

// Follows the player's body from frame to frame, to tell where it died.
struct BodyWatch {
  engine::Ref<PlayerManager> body;
  bool alive = false;
  std::optional<engine::Vector3> diedAt;

  void Look(engine::World& world) {
    // The lookup by tag is made only while the known body is unset or inactive in the scene, which
    // is how a body made by a reload gets picked up.
    if (!body || !body->gameObject()->activeInHierarchy()) {
      engine::GameObject* found = world.FindWithTag(PlayerManager::kPlayerTag);
      PlayerManager* now = found ? found->GetComponent<PlayerManager>() : nullptr;
      // Finding the same body again keeps what is known of it. Another one starts afresh, so a
      // death in an earlier raid is not told of the new body.
      if (now != body.get()) {
        body = now;
        alive = false;
        diedAt.reset();
      }
    }
    if (!body) return;
    // Compares with the state of the frame before, so alive may only be updated afterwards. The
    // place is taken on the one frame where isActive goes from true to false; a body that was
    // never seen active gets no place of death.
    if (alive && !body->isActive) diedAt = body->transform()->position();
    alive = body->isActive;
  }
};

// The closing line of the player's body: where it died, where it is now,
// whether it is alive and its saved health against the maximum.
void PlayerBodyLine(engine::World& world, const BodyWatch& watch, std::ostream& out) {
  const PlayerManager* body = watch.body.get();
  if (!body) {
    out << Stamp(world) << "player body: none\n";
    return;
  }
  out << Stamp(world) << "player body: "
      << (watch.diedAt ? "died at " + Position(*watch.diedAt) + ", " : std::string()) << "now at "
      << Position(body->transform()->position()) << ", isActive "
      << (body->isActive ? "true" : "false");
  // The health comes from the saved variable, not from the body, and is left out when the store or
  // the player's data is missing.
  if (G::O && G::O->Metrics && G::O->PlayerData)
    out << ", saved health " << G::O->Metrics->GetVariable("health").number << " of "
        << G::O->PlayerData->healthMax;
  out << "\n";
}

}  // namespace

int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err) {
  // NaN fails the comparison by itself, but infinity passes it and would leave the frame loop
  // without a time limit.
  if (options.seconds && !(std::isfinite(*options.seconds) && *options.seconds > 0.0)) {
    err << "game run: --seconds " << *options.seconds
        << " is out of range: it must be a number of seconds above 0 and finite\n";
    return kRunBadSetup;
  }
  if (options.dataDir && options.dataDir->empty()) {
    err << "game run: --data-dir is empty: name a folder, or leave the option out for the "
           "default one\n";
    return kRunBadSetup;
  }

  engine::WorldOptions worldOptions;
  worldOptions.seed = options.seed;
  engine::World world(worldOptions);
  // Set before the start-up scene loads, so that scene already reads the pinned time. A start of
  // 1000 reads 1002 at 2.9 s of game time, as the fraction is floored.
  if (options.clock) world.SetClock(std::make_shared<GameTimeClock>(world, *options.clock));

  if (!options.deviceSettings.empty()) {
    const std::string problem = CheckInputFile(options.deviceSettings, kMaxDeviceBytes);
    if (!problem.empty()) {
      err << "game run: --device " << options.deviceSettings << ": " << problem << "\n";
      return kRunBadSetup;
    }
    const std::vector<std::string> problems =
        world.device().LoadSettingsFile(options.deviceSettings);
    // All the problems are listed before the run gives up, so a settings file can be put right in
    // one go.
    for (const std::string& line : problems) err << "game run: --device: " << line << "\n";
    if (!problems.empty()) return kRunBadSetup;
  }
  // Comes after the settings file is loaded, because the device's own folder is the fallback when
  // --data-dir is not given.
  const auto dataDir =
      Absolute(options.dataDir.value_or(world.device().persistentDataPath), "data folder", err);
  if (!dataDir || !PrepareDataFolder(*dataDir, err)) return kRunBadSetup;
  // Written back so that the device and GameSetup name the same absolute folder.
  world.device().persistentDataPath = dataDir->string();
  if (!options.language.empty()) {
    // Applied after the settings file, so the option has the last word on the language. Apply
    // returns why it refused, or an empty text.
    std::string refused = world.device().Apply("language", options.language);
    if (!refused.empty()) {
      err << "game run: --language: " << refused << "\n";
      return kRunBadSetup;
    }
  }

  const auto bundledDir = Absolute(options.bundledDataDir, "packaged data folder", err);
  if (!bundledDir) return kRunBadSetup;
  for (const char* file : {GameSetup::kDictionaryFile, GameSetup::kLocalizationFile}) {
    const fs::path path = *bundledDir / file;
    std::error_code failed;
    if (!fs::is_regular_file(path, failed)) {
      // The system's reason is added only when it says more than that the file does not exist,
      // such as a folder on the way that may not be searched.
      const bool unseen = failed && failed != std::errc::no_such_file_or_directory;
      err << "game run: the packaged database " << path.string() << " is missing"
          << (unseen ? ": " + failed.message() : std::string()) << "\n";
      return kRunBadSetup;
    }
  }
  const fs::path metricsPath = *dataDir / GameSetup::kMetricsFile;
  std::error_code unseen;
  // Must be asked before the Globals scene opens the stores: a first run makes the metrics file
  // there, and from then on it would look like an old one.
  const bool firstRun = !fs::exists(metricsPath, unseen);

  GameSetup& setup = world.GetService<GameSetup>();
  setup.bundledDataFolder = bundledDir->string();
  setup.dataFolder = dataDir->string();
  setup.serverUrl = options.server;
  // A server given as host/api is kept as host/api/, while an empty one stays empty.
  if (!setup.serverUrl.empty() && setup.serverUrl.back() != '/') setup.serverUrl += '/';
  setup.traceEvents = true;
  setup.firstScene = options.firstScene;

  // This listener and the scene handlers below are attached before Globals is loaded, so what
  // happens during the start-up is printed too.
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

  // The recorded input, while it plays: a death before its end is not the end of the run.
  std::shared_ptr<engine::ScriptedInput> script;
  if (!options.script.empty()) {
    std::string problem = CheckInputFile(options.script, kMaxScriptBytes);
    // A file that failed the check is not opened at all; an empty result takes its place, and the
    // first problem is the one reported.
    auto read = problem.empty() ? engine::InputRecording::Load(options.script)
                                : engine::InputRecording::ParseResult{};
    if (problem.empty() && !read.recording) problem = read.error;
    if (!problem.empty()) {
      err << "game run: --script " << options.script << ": " << problem << "\n";
      return kRunBadSetup;
    }
    script = read.recording->Player();
    // The world plays from the same object that script holds, which lets the frame loop ask later
    // whether the recording has finished.
    engine::Input::Of(world).SetSource(script);
    out << Stamp(world) << "input: playing " << options.script << "\n";
  }

  out << Stamp(world) << "data folder: " << dataDir->string() << (firstRun ? " (first run)" : "")
      << "\n";
  if (options.clock)
    out << Stamp(world) << "device clock: " << *options.clock
        << " (Unix seconds, UTC), moving with game time\n";
  // The scenes must be registered before the name given with --first-scene can be looked up.
  RegisterGameScenes(world);
  if (!options.firstScene.empty() && !world.scenes().IsRegistered(options.firstScene)) {
    err << "game run: --first-scene " << options.firstScene << ": no scene of that name\n";
    return kRunBadSetup;
  }
  // The checks below look at G::O and the stores straight after this call, before a single frame
  // is stepped.
  world.scenes().LoadScene("Globals");

  if (!G::O) {
    err << "game run: the start-up scene did not come up\n";
    return kRunBadSetup;
  }
  struct Named {
    const char* name;
    DataManager* store;
  };
  // The localisation store is reached through its component, as its DataManager sits on the same
  // object. A null entry is allowed here: StoreFailure turns it into "it was not made".
  const Named stores[] = {
      {"dictionary", G::O->Dictionary.get()},
      {"metrics", G::O->Metrics.get()},
      {"localisation", G::O->L10n ? G::O->L10n->GetComponent<DataManager>() : nullptr}};
  for (const Named& entry : stores) {
    if (const auto failure = StoreFailure(world, entry.store)) {
      // The quit notices are not sent: they could write to a file its store refused.
      err << "game run: the " << entry.name << " database " << StorePath(entry.store)
          << " cannot be opened: " << *failure << "\n";
      return kRunBadSetup;
    }
    const bool created = entry.store == G::O->Metrics.get() && firstRun;
    out << Stamp(world) << "database opened: " << entry.name << " " << StorePath(entry.store)
        << " (" << entry.store->tables.size() << " tables" << (created ? ", all created now" : "")
        << ")\n";
  }

  if (options.mainScenario) {
    // The first scene is chosen two seconds after the start, from this variable.
    const bool written = world.Guard(nullptr, "main scenario", [&] {
      // Metrics needs no null check here, because the store loop above has already returned for a
      // missing one. A refused write throws, and Guard then returns false.
      G::O->Metrics->SetVariable("main_scenario_id", *options.mainScenario);
    });
    if (!written) {
      err << "game run: --main-scenario: the metrics file refused the write\n";
      return kRunBadSetup;
    }
    out << Stamp(world) << "main scenario: " << *options.mainScenario << "\n";
  }

  if (options.beginScenario) {
    engine::GameObject* holder = world.CreateObject("ScenarioStarter");
    // Keeps the holder alive over the coming scene loads, which would otherwise take the starter
    // with them before its scenario begins.
    world.KeepAlive(holder);
    auto* starter = holder->AddComponent<ScenarioStarter>();
    starter->scenarioID = *options.beginScenario;
    if (!starter->Listen()) {
      err << "game run: --begin-scenario: the start-up scene has no event bus\n";
      return kRunBadSetup;
    }
  }

  const double limit = options.seconds.value_or(kDefaultLimitSeconds);
  BodyWatch watch;
  const auto started = std::chrono::steady_clock::now();
  bool languageShown = false;
  std::int64_t frames = 0;
  bool arrived = false;
  bool loaderWasBusy = false;
  std::optional<RunRaidWatch> raid;
  std::optional<std::string> ended;
  std::vector<std::string> notSaved;
  // What the player owns, told as it changes, found at the end of each frame.
  InventoryTrace inventory;
  // The production orders, told likewise.
  ProductionTrace production;
  PanelTrace panel;
  // The limit is tested before a step, so the last frame may pass it: with frames of 0.3 s and a
  // limit of 1 s, the fourth frame still runs and ends at 1.2 s.
  while (world.time().timeAsDouble() < limit) {
    world.Step(options.frameTime);
    ++frames;
    // Looks on every frame, right after the step, so the place of death is the body's position on
    // the frame it died.
    watch.Look(world);
    world.Guard(nullptr, "inventory trace", [&] {
      for (const std::string& line : inventory.Changes(G::O ? G::O->Metrics.get() : nullptr))
        out << Stamp(world) << line << "\n";
      for (const std::string& line : production.Changes(G::O ? G::O->Metrics.get() : nullptr))
        out << Stamp(world) << line << "\n";
    });
    world.Guard(nullptr, "panel trace", [&] {
      if (const std::string line = panel.Change(world); !line.empty())
        out << Stamp(world) << line << "\n";
    });
    // Told once, on the first frame where the language is known; until then the name is still
    // empty.
    if (!languageShown && G::O && G::O->L10n && !G::O->L10n->localizationLanguage.empty()) {
      out << Stamp(world) << "language: " << G::O->L10n->localizationLanguage << " (device "
          << G::O->L10n->systemLanguage << ")\n";
      languageShown = true;
    }
    // Every arrival is told: the first, and each later one through an exit or a restart.
    const bool busy = G::O && G::O->SceneLoader && G::O->SceneLoader->isBusy();
    // Arrived stays true while the scene is played, so a later arrival counts only if the loader
    // was busy on the frame before. Busy on frame 10 and idle in the new scene on frame 11 is an
    // arrival; frame 12 is not. loaderWasBusy must be read here before the next line overwrites
    // it.
    const bool arriving = Arrived(world) && (!arrived || loaderWasBusy);
    loaderWasBusy = busy;
    if (arriving) {
      const bool first = !arrived;
      arrived = true;
      const std::string scene = G::O->SceneLoader->nextSceneName;
      const int openings = Openings(scene);
      out << Stamp(world) << "arrived: '" << scene << "' is active and the loading screen is gone ("
          << frames << " frames); opened " << openings << (openings == 1 ? " time" : " times")
          << " so far\n";
      // A failed save does not stop the run. It is kept in notSaved and changes the exit code at
      // the end.
      for (const std::string& failure : G::O->SceneLoader->arrivalErrors) {
        notSaved.push_back(failure);
        err << "game run: the arrival in '" << scene << "' was not saved whole: " << failure
            << "\n";
      }
      GameManager* level = world.FindObjectOfType<GameManager>();
      // A level is followed as a raid when the run was given a time or a script, or when its
      // routes have begun. Otherwise a first arrival ends the run, unless --seconds asks for the
      // full time. A later arrival without a raid just plays on.
      if (level && (options.seconds || !options.script.empty() || level->routesBegan() > 0)) {
        raid.emplace(world, *level);
        out << Stamp(world) << "raid: following '" << scene << "'\n";
      } else if (first && !options.seconds) {
        break;
      }
    }
    if (raid) {
      for (const std::string& line : raid->Look()) out << Stamp(world) << line << "\n";
      // The assignment is meant: the reason stays in ended after the break, for the raid summary
      // below the loop.
      if ((ended = raid->Ended())) {
        // The script may still choose a restart in the game-over window: this raid is
        // told now and the reloaded level is followed as a new one.
        if (!raid->playerDied() || !script || script->Finished()) break;
        RaidSummary(world, out, *raid, options.seed, *ended);
        // An emptied raid keeps the summary after the loop from telling this one a second time.
        raid.reset();
        ended.reset();
      }
    }
    // Each deadline is counted from the start, not from the last frame, so small delays do not add
    // up and a late frame is made up by shorter sleeps. With frames of 0.02 s, frame 150 is due 3
    // s after the start.
    if (options.realtime)
      std::this_thread::sleep_until(
          started + std::chrono::duration<double>(static_cast<double>(frames) * options.frameTime));
  }
  if (!arrived)
    err << "game run: the first scene was not active after " << limit << " s of game time\n";
  // A raid still held here either ended, with its reason in ended, or was cut off by the limit.
  if (raid) RaidSummary(world, out, *raid, options.seed, ended.value_or("time limit"));
  if (G::O && G::O->StoryManager)
    world.Guard(nullptr, "story summary",
                [&] { out << Stamp(world) << G::O->StoryManager->Summary() << "\n"; });
  if (G::O && G::O->Metrics)
    world.Guard(nullptr, "inventory summary",
                [&] { out << Stamp(world) << InventoryTrace::Summary(*G::O->Metrics) << "\n"; });
  // Each closing part has its own guard, so one that throws loses only its own lines. They all
  // come before Quit, while the scene's objects can still be read.
  world.Guard(nullptr, "panel", [&] { out << Stamp(world) << PanelLine(world) << "\n"; });
  world.Guard(nullptr, "adverts", [&] { out << Stamp(world) << AdvertsLine(world) << "\n"; });
  world.Guard(nullptr, "character summary", [&] { CharacterLines(world, out); });
  world.Guard(nullptr, "player body", [&] { PlayerBodyLine(world, watch, out); });
  world.Guard(nullptr, "minimap", [&] {
    for (const std::string& line : PinLines(world)) out << Stamp(world) << line << "\n";
    out << Stamp(world) << QuickUseLine(world) << "\n";
  });
  world.Quit();
  out << Stamp(world) << "quit\n";
  // Counted after Quit, so errors caught while quitting are included.
  if (world.caughtExceptionCount() > 0)
    out << Stamp(world) << "warning: " << world.caughtExceptionCount()
        << " errors were caught on the way (see above)\n";

  // With --seconds, running out the time counts as success even if no scene was reached. Without
  // it, a missing arrival has its own code. Failed saves are looked at only after an arrival,
  // since they are collected there.
  if (!arrived) return options.seconds ? kRunArrived : kRunNotArrived;
  return notSaved.empty() ? kRunArrived : kRunNotSaved;
}
