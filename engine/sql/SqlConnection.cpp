#include "engine/sql/SqlConnection.h"

#include <sqlite3.h>

namespace engine {

namespace {

int OpenFlags(SqlOpenMode mode) {
  switch (mode) {
    case SqlOpenMode::ReadOnly:
      return SQLite::OPEN_READONLY;
    case SqlOpenMode::ReadWrite:
      return SQLite::OPEN_READWRITE;
    case SqlOpenMode::ReadWriteCreate:
      return SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
  }
  return SQLite::OPEN_READONLY;
}

std::string ColumnList(const RecordType& type) {
  std::string list;
  for (const auto& column : type.Columns()) {
    if (!list.empty()) list += ", ";
    list += QuoteIdentifier(column.name);
  }
  return list;
}

}  // namespace

std::string QuoteIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

SqlConnection::SqlConnection(const std::string& path, SqlOpenMode mode)
    : path_(path), mode_(mode), db_(path, OpenFlags(mode)) {
  // A second program on the same file (another game on the same folder) holds
  // its locks for moments only: wait for them rather than fail at once.
  db_.setBusyTimeout(5000);
}

SqlConnection::~SqlConnection() {
  statements_.clear();
}

void SqlConnection::Execute(const std::string& sql) {
  db_.exec(sql);
}

SQLite::Statement& SqlConnection::Prepare(const std::string& sql) {
  auto found = statements_.find(sql);
  if (found == statements_.end()) {
    found = statements_.emplace(sql, std::make_unique<SQLite::Statement>(db_, sql)).first;
  }
  SQLite::Statement& statement = *found->second;
  // tryReset: a plain reset would throw again the error of a failed last run.
  statement.tryReset();
  statement.clearBindings();
  return statement;
}

void SqlConnection::ForgetStatements() {
  statements_.clear();
}

std::vector<std::string> SqlConnection::ListTables() {
  std::vector<std::string> names;
  SQLite::Statement query(db_, "SELECT name FROM sqlite_master WHERE type = 'table'");
  while (query.executeStep()) names.push_back(query.getColumn(0).getString());
  return names;
}

bool SqlConnection::HasTable(std::string_view name) {
  SQLite::Statement query(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  query.bind(1, std::string(name));
  return query.executeStep();
}

std::vector<SqlColumnInfo> SqlConnection::TableInfo(std::string_view table) {
  std::vector<SqlColumnInfo> columns;
  SQLite::Statement query(db_, "PRAGMA table_info ( " + QuoteIdentifier(table) + " )");
  while (query.executeStep()) {
    SqlColumnInfo info;
    info.name = query.getColumn("name").getString();
    info.type = query.getColumn("type").getString();
    info.notnull = query.getColumn("notnull").getInt();
    info.dflt_value = query.getColumn("dflt_value").getString();
    info.pk = query.getColumn("pk").getInt();
    columns.push_back(std::move(info));
  }
  return columns;
}

void SqlConnection::CreateTable(const RecordType& type, std::string_view table) {
  std::string sql = "CREATE TABLE " + QuoteIdentifier(table.empty() ? type.Name() : table) + " (";
  bool first = true;
  for (const auto& column : type.Columns()) {
    if (!first) sql += ", ";
    first = false;
    sql += QuoteIdentifier(column.name);
    sql += ' ';
    sql += ColumnDeclaredType(column.kind);
    if (column.name == "id") sql += " primary key not null";
  }
  sql += ")";
  Execute(sql);
}

std::vector<std::shared_ptr<Record>> SqlConnection::Query(const RecordType& type,
                                                          const std::string& sql,
                                                          const std::int64_t* id) {
  // Bulk reads go straight to SQLite: this is the path that fills the caches.
  sqlite3_stmt* raw = nullptr;
  const int prepared = sqlite3_prepare_v2(db_.getHandle(), sql.c_str(), -1, &raw, nullptr);
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
  if (prepared != SQLITE_OK) throw SQLite::Exception(db_.getHandle(), prepared);
  if (id) sqlite3_bind_int64(raw, 1, *id);

  // Map result columns to fields once per statement, by name.
  std::vector<std::pair<int, std::size_t>> mapping;
  const int count = sqlite3_column_count(raw);
  for (int i = 0; i < count; ++i) {
    const char* name = sqlite3_column_name(raw, i);
    const int field = name ? type.ColumnIndex(name) : -1;
    if (field >= 0) mapping.emplace_back(i, static_cast<std::size_t>(field));
  }
  std::vector<std::shared_ptr<Record>> rows;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
    auto row = type.Create();
    type.ReadRow(*row, mapping, raw);
    rows.push_back(std::move(row));
  }
  if (step != SQLITE_DONE) throw SQLite::Exception(db_.getHandle(), step);
  return rows;
}

std::vector<std::shared_ptr<Record>> SqlConnection::SelectAll(const RecordType& type) {
  return Query(type, "SELECT * FROM " + QuoteIdentifier(type.Name()));
}

std::shared_ptr<Record> SqlConnection::SelectById(const RecordType& type, std::int64_t id) {
  auto rows =
      Query(type, "SELECT * FROM " + QuoteIdentifier(type.Name()) + " WHERE id = ? LIMIT 1", &id);
  return rows.empty() ? nullptr : rows.front();
}

void SqlConnection::Insert(const RecordType& type, const Record& row) {
  std::string marks;
  for (std::size_t i = 0; i < type.Columns().size(); ++i) marks += i == 0 ? "?" : ", ?";
  auto& statement = Prepare("INSERT INTO " + QuoteIdentifier(type.Name()) + " (" +
                            ColumnList(type) + ") VALUES (" + marks + ")");
  for (std::size_t i = 0; i < type.Columns().size(); ++i) {
    type.Bind(row, i, statement, static_cast<int>(i) + 1);
  }
  statement.exec();
}

int SqlConnection::Update(const RecordType& type, const Record& row) {
  if (type.IdColumn() < 0) throw SqlException("Record type has no id column");
  std::string sets;
  for (const auto& column : type.Columns()) {
    if (!sets.empty()) sets += ", ";
    sets += QuoteIdentifier(column.name) + " = ?";
  }
  auto& statement =
      Prepare("UPDATE " + QuoteIdentifier(type.Name()) + " SET " + sets + " WHERE id = ?");
  const auto columns = static_cast<int>(type.Columns().size());
  for (int i = 0; i < columns; ++i) type.Bind(row, static_cast<std::size_t>(i), statement, i + 1);
  statement.bind(columns + 1, type.GetId(row));
  return statement.exec();
}

int SqlConnection::Delete(const RecordType& type, std::int64_t id) {
  auto& statement = Prepare("DELETE FROM " + QuoteIdentifier(type.Name()) + " WHERE id = ?");
  statement.bind(1, id);
  return statement.exec();
}

std::int64_t SqlConnection::LastId(const RecordType& type) {
  auto& statement =
      Prepare("SELECT id FROM " + QuoteIdentifier(type.Name()) + " ORDER BY id DESC LIMIT 1");
  std::int64_t last = 0;
  if (statement.executeStep()) last = statement.getColumn(0).getInt64();
  statement.tryReset();
  return last;
}

std::int64_t SqlConnection::CountRows(std::string_view table) {
  SQLite::Statement query(db_, "SELECT count(*) FROM " + QuoteIdentifier(table));
  query.executeStep();
  return query.getColumn(0).getInt64();
}

}  // namespace engine
