// The store's third job: the named values of the Variables table, kept in
// line with the declaration at every start.

#include <algorithm>
#include <set>

#include "engine/sql/SqlTransaction.h"
#include "game/data/DataManager.h"

namespace {

constexpr std::string_view kVariables = "Variables";

// A copy of the variable with its text parsed: what a reader gets.
DataVariable Detached(const DataVariable& row) {
  DataVariable copy = row;
  copy.node = copy.text ? DataNode::Parse(*copy.text) : DataNode();
  return copy;
}

// The stored row the cache keeps: the columns only.
std::shared_ptr<DataVariable> CacheRow(const DataVariable& record) {
  // The parsed node is cleared because Detached builds it anew from the text on each read; a
  // cached tree would only take up memory.
  auto row = std::make_shared<DataVariable>(record);
  row->node = DataNode();
  return row;
}

}  // namespace

// Inserts and deletes by name only, so a stored value outlives a changed declaration. With A and B
// stored and B and C declared, B keeps its row, C is inserted with its declared values and A is
// deleted. An empty declaration returns early and leaves the table as it was.
void DataManager::UpdateDatabaseVariables() {
  if (dataVariablesDeclaration.empty()) return;
  auto& db = Connection();
  engine::SqlTransaction transaction(db);
  if (tables.count(kVariables) == 0) {
    db.ExecuteScript(
        "CREATE TABLE Variables ( id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, number "
        "INTEGER, text TEXT )");
    // Its AUTOINCREMENT may have added sqlite_sequence: both are read as found.
    DetectTables();
  }
  // Names are collected before the first write, so no row is inserted or deleted while the SELECT
  // is still stepping through the table.
  std::set<std::string> stored;
  db.Query("SELECT name FROM Variables", {},
           [&](const engine::SqlRow& row) { stored.insert(row.text(0)); });
  std::set<std::string> declared;
  for (const auto& variable : dataVariablesDeclaration) {
    // When a name is declared twice, the first declaration wins, since the second insert into the
    // set fails.
    if (!declared.insert(variable.name).second || stored.count(variable.name)) continue;
    db.Execute("INSERT INTO Variables (name, number, text) VALUES (?, ?, ?)",
               {variable.name, variable.number, variable.text});
  }
  for (const auto& name : stored) {
    if (declared.count(name)) continue;
    db.Execute("DELETE FROM Variables WHERE name = ?", {name});
    Log("DataManager: variable '" + name + "' is not declared and was removed");
  }
  transaction.Commit();
}

void DataManager::RequireVariablesTable() const {
  if (tables.count(kVariables) == 0) throw DataManagerException("Table Variables is not detected");
}

// Reads the database directly, bypassing the cache. If several rows share the name, the first one
// returned is used. A NULL text stays unset, which keeps it distinct from an empty string.
std::optional<DataVariable> DataManager::ReadVariableRow(std::string_view name) {
  std::optional<DataVariable> found;
  Guarded([&] {
    Connection().Query("SELECT id, name, number, text FROM Variables WHERE name = ?", {name},
                       [&](const engine::SqlRow& row) {
                         if (found) return;
                         found.emplace();
                         found->id = static_cast<int>(row.int64(0));
                         found->name = row.text(1);
                         found->number = row.real(2);
                         if (!row.IsNull(3)) found->text = row.text(3);
                       });
  });
  return found;
}

// The pointer refers to a row owned by the cache and may dangle once that entry is replaced or
// cleared, so callers copy from it at once. Null means only that the name is not cached, not that
// it is not stored.
const DataVariable* DataManager::CachedVariable(std::string_view name) {
  auto cached = cache.find(kVariables);
  if (cached == cache.end()) return nullptr;
  for (const auto& entry : cached->second) {
    const auto& variable = static_cast<const DataVariable&>(*entry);
    // Many names share a length: their first letters part most of them at once.
    if (variable.name.size() == name.size() && (name.empty() || variable.name[0] == name[0]) &&
        variable.name == name)
      return &variable;
  }
  return nullptr;
}

// Fills the cache on demand: LoadTable leaves the Variables entry empty, and each name is added on
// its first read. It appends without looking for a duplicate, so call it only after CachedVariable
// has missed.
DataVariable DataManager::StoredVariable(std::string_view name) {
  auto stored = ReadVariableRow(name);
  if (!stored)
    throw DataManagerException("Variable with name '" + std::string(name) + "' is not exists");
  if (auto cached = cache.find(kVariables); enableDataCaching && cached != cache.end())
    cached->second.push_back(CacheRow(*stored));
  return std::move(*stored);
}

DataVariable DataManager::GetVariable(std::string_view name) {
  RequireVariablesTable();
  if (const DataVariable* variable = CachedVariable(name)) return Detached(*variable);
  return Detached(StoredVariable(name));
}

// Takes the number straight from the row, which spares the parsing of the text that GetVariable
// does.
double DataManager::GetVariableNumber(std::string_view name) {
  RequireVariablesTable();
  if (const DataVariable* variable = CachedVariable(name)) return variable->number;
  return StoredVariable(name).number;
}

void DataManager::WriteVariable(const DataVariable& record, bool exists) {
  Guarded([&] {
    // Both statements bind number, text and name in the same order, so one parameter list serves
    // either.
    Connection().Execute(exists ? "UPDATE Variables SET number = ?, text = ? WHERE name = ?"
                                : "INSERT INTO Variables (number, text, name) VALUES (?, ?, ?)",
                         {record.number, record.text, record.name});
  });
  if (undo_) undo_->variables = true;
  if (!exists) {
    const bool declared =
        std::any_of(dataVariablesDeclaration.begin(), dataVariablesDeclaration.end(),
                    [&](const auto& variable) { return variable.name == record.name; });
    if (!declared) {
      Log("DataManager: variable '" + record.name +
          "' is not declared and will be removed at the next start");
    }
  }
  // The cache follows the database write, so a statement that throws out of here leaves the old
  // cached row in place.
  UpdateVariableCache(record);
}

void DataManager::UpdateVariableCache(const DataVariable& record) {
  if (!enableDataCaching) return;
  auto cached = cache.find(kVariables);
  if (cached == cache.end()) return;
  auto row = CacheRow(record);
  for (auto& entry : cached->second) {
    if (static_cast<const DataVariable&>(*entry).name == record.name) {
      // The pointer is replaced rather than the row edited.
      entry = std::move(row);
      return;
    }
  }
  cached->second.push_back(std::move(row));
}

void DataManager::SetVariable(const DataVariable& var) {
  RequireVariablesTable();
  // Existence is asked of the database, because a name that was never read is missing from the
  // cache even when its row exists.
  const bool exists = ReadVariableRow(var.name).has_value();
  WriteVariable(var, exists);
}

// With number 5 and text "a" stored, setting the number to 7 writes back 7 and "a".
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

// Always throws; a missing table is reported ahead of the null text.
void DataManager::RefuseNoText() const {
  RequireVariablesTable();
  throw DataManagerException("Unknown variable type 'null'");
}
