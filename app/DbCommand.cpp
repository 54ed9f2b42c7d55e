#include "DbCommand.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/sql/SqlConnection.h"
#include "engine/sql/SqlRow.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsVariables.h"
#include "game/data/RecordTypes.h"

namespace {

std::string Describe(const engine::SqlException& error) {
  switch (error.kind()) {
    case engine::SqlErrorKind::NotADatabase:
    case engine::SqlErrorKind::Corrupt:
      return "not a database or damaged";
    case engine::SqlErrorKind::Busy:
      return "locked by another program";
    case engine::SqlErrorKind::ReadOnly:
      return "read-only";
    default:
      return error.what();
  }
}

// The tools work on the file named, as a path: a folder or a missing file is
// said so before SQLite is asked anything.
bool CheckIsFile(const std::string& path, std::ostream& err) {
  std::error_code ignored;
  const auto status = std::filesystem::status(path, ignored);
  if (std::filesystem::is_regular_file(status)) return true;
  err << "error: " << path << ": "
      << (std::filesystem::is_directory(status) ? "is a directory" : "no such file") << '\n';
  return false;
}

// The player's buildings, row by row: built, and production unlocked. A
// dictionary's Buildings table has neither column and prints nothing.
void BuildingRows(engine::SqlConnection& db, std::ostream& out) {
  if (!db.HasTable("Buildings")) return;
  try {
    db.Query("SELECT id, is_built, is_production_unlocked FROM Buildings ORDER BY id", {},
             [&out](const engine::SqlRow& row) {
               out << "Buildings row " << row.int64(0) << ": is_built " << row.int64(1)
                   << ", is_production_unlocked " << row.int64(2) << '\n';
             });
  } catch (const engine::SqlException&) {
  }
}

}  // namespace

int RunDbInfo(const std::string& path, std::ostream& out, std::ostream& err) {
  if (!CheckIsFile(path, err)) return 1;
  try {
    engine::SqlConnection db(path, engine::SqlOpenMode::ReadOnly);
    const auto tables = db.ListTables();
    std::string version = "none";
    if (db.HasTable("_db_info")) {
      version = db.QueryScalar<std::string>(
                      "SELECT number FROM _db_info WHERE name = 'db_version' LIMIT 1")
                    .value_or(version);
    }
    out << "db_version: " << version << '\n';
    for (const auto& table : tables) {
      out << table << ": " << db.CountRows(table) << " rows\n";
    }
    BuildingRows(db, out);
    return 0;
  } catch (const engine::SqlException& error) {
    err << "error: " << path << ": " << Describe(error) << '\n';
    return 1;
  }
}

int RunDbMigrate(const std::string& path, std::ostream& out, std::ostream& err) {
  if (!CheckIsFile(path, err)) return 1;
  RegisterRecordTypes();
  try {
    // The store refuses, untouched, a file of a newer game or one that is not
    // a metrics file, exactly as at the game's start; what the migration drops
    // is printed with its other lines.
    DataManager store;
    store.dataTypesNamespace = "MetricsTypes";
    store.dataBaseVersion = kMetricsDataBaseVersion;
    store.dataVariablesDeclaration = MetricsVariablesDeclaration();
    store.logSink = [&out](const std::string& line) { out << line << '\n'; };
    store.Open(std::make_shared<engine::SqlConnection>(path, engine::SqlOpenMode::ReadWrite));
    out << path << ": metrics schema at version " << kMetricsDataBaseVersion << '\n';
    return 0;
  } catch (const DataManagerException& error) {
    err << "error: " << path << ": " << error.what() << '\n';
    return 1;
  } catch (const engine::SqlException& error) {
    err << "error: " << path << ": " << Describe(error) << '\n';
    return 1;
  }
}
