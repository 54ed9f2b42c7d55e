#include "game/data/DataManager.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include "engine/core/World.h"
#include "game/core/Utils.h"
#include "game/data/RecordTypes.h"

namespace {

constexpr const char* kVariables = "Variables";
constexpr const char* kOldPrefix = "Old_";

bool IsInternalTable(const std::string& name) {
  return name.rfind("sqlite_", 0) == 0;
}

// Failures that mean the file itself is not usable, as opposed to a broken
// statement: these get the store's own clear error.
std::optional<std::string> FileFailure(const SQLite::Exception& error) {
  switch (error.getErrorCode()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return "Database file is not a database or is damaged";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "Database file is locked";
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
      return "Database file cannot be opened";
    default:
      return std::nullopt;
  }
}

}  // namespace

// ---------------------------------------------------------------- DBInfo

std::optional<DataManager::_db_info> DataManager::DBInfo::Get(const std::string& name) const {
  SQLite::Statement query(dbmanager->Database(), "SELECT name, number, text FROM _db_info");
  while (query.executeStep()) {
    if (query.getColumn(0).getString() != name) continue;
    _db_info row;
    row.name = query.getColumn(0).getString();
    row.number = query.getColumn(1).getDouble();
    row.text = query.getColumn(2).getString();
    return row;
  }
  return std::nullopt;
}

void DataManager::DBInfo::Set(const std::string& name, double number) {
  SQLite::Statement update(dbmanager->Database(), "UPDATE _db_info SET number = ? WHERE name = ?");
  update.bind(1, number);
  update.bind(2, name);
  update.exec();
}

void DataManager::DBInfo::Set(const std::string& name, const std::string& text) {
  SQLite::Statement update(dbmanager->Database(), "UPDATE _db_info SET text = ? WHERE name = ?");
  update.bind(1, text);
  update.bind(2, name);
  update.exec();
}

// ---------------------------------------------------------------- opening

DataManager::DataManager() {
  RegisterRecordTypes();
}

void DataManager::Log(const std::string& line) const {
  if (logSink) {
    logSink(line);
  } else if (gameObject()) {
    world().log().Info(line);
  } else {
    std::clog << line << '\n';
  }
}

void DataManager::Awake() {
  if (dataTypesNamespace.empty()) throw DataManagerException("Namespace of data types required");
  auto* database = GetComponent<engine::SqliteDatabase>();
  if (!database) throw DataManagerException("Database component required");
  std::shared_ptr<engine::SqlConnection> connection;
  try {
    connection = database->Connection();
  } catch (const SQLite::Exception& error) {
    Log("DataManager: cannot open '" + database->Path() + "': " + error.what());
    throw DataManagerException("Database file cannot be opened", error);
  }
  Open(std::move(connection));
}

void DataManager::Open(std::shared_ptr<engine::SqlConnection> connection) {
  if (dataTypesNamespace.empty()) throw DataManagerException("Namespace of data types required");
  if (!connection) throw DataManagerException("Database file cannot be opened");
  sqlite = std::move(connection);
  tables.clear();
  cache.clear();
  dbInfo.reset();
  try {
    CheckFileIsSound();
    InitializeDatabaseInfo();
    DetectTables();
    if (!isReadOnly) {
      UpdateDatabaseVariables();
      UpdateDatabaseStructure();
    }
    if (enableDataCaching) LoadDatabaseData();
  } catch (const SQLite::Exception& error) {
    const auto failure = FileFailure(error);
    if (!failure) throw;
    Log("DataManager: " + *failure + ": '" + sqlite->Path() + "': " + error.what());
    throw DataManagerException(*failure, error);
  }
}

void DataManager::CheckFileIsSound() {
  // Any read of a file that is not a database fails here, before anything is
  // written. A writable store also checks every page first, so a damaged file
  // is refused instead of being migrated (and maybe made worse).
  SQLite::Statement master(sqlite->Database(), "SELECT count(*) FROM sqlite_master");
  master.executeStep();
  if (isReadOnly || sqlite->IsReadOnly()) return;
  SQLite::Statement check(sqlite->Database(), "PRAGMA quick_check");
  if (!check.executeStep() || check.getColumn(0).getString() != "ok") {
    throw SQLite::Exception("quick_check failed", SQLITE_CORRUPT);
  }
}

