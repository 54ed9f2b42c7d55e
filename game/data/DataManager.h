#pragma once

// The data store: all game code reaches an SQLite database through
// one of these. It maps the record types of one namespace to tables, keeps a
// writable database's schema in line with those types (migration by version
// number), keeps the named values of the Variables table, and holds every table
// in memory so that reads cost no SQL.
//
// Cached rows are shared objects: a row handed out by GetTableData, GetRowData,
// Find or FindAll is the cached object itself, and a row passed to AddRowData
// or UpdateRowData becomes the cached object. Changing one in memory changes
// what later readers get, without writing the database.
//
// Failures: the store's own refusals, and every failure of the file itself (it
// is locked past the busy time-out, read-only, full, damaged, not a database,
// cannot be opened or read), are DataManagerExceptions with fixed messages. A
// failure of a statement (a row whose id is taken) passes on as the SQL
// layer's engine::SqlException. A write of one row, one batch or one variable
// that fails changes neither the file nor the cache.
//
// The implementation follows the store's three jobs: opening, schema and
// migration (DataManagerSchema.cpp), rows and the cache (DataManager.cpp), and
// the Variables table (DataManagerVariables.cpp).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/sql/RecordRegistry.h"
#include "engine/sql/SqlConnection.h"
#include "engine/sql/SqliteDatabase.h"
#include "game/core/MegaBehavior.h"
#include "game/data/DataManagerException.h"
#include "game/data/DataType.h"
#include "game/data/DataVariable.h"

class DataManager : public MegaBehavior {
 public:
  // One row of the table-info listing of a table. Only `name` is used.
  struct Column {
    std::string name;
    std::string type;
    int notnull = 0;
    std::string dflt_vlaue;
    int pk = 0;
  };

  struct Table {
    std::string name;
    std::vector<Column> columns;
  };

