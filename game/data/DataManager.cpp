// The store's front: opening its file, the failures it reports, and its
// second job, the rows of the record tables and their cache.

#include "game/data/DataManager.h"

#include <algorithm>
#include <iostream>

#include "engine/core/World.h"
#include "engine/sql/SqlTransaction.h"
#include "game/data/DataTransaction.h"
#include "game/data/RecordTypes.h"

namespace {

// The store's message for a failure of the file itself; none for a failure of
// a statement, which passes on as it is.
const char* FileFailure(engine::SqlErrorKind kind) {
  // A null result is the signal to RethrowFileFailure that the original SQL exception should pass
  // on.
  switch (kind) {
    case engine::SqlErrorKind::NotADatabase:
    case engine::SqlErrorKind::Corrupt:
      return "Database file is not a database or is damaged";
    case engine::SqlErrorKind::Busy:
      return "Database file is locked";
    case engine::SqlErrorKind::ReadOnly:
      return "Database file is read-only";
    case engine::SqlErrorKind::Full:
      return "Database file cannot be written: the disk is full";
    case engine::SqlErrorKind::CannotOpen:
    case engine::SqlErrorKind::Permission:
      return "Database file cannot be opened";
    case engine::SqlErrorKind::Io:
      return "Database file cannot be read or written";
    case engine::SqlErrorKind::Error:
    case engine::SqlErrorKind::Constraint:
    case engine::SqlErrorKind::Interrupted:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- opening

DataManager::DataManager() {
  // TypeOf finds record types through the global registry, so they must be registered before any
  // row call.
  RegisterRecordTypes();
}

void DataManager::Log(const std::string& line) const {
  Write(engine::LogLevel::Info, line);
}

void DataManager::LogWarning(const std::string& line) const {
  Write(engine::LogLevel::Warning, line);
}

// A set sink takes the line alone and without its level. A store attached to no game object has no
// world to log to and falls back to the standard log stream.
void DataManager::Write(engine::LogLevel level, const std::string& line) const {
  if (logSink) {
    logSink(line);
  } else if (gameObject()) {
    world().log().Write(level, line);
  } else {
    std::clog << (level == engine::LogLevel::Warning ? "warning: " : "") << line << '\n';
  }
}

// Returning normally means the failure belongs to a statement; Guarded then rethrows the original
// exception.
void DataManager::RethrowFileFailure(const engine::SqlException& error) const {
  const char* failure = FileFailure(error.kind());
  if (!failure) return;
  Log("DataManager: " + std::string(failure) + ": '" + (sqlite ? sqlite->path() : std::string()) +
      "': " + error.what());
  throw DataManagerException(failure, error);
}

void DataManager::Awake() {
  if (dataTypesNamespace.empty()) throw DataManagerException("Namespace of data types required");
  auto* database = GetComponent<engine::SqliteDatabase>();
  if (!database) throw DataManagerException("Database component required");
  std::shared_ptr<engine::SqlConnection> connection;
  try {
    connection = database->Open();
  } catch (const engine::SqlException& error) {
    Log("DataManager: cannot open '" + database->path() + "': " + error.what());
    const char* failure = FileFailure(error.kind());
    // Unlike in Guarded, no SQL exception passes through here: a kind without a message of its own
    // gets the general one.
    throw DataManagerException(failure ? failure : "Database file cannot be opened", error);
  }
  Open(std::move(connection));
}

void DataManager::Open(std::shared_ptr<engine::SqlConnection> connection) {
  if (dataTypesNamespace.empty()) throw DataManagerException("Namespace of data types required");
  if (!connection) throw DataManagerException("Database file cannot be opened");
  // Whatever was held of an earlier database is dropped before the new one is read, so rows of two
  // files never mix.
  sqlite = std::move(connection);
  tables.clear();
  cache.clear();
  dbInfo.reset();
  try {
    // Guarded logs the path of a refused file through `sqlite`, so the connection may be let go
    // only afterwards, in the handler below.
    Guarded([&] { OpenSequence(); });
  } catch (...) {
    // A store whose file was refused holds nothing of it.
    sqlite.reset();
    tables.clear();
    cache.clear();
    dbInfo.reset();
    throw;
  }
}

// ---------------------------------------------------------------- transactions

void DataManager::RunInTransaction(const std::function<void()>& steps) {
  // When a step throws, Commit is skipped and the scope of `transaction` ends without it, which is
  // what rolls the writes back.
  DataTransaction transaction(*this);
  steps();
  transaction.Commit();
}

// Outside a transaction there is nothing to note. Each type is listed once, so a rollback reads
// its table again only once.
void DataManager::Written(const engine::RecordType& type) {
  if (undo_ && std::find(undo_->tables.begin(), undo_->tables.end(), &type) == undo_->tables.end())
    undo_->tables.push_back(&type);
}

// Must run before the id is changed, because it records the value the row has at this moment.
void DataManager::GivingId(const std::shared_ptr<DataType>& row) {
  if (undo_) undo_->ids.emplace_back(row, row->id);
}

void DataManager::RollBackMemory(const Undo& undo) {
  // Walked backwards, so that a row noted more than once ends with its earliest id.
  for (auto entry = undo.ids.rbegin(); entry != undo.ids.rend(); ++entry) {
    entry->first->id = entry->second;
  }
  for (const auto* type : undo.tables) {
    // A table that is not cached needs no repair, since its next read goes to the file anyway.
    if (!CachedTable(type->name())) continue;
    cache.erase(type->name());
    try {
      ResetDataTableCache(*type);
    } catch (const std::exception&) {
      // Left out of the cache, the table is read from the file until the next start.
      cache.erase(type->name());
    }
  }
  if (undo.variables) {
    // The entry stays in the cache but empty, so no value from the undone steps can be found in
    // it.
    if (auto cached = cache.find("Variables"); cached != cache.end()) cached->second.clear();
  }
}

// ---------------------------------------------------------------- rows

const engine::RecordType& DataManager::TypeFor(const engine::RecordType* type,
                                               const char* className) const {
  // A null type means that the registry does not know the class; the name is then the compiler's
  // form of it.
  if (!type) throw DataManagerException(std::string("Unknown data type '") + className + "'");
  // Keeps a store to its own namespace, even when the type is registered for another one.
  if (type->nameSpace() != dataTypesNamespace) {
    throw DataManagerException("Unknown data type '" + type->name() + "'");
  }
  return *type;
}

// Refuses every use before a successful Open and after a failed one, when `sqlite` is null.
engine::SqlConnection& DataManager::Connection() const {
  if (!sqlite) throw DataManagerException("Database file cannot be opened");
  return *sqlite;
}

void DataManager::RequireWritable() const {
  if (isReadOnly) throw DataManagerException("Database is readable only");
}

// The pointer leads into `cache` and is valid only until that table's entry is erased, as
// ResetDataTableCache does.
std::vector<std::shared_ptr<DataType>>* DataManager::CachedTable(std::string_view table) {
  if (!enableDataCaching) return nullptr;
  auto found = cache.find(table);
  return found == cache.end() ? nullptr : &found->second;
}

std::size_t DataManager::IndexOfRow(const std::vector<std::shared_ptr<DataType>>& rows, int rowID) {
  std::size_t index = 0;
  while (index < rows.size() && rows[index]->id != rowID) ++index;
  return index;
}

// The list is a copy, so callers may change it freely, but with caching on the rows in it are the
// cached objects. Without a cached table each call reads the file and builds new objects.
std::vector<std::shared_ptr<DataType>> DataManager::TableData(const engine::RecordType& type) {
  if (const auto* cached = CachedTable(type.name())) return *cached;
  auto rows = Guarded([&] { return Connection().SelectAll(type); });
  std::vector<std::shared_ptr<DataType>> result;
  result.reserve(rows.size());
  // The static cast relies on TypeOf, which admits only types derived from DataType.
  for (auto& row : rows) result.push_back(std::static_pointer_cast<DataType>(std::move(row)));
  return result;
}

std::shared_ptr<DataType> DataManager::RowData(const engine::RecordType& type, int rowID) {
  if (const auto* cached = CachedTable(type.name())) {
    const std::size_t index = IndexOfRow(*cached, rowID);
    if (index < cached->size()) return (*cached)[index];
    // A cached table is taken as complete, so a miss is final and the file is not asked.
    throw DataManagerException("No row with ID " + std::to_string(rowID), rowID);
  }
  auto row = Guarded([&] { return Connection().SelectById(type, rowID); });
  if (!row) throw DataManagerException("No row with ID " + std::to_string(rowID), rowID);
  return std::static_pointer_cast<DataType>(row);
}

void DataManager::DeleteRowFromCache(const engine::RecordType& type, int rowID) {
  auto* rows = CachedTable(type.name());
  if (!rows) return;
  const std::size_t index = IndexOfRow(*rows, rowID);
  if (index < rows->size()) rows->erase(rows->begin() + static_cast<std::ptrdiff_t>(index));
}

// The old entry has to go first, or TableData would hand back the very rows that are to be
// replaced. If the read throws, the table stays out of the cache.
void DataManager::ResetDataTableCache(const engine::RecordType& type) {
  cache.erase(type.name());
  auto rows = TableData(type);
  cache[type.name()] = std::move(rows);
}

// Asks the file even when the table is cached, so the next id is based on what is stored.
std::int64_t DataManager::GetLastID(const engine::RecordType& type) {
  return Guarded([&] { return Connection().SelectLastId(type); });
}

// With 7 as the highest id, a row with id 0 is stored as 8 and 8 is returned; a row preset to 20
// keeps 20 and 7 is returned.
int DataManager::AddRow(const engine::RecordType& type, std::shared_ptr<DataType> row) {
  RequireWritable();
  if (!row) throw DataManagerException("Row data required");
  const auto last = static_cast<int>(GetLastID(type));
  const int oldId = row->id;
  int result = last;
  if (row->id == 0) {
    GivingId(row);
    row->id = last + 1;
    result = row->id;
  }
  try {
    Guarded([&] { Connection().Insert(type, *row); });
  } catch (...) {
    // The caller's object was changed before the insert, so a failed insert must give it back its
    // old id.
    row->id = oldId;
    throw;
  }
  // Reached only once the file has taken the row; the cache follows last and so never holds a row
  // that was refused.
  Written(type);
  if (auto* cached = CachedTable(type.name())) cached->push_back(std::move(row));
  return result;
}

int DataManager::AddRows(const engine::RecordType& type,
                         const std::vector<std::shared_ptr<DataType>>& rows) {
  RequireWritable();
  // Checked before the transaction starts, so one null row refuses the batch with nothing written.
  if (std::find(rows.begin(), rows.end(), nullptr) != rows.end()) {
    throw DataManagerException("Row data required");
  }
  int last = 0;
  RunInTransaction([&] {
    last = static_cast<int>(GetLastID(type));
    // Preset ids do not move the counter: after a highest id of 7, rows with ids 0, 20 and 0
    // become 8, 20 and 9, and 9 is returned.
    for (const auto& row : rows) {
      if (row->id == 0) {
        GivingId(row);
        row->id = ++last;
      }
      Guarded([&] { Connection().Insert(type, *row); });
    }
    Written(type);
  });
  // Appended only after the transaction call has returned, so a failed batch leaves the cached
  // list untouched.
  if (auto* cached = CachedTable(type.name()))
    cached->insert(cached->end(), rows.begin(), rows.end());
  return last;
}

void DataManager::UpdateRow(const engine::RecordType& type, std::shared_ptr<DataType> row) {
  RequireWritable();
  // Id 0 marks a row that has not been given an id yet, so it cannot name a stored one.
  if (!row || row->id == 0) throw DataManagerException("Row data must have ID for updating");
  if (Guarded([&] { return Connection().Update(type, *row); }) == 0) {
    // Nothing stored under that id: keep the cache equal to the file.
    Log("DataManager: no row with ID " + std::to_string(row->id) + " in " + type.name() +
        " to update");
    return;
  }
  // Noted before the cache changes, so that a rollback of an enclosing transaction reads this
  // table again.
  Written(type);
  auto* rows = CachedTable(type.name());
  if (!rows) return;
  const std::size_t index = IndexOfRow(*rows, row->id);
  if (index < rows->size()) {
    (*rows)[index] = std::move(row);
  } else {
    rows->insert(rows->begin(), std::move(row));
  }
}

void DataManager::DeleteRow(const engine::RecordType& type, int rowID) {
  RequireWritable();
  // This also catches a null row pointer, which DeleteRowData passes on as 0.
  if (rowID == 0) throw DataManagerException("Row data must have ID for deleting");
  Guarded([&] { Connection().Delete(type, rowID); });
  Written(type);
  // The file comes first: if the delete throws, the cached row stays.
  DeleteRowFromCache(type, rowID);
}

void DataManager::DeleteRows(const engine::RecordType& type, const std::vector<int>& rowIDs) {
  RequireWritable();
  // Each id is removed from the file and then from the cache, so the two stay in step through the
  // loop; an id the cache does not hold is passed over there.
  for (int rowID : rowIDs) {
    Guarded([&] { Connection().Delete(type, rowID); });
    Written(type);
    DeleteRowFromCache(type, rowID);
  }
}