void DataManager::InitializeDatabaseInfo() {
  auto& db = sqlite->Database();
  // A file opened read-only by the SQL layer cannot take the table; its store
  // then reads no version, which only writable stores use.
  if (sqlite->IsReadOnly() && !sqlite->HasTable("_db_info")) {
    dbInfo.emplace(sqlite);
    return;
  }
  db.exec("CREATE TABLE IF NOT EXISTS _db_info ( name TEXT, number INTEGER, text TEXT )");
  SQLite::Statement rows(db, "SELECT count(*) FROM _db_info");
  rows.executeStep();
  const bool empty = rows.getColumn(0).getInt64() == 0;
  rows.reset();
  if (empty) {
    SQLite::Transaction transaction(db);
    db.exec("INSERT INTO _db_info (name, number) VALUES ('db_version', 0)");
    transaction.commit();
  }
  dbInfo.emplace(sqlite);
}

void DataManager::DetectTables() {
  tables.clear();
  for (const auto& name : sqlite->ListTables()) {
    if (name == "_db_info") continue;
    Table table;
    table.name = name;
    for (const auto& info : sqlite->TableInfo(name)) {
      table.columns.push_back(Column{info.name, info.type, info.notnull, info.dflt_value, info.pk});
    }
    tables[name] = std::move(table);
  }
}

void DataManager::CreateTable(const std::string& dataTypeName) {
  const auto* type = engine::RecordRegistry::Global().Find(dataTypesNamespace, dataTypeName);
  if (!type) throw DataManagerException("Unknown data type '" + dataTypeName + "'");
  sqlite->CreateTable(*type);
}

std::vector<std::string> DataManager::CommonColumns(const std::vector<Column>& oldColumns,
                                                    const std::string& table) {
  const auto fresh = sqlite->TableInfo(table);
  std::vector<std::string> common;
  for (const auto& column : oldColumns) {
    const bool kept = std::any_of(fresh.begin(), fresh.end(),
                                  [&](const auto& info) { return info.name == column.name; });
    if (kept) common.push_back(column.name);
  }
  return common;
}

namespace {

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

}  // namespace

void DataManager::RecoverLeftoverTables() {
  // An "Old_" table of a record type is what an interrupted rebuild of an
  // earlier version left behind: it holds the player's rows, so it goes back
  // into its table instead of being dropped as unknown.
  for (const auto* type : Utils::GetTypesInNamespace(dataTypesNamespace)) {
    const std::string name = type->Name();
    const std::string old = kOldPrefix + name;
    auto leftover = tables.find(old);
    if (leftover == tables.end()) continue;
    if (tables.count(name) == 0) {
      sqlite->Execute("ALTER TABLE " + engine::QuoteIdentifier(old) + " RENAME TO " +
                      engine::QuoteIdentifier(name));
      Table renamed = leftover->second;
      renamed.name = name;
      tables.erase(leftover);
      tables[name] = std::move(renamed);
    } else {
      CopyRows(*sqlite, old, name, CommonColumns(leftover->second.columns, name));
      sqlite->Execute("DROP TABLE " + engine::QuoteIdentifier(old));
      tables.erase(leftover);
    }
    Log("DataManager: rows of '" + old + "' restored into '" + name + "'");
  }
}

