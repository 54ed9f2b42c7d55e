// The store's first job: opening a database, refusing files that are not its
// own, and keeping a writable file's schema in line with the record types.

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/sql/SqlTransaction.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"

namespace {

constexpr const char* kDbInfo = "_db_info";
constexpr const char* kVariables = "Variables";
constexpr const char* kOldPrefix = "Old_";

bool IsInternalTable(const std::string& name) {
  return name.rfind("sqlite_", 0) == 0;
}

// The columns of the old table that the new one has too, in the old order.
std::vector<std::string> CommonColumns(const std::vector<DataManager::Column>& oldColumns,
                                       const std::vector<DataManager::Column>& newColumns) {
  std::vector<std::string> common;
  for (const auto& column : oldColumns) {
    const bool kept = std::any_of(newColumns.begin(), newColumns.end(),
                                  [&](const auto& fresh) { return fresh.name == column.name; });
    if (kept) common.push_back(column.name);
  }
  return common;
}

std::string JoinQuoted(const std::vector<std::string>& names) {
  std::string list;
  for (const auto& name : names) {
    if (!list.empty()) list += ", ";
    list += engine::QuoteIdentifier(name);
  }
  return list;
}

void CopyRows(engine::SqlConnection& db, const std::string& from, const std::string& to,
              const std::vector<std::string>& columns) {
  if (columns.empty()) return;
  const auto list = JoinQuoted(columns);
  db.Execute("INSERT OR REPLACE INTO " + engine::QuoteIdentifier(to) + " (" + list + ") SELECT " +
             list + " FROM " + engine::QuoteIdentifier(from));
}

void Rename(engine::SqlConnection& db, const std::string& from, const std::string& to) {
  db.Execute("ALTER TABLE " + engine::QuoteIdentifier(from) + " RENAME TO " +
             engine::QuoteIdentifier(to));
}

void Drop(engine::SqlConnection& db, const std::string& table) {
  db.Execute("DROP TABLE " + engine::QuoteIdentifier(table));
}

}  // namespace

// ---------------------------------------------------------------- tables

DataManager::Table DataManager::TableFrom(const std::string& name,
                                          const std::vector<engine::SqlColumnInfo>& columns) {
  Table table{name, {}};
  for (const auto& info : columns) {
    table.columns.push_back(Column{info.name, info.type, info.notnull, info.dflt_value, info.pk});
  }
  return table;
}

// ---------------------------------------------------------------- DBInfo

std::optional<DataManager::_db_info> DataManager::DBInfo::Get(const std::string& name) const {
  std::optional<_db_info> found;
  dbmanager->Query("SELECT name, number, text FROM _db_info", {}, [&](const engine::SqlRow& row) {
    if (found || row.text(0) != name) return;
    found = _db_info{row.text(0), row.real(1), row.text(2)};
  });
  return found;
}

void DataManager::DBInfo::Set(const std::string& name, double number) {
  if (dbmanager->Execute("UPDATE _db_info SET number = ? WHERE name = ?", {number, name}) == 0) {
    dbmanager->Execute("INSERT INTO _db_info (name, number) VALUES (?, ?)", {name, number});
  }
}

void DataManager::DBInfo::Set(const std::string& name, const std::string& text) {
  if (dbmanager->Execute("UPDATE _db_info SET text = ? WHERE name = ?", {text, name}) == 0) {
    dbmanager->Execute("INSERT INTO _db_info (name, text) VALUES (?, ?)", {name, text});
  }
}

// ---------------------------------------------------------------- opening

void DataManager::OpenSequence() {
  // One transaction for the whole sequence. On a writable file it takes the
  // write lock first, so the schema of a new file is written in one commit
  // and a second game opening the same file waits until this one is done; a
  // refusal rolls back whatever was begun. On a file only read it is one read
  // lock instead of one per statement.
  const bool writes = !isReadOnly && !sqlite->IsReadOnly();
  engine::SqlTransaction transaction(*sqlite, writes ? engine::SqlTransaction::Mode::Immediate
                                                     : engine::SqlTransaction::Mode::Deferred);
  CheckFileIsSound();
  InitializeDatabaseInfo();
  if (isReadOnly && enableDataCaching) {
    // Nothing changes the tables of a read-only store between detecting and
    // loading them: each is read whole while its layout is at hand.
    DetectTables(true);
  } else {
    DetectTables();
    if (!isReadOnly) {
      RefuseFileOfOthers();
      UpdateDatabaseVariables();
      UpdateDatabaseStructure();
    }
    if (enableDataCaching) LoadDatabaseData();
  }
  transaction.Commit();
  // The statements that read every table are not needed again.
  sqlite->ForgetStatements();
}

