// The headless runner of the game and its small tools.
#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
  CLI::App app{"Headless runner of the game"};
  app.set_version_flag("--version", std::string("game ") + GAME_VERSION);
  CLI11_PARSE(app, argc, argv);
  std::cout << "game " << GAME_VERSION << ": nothing to run yet\n";
  return 0;
}
