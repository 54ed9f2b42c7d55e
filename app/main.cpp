// The headless runner of the game and its small tools.
#include <CLI/CLI.hpp>

#include <iostream>

#include "DbCommand.h"
#include "RunCommand.h"

int main(int argc, char** argv) {
  CLI::App app{"Headless runner of the game"};
  app.set_version_flag("--version", std::string("game ") + GAME_VERSION);
  app.require_subcommand(1);
  AddDbCommand(app);
  AddRunCommand(app);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