void DataManager::CheckFileIsSound() {
  // Any read of a file that is not a database fails here, before anything is
  // written. A writable store also checks every page first, so a damaged file
  // is refused instead of being migrated (and maybe made worse); the files
  // packaged with the game are only read, and are not checked again at every
  // start.
  sqlite->QueryScalar<std::int64_t>("SELECT count(*) FROM sqlite_master");
  if (isReadOnly || sqlite->IsReadOnly()) return;
  if (sqlite->QueryScalar<std::string>("PRAGMA quick_check") != "ok") {
    throw engine::SqlException(engine::SqlErrorKind::Corrupt, "quick_check failed");
  }
}

void DataManager::InitializeDatabaseInfo() {
  // A file opened read-only by the SQL layer cannot take the table; its store
  // then reads no version, which only writable stores use.
  if (sqlite->IsReadOnly() && !sqlite->HasTable(kDbInfo)) {
    dbInfo.emplace(sqlite);
    return;
  }
  sqlite->ExecuteScript(
      "CREATE TABLE IF NOT EXISTS _db_info ( name TEXT, number INTEGER, text TEXT )");
  if (sqlite->CountRows(kDbInfo) == 0) {
    engine::SqlTransaction transaction(*sqlite);
    sqlite->Execute("INSERT INTO _db_info (name, number) VALUES ('db_version', 0)");
    transaction.Commit();
  }
  dbInfo.emplace(sqlite);
}

void DataManager::DetectTables() {
  DetectTables(false);
}

void DataManager::DetectTables(bool loadRows) {
  // Every table's layout comes with the statement that reads its rows, so a
  // table read whole afterwards is not prepared twice.
  tables.clear();
  const auto enter = [&](const engine::SqlTableInfo& layout) {
    if (layout.name == kDbInfo) return;
    tables[layout.name] = TableFrom(layout.name, layout.columns);
    if (loadRows) LoadTable(layout.name);
  };
  if (loadRows) {
    sqlite->ForEachTableLayout(enter);
  } else {
    for (const auto& layout : sqlite->ListTableLayouts()) enter(layout);
  }
}

int DataManager::StoredVersion() const {
  const auto version = dbInfo ? dbInfo->Get("db_version") : std::nullopt;
  if (!version || std::isnan(version->number)) return 0;
  // The number comes from the file: keep it within an int before truncating.
  const double limit = static_cast<double>(std::numeric_limits<int>::max());
  return static_cast<int>(std::trunc(std::clamp(version->number, -limit, limit)));
}

bool DataManager::IsOwnTable(const std::string& name) const {
  if (name == kVariables) return !dataVariablesDeclaration.empty();
  // A table of this namespace that no other namespace has (the dictionary and
  // the metrics share some table names), or what an interrupted rebuild left of one.
  const std::string base = name.rfind(kOldPrefix, 0) == 0
                               ? name.substr(std::char_traits<char>::length(kOldPrefix))
                               : name;
  const auto named = engine::RecordRegistry::global().typesNamed(base);
  return named.size() == 1 && named.front()->nameSpace() == dataTypesNamespace;
}

void DataManager::RefuseFileOfOthers() {
  // A writable store would rewrite the file to its own schema, dropping what it
  // does not know. A file of a newer game, or of something else entirely, is
  // not its to rewrite.
  const int stored = StoredVersion();
  if (stored > dataBaseVersion) {
    const std::string message =
        "Database file was written by a newer version of the game (version " +
        std::to_string(stored) + ")";
    Log("DataManager: " + message + ": '" + sqlite->path() + "'");
    throw DataManagerException(message);
  }
  bool anyTable = false;
  for (const auto& [name, table] : tables) {
    if (IsInternalTable(name)) continue;
    if (IsOwnTable(name)) return;
    anyTable = true;
  }
  if (!anyTable) return;  // a new or empty file
  const std::string message = "Database file holds none of the tables of " + dataTypesNamespace;
  Log("DataManager: " + message + ": '" + sqlite->path() + "'");
  throw DataManagerException(message);
}

