#pragma once

// One open SQLite database file and the operations on it: statements with bound
// parameters, scalar and row queries, the record operations (create a table
// from a record type, select rows into records by column name, insert, update
// and delete by id) and the schema listings. Identifiers are always quoted and
// values always bound as parameters, so no text from a row or a file ever
// becomes SQL. Every failure is an SqlException with its kind; nothing of
// SQLite itself shows through this header.
//
// Waiting for locks: a statement that finds the file locked by another
// connection (another process of the game, a tool) waits for it up to the busy
// time-out, then fails as Busy. Inside a transaction the wait happens at its
// start (an immediate transaction takes the write lock at once), so two
// writers queue up instead of failing each other.

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/sql/RecordType.h"
#include "engine/sql/SqlException.h"
#include "engine/sql/SqlRow.h"
#include "engine/sql/SqlValue.h"

namespace engine {

enum class SqlOpenMode {
  ReadOnly,         // the file must exist; every write fails
  ReadWrite,        // the file must exist and be writable
  ReadWriteCreate,  // a missing file is created empty
};

// How long a statement waits for another connection's lock by default.
inline constexpr std::chrono::milliseconds kSqlBusyTimeout{3000};

struct SqlConnectionOptions {
  std::chrono::milliseconds busyTimeout = kSqlBusyTimeout;
  // How one pause of a wait for a lock passes; empty: the thread sleeps. A test
  // passes its own, which may release the lock or only count the time, so that
  // it never sleeps.
  std::function<void(std::chrono::milliseconds)> wait;
};

// One row of PRAGMA table_info.
struct SqlColumnInfo {
  std::string name;
  std::string type;
  int notnull = 0;
  std::string dflt_value;  // NOLINT(readability-identifier-naming): the pragma's column
  int pk = 0;
};

// A table and its columns, in column order.
struct SqlTableInfo {
  std::string name;
  std::vector<SqlColumnInfo> columns;
};

// `"name"`, with inner quotes doubled.
std::string QuoteIdentifier(std::string_view name);

// The columns CreateTable gives a table of this type, as ListColumns reports them.
std::vector<SqlColumnInfo> DeclaredColumns(const RecordType& type);

class SqlConnection {
 public:
  // Opens the file at `path`, which is always a file name: never a URI
  // ("file:..."), nor SQLite's special names (":memory:", an empty name).
  // A writable mode on a file that can only be read fails as ReadOnly; a file
  // that cannot be opened fails as CannotOpen (or Permission). A file that is
  // not a database opens, and fails at its first statement as NotADatabase.
  SqlConnection(const std::string& path, SqlOpenMode mode, SqlConnectionOptions options = {});
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;
  ~SqlConnection();

  const std::string& path() const;
  SqlOpenMode mode() const;
  bool IsReadOnly() const { return mode() == SqlOpenMode::ReadOnly; }
  // Whether a transaction (SqlTransaction, or BEGIN run by hand) is open.
  bool IsInTransaction() const;

  // Runs one statement with its parameters (bound to ?1, ?2, ... in order) and
  // returns the number of rows it changed.
  int Execute(std::string_view sql, std::initializer_list<SqlValue> params = {});
  // Runs SQL text of any number of statements without parameters (a schema,
  // a script of data).
  void ExecuteScript(const std::string& sql);
  // The first column of the first result row, or none when there is no row or
  // the value is NULL. T is std::int64_t, double or std::string.
  template <class T>
  std::optional<T> QueryScalar(std::string_view sql, std::initializer_list<SqlValue> params = {});
  // Calls `each` for every result row, in order.
  void Query(std::string_view sql, std::initializer_list<SqlValue> params,
             const std::function<void(const SqlRow&)>& each);

  // Names of the tables in sqlite_master, in creation order.
  std::vector<std::string> ListTables();
  // Every table with its columns, in creation order. The statement reading all
  // of a table is prepared on the way and kept, so SelectAll of the table
  // later needs no preparation. Defaults (dflt_value) are not read.
  std::vector<SqlTableInfo> ListTableLayouts();
  // The same, one table at a time: SelectAll of the table handed to `each`
  // needs no preparation while `each` runs, and nothing is kept afterwards.
  void ForEachTableLayout(const std::function<void(const SqlTableInfo&)>& each);
  bool HasTable(std::string_view name);
  std::vector<SqlColumnInfo> ListColumns(std::string_view table);

  // CREATE TABLE for the record type, named `table` (the type's name by default).
  void CreateTable(const RecordType& type, std::string_view table = {});
  // All rows, in the order the database returns them.
  std::vector<std::shared_ptr<Record>> SelectAll(const RecordType& type);
  // The first row with that id, or none.
  std::shared_ptr<Record> SelectById(const RecordType& type, std::int64_t id);
  // Runs a query and reads every result row into a new record. Columns are
  // matched by name: a field without a column, or with NULL, keeps its default;
  // a column without a field is ignored.
  std::vector<std::shared_ptr<Record>> Select(const RecordType& type, std::string_view sql,
                                              std::initializer_list<SqlValue> params = {});

  // Inserts every column, id included.
  void Insert(const RecordType& type, const Record& row);
  // Writes every column of the row with the record's id; returns the rows changed.
  int Update(const RecordType& type, const Record& row);
  // Deletes the row with that id; returns the rows deleted.
  int Delete(const RecordType& type, std::int64_t id);
  // The highest id of the table, or 0 when it is empty.
  std::int64_t SelectLastId(const RecordType& type);
  // Rows of the table.
  std::int64_t CountRows(std::string_view table);

  // Drops the statements kept for reuse, and the memory they hold.
  void ForgetStatements();

  // Calls `interrupt` about every `steps` steps of SQLite's machine while a
  // statement runs; when it returns true the statement fails as Interrupted.
  // An empty function removes the handler.
  void SetProgressHandler(int steps, std::function<bool()> interrupt);

 private:
  struct Impl;
  void ReadLayouts(bool keep, const std::function<void(const SqlTableInfo&)>& each);
  void Forget(const std::string& sql);
  std::optional<std::int64_t> ScalarInt64(std::string_view sql,
                                          std::initializer_list<SqlValue> params);
  std::optional<double> ScalarReal(std::string_view sql, std::initializer_list<SqlValue> params);
  std::optional<std::string> ScalarText(std::string_view sql,
                                        std::initializer_list<SqlValue> params);

  std::unique_ptr<Impl> impl_;
};

template <class T>
std::optional<T> SqlConnection::QueryScalar(std::string_view sql,
                                            std::initializer_list<SqlValue> params) {
  if constexpr (std::is_same_v<T, std::int64_t>) {
    return ScalarInt64(sql, params);
  } else if constexpr (std::is_same_v<T, double>) {
    return ScalarReal(sql, params);
  } else {
    static_assert(std::is_same_v<T, std::string>, "a scalar is an int64_t, a double or a string");
    return ScalarText(sql, params);
  }
}

}  // namespace engine