void DataManager::UpdateDatabaseStructure() {
  const auto version = dbInfo ? dbInfo->Get("db_version") : std::nullopt;
  const int stored = version ? static_cast<int>(std::trunc(version->number)) : 0;
  const auto types = Utils::GetTypesInNamespace(dataTypesNamespace);
  const bool leftovers = std::any_of(types.begin(), types.end(), [&](const auto* type) {
    return tables.count(kOldPrefix + type->Name()) != 0;
  });
  if (stored == dataBaseVersion && !leftovers) return;

  // The whole rebuild is one transaction together with the version update: an
  // interruption at any point leaves the old schema with every row, or the new.
  auto& db = sqlite->Database();
  sqlite->ForgetStatements();
  {
    SQLite::Transaction transaction(db);
    RecoverLeftoverTables();
    if (stored != dataBaseVersion) {
      std::set<std::string> kept;
      for (const auto* type : types) {
        const std::string name = type->Name();
        kept.insert(name);
        auto existing = tables.find(name);
        if (existing == tables.end()) {
          CreateTable(name);
          continue;
        }
        const std::string old = kOldPrefix + name;
        sqlite->Execute("ALTER TABLE " + engine::QuoteIdentifier(name) + " RENAME TO " +
                        engine::QuoteIdentifier(old));
        CreateTable(name);
        CopyRows(*sqlite, old, name, CommonColumns(existing->second.columns, name));
        sqlite->Execute("DROP TABLE " + engine::QuoteIdentifier(old));
      }
      for (const auto& [name, table] : tables) {
        if (kept.count(name) || name == kVariables || IsInternalTable(name)) continue;
        sqlite->Execute("DROP TABLE " + engine::QuoteIdentifier(name));
      }
      dbInfo->Set("db_version", static_cast<double>(dataBaseVersion));
    }
    transaction.commit();
  }
  DetectTables();
}

void DataManager::LoadDatabaseData() {
  for (const auto& [name, table] : tables) {
    if (name == kVariables) {
      cache[name].clear();
      continue;
    }
    const auto* type = engine::RecordRegistry::Global().Find(dataTypesNamespace, name);
    if (type) ResetDataTableCache(*type);
  }
}

void DataManager::ResetDataTableCache(const engine::RecordType& type) {
  cache.erase(type.Name());
  auto rows = TableData(type);
  cache[type.Name()] = std::move(rows);
}

// ---------------------------------------------------------------- rows

const engine::RecordType& DataManager::TypeFor(const engine::RecordType* type,
                                               const char* className) const {
  if (!type) throw DataManagerException(std::string("Unknown data type '") + className + "'");
  if (type->Namespace() != dataTypesNamespace) {
    throw DataManagerException("Unknown data type '" + type->Name() + "'");
  }
  return *type;
}

engine::SqlConnection& DataManager::Connection() const {
  if (!sqlite) throw DataManagerException("Database file cannot be opened");
  return *sqlite;
}

void DataManager::RequireWritable() const {
  if (isReadOnly) throw DataManagerException("Database is readable only");
}

bool DataManager::IsCached(const std::string& table) const {
  return enableDataCaching && cache.count(table) != 0;
}

std::vector<std::shared_ptr<DataType>> DataManager::TableData(const engine::RecordType& type) {
  if (IsCached(type.Name())) return cache.at(type.Name());
  auto rows = Connection().SelectAll(type);
  std::vector<std::shared_ptr<DataType>> result;
  result.reserve(rows.size());
  for (auto& row : rows) result.push_back(std::static_pointer_cast<DataType>(std::move(row)));
  return result;
}

const std::vector<std::shared_ptr<DataType>>* DataManager::CachedRows(
    const engine::RecordType& type) const {
  if (!enableDataCaching) return nullptr;
  auto found = cache.find(type.Name());
  return found == cache.end() ? nullptr : &found->second;
}

std::shared_ptr<DataType> DataManager::RowData(const engine::RecordType& type, int rowID) {
  if (IsCached(type.Name())) {
    if (auto row = GetRowFromCache(type.Name(), rowID)) return row;
    throw DataManagerException("No row with ID " + std::to_string(rowID), rowID);
  }
  auto row = Connection().SelectById(type, rowID);
  if (!row) throw DataManagerException("No row with ID " + std::to_string(rowID), rowID);
  return std::static_pointer_cast<DataType>(row);
}

std::shared_ptr<DataType> DataManager::GetRowFromCache(const std::string& table, int rowID,
                                                       std::size_t* index) {
  if (index) *index = 0;
  auto found = cache.find(table);
  if (found == cache.end()) return nullptr;
  auto& rows = found->second;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]->id == rowID) {
      if (index) *index = i;
      return rows[i];
    }
  }
  return nullptr;
}