void DataManager::CreateTable(const std::string& dataTypeName) {
  const auto* type = engine::RecordRegistry::global().Find(dataTypesNamespace, dataTypeName);
  if (!type) throw DataManagerException("Unknown data type '" + dataTypeName + "'");
  sqlite->CreateTable(*type);
}

// ---------------------------------------------------------------- migration

void DataManager::RecoverLeftoverTables() {
  // An "Old_" table of a record type is what an interrupted rebuild of an
  // earlier version left behind: it holds the player's rows, so it goes back
  // into its table instead of being dropped as unknown.
  for (const auto* type : Utils::GetTypesInNamespace(dataTypesNamespace)) {
    const std::string name = type->name();
    const std::string old = kOldPrefix + name;
    auto leftover = tables.find(old);
    if (leftover == tables.end()) continue;
    if (tables.count(name) == 0) {
      Rename(*sqlite, old, name);
      Table renamed = leftover->second;
      renamed.name = name;
      tables.erase(leftover);
      tables[name] = std::move(renamed);
    } else {
      CopyRows(*sqlite, old, name, CommonColumns(leftover->second.columns, tables[name].columns));
      Drop(*sqlite, old);
      tables.erase(leftover);
    }
    Log("DataManager: rows of '" + old + "' restored into '" + name + "'");
  }
}

void DataManager::UpdateDatabaseStructure() {
  const int stored = StoredVersion();
  const auto types = Utils::GetTypesInNamespace(dataTypesNamespace);
  const bool leftovers = std::any_of(types.begin(), types.end(), [&](const auto* type) {
    return tables.count(kOldPrefix + type->name()) != 0;
  });
  if (stored == dataBaseVersion && !leftovers) return;

  // The whole rebuild is one transaction together with the version update: an
  // interruption at any point leaves the old schema with every row, or the new.
  // What it drops is told once it stands.
  std::vector<std::string> dropped;
  engine::SqlTransaction transaction(*sqlite);
  RecoverLeftoverTables();
  if (stored != dataBaseVersion) {
    std::set<std::string> kept;
    for (const auto* type : types) {
      const std::string name = type->name();
      kept.insert(name);
      Table fresh = TableFrom(name, engine::DeclaredColumns(*type));
      auto existing = tables.find(name);
      if (existing != tables.end()) {
        const std::string old = kOldPrefix + name;
        Rename(*sqlite, name, old);
        CreateTable(name);
        const auto common = CommonColumns(existing->second.columns, fresh.columns);
        for (const auto& column : existing->second.columns) {
          if (std::find(common.begin(), common.end(), column.name) == common.end()) {
            dropped.push_back("column '" + column.name + "' of table '" + name + "'");
          }
        }
        CopyRows(*sqlite, old, name, common);
        Drop(*sqlite, old);
      } else {
        CreateTable(name);
      }
      tables[name] = std::move(fresh);
    }
    std::vector<std::string> unknown;
    for (const auto& [name, table] : tables) {
      if (!kept.count(name) && name != kVariables && !IsInternalTable(name))
        unknown.push_back(name);
    }
    for (const auto& name : unknown) {
      Drop(*sqlite, name);
      tables.erase(name);
      dropped.push_back("table '" + name + "'");
    }
    dbInfo->Set("db_version", static_cast<double>(dataBaseVersion));
  }
  transaction.Commit();
  for (const auto& what : dropped) {
    LogWarning("DataManager: " + what + " is not declared and was dropped from '" + sqlite->path() +
               "'");
  }
}

void DataManager::LoadDatabaseData() {
  for (const auto& [name, table] : tables) LoadTable(name);
}

void DataManager::LoadTable(const std::string& name) {
  if (name == kVariables) {
    cache[name].clear();
    return;
  }
  const auto* type = engine::RecordRegistry::global().Find(dataTypesNamespace, name);
  if (type) ResetDataTableCache(*type);
}
