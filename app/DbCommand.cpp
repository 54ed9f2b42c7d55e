#include "DbCommand.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/sql/SqlConnection.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsVariables.h"
#include "game/data/RecordTypes.h"

namespace {

std::string Describe(const SQLite::Exception& error) {
  switch (error.getErrorCode()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return "not a database or damaged";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "locked by another program";
    default:
      return error.what();
  }
}

bool CheckExists(const std::string& path, std::ostream& err) {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored)) return true;
  err << "error: " << path << ": no such file\n";
  return false;
}

}  // namespace

int RunDbInfo(const std::string& path, std::ostream& out, std::ostream& err) {
  if (!CheckExists(path, err)) return 1;
  try {
    engine::SqlConnection db(path, engine::SqlOpenMode::ReadOnly);
    const auto tables = db.ListTables();
    std::string version = "none";
    if (db.HasTable("_db_info")) {
      SQLite::Statement query(db.Database(),
                              "SELECT number FROM _db_info WHERE name = 'db_version' LIMIT 1");
      if (query.executeStep()) version = query.getColumn(0).getString();
    }
    out << "db_version: " << version << '\n';
    for (const auto& table : tables) {
      out << table << ": " << db.CountRows(table) << " rows\n";
    }
    return 0;
  } catch (const SQLite::Exception& error) {
    err << "error: " << path << ": " << Describe(error) << '\n';
    return 1;
  }
}

int RunDbMigrate(const std::string& path, std::ostream& out, std::ostream& err) {
  if (!CheckExists(path, err)) return 1;
  RegisterRecordTypes();
  try {
    auto connection = std::make_shared<engine::SqlConnection>(path, engine::SqlOpenMode::ReadWrite);
    // The migration drops every table that is not a metrics table: refuse a
    // file that holds tables but none that only a metrics file has (the
    // dictionary shares some table names with it).
    const auto& registry = engine::RecordRegistry::Global();
    bool hasTables = false;
    bool metrics = false;
    for (const auto& table : connection->ListTables()) {
      if (table == "_db_info" || table.rfind("sqlite_", 0) == 0) continue;
      hasTables = true;
      metrics = metrics || table == "Variables" ||
                (registry.Find("MetricsTypes", table) && !registry.Find("DictTypes", table) &&
                 !registry.Find("L10nTypes", table));
    }
    if (hasTables && !metrics) {
      err << "error: " << path << ": not a metrics database (no table of its own is in it)\n";
      return 1;
    }
    DataManager store;
    store.dataTypesNamespace = "MetricsTypes";
    store.dataBaseVersion = kMetricsDataBaseVersion;
    store.dataVariablesDeclaration = MetricsVariablesDeclaration();
    store.logSink = [&out](const std::string& line) { out << line << '\n'; };
    store.Open(connection);
    out << path << ": metrics schema at version " << kMetricsDataBaseVersion << '\n';
    return 0;
  } catch (const DataManagerException& error) {
    err << "error: " << path << ": " << error.what() << '\n';
    return 1;
  } catch (const SQLite::Exception& error) {
    err << "error: " << path << ": " << Describe(error) << '\n';
    return 1;
  }
}
