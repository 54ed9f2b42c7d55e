#pragma once

// The packaged dictionary and localisation databases, built from the sample
// data's SQL text into a temporary folder, as the build does for the game.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/sql/SqlConnection.h"
#include "support/TempFolder.h"

namespace startup_test {

inline std::string SourceDir() {
  const char* dir = std::getenv("GAME_SOURCE_DIR");
  return dir ? dir : ".";
}

// Builds <folder>/<name>.db from content/data/<name>.sql.
inline void BuildBundledDatabase(const testing_support::TempFolder& folder,
                                 const std::string& name) {
  const std::string path = SourceDir() + "/content/data/" + name + ".sql";
  std::ifstream in(path);
  // Without its text the database would come out empty and every later check
  // would fail far from the cause (run through ctest, which sets the folder).
  if (!in) throw std::runtime_error("cannot read " + path + " (is GAME_SOURCE_DIR set?)");
  std::stringstream sql;
  sql << in.rdbuf();
  engine::SqlConnection db(folder.File(name + ".db"), engine::SqlOpenMode::ReadWriteCreate);
  db.ExecuteScript(sql.str());
}

inline void BuildBundledData(const testing_support::TempFolder& folder) {
  BuildBundledDatabase(folder, "dictionary");
  BuildBundledDatabase(folder, "localization");
}

}  // namespace startup_test