void DataManager::DeleteRowFromCache(const std::string& table, int rowID) {
  if (!IsCached(table)) return;
  std::size_t index = 0;
  if (GetRowFromCache(table, rowID, &index)) {
    auto& rows = cache[table];
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

std::int64_t DataManager::GetLastID(const engine::RecordType& type) {
  return Connection().LastId(type);
}

int DataManager::AddRow(const engine::RecordType& type, std::shared_ptr<DataType> row) {
  RequireWritable();
  if (!row) throw DataManagerException("Row data required");
  const auto last = static_cast<int>(GetLastID(type));
  int result = last;
  if (row->id == 0) {
    row->id = last + 1;
    result = row->id;
  }
  Connection().Insert(type, *row);
  if (IsCached(type.Name())) cache[type.Name()].push_back(std::move(row));
  return result;
}

int DataManager::AddRows(const engine::RecordType& type,
                         const std::vector<std::shared_ptr<DataType>>& rows) {
  RequireWritable();
  int last = static_cast<int>(GetLastID(type));
  {
    SQLite::Transaction transaction(Connection().Database());
    for (const auto& row : rows) {
      if (!row) throw DataManagerException("Row data required");
      if (row->id == 0) row->id = ++last;
      Connection().Insert(type, *row);
    }
    transaction.commit();
  }
  if (IsCached(type.Name())) {
    auto& cached = cache[type.Name()];
    cached.insert(cached.end(), rows.begin(), rows.end());
  }
  return last;
}

void DataManager::UpdateRow(const engine::RecordType& type, std::shared_ptr<DataType> row) {
  RequireWritable();
  if (!row || row->id == 0) throw DataManagerException("Row data must have ID for updating");
  if (Connection().Update(type, *row) == 0) {
    // Nothing stored under that id: keep the cache equal to the file.
    Log("DataManager: no row with ID " + std::to_string(row->id) + " in " + type.Name() +
        " to update");
    return;
  }
  if (!IsCached(type.Name())) return;
  auto& rows = cache[type.Name()];
  std::size_t index = 0;
  if (GetRowFromCache(type.Name(), row->id, &index)) {
    rows[index] = std::move(row);
  } else {
    rows.insert(rows.begin(), std::move(row));
  }
}

void DataManager::DeleteRow(const engine::RecordType& type, int rowID) {
  RequireWritable();
  if (rowID == 0) throw DataManagerException("Row data must have ID for deleting");
  Connection().Delete(type, rowID);
  DeleteRowFromCache(type.Name(), rowID);
}

void DataManager::DeleteRows(const engine::RecordType& type, const std::vector<int>& rowIDs) {
  RequireWritable();
  for (int rowID : rowIDs) {
    Connection().Delete(type, rowID);
    DeleteRowFromCache(type.Name(), rowID);
  }
}

// ---------------------------------------------------------------- variables

void DataManager::UpdateDatabaseVariables() {
  if (dataVariablesDeclaration.empty()) return;
  auto& db = Connection().Database();
  if (tables.count(kVariables) == 0) {
    db.exec(
        "CREATE TABLE Variables ( id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, number "
        "INTEGER, text TEXT )");
    Table table;
    table.name = kVariables;
    for (const auto& info : sqlite->TableInfo(kVariables)) {
      table.columns.push_back(Column{info.name, info.type, info.notnull, info.dflt_value, info.pk});
    }
    tables[kVariables] = std::move(table);
  }
  std::set<std::string> stored;
  {
    SQLite::Statement rows(db, "SELECT name FROM Variables");
    while (rows.executeStep()) stored.insert(rows.getColumn(0).getString());
  }
  std::set<std::string> declared;
  SQLite::Transaction transaction(db);
  for (const auto& variable : dataVariablesDeclaration) {
    if (!declared.insert(variable.name).second || stored.count(variable.name)) continue;
    SQLite::Statement insert(db, "INSERT INTO Variables (name, number, text) VALUES (?, ?, ?)");
    insert.bind(1, variable.name);
    insert.bind(2, variable.number);
    if (variable.text) insert.bind(3, *variable.text);
    insert.exec();
  }
  for (const auto& name : stored) {
    if (declared.count(name)) continue;
    SQLite::Statement remove(db, "DELETE FROM Variables WHERE name = ?");
    remove.bind(1, name);
    remove.exec();
    Log("DataManager: variable '" + name + "' is not declared and was removed");
  }
  transaction.commit();
}

void DataManager::RequireVariablesTable() const {
  if (tables.count(kVariables) == 0) throw DataManagerException("Table Variables is not detected");
}

std::optional<DataVariable> DataManager::ReadVariableRow(const std::string& name) {
  auto& query = Connection().Prepare("SELECT id, name, number, text FROM Variables WHERE name = ?");
  query.bind(1, name);
  std::optional<DataVariable> row;
  if (query.executeStep()) {
    row.emplace();
    row->id = query.getColumn(0).getInt();
    row->name = query.getColumn(1).getString();
    row->number = query.getColumn(2).getDouble();
    if (!query.getColumn(3).isNull()) row->text = query.getColumn(3).getString();
  }
  query.tryReset();
  return row;
}

DataVariable DataManager::GetVariable(const std::string& name) {
  RequireVariablesTable();
  std::shared_ptr<DataVariable> row;
  auto cached = cache.find(kVariables);
  if (cached != cache.end()) {
    for (const auto& entry : cached->second) {
      auto variable = std::static_pointer_cast<DataVariable>(entry);
      if (variable->name == name) {
        row = variable;
        break;
      }
    }
  }
  if (!row) {
    auto stored = ReadVariableRow(name);
    if (!stored) throw DataManagerException("Variable with name '" + name + "' is not exists");
    row = std::make_shared<DataVariable>(std::move(*stored));
    if (enableDataCaching && cached != cache.end()) cached->second.push_back(row);
  }
  DataVariable copy;
  copy.id = row->id;
  copy.name = row->name;
  copy.number = row->number;
  copy.text = row->text;
  if (copy.text) copy.node = engine::ParseJson(*copy.text);
  return copy;
}

void DataManager::WriteVariable(const DataVariable& record, bool exists) {
  auto& statement =
      Connection().Prepare(exists ? "UPDATE Variables SET number = ?, text = ? WHERE name = ?"
                                  : "INSERT INTO Variables (number, text, name) VALUES (?, ?, ?)");
  statement.bind(1, record.number);
  if (record.text) {
    statement.bind(2, *record.text);
  } else {
    statement.bind(2);
  }
  statement.bind(3, record.name);
  statement.exec();
  if (!exists) {
    const bool declared =
        std::any_of(dataVariablesDeclaration.begin(), dataVariablesDeclaration.end(),
                    [&](const auto& variable) { return variable.name == record.name; });
    if (!declared) {
      Log("DataManager: variable '" + record.name +
          "' is not declared and will be removed at the next start");
    }
  }
  UpdateVariableCache(record);
}

void DataManager::UpdateVariableCache(const DataVariable& record) {
  if (!enableDataCaching) return;
  auto cached = cache.find(kVariables);
  if (cached == cache.end()) return;
  auto copy = std::make_shared<DataVariable>();
  copy->id = record.id;
  copy->name = record.name;
  copy->number = record.number;
  copy->text = record.text;
  for (auto& entry : cached->second) {
    if (std::static_pointer_cast<DataVariable>(entry)->name == record.name) {
      entry = copy;
      return;
    }
  }
  cached->second.push_back(copy);
}

void DataManager::SetVariable(const DataVariable& var) {
  RequireVariablesTable();
  const bool exists = ReadVariableRow(var.name).has_value();
  WriteVariable(var, exists);
}

void DataManager::SetVariableHalf(const std::string& name,
                                  const std::function<void(DataVariable&)>& apply) {
  RequireVariablesTable();
  // The stored row (or a new one) keeps the half that is not written.
  auto stored = ReadVariableRow(name);
  const bool exists = stored.has_value();
  DataVariable record = exists ? std::move(*stored) : DataVariable{};
  record.name = name;
  apply(record);
  WriteVariable(record, exists);
}

void DataManager::SetVariableNumber(const std::string& name, double number) {
  SetVariableHalf(name, [number](DataVariable& record) { record.number = number; });
}

void DataManager::SetVariableText(const std::string& name, const std::string& text) {
  SetVariableHalf(name, [&text](DataVariable& record) { record.text = text; });
}

void DataManager::RefuseNoText() const {
  RequireVariablesTable();
  throw DataManagerException("Unknown variable type 'null'");
}
