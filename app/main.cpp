// The headless runner of the game and its small tools. The whole command line
// is declared here, the one file that includes CLI11 (it is slow to compile);
// the commands themselves take plain options.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <functional>
#include <iostream>

#include "DbCommand.h"
#include "RunCommand.h"

namespace {

// Exit code of a command line that cannot be read (an unknown option, a value
// that is not a number), the same as a run with options that cannot be used.
constexpr int kBadCommandLine = kRunBadSetup;

}  // namespace

// Parsing and doing are kept apart: the subcommand callbacks only fill the options and store a
// closure in command, which runs after the parse has succeeded. The closures capture these locals
// by reference, so the variables have to live in this scope until the command returns.
int main(int argc, char** argv) {
  CLI::App app{"Headless runner of the game"};
  app.set_version_flag("--version", std::string("game ") + GAME_VERSION);
  // Exactly one subcommand is needed; a bare call is a parse error and ends with kBadCommandLine.
  app.require_subcommand(1);
  // What the chosen subcommand does, run once the whole line has been read.
  std::function<int()> command;

  RunOptions run;
  // Set before the options are declared, because capture_default_str puts the value held at that
  // moment into the help text.
  run.bundledDataDir = GAME_DEFAULT_DATA_DIR;
  std::string dataDir;
  double seconds = 0.0;
  CLI::App* runCommand =
      app.add_subcommand("run", "Start the game headless and go to its first scene");
  // The option's handle is kept because only its count tells a value that was typed from one left
  // at its default. The same goes for the other handles below.
  CLI::Option* dataDirOption =
      runCommand->add_option("--data-dir", dataDir,
                             "Folder of the player's files (default: $XDG_DATA_HOME/raidgame, else "
                             "~/.local/share/raidgame, else ./userdata)");
  runCommand
      ->add_option("--bundled-data", run.bundledDataDir,
                   "Folder of the packaged dictionary.db and localization.db")
      ->capture_default_str();
  runCommand->add_option("--seed", run.seed, "Seed of the random source")->capture_default_str();
  runCommand->add_option("--language", run.language, "Device language by name, e.g. Russian");
  runCommand->add_option("--server", run.server, "Base address of the game server");
  runCommand->add_option("--device", run.deviceSettings,
                         "Device settings file, at most 64 KB (device_id, language, "
                         "app_version, ...)");
  CLI::Option* secondsOption = runCommand->add_option(
      "--seconds", seconds,
      "Game time the run lasts, above 0: it stays in the first scene until then "
      "(default: it ends when the first scene has come)");
  runCommand->add_flag("--realtime", run.realtime, "Pace the frames to the wall clock");
  runCommand->add_option("--script", run.script, "Play a recorded-input file, at most 64 MB");
  // The check accepts 0 and refuses negative numbers while parsing, before any command starts.
  int mainScenario = 0;
  CLI::Option* mainScenarioOption =
      runCommand
          ->add_option("--main-scenario", mainScenario,
                       "Start at this step of the main story (written before the first scene "
                       "is chosen)")
          ->check(CLI::NonNegativeNumber);
  // Both spellings fill the same field.
  runCommand->add_option("--first-scene,--scene", run.firstScene,
                         "Load this scene first, in place of the one the start-up would choose");
  std::int64_t clock = 0;
  CLI::Option* clockOption = runCommand->add_option(
      "--clock", clock,
      "Pin the device clock to this Unix time at the start; it moves on with game time "
      "(default: the device's clock)");
  int beginScenario = 0;
  CLI::Option* beginScenarioOption =
      runCommand
          ->add_option("--begin-scenario", beginScenario,
                       "A second after the player is ready, begin this main scenario as the "
                       "story would (without its popup or routes)")
          ->check(CLI::NonNegativeNumber);
  // An optional is set only when its option was given, so "--clock 0" pins the clock to 0 while
  // leaving it out keeps the device's clock. Likewise an empty "--data-dir" arrives in RunGame as
  // an empty name, not as none.
  runCommand->callback([&] {
    if (clockOption->count() > 0) run.clock = clock;
    if (mainScenarioOption->count() > 0) run.mainScenario = mainScenario;
    if (beginScenarioOption->count() > 0) run.beginScenario = beginScenario;
    if (dataDirOption->count() > 0) run.dataDir = dataDir;
    if (secondsOption->count() > 0) run.seconds = seconds;
    command = [&] { return RunGame(run, std::cout, std::cerr); };
  });

  CLI::App* db = app.add_subcommand("db", "Look into and upgrade the game's database files");
  db->require_subcommand(1);
  // Shared by info and migrate, which works because only one of them can be chosen per call.
  std::string file;
  CLI::App* info =
      db->add_subcommand("info", "Print db_version and every table with its row count");
  info->add_option("FILE", file, "Database file")->required();
  info->callback([&] { command = [&] { return RunDbInfo(file, std::cout, std::cerr); }; });
  CLI::App* migrate = db->add_subcommand(
      "migrate", "Bring a metrics file to the current schema and variables, as a start would");
  migrate->add_option("FILE", file, "Metrics database file")->required();
  migrate->callback([&] { command = [&] { return RunDbMigrate(file, std::cout, std::cerr); }; });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 also reports --help and --version as a ParseError, with code 0. exit prints the
    // fitting text and returns the code; 0 passes through, and every other CLI11 code becomes 2.
    return app.exit(error) == 0 ? 0 : kBadCommandLine;
  }
  // Calling an empty std::function would throw, hence the test.
  return command ? command() : 0;
}