  // The order of std::less<std::string>, bytes compared inline, and open to
  // any text form of a name: every read of the store looks its table up.
  struct NameOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
      const std::size_t common = a.size() < b.size() ? a.size() : b.size();
      for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i])
          return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
      }
      return a.size() < b.size();
    }
  };

  // One row of the _db_info table.
  struct _db_info {
    std::string name;
    double number = 0.0;
    std::string text;
  };

  // Access to the _db_info table, which holds the schema version.
  class DBInfo {
   public:
    explicit DBInfo(std::shared_ptr<engine::SqlConnection> connection)
        : dbmanager(std::move(connection)) {}
    // The first row of that name, or none.
    std::optional<_db_info> Get(const std::string& name) const;
    // Writes the number (or the text) of the row of that name, adding the row
    // when there is none.
    void Set(const std::string& name, double number);
    void Set(const std::string& name, const std::string& text);

    std::shared_ptr<engine::SqlConnection> dbmanager;
  };

  // Settings, set per scene.
  std::string dataTypesNamespace;
  int dataBaseVersion = 1;
  bool isReadOnly = false;
  bool enableDataCaching = false;
  std::vector<DataVariableInitializer> dataVariablesDeclaration;

  // The database this store reads and writes.
  std::shared_ptr<engine::SqlConnection> sqlite;
  std::map<std::string, Table, NameOrder> tables;
  std::map<std::string, std::vector<std::shared_ptr<DataType>>, NameOrder> cache;
  std::optional<DBInfo> dbInfo;

  // Where the store's log lines go when set; otherwise the world's log.
  std::function<void(const std::string&)> logSink;

  DataManager();

  // Opens the database of the SqliteDatabase component on the same object.
  void Awake() override;

  // The opening sequence on an open database: checks the settings, reads or
  // creates _db_info, detects the tables, syncs the declared variables and
  // migrates (writable stores), and fills the cache (when caching is on). On a
  // writable file the whole sequence is one transaction: a fresh schema is
  // written at once, and a second game starting on the same file waits for it.
  //
  // Refused with a DataManagerException, the file left as it was, and the
  // store holding nothing: a file that is not a database, is damaged, locked,
  // read-only or cannot be read; and, for a writable store, a file written by
  // a newer version of the game (its db_version above dataBaseVersion) or one
  // whose tables are all of something else (none is of this store's
  // namespace). An empty file is a new database.
  void Open(std::shared_ptr<engine::SqlConnection> connection);

  // ---- rows ----

  template <class T>
  std::vector<std::shared_ptr<T>> GetTableData() {
    return Cast<T>(TableData(TypeOf<T>()));
  }

  template <class T>
  std::shared_ptr<T> GetRowData(int rowID) {
    return std::static_pointer_cast<T>(RowData(TypeOf<T>(), rowID));
  }

  template <class T>
  std::shared_ptr<T> GetRowData(int rowID, bool& rowDataExists) {
    try {
      auto row = GetRowData<T>(rowID);
      rowDataExists = true;
      return row;
    } catch (const DataManagerException&) {
      rowDataExists = false;
      return nullptr;
    }
  }

  template <class T, class Predicate>
  std::shared_ptr<T> Find(Predicate&& comparer) {
    for (auto& row : GetTableData<T>()) {
      if (comparer(static_cast<const T&>(*row))) return row;
    }
    return nullptr;
  }

  template <class T, class Predicate>
  std::vector<std::shared_ptr<T>> FindAll(Predicate&& comparer) {
    std::vector<std::shared_ptr<T>> found;
    for (auto& row : GetTableData<T>()) {
      if (comparer(static_cast<const T&>(*row))) found.push_back(row);
    }
    return found;
  }

  // Calls `visit` with every row of T in table order without copying the
  // list, for readers that walk a table often. `visit` must not add or
  // delete rows of T.
  template <class T, class Visit>
  void ForEachRow(Visit&& visit) {
    const engine::RecordType& type = TypeOf<T>();
    if (const auto* cached = CachedTable(type.name())) {
      for (const auto& row : *cached) visit(static_cast<const T&>(*row));
      return;
    }
    for (const auto& row : TableData(type)) visit(static_cast<const T&>(*row));
  }

  // The last row of T in table order for which `match` holds, as a copy;
  // none when no row does. Walks from the end without copying the list, so
  // a reader that wants a recent row stops early.
  template <class T, class Match>
  std::shared_ptr<T> FindLast(Match&& match) {
    const engine::RecordType& type = TypeOf<T>();
    const auto* cached = CachedTable(type.name());
    std::vector<std::shared_ptr<DataType>> read;
    if (!cached) read = TableData(type);
    const auto& rows = cached ? *cached : read;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
      if (match(static_cast<const T&>(**row)))
        return std::make_shared<T>(static_cast<const T&>(**row));
    return nullptr;
  }

  // Inserts the row. A row with id 0 gets the table's highest id + 1, which is
  // returned; a row with a preset id keeps it, and the table's highest id
  // before the insert is returned.
  template <class T>
  int AddRowData(std::shared_ptr<T> row) {
    return AddRow(TypeOf<T>(), std::move(row));
  }

  // Inserts every row in one transaction; rows with id 0 get the next ids in
  // turn. Returns the last id given out (or the highest id before, when none
  // was). When the batch fails, no row is stored and every row has its old id.
  template <class T>
  int AddTableData(const std::vector<std::shared_ptr<T>>& data) {
    return AddRows(TypeOf<T>(), Erase(data));
  }

  // Writes every column of the stored row with the same id. The row takes the
  // cached row's place. An id with no stored row changes nothing (logged).
  template <class T>
  void UpdateRowData(std::shared_ptr<T> data) {
    UpdateRow(TypeOf<T>(), std::move(data));
  }

  template <class T>
  void UpdateTableData(const std::vector<std::shared_ptr<T>>& data) {
    RequireWritable();
    for (const auto& row : data) UpdateRowData<T>(row);
  }

  template <class T>
  void DeleteRowData(const T& rowData) {
    DeleteRow(TypeOf<T>(), rowData.id);
  }

  template <class T>
  void DeleteRowData(const std::shared_ptr<T>& rowData) {
    DeleteRow(TypeOf<T>(), rowData ? rowData->id : 0);
  }

  template <class T>
  void DeleteRowData(int rowID) {
    DeleteRow(TypeOf<T>(), rowID);
  }

  template <class T>
  void DeleteTableData(const std::vector<std::shared_ptr<T>>& data) {
    RequireWritable();
    for (const auto& row : data) DeleteRowData<T>(row);
  }

  // Deletes the rows with these ids; no check of 0.
  template <class T>
  void DeleteTableData(const std::vector<int>& dataIDs) {
    DeleteRows(TypeOf<T>(), dataIDs);
  }

  // ---- transactions ----

  // Runs `steps` as one transaction: the writes of the store inside it stand
  // together or not at all, and another game on the same file waits until it
  // ends. When a step throws, the file is rolled back, the cache of every table
  // written is read again from the file, rows added inside get their old ids
  // back, and the exception passes on. Calls may nest.
  // The same as a scope: see DataTransaction.
  void RunInTransaction(const std::function<void()>& steps);

  // Reads table T into the cache again, from the file. Rows handed out before
  // are no longer the cached ones. Inside a transaction this is how a step
  // sees what another game wrote before it took the file.
  template <class T>
  void ResetDataTableCache() {
    ResetDataTableCache(TypeOf<T>());
  }

  // ---- variables ----

  // A detached copy of the named variable, with `node` parsed from its text.
  DataVariable GetVariable(std::string_view name);
  // GetVariable(name).number without the copy, for readers that ask often.
  double GetVariableNumber(std::string_view name);
  // Writes the variable's number and text under its name (inserting it when
  // the name is new).
  void SetVariable(const DataVariable& var);

  // Writes one half of a variable and keeps the other: numbers and booleans go
  // to `number`, texts to `text`.
  template <class T>
  void SetVariable(const std::string& name, const T& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
      SetVariableNumber(name, value ? 1.0 : 0.0);
    } else if constexpr (std::is_arithmetic_v<V>) {
      SetVariableNumber(name, static_cast<double>(value));
    } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
      if (!value) RefuseNoText();
      SetVariableText(name, *value);
    } else if constexpr (std::is_pointer_v<V>) {
      static_assert(std::is_convertible_v<V, const char*>, "Unknown variable type");
      const char* text = value;  // a string literal arrives here as an array
      if (text == nullptr) RefuseNoText();
      SetVariableText(name, std::string(text));
    } else {
      static_assert(std::is_convertible_v<const V&, std::string_view>, "Unknown variable type");
      SetVariableText(name, std::string(std::string_view(value)));
    }
  }

  // ---- steps of the opening sequence, kept reachable for tools ----

  void InitializeDatabaseInfo();
  void DetectTables();
  void UpdateDatabaseVariables();
  // The migration. Every table and column it drops is logged as a warning.
  void UpdateDatabaseStructure();
  void LoadDatabaseData();
  void CreateTable(const std::string& dataTypeName);

 protected:
  void Log(const std::string& line) const;
  void LogWarning(const std::string& line) const;

 private:
  void Write(engine::LogLevel level, const std::string& line) const;

  template <class T>
  const engine::RecordType& TypeOf() {
    static_assert(std::is_base_of_v<DataType, T>, "record types derive from DataType");
    return TypeFor(engine::RecordRegistry::global().Find<T>(), typeid(T).name());
  }

  template <class T>
  static std::vector<std::shared_ptr<T>> Cast(const std::vector<std::shared_ptr<DataType>>& rows) {
    std::vector<std::shared_ptr<T>> typed;
    typed.reserve(rows.size());
    for (const auto& row : rows) typed.push_back(std::static_pointer_cast<T>(row));
    return typed;
  }

  template <class T>
  static std::vector<std::shared_ptr<DataType>> Erase(const std::vector<std::shared_ptr<T>>& rows) {
    return std::vector<std::shared_ptr<DataType>>(rows.begin(), rows.end());
  }

  // Runs one operation on the file; a failure of the file itself becomes the
  // store's exception, a failure of a statement passes on as it is.
  template <class F>
  decltype(auto) Guarded(F&& operation) {
    try {
      return operation();
    } catch (const engine::SqlException& error) {
      RethrowFileFailure(error);
      throw;
    }
  }
  // Throws the store's exception when `error` is a failure of the file.
  void RethrowFileFailure(const engine::SqlException& error) const;

  const engine::RecordType& TypeFor(const engine::RecordType* type, const char* className) const;
  engine::SqlConnection& Connection() const;
  void RequireWritable() const;
  // The cached rows of the table, or nullptr when the store does not hold it.
  std::vector<std::shared_ptr<DataType>>* CachedTable(std::string_view table);
  // The position of the row with that id among the rows; none: rows.size().
  static std::size_t IndexOfRow(const std::vector<std::shared_ptr<DataType>>& rows, int rowID);

  std::vector<std::shared_ptr<DataType>> TableData(const engine::RecordType& type);
  std::shared_ptr<DataType> RowData(const engine::RecordType& type, int rowID);
  int AddRow(const engine::RecordType& type, std::shared_ptr<DataType> row);
  int AddRows(const engine::RecordType& type, const std::vector<std::shared_ptr<DataType>>& rows);
  void UpdateRow(const engine::RecordType& type, std::shared_ptr<DataType> row);
  void DeleteRow(const engine::RecordType& type, int rowID);
  void DeleteRows(const engine::RecordType& type, const std::vector<int>& rowIDs);
  void DeleteRowFromCache(const engine::RecordType& type, int rowID);
  void ResetDataTableCache(const engine::RecordType& type);
  std::int64_t GetLastID(const engine::RecordType& type);

  friend class DataTransaction;

  // What a transaction of the store must undo when it rolls back.
  struct Undo {
    std::vector<const engine::RecordType*> tables;  // written: their cache is read again
    bool variables = false;
    std::vector<std::pair<std::shared_ptr<DataType>, int>> ids;  // rows given ids, old id
  };
  void Written(const engine::RecordType& type);
  void GivingId(const std::shared_ptr<DataType>& row);
  void RollBackMemory(const Undo& undo);

  void RequireVariablesTable() const;
  // The cached row of the variable, or nullptr when the cache lacks it.
  const DataVariable* CachedVariable(std::string_view name);
  // The variable as stored, read from the file and cached.
  DataVariable StoredVariable(std::string_view name);
  std::optional<DataVariable> ReadVariableRow(std::string_view name);
  void WriteVariable(const DataVariable& record, bool exists);
  void UpdateVariableCache(const DataVariable& record);
  void SetVariableHalf(const std::string& name, const std::function<void(DataVariable&)>& apply);
  void SetVariableNumber(const std::string& name, double number);
  void SetVariableText(const std::string& name, const std::string& text);
  // A write of no text: a store without the Variables table says so first,
  // like every other write, then the value itself is refused.
  [[noreturn]] void RefuseNoText() const;

  static Table TableFrom(const std::string& name,
                         const std::vector<engine::SqlColumnInfo>& columns);
  void OpenSequence();
  // Detects the tables, and with `loadRows` reads each record table into the
  // cache as soon as it is detected.
  void DetectTables(bool loadRows);
  void LoadTable(const std::string& name);
  void CheckFileIsSound();
  void RefuseFileOfOthers();
  bool IsOwnTable(const std::string& name) const;
  int StoredVersion() const;
  void RecoverLeftoverTables();

  // Set while RunInTransaction runs: what a rollback must undo in memory.
  std::optional<Undo> undo_;
};
