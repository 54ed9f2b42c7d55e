#pragma once

// `game db info FILE` and `game db migrate FILE`: look into a database file,
// and bring a metrics file up to the current schema as the game's start would.

#include <iosfwd>
#include <string>

// The tools; they return the exit code.
int RunDbInfo(const std::string& path, std::ostream& out, std::ostream& err);
int RunDbMigrate(const std::string& path, std::ostream& out, std::ostream& err);
