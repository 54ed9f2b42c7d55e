#pragma once

// One open SQLite database file and the record operations on it: create a
// table from a record type, select rows into records by column name, insert,
// update and delete by id, and the schema listings of sqlite_master and
// PRAGMA table_info. Identifiers are always quoted and values always bound as
// parameters, so no text from a row or a file ever becomes SQL.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "engine/sql/RecordType.h"

namespace engine {

enum class SqlOpenMode {
  ReadOnly,         // the file must exist; every write fails
  ReadWrite,        // the file must exist
  ReadWriteCreate,  // a missing file is created empty
};

// One row of PRAGMA table_info.
struct SqlColumnInfo {
  std::string name;
  std::string type;
  int notnull = 0;
  std::string dflt_value;
  int pk = 0;
};

// `"name"`, with inner quotes doubled.
std::string QuoteIdentifier(std::string_view name);

class SqlConnection {
 public:
  // Opens the file. Failures (missing file, no permission) throw SQLite::Exception.
  // A file that is not a database opens, and fails at its first statement.
  SqlConnection(const std::string& path, SqlOpenMode mode);
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;
  ~SqlConnection();

  const std::string& Path() const { return path_; }
  bool IsReadOnly() const { return mode_ == SqlOpenMode::ReadOnly; }
  SQLite::Database& Database() { return db_; }

  // Runs SQL text that takes no parameters (schema statements, BEGIN, ...).
  void Execute(const std::string& sql);
  // A prepared statement kept for reuse, reset and with its bindings cleared.
  SQLite::Statement& Prepare(const std::string& sql);
  // Drops every kept statement (they hold the schema they were prepared on).
  void ForgetStatements();

  // Names of the tables in sqlite_master, in creation order.
  std::vector<std::string> ListTables();
  bool HasTable(std::string_view name);
  std::vector<SqlColumnInfo> TableInfo(std::string_view table);

  // CREATE TABLE for the record type, named `table` (the type's name by default).
  void CreateTable(const RecordType& type, std::string_view table = {});
  // All rows, in the order the database returns them.
  std::vector<std::shared_ptr<Record>> SelectAll(const RecordType& type);
  // The first row with that id, or none.
  std::shared_ptr<Record> SelectById(const RecordType& type, std::int64_t id);
  // Runs a query and reads every result row into a new record. Columns are
  // matched by name: a field without a column, or with NULL, keeps its default;
  // a column without a field is ignored. `id` is bound to the first parameter
  // when given.
  std::vector<std::shared_ptr<Record>> Query(const RecordType& type, const std::string& sql,
                                             const std::int64_t* id = nullptr);

  // Inserts every column, id included.
  void Insert(const RecordType& type, const Record& row);
  // Writes every column of the row with the record's id; returns the rows changed.
  int Update(const RecordType& type, const Record& row);
  // Deletes the row with that id; returns the rows deleted.
  int Delete(const RecordType& type, std::int64_t id);
  // The highest id of the table, or 0 when it is empty.
  std::int64_t LastId(const RecordType& type);
  // Rows of the table.
  std::int64_t CountRows(std::string_view table);

 private:
  std::string path_;
  SqlOpenMode mode_;
  SQLite::Database db_;
  std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> statements_;
};

}  // namespace engine
