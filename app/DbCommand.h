#pragma once

// `game db info FILE` and `game db migrate FILE`: look into a database file,
// and bring a metrics file up to the current schema as the game's start would.

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

// Adds the `db` subcommand and its two tools to the command line.
void AddDbCommand(CLI::App& app);

// The tools themselves; they return the exit code.
int RunDbInfo(const std::string& path, std::ostream& out, std::ostream& err);
int RunDbMigrate(const std::string& path, std::ostream& out, std::ostream& err);
